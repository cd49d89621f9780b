#include "FXMore.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "FXRackCon.h"
#include "FXWindowInput.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "model/FXChainClass.h"
#include "protocol/ObjectModule.h"

FXMoreWindow &FXMore()
{
    return SingleWindow<FXMoreWindow>();
}

FXMoreWindow *FXMoreIfOpen()
{
    return ExistingWindow<FXMoreWindow>();
}

namespace {

// clang-format off
// Where the window puts its widgets.
struct MoreRackPlaces
{
    WidgetPlace rack, close;
};
constexpr MoreRackPlaces kPlaces{
    .rack =  {.left = 0, .top = 0, .width = 1000, .height = 336},
    .close = {.left = 919, .top = 310, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

FXMoreWindow::FXMoreWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Effect"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1000, 336);
    rack_ = new FXRackCon(this);
    Place(*rack_, kPlaces.rack);
    exit_ = new Button_Class(rack_);
    exit_->Style = 5;
    exit_->Caption = QStringLiteral("Close");
    exit_->FontSize = 11;
    exit_->setFocusPolicy(Qt::NoFocus);
    Place(*exit_, kPlaces.close);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);
    rack_->InitializeMoreR();
    connect(rack_, &FXRackCon::Sized, this, [this] { fit(); });
    // The rack's controls are the chain window's controls of the same box: an edit there, or a
    // box that arrives, shows here too.
    const Notify &n = NOTIFY();
    connect(&n, &Notify::parameterChanged, this, [this](int domain, int, int box, int number) {
        if (WindowOpen<FXMoreWindow>() && domain == 705 && box == rack_->BoxNumber)
            rack_->Par_SetValueF(number);
    });
    connect(&n, &Notify::fxChainBoxChanged, this, [this](int context, int box) {
        if (WindowOpen<FXMoreWindow>() && context == ObjectModule::Cur_Chain && box == rack_->BoxNumber)
            applyBox();
    });
    connect(&n, &Notify::fxRackShown, this, [this](int, int algorithm, int count, const QString &category) {
        if (WindowOpen<FXMoreWindow>())
            rack_->Select_FX(algorithm, count, category);
    });
}

FXMoreWindow::~FXMoreWindow()
{
    SingleWindows::MarkClosed(this);
}

void FXMoreWindow::fit()
{
    // The page's height decides the window's; the close button keeps to its bottom strip.
    const int h = rack_->height();
    setFixedSize(1000, h);
    exit_->move(919, h - 27);  // 5 below the page, in the bottom strip
}

const FXChainClass *FXMoreWindow::chain() const
{
    const qint64 context = ObjectModule::Cur_Chain;
    const qint64 box = rack_->BoxNumber;
    if (context < 0 || context >= Declaration_Module::kChainBuffers || box < 0 || box >= FXChainClass::kBoxes)
        return nullptr;
    return Declaration_Module::VyxChain[size_t(context)];
}

void FXMoreWindow::applyBox()
{
    if (const FXChainClass *c = chain()) {
        const size_t b = size_t(rack_->BoxNumber);
        rack_->Select_FX(c->FXAlg[b], c->NoOfBoxParam[b], QString::fromLatin1(c->AlgCat[b]));
    }
}

void FXMoreWindow::ShowBox(qint64 box)
{
    rack_->BoxNumber = box;
    // The box is asked for again; the page is set up at once from the buffer, and again when it
    // arrives.
    if (const FXChainClass *c = chain())
        rack_->Select_FXPR(c->FXID[size_t(box)]);
    applyBox();
    show();
    raise();
    activateWindow();
}

void FXMoreWindow::showEvent(QShowEvent *event)
{
    SingleWindows::MarkOpen(this);
    QWidget::showEvent(event);
}

void FXMoreWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
}

void FXMoreWindow::changeEvent(QEvent *event)
{
    FXWindowInput::Changed(*this, event, true);
    QWidget::changeEvent(event);
}

void FXMoreWindow::keyPressEvent(QKeyEvent *event)
{
    FXWindowInput::Key(*this, event);
}

void FXMoreWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x081725));
}
