#pragma once
#include <QDialog>

#include "protocol/SpoolView.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The window a running send queue is shown in, modally: a status line and a progress bar.
// The transfer flavour (large and mixed queues) has "Stop" and "Cancel" and the range fields
// "From" and "To"; the small flavour has neither and closes on Escape or a click on its status line.
// Closing it, in any way, ends the queue's wait.
class SpoolWindow : public QDialog, public SpoolView
{
    Q_OBJECT
public:
    enum class Kind { Transfer, Small };

    explicit SpoolWindow(Kind kind, QWidget *parent = nullptr);

    void setStatusText(const QString &text) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void closeAfter(int milliseconds) override;
    void showModal(bool hideRange) override;
    void hideWindow() override;

    QLabel *Stat() const { return stat_; }
    QProgressBar *PBar() const { return bar_; }
    QPushButton *StopCom() const { return stop_; }
    QPushButton *CancelCom() const { return cancel_; }
    QLineEdit *E_From() const { return from_; }
    QLineEdit *E_To() const { return to_; }

    void StopCom_Action();
    void CancelCom_Action();
    // Hides the range fields and their labels.
    void Hide_FromTo();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    Kind kind_;
    QLabel *stat_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *stop_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QLabel *fromLabel_ = nullptr;
    QLabel *toLabel_ = nullptr;
    QLineEdit *from_ = nullptr;
    QLineEdit *to_ = nullptr;
};

namespace SpoolWindows {

// The two windows, created on first use.
SpoolWindow &M_TRN_Spool();
SpoolWindow &M_BAR_PN_Spool();
// Makes the send queue show itself in these windows; run once at start-up.
void Install();

}  // namespace SpoolWindows
