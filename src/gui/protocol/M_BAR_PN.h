#pragma once
#include <QDialog>
#include <QTimer>

#include "app/ProgressView.h"
#include "controls/StillProgressBar.h"
#include "protocol/M_BAR_PN_Module.h"

class QLabel;

// The transfer progress window: a small modal window in front of the editor while it waits for
// data from the instrument. ShowRecR starts the request of an action code and stays modal until
// the request is complete (the close timer then runs the action and closes the window), the
// instrument stays silent past the reply time-out, or the user closes it with Escape, its close
// button or a click on the status line, which stops an object read. Off line it does not show:
// what works on the editor's own data is done at once, a plain receive is refused.
class M_BAR_PNWindow : public QDialog, public ProgressView
{
    Q_OBJECT
public:
    explicit M_BAR_PNWindow(QWidget *parent = nullptr);
    ~M_BAR_PNWindow() override;

    // Starts the request and returns once the window has closed.
    void ShowRecR(qint64 functionX, qint64 recType, qint64 chanX, qint64 layerX, qint64 prNo);

    QLabel *Stat() const { return stat_; }
    QProgressBar *PBar() const { return bar_; }
    QTimer &TimerClose() { return timerClose_; }
    const M_BAR_PN_Module::Request &request() const { return request_; }

    void setStatusText(const QString &text) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void closeAfter(int milliseconds) override;
    void abandon() override;

    // The close timer's step: the deferred action, then the window closes.
    void Actions();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void release();

    QLabel *stat_ = nullptr;
    StillProgressBar *bar_ = nullptr;
    QTimer timerClose_;
    M_BAR_PN_Module::Request request_;
    bool released_ = false;
};

// The window's single instance, made on first use; a closed window is gone and the next call
// makes a fresh one.
M_BAR_PNWindow &M_BAR_PN();
