#pragma once
#include "app/ProgressView.h"
#include "dialogs/WriteListDialog.h"

class QProgressBar;
class QTimer;

// "Save FX Chain to the Vyx": stores the chain being edited under an FX chain ID and a name, reads
// it back into the store and assigns it to the FX context the chain editor serves (mode 13), or
// only picks a destination for the whole-instrument data window (mode 997). Modal; one instance,
// gone once closed. It shows the read-back's progress itself.
class WriteFXDialog : public WriteListDialog, public ProgressView
{
    Q_OBJECT
public:
    static constexpr qint64 kStore = 13;
    static constexpr qint64 kPickForDataFile = 997;
    static constexpr int kReadBackDelay_ms = 500;
    static constexpr int kCloseDelay_ms = 200;

    explicit WriteFXDialog(QWidget *parent = nullptr);

    qint64 TypeX = 0;
    qint64 C_Layer = 0;

    // Opens the dialog and returns once it has closed: true when the chain was stored (mode 13)
    // or a destination was picked (mode 997).
    bool ShowMe(qint64 id, qint64 mode, qint64 layer, const QString &name);
    void FXChain_Edit();
    void WriteB_Action();
    void StartAction();
    void TimerReq_Action();
    void TimerClose_Action();

    void setStatusText(const QString &text) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void closeAfter(int milliseconds) override;
    void abandon() override;

    QLabel *Stat() const { return stat_; }
    QProgressBar *PBar() const { return bar_; }
    QTimer *TimerReq() const { return timerReq_; }
    QTimer *TimerClose() const { return timerClose_; }

protected:
    void done(int result) override;

private:
    void readBackFailed();

    QLabel *stat_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QTimer *timerReq_ = nullptr;
    QTimer *timerClose_ = nullptr;
    bool storing_ = false;  // a store is waiting for the instrument's answer
    int pressedWhileStoring_ = 0;  // Write presses that came during that wait: each stores again
    bool closing_ = false;  // closed during that wait: the dialog ends once the answer is in
    int closingResult_ = 0;
    bool readingBack_ = false;
    bool arrived_ = false;  // the read-back brought the chain into the store
    qint64 readBackId_ = 0;
    QByteArray before_;  // the store's image of that ID before the read-back
};

// The single instance: the open dialog, else a new one.
WriteFXDialog &WriteFX();
