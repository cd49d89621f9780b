#pragma once
#include <QDialog>

#include "dialogs/RangeDialog.h"
#include "protocol/SpoolView.h"

class QEventLoop;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The transmit dialog: sends a range of stored objects of one kind to the instrument, and is the
// window every large or mixed send queue shows its progress in. Opened by ShowMe it waits for
// Start; a queue it starts, or one started elsewhere, runs in the one modal wait of the send
// queue. Stop halts the queue, Start then queues the range afresh, Cancel or the close box end it.
// One instance; every closing returns it to its form.
class M_TRNDialog : public QDialog, public SpoolView
{
    Q_OBJECT
public:
    explicit M_TRNDialog(QWidget *parent = nullptr);

    qint64 TrnType = 0;
    QString RTT;
    qint64 IO_IDL = 1;
    qint64 IO_IDH = 2560;
    bool Started = false;

    // Prepares the dialog for a range-dialog code and returns once it has closed. Code 1 proposes
    // the bank given.
    void ShowMe(qint64 code, qint64 bank);
    // Checks the range and runs the kind's range sender; returns when that sending has ended.
    void StartSending();
    void Hide_FromTo();
    void StartCom_Action();
    void StopCom_Action();
    void CancelCom_Action();

    QLabel *StatT() const { return statT_; }
    QLabel *Stat() const { return stat_; }
    QProgressBar *PBar() const { return bar_; }
    QLineEdit *E_From() const { return from_; }
    QLineEdit *E_To() const { return to_; }
    QPushButton *StartCom() const { return start_; }
    QPushButton *StopCom() const { return stop_; }
    QPushButton *CancelCom() const { return cancel_; }

    // The send queue's side.
    void setStatusText(const QString &text) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void closeAfter(int milliseconds) override;
    void showModal(bool hideRange) override;
    void hideWindow() override;

protected:
    void done(int result) override;

private:
    void resetForm();

    QLabel *statT_ = nullptr;
    QLabel *stat_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QLabel *fromLabel_ = nullptr;
    QLabel *toLabel_ = nullptr;
    QLineEdit *from_ = nullptr;
    QLineEdit *to_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *stop_ = nullptr;
    QPushButton *start_ = nullptr;
    std::optional<RangeDialog::TransmitDefaults> defaults_;
    QEventLoop *waitForStart_ = nullptr;  // ShowMe's wait while no queue runs
    bool startAsked_ = false;
    bool queueShown_ = false;  // the send queue ran in this window since Start
};

// The single instance, created on first use.
M_TRNDialog &M_TRN();
