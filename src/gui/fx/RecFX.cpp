#include "RecFX.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/CloseHold.h"
#include "controls/KeyText.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "fx/RecFX_Module.h"
#include "model/New_FXModule.h"

namespace {


RecFX &recWindow()
{
    return SingleWindow<RecFX>();
}

class RecFXWindowView : public RecFX_Module::RecFXView
{
public:
    void ShowWindow() override
    {
        RecFX &w = recWindow();
        w.show();
        w.raise();
        w.activateWindow();
    }
    void CloseWindow() override
    {
        if (RecFX *window = LastSingleWindow<RecFX>())
            window->close();
    }
};

RecFXWindowView windowView;

// clang-format off
// The window's status line.
constexpr WidgetPlace kStatus{.left = 10, .top = 10, .width = 292, .height = 20};
// clang-format on

}  // namespace

RecFX::RecFX()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("RecFX"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Receiving"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(302, 36);
    setFocusPolicy(Qt::StrongFocus);
    stat_ = new QLabel(QStringLiteral("Receiving"), this);
    stat_->setObjectName(QStringLiteral("Stat"));
    Place(*stat_, kStatus);
    stat_->setStyleSheet(QStringLiteral("color: #000000; font-size: 11px;"));
    stat_->setTextInteractionFlags(Qt::NoTextInteraction);
    stat_->installEventFilter(this);
    // Only the operation changes its status line; every change shows at once.
    connect(&NOTIFY(), &Notify::statusText, this, [this](const QString &) {
        if (New_FXModule::RecFX_ON && !RecFX_Module::Stat.isEmpty())
            stat_->setText(RecFX_Module::Stat);
    });
}

bool RecFX::ShowMe(qint64 mode, qint64 a, qint64 b)
{
    return RecFX_Module::ShowMe(mode, a, b);
}

RecFX *RecFX::Open()
{
    return ExistingWindow<RecFX>();
}

void RecFX::Install()
{
    SingleWindows::AddUndo([] {
        // An operation left waiting ends with its window, so its wait never runs out later.
        if (New_FXModule::RecFX_ON)
            RecFX_Module::Close();
        RecFX_Module::ForgetWaiting();
        ViewRegistry::Withdraw<RecFX_Module::RecFXView>(windowView);
    });
    ViewRegistry::Register<RecFX_Module::RecFXView>(windowView);
}

bool RecFX::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stat_ && event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RecFX::mousePressEvent(QMouseEvent *)
{
    close();
}

void RecFX::keyPressEvent(QKeyEvent *event)
{
    const QByteArray key = KeyText(*event);
    if (!key.isEmpty() && uchar(key[0]) == 27) {
        close();
        return;
    }
    event->ignore();
}

void RecFX::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    // Closing abandons the operation: replies that come later are not tied to it any more. A
    // write stopped half way is told in a box that waits here: until it is answered the window
    // stays, a close sent meanwhile refused.
    if (New_FXModule::RecFX_ON) {
        const CloseHold held(*this);
        RecFX_Module::Abandon();
    }
    QWidget::closeEvent(event);
}
