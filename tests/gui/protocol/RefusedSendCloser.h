#pragma once
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "dialogs/M_TRN.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/SpoolWindows.h"

// Stands in for the user before a send the instrument refused: once the window a send queue runs
// in shows the refusal in its status line, the text is kept and the queue is ended as the user
// ends it, Escape in the small progress window and Cancel in the transfer window.
class RefusedSendCloser
{
public:
    RefusedSendCloser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    QStringList shown;  // the refusals the windows showed, oldest first

private:
    static bool refusal(const QLabel *stat)
    {
        return stat && stat->text().startsWith(QLatin1String("The instrument refused"));
    }
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *small = qobject_cast<M_BAR_PNWindow *>(w);
                small && SpoolWindows::ShowsSendQueue(small) && refusal(small->Stat())) {
                shown << small->Stat()->text();
                QTest::keyClick(small, Qt::Key_Escape);
                return;
            }
            if (auto *transfer = qobject_cast<M_TRNDialog *>(w); transfer && refusal(transfer->Stat())) {
                shown << transfer->Stat()->text();
                transfer->CancelCom()->click();
                return;
            }
        }
    }

    QTimer timer_;
};
