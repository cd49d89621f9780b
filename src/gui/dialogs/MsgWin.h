#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// The editor's own modal question box: a text and the buttons "No", "Yes" and "Cancel" (left to
// right). The button pressed is the answer: 0 Cancel, 1 Yes, 2 No, kept in
// GuiState::OKSelect. Return presses Cancel; Escape presses nothing.
class MsgWinDialog : public QDialog
{
    Q_OBJECT
public:
    MsgWinDialog();

    // Shows the text with all three buttons and waits for one.
    void Message(const QString &text);
    // Shows the text with Yes and Cancel only and waits for one.
    void Ask(const QString &text);

    QLabel *Stat() const { return stat_; }
    QPushButton *PushB(int index) const { return pushB_[size_t(index)]; }
    void PushB_Action(int index);
    // Closed and about to be deleted: the accessor then makes a new one.
    bool Closed() const { return closed_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showModal(const QString &text);
    QLabel *stat_;
    std::array<QPushButton *, 3> pushB_ {};
    bool answered_ = false;
    bool closed_ = false;
};

// The question box; each question gets a fresh one, as the previous one closed after its answer.
MsgWinDialog &MsgWin();
