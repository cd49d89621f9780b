/*
 * Connects one FunWinCon page to the function generators of the edited chain and governs when the
 * page may be refreshed. ShowFun pulls the chain's DAT_C through APL_FXFUN, updates the page and
 * sliders, then shows the window; the first show event runs Event_Open, which marks the window
 * open and initialises the page. From then on two Notify connections keep the page current.
 * Closing takes the open mark back, and the window deletes itself.
 */
#include "FXFUNWin.h"

#include "FXWindowInput.h"

#include <QCloseEvent>
#include <QPointer>

#include "algorithm/FunWinCon.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXFunctionDefinitions.h"
#include "model/FXChainClass.h"
#include "model/New_FXModule.h"
#include "params/HSlider.h"
#include "protocol/ObjectModule.h"

FXFUNWinWindow &FXFUNWin()
{
    return SingleWindow<FXFUNWinWindow>();
}

namespace {

// clang-format off
// Where the window puts its widgets.
struct FunctionWindowPlaces
{
    WidgetPlace page, close;
};
constexpr FunctionWindowPlaces kPlaces{
    .page =  {.left = 0, .top = 0, .width = 579, .height = 210},
    .close = {.left = 479, .top = 182, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

FXFUNWinWindow::FXFUNWinWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("FX Functions"));
    setFixedSize(578, 210);
    setAttribute(Qt::WA_DeleteOnClose);
    funWin_ = new FunWinCon(this);
    Place(*funWin_, kPlaces.page);
    // The button is a child of the page, so its place counts from the page's corner; the page sits
    // at 0, 0, which makes these window coordinates too.
    exit_ = new Button_Class(funWin_);
    exit_->Style = 5;
    exit_->Caption = QStringLiteral("Close");
    exit_->FontSize = 11;
    Place(*exit_, kPlaces.close);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);

    const Notify &n = NOTIFY();
    connect(&n, &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        // Edits of other domains, and numbers without a row among the FX functions, are dropped
        // here before they reach the page.
        if (WindowOpen<FXFUNWinWindow>() && domain == New_FXModule::kFXFunctionsPageDef.domain
            && New_FXModule::FXFunctionRow(number))
            funWin_->Par_SetValueF(number);
    });
    connect(&n, &Notify::fxChainBaseChanged, this, [this](int context, int) {
        if (WindowOpen<FXFUNWinWindow>() && context == ObjectModule::Cur_Chain) {
            loadChain();
            for (const ParamDef &row : New_FXModule::kFXFunctionDefinitions)
                funWin_->Par_SetValueF(row.number);
        }
    });
}

FXFUNWinWindow::~FXFUNWinWindow()
{
    // A window torn down while open (the editor ending) is closed for everyone who asks.
    if (opened_)
        SingleWindows::MarkClosed(this);
}

void FXFUNWinWindow::loadChain()
{
    const qint64 context = ObjectModule::Cur_Chain;
    // The signed context is checked before the cast to size_t, where a negative value would turn
    // into a huge index. A context out of range, or an empty buffer entry, leaves the generator
    // values as they were.
    if (context < 0 || context >= Declaration_Module::kChainBuffers)
        return;
    if (const FXChainClass *chain = Declaration_Module::VyxChain[size_t(context)])
        New_FXModule::APL_FXFUN(chain->DAT_C);
}

void FXFUNWinWindow::ShowFun()
{
    loadChain();
    // On a fresh window Initialize has yet to run, since it waits for the show event, so this
    // refresh matters only when the page is already set up.
    if (funWin_->Initialized)
        for (const ParamDef &row : New_FXModule::kFXFunctionDefinitions)
            funWin_->Par_SetValueF(row.number);
    // Slider numbers and QMS_FXF indices are the same here: slider 112 takes QMS_FXF[112], and so
    // on for eight sliders.
    for (int i = 112; i <= 119; ++i)
        funWin_->SliD(i)->setValue(New_FXModule::QMS_FXF[size_t(i)]);
    // Modal without a nested loop: the editor waits, the event loop stays the one loop.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void FXFUNWinWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt also sends a show event when a minimised window is restored; the flag keeps the page from
    // being initialised a second time.
    if (!opened_)
        Event_Open();
}

void FXFUNWinWindow::Event_Open()
{
    opened_ = true;
    funWin_->FX_ON = true;
    SingleWindows::MarkOpen(this);
    funWin_->Initialize();
}

void FXFUNWinWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    // Cleared so that the destructor, which runs after the close, does not mark the window closed
    // again.
    opened_ = false;
    closed_ = true;
    QWidget::closeEvent(event);
}

void FXFUNWinWindow::changeEvent(QEvent *event)
{
    FXWindowInput::Changed(*this, event, true);
    QWidget::changeEvent(event);
}

void FXFUNWinWindow::keyPressEvent(QKeyEvent *event)
{
    FXWindowInput::Key(*this, event);
}
