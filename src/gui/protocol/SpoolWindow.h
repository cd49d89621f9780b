#pragma once
#include <QDialog>

#include "controls/StillProgressBar.h"
#include "protocol/SpoolView.h"

class QLabel;

// The small window a short send queue is shown in, modally: a status line and a progress bar. It
// has no close box and closes on Escape or a click on its status line; closing it, in any way,
// ends the queue's wait. Large and mixed queues run in the transmit dialog instead.
class SpoolWindow : public QDialog, public SmallSpoolView
{
    Q_OBJECT
public:
    explicit SpoolWindow(QWidget *parent = nullptr);

    void setStatusText(const QString &text) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void closeAfter(int milliseconds) override;
    void showModal(bool hideRange) override;
    void hideWindow() override;

    QLabel *Stat() const { return stat_; }
    QProgressBar *PBar() const { return bar_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    QLabel *stat_ = nullptr;
    StillProgressBar *bar_ = nullptr;
    // Counts the showings: a close asked for by a queue that has ended does not close the window
    // the next queue shows itself in.
    int showings_ = 0;
};

namespace SpoolWindows {

// The small window, created on first use.
SpoolWindow &M_BAR_PN_Spool();
// Makes the send queue show itself in the transmit dialog and the small window; run once at
// start-up.
void Install();

}  // namespace SpoolWindows
