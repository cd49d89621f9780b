/*
 * Shows one page of controller settings in a window that follows the current channel. The
 * constructor builds the page and listens for channel changes; showing the window loads the
 * channel and marks it open, hiding marks it closed. Activation makes it the current form for
 * parameter editing.
 */
#include "SlidWin.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "CommonPages.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "params/LastEditorWindow.h"
#include "params/Win_Key_Down.h"
#include "program/ProgramCommonValues.h"
#include "protocol/NRPN_Module.h"

namespace {

constexpr int kSliderGroup = 114;

// clang-format off
// Where the window puts its widgets.
struct SliderWindowPlaces
{
    WidgetPlace sliders, close;
};
constexpr SliderWindowPlaces kPlaces{
    .sliders = {.left = 0, .top = 0, .width = 702, .height = 231},
    .close =   {.left = 634, .top = 193, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

SlidWinWindow::SlidWinWindow(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("SlidWin"));
    setWindowTitle(tr("Controls"));
    setFixedSize(702, 231);
    // Closing deletes the object, so callers should fetch it through SlidWin() each time and not
    // keep a reference.
    setAttribute(Qt::WA_DeleteOnClose);

    CMN_Slid_ = new CMN_Sliders(New_ProgramModule::kCommonPages[2], this);
    Place(*CMN_Slid_, kPlaces.sliders);
    CMN_Slid_->Punch(702, 231);

    // The button is a child of the page, so its place is relative to the page. The page starts at
    // 0, 0, which makes these window coordinates too.
    ExitC_ = new Button_Class(CMN_Slid_);
    Place(*ExitC_, kPlaces.close);
    ExitC_->Caption = tr("OK");
    ExitC_->Style = 5;
    ExitC_->FontSize = 10;
    ExitC_->Bold = true;
    ExitC_->TextColor = QColor(0xEFEFEF);
    ExitC_->RC = ExitC_->GC = ExitC_->BC = 35;
    ExitC_->TextColor_alt = QColor(0x000001);
    connect(ExitC_, &Button_Class::Click, this, &QWidget::close);
    // The editor's menus stay at hand while the controls are in front.
    WindowMenuBar::Give(*this);

    // The page always shows the current channel.
    connect(&NOTIFY(), &Notify::channelSelected, this,
        [this](int, int channel, const QString &) { CMN_Slid_->SetContext(channel, 0); });
}

SlidWinWindow::~SlidWinWindow()
{
    // A window destroyed while still shown no longer reaches this class's hideEvent, so it is
    // marked closed here as well.
    SingleWindows::MarkClosed(this);
}

void SlidWinWindow::ShowMe()
{
    SlidWinWindow &w = SlidWin();
    w.show();
    w.raise();
    w.activateWindow();
}

void SlidWinWindow::Par_SetValueC(int parameter)
{
    if (New_ProgramModule::CommonGroup(parameter) == kSliderGroup)
        CMN_Slid_->Par_SetValue(parameter);
}

bool SlidWinWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // With the focus on the window itself, keys arrive in keyPressEvent and not at a child.
        setFocus();
        // The next parameter message goes with its full address.
        NRPN_Module::NRPN_1 = 0;
        New_ProgramModule::SetCur_Form(*this);
    }
    return QDialog::event(event);
}

void SlidWinWindow::showEvent(QShowEvent *event)
{
    // Spontaneous events come from the window system, as when a minimized window is restored; they
    // neither reload the page nor mark the window again.
    if (!event->spontaneous()) {
        // The page needs the channel set here, since the notification reports only later changes.
        CMN_Slid_->SetContext(Declaration_Module::CUR_CHANNEL, 0);
        SingleWindows::MarkOpen(this);
        Diagnostics::log(QStringLiteral("window shown: SlidWin"));
    }
    QDialog::showEvent(event);
}

void SlidWinWindow::hideEvent(QHideEvent *event)
{
    // Minimizing is spontaneous, so a minimized window still counts as open.
    if (!event->spontaneous())
        SingleWindows::MarkClosed(this);
    QDialog::hideEvent(event);
}

// QDialog's own key handling is not called, so its built-in Escape and Enter behaviour does not
// apply here.
void SlidWinWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape alone closes this window; Command+W plays its key like any other.
    Win_Manage_Module::Win_Key_ByCode(
        this, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, event);
}

void SlidWinWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x191A1C));
}

SlidWinWindow &SlidWin()
{
    return SingleWindow<SlidWinWindow>();
}
