#pragma once
#include <QDialog>
#include <QTimer>

#include "app/ProgressView.h"
#include "controls/StillProgressBar.h"
#include "protocol/M_REC_SM_Module.h"

class QLabel;
class QPushButton;

// The deferred action window: a small borderless window that has the instrument send data again
// and, 200 ms after the dispatcher has taken in the last reply, runs one named action on it.
// Escape, Return or its close button cancels, and so does an instrument silent past the reply
// time-out. Off line the action runs at once on what the editor holds, and nothing shows.
class M_REC_SMWindow : public QDialog, public ProgressView
{
    Q_OBJECT
public:
    explicit M_REC_SMWindow(QWidget *parent = nullptr);
    ~M_REC_SMWindow() override;

    // Starts the request and returns at once, the window showing.
    void ShowMe(const QString &code, qint64 recType, qint64 channel, qint64 layer, qint64 number, qint64 = 0,
                qint64 = 0);
    // Starts the request and returns once the window has closed.
    void ShowMeModal(const QString &code, qint64 recType, qint64 channel, qint64 layer, qint64 number,
                     qint64 = 0, qint64 = 0);
    void Actions();
    void CloseMe();

    QPushButton *StartCom() const { return startCom_; }
    QLabel *Stat() const { return stat_; }
    QProgressBar *PBar() const { return bar_; }
    QTimer &TimerClose() { return timerClose_; }
    const M_REC_SM_Module::Request &request() const { return request_; }

    void setStatusText(const QString &text) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void closeAfter(int milliseconds) override;
    void abandon() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void store(const QString &code, qint64 recType, qint64 channel, qint64 layer, qint64 number);
    void release();

    QPushButton *startCom_ = nullptr;
    QLabel *stat_ = nullptr;
    StillProgressBar *bar_ = nullptr;
    QTimer timerClose_;
    M_REC_SM_Module::Request request_;
};

// The single instance, made hidden on first use; a closed window is gone.
M_REC_SMWindow &M_REC_SM();
