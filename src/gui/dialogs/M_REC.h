#pragma once
#include "RangeDialogBase.h"
#include "app/ProgressView.h"

class QTimer;

// The receive dialog: fetches a range of stored objects of one kind from the instrument into the
// object store. The transfer object drives its bar and status line; the end of the range, Cancel
// and the close box all end in the closing actions (the kind's data file, the lists) and close it.
// Modal; one instance, gone once closed.
class M_RECDialog : public RangeDialogBase<ProgressView>
{
    Q_OBJECT
public:
    explicit M_RECDialog(QWidget *parent = nullptr);
    ~M_RECDialog() override;

    qint64 RecType = 0;
    QString RTT;
    qint64 IO_Type = 0;
    qint64 IO_ID = 1;
    qint64 IO_Rec_Type = 2560;
    qint64 IO_Ofs = 0;
    qint64 IO_RegLen = 0;
    bool ReceiveStarted = false;

    // Prepares the dialog for a range-dialog code and returns once it has closed. The bank counts
    // for code 1 only; the mode is not used.
    void ShowMe(qint64 code, qint64 bank, qint64 mode);
    void StartCom_Action();
    void CancelCom_Action();
    void TimerClose_Action();
    void CloseActions();

    QTimer *TimerClose() const { return timer_; }

    // What the transfer object writes into, besides the bar and the status line.
    void closeAfter(int milliseconds) override;

protected:
    void done(int result) override;

private:
    // Stops the transfer, forgetting this dialog's controls so nothing writes into them later, and
    // rewrites the kind's data file; once per opening.
    void runClosingActions();

    QTimer *timer_ = nullptr;
    bool closeActionsDone_ = false;
};

// The single instance: the open dialog, else a new one.
M_RECDialog &M_REC();
