#include "SpoolWindows.h"

#include <QPointer>
#include <QTimer>

#include "M_BAR_PN.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "dialogs/M_TRN.h"
#include "protocol/SpoolClass.h"
#include "protocol/SpoolView.h"

namespace {

// A small queue runs in the transfer progress window as that window stands (one that has closed
// is gone, and the next queue gets a fresh one). Escape, a click on its status line or its close
// button closes it, and however it closes, the queue that waits in it stops waiting.
class SmallSpoolWindow : public SmallSpoolView
{
public:
    void setStatusText(const QString &text) override { window().setStatusText(text); }
    void setMaximum(int maximum) override { window().setMaximum(maximum); }
    void setValue(int value) override { window().setValue(value); }

    // Not the window's own close timer, which would run a receive's deferred action: the window
    // only closes, and only if no later queue has shown itself in it meanwhile.
    void closeAfter(int milliseconds) override
    {
        if (!window_)
            return;
        QPointer<M_BAR_PNWindow> shown = window_;
        QTimer::singleShot(milliseconds, shown.data(), [this, shown, showing = showings_] {
            if (shown && shown->isVisible() && showings_ == showing) {
                queueShown_ = false;
                shown->reject();
            }
        });
    }

    void showModal(bool) override
    {
        M_BAR_PNWindow &w = window();
        ++showings_;
        queueShown_ = true;
        w.setWindowModality(Qt::ApplicationModal);
        w.show();
        w.raise();
        w.setFocus();  // so that Escape reaches it
    }

    void hideWindow() override
    {
        if (window_)
            window_->hide();
    }

    bool Shows(const QWidget *w) const { return queueShown_ && window_ && window_ == w && w->isVisible(); }

private:
    M_BAR_PNWindow &window()
    {
        if (!window_) {
            window_ = &M_BAR_PN();
            QObject::connect(window_, &QDialog::finished, window_, [this] {
                queueShown_ = false;
                SpoolClass::ViewClosed(this);
            });
        }
        return *window_;
    }

    QPointer<M_BAR_PNWindow> window_;
    // Counts the showings: a close asked for by a queue that has ended does not close the window
    // the next queue shows itself in.
    int showings_ = 0;
    bool queueShown_ = false;
};

SmallSpoolWindow &small()
{
    static SmallSpoolWindow view;
    return view;
}

}  // namespace

namespace SpoolWindows {

SmallSpoolView &Small()
{
    return small();
}

bool ShowsSendQueue(const QWidget *window)
{
    return small().Shows(window);
}

void Install()
{
    TransferSpoolView *transfer = &M_TRN();
    SmallSpoolView *view = &small();
    ViewRegistry::Register<TransferSpoolView>(*transfer);
    ViewRegistry::Register<SmallSpoolView>(*view);
    SingleWindows::AddUndo([transfer, view] {
        ViewRegistry::Withdraw<TransferSpoolView>(*transfer);
        ViewRegistry::Withdraw<SmallSpoolView>(*view);
    });
}

}  // namespace SpoolWindows
