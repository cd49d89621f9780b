#pragma once
#include "RangeDialogBase.h"
#include "dialogs/RangeDialog.h"
#include "protocol/SpoolView.h"

class QEventLoop;

// The transmit dialog: sends a range of stored objects of one kind to the instrument, and is the
// window every large or mixed send queue shows its progress in. Opened by ShowMe it waits for
// Start; a queue it starts, or one started elsewhere, runs in the one modal wait of the send
// queue. Stop halts the queue, Start then queues the range afresh, Cancel or the close box end it.
// One instance; every closing returns it to its form.
class M_TRNDialog : public RangeDialogBase<TransferSpoolView>
{
    Q_OBJECT
public:
    explicit M_TRNDialog(QWidget *parent = nullptr);

    qint64 TrnType = 0;
    QString RTT;
    qint64 IO_IDL = 1;
    qint64 IO_IDH = 2560;
    bool Started = false;

    // Prepares the dialog for a range-dialog code and returns once it has closed. The bank is not
    // read: code 1 proposes the whole user program range.
    void ShowMe(qint64 code, qint64 bank);
    // Checks the range and runs the kind's range sender; returns when that sending has ended.
    void StartSending();
    void Hide_FromTo();
    void StartCom_Action();
    void StopCom_Action();
    void CancelCom_Action();

    QPushButton *StopCom() const { return stop_; }

    // The send queue's side, besides the bar and the status line.
    void closeAfter(int milliseconds) override;
    void showModal(bool hideRange) override;
    void hideWindow() override;

protected:
    void done(int result) override;

private:
    void resetForm();

    QPushButton *stop_ = nullptr;
    std::optional<RangeDialog::TransmitDefaults> defaults_;
    QEventLoop *waitForStart_ = nullptr;  // ShowMe's wait while no queue runs
    bool shownByShowMe_ = false;  // opened with a range of its own, not by a queue started elsewhere
    bool startAsked_ = false;
};

// The single instance, created on first use.
M_TRNDialog &M_TRN();
