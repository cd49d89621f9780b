#pragma once
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "dialogs/M_REC.h"
#include "dialogs/M_TRN.h"

// What a receive or transmit dialog showed when it opened.
struct RangeDialogSeen
{
    QString dialog;  // "M_REC" or "M_TRN"; empty while none opened
    qint64 code = 0;
    QString caption;
    QString from;
    QString to;
};

// Notes the receive or transmit dialog that the next command opens and closes it at once.
inline void closeRangeDialogSoon(RangeDialogSeen &seen)
{
    seen = {};
    QTimer::singleShot(0, [&seen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *r = qobject_cast<M_RECDialog *>(w)) {
                seen = { QStringLiteral("M_REC"), r->RecType, r->StatT()->text(), r->E_From()->text(),
                    r->E_To()->text() };
                r->reject();
            } else if (auto *t = qobject_cast<M_TRNDialog *>(w)) {
                seen = { QStringLiteral("M_TRN"), t->TrnType, t->StatT()->text(), t->E_From()->text(),
                    t->E_To()->text() };
                t->reject();
            }
        }
    });
}
