#include "SetupWindowView.h"

#include <QCursor>

#include "SetupDrumPadCon.h"
#include "SetupWin.h"
#include "Setup_Menu_Module.h"
#include "SongSelect.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/Button_Class.h"
#include "fx/FXSelect.h"
#include "params/QmSVirPRGCont.h"
#include "program/Layer_Module_Menus.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupProgramChoice.h"
#include "setup/Setup_LE_Module.h"

namespace {

constexpr int kSetupDomain = 713;
constexpr qint64 kNoChoice = Setup_Menu_Module::kNoChoice;

// The riff page's controls that "Active" shows and hides; "Active" and "Song" always stay.
constexpr int kRiffControls[] = { 262, 270, 271, 272, 273, 263, 264, 274, 275 };

struct StripParameters
{
    SetupDisplay display;
    int low, high;
};
StripParameters stripParameters(SetupStrip strip)
{
    switch (strip) {
    case SetupStrip::ZoneKeys:
        return { SetupDisplay::Zone, 17, 18 };
    case SetupStrip::ZoneVelocity:
        return { SetupDisplay::Zone, 34, 35 };
    case SetupStrip::ArpKeys:
        return { SetupDisplay::Arp, 1032, 1033 };
    case SetupStrip::RiffRoot:
        return { SetupDisplay::Riff, 265, 265 };
    case SetupStrip::RiffTrigger:
        return { SetupDisplay::Riff, 266, 267 };
    case SetupStrip::RiffRelease:
        return { SetupDisplay::Riff, 268, 269 };
    }
    return { SetupDisplay::None, 0, 0 };
}

QPoint menuAt(int dx, int dy)
{
    return QCursor::pos() + QPoint(dx, dy);
}

}  // namespace

SetupWindowView::SetupWindowView(SetupWindow &window)
    : window_(window)
{
    New_SetupModule::SetView(this);
}

SetupWindowView::~SetupWindowView()
{
    if (New_SetupModule::View() == this)
        New_SetupModule::SetView(nullptr);
}

ParamPageCanvas *SetupWindowView::Canvas(SetupDisplay display) const
{
    if (Declaration_Module::Setup_Win != 1)
        return nullptr;
    switch (display) {
    case SetupDisplay::Zone:
        return window_.ZonePanel();
    case SetupDisplay::Common:
        return window_.SetupCommon;
    case SetupDisplay::Controls:
        return window_.SetupControls;
    case SetupDisplay::Sliders:
        return window_.SetupSliders;
    case SetupDisplay::SwitchesSW:
        return window_.SetupSwitchesSW;
    case SetupDisplay::PrgSwitches:
        return window_.SetupPrgSwitches;
    case SetupDisplay::Arp:
        return window_.SetupArp;
    case SetupDisplay::Riff:
        return window_.SetupRiff;
    default:
        return nullptr;
    }
}

bool SetupWindowView::Built(SetupDisplay display) const
{
    if (display == SetupDisplay::DrumPads)
        return Declaration_Module::Setup_Win == 1 && window_.SetupDrumPads;
    return Canvas(display) != nullptr;
}

void SetupWindowView::Par_SetValueS(SetupDisplay display, int parameter)
{
    if (display == SetupDisplay::DrumPads) {
        if (Built(display))
            window_.SetupDrumPads->Par_SetValueS(parameter);
    } else if (ParamPageCanvas *page = Canvas(display)) {
        page->RefreshParameter(kSetupDomain, parameter);
    }
}

void SetupWindowView::Par_SetVisibleS(SetupDisplay display, int parameter, bool visible)
{
    ParamPageCanvas *page = Canvas(display);
    QmSVirPRGCont *control = page ? page->Control(parameter) : nullptr;
    if (!control || control->Visible == visible)
        return;
    control->Visible = visible;
    page->RefreshParameter(kSetupDomain, parameter);
    page->update();
}

void SetupWindowView::SetEQLeft(int) { }

void SetupWindowView::Set_Zone(SetupStrip strip, qint64 low, qint64 high)
{
    strips_[strip] = { low, high };
    // The strips draw the values of their parameters' controls.
    const StripParameters s = stripParameters(strip);
    if (ParamPageCanvas *page = Canvas(s.display)) {
        page->RefreshParameter(kSetupDomain, s.low);
        page->RefreshParameter(kSetupDomain, s.high);
    }
}

std::pair<qint64, qint64> SetupWindowView::ZoneOf(SetupStrip strip) const
{
    if (const auto it = strips_.find(strip); it != strips_.end())
        return it->second;
    const StripParameters s = stripParameters(strip);
    const int zone = Declaration_Module::CUR_Zone;
    if (zone < 0 || zone >= New_SetupModule::kZones)
        return { 0, 127 };
    const auto &row = New_SetupModule::STP_PAR[size_t(zone)];
    return { row[size_t(s.low)], row[size_t(s.high)] };
}

void SetupWindowView::SetArpButtonVisible(bool visible)
{
    // The zone page's button to the arpeggiator page, when the page has one.
    if (Declaration_Module::Setup_Win != 1)
        return;
    if (auto *button = window_.ZonePanel()->findChild<Button_Class *>(QStringLiteral("ButA")))
        button->setVisible(visible);
}

bool SetupWindowView::ArpPageOnShow() const
{
    return window_.SetupArpON;
}

void SetupWindowView::PutArpPageAway()
{
    window_.PutPageAway(SetupWindow::kArp);
}

void SetupWindowView::SetRiffControlsVisible(bool visible)
{
    for (int p : kRiffControls)
        Par_SetVisibleS(SetupDisplay::Riff, p, visible);
}

void SetupWindowView::SetRiffTempoVisible(bool visible)
{
    Par_SetVisibleS(SetupDisplay::Riff, 292, visible);
    Par_SetVisibleS(SetupDisplay::Riff, 277, visible);
}

void SetupWindowView::SetRiffTempoField(int index, qint64)
{
    // The fields show the stored tempo, which the change handler has kept.
    Par_SetValueS(SetupDisplay::Riff, index == 1 ? 292 : 277);
}

bool SetupWindowView::RiffPageOnShow() const
{
    return window_.SetupRiffON;
}

void SetupWindowView::SetRiffPosition(bool stop, qint64, qint64, qint64)
{
    const int first = stop ? 253 : 250;
    for (int p = first; p < first + 3; ++p)
        Par_SetValueS(SetupDisplay::Riff, p);
}

void SetupWindowView::Change_DrumPad_Type(int parameter)
{
    // The pad's field set follows its mode whether or not the page is built: the setup domain's
    // definitions of the pad's fields come from it.
    const qint64 pad = Setup_LE_Module::Change_DrumPad_Type(parameter);
    if (pad >= 0 && Built(SetupDisplay::DrumPads))
        window_.SetupDrumPads->RebuildPad(pad);
}

void SetupWindowView::DisplayCon(int page)
{
    window_.DisplayCon(page);
}

QString SetupWindowView::SelectPrgForSetup(int zone, qint64 program)
{
    return Setup_Menu_Module::SelectPrgForSetup(zone, program);
}

qint64 SetupWindowView::PopMenuSetupPar(qint64 kind, qint64 min, qint64 max, int dx, int dy)
{
    const QPoint at = menuAt(dx, dy);
    return Setup_Module::PopMenuSetupPar(kind, min, max, at.x(), at.y());
}

qint64 SetupWindowView::PopMenuWheelDes(int dx, int dy)
{
    const QPoint at = menuAt(dx, dy);
    return Setup_Module::PopMenuWheelDes(at.x(), at.y());
}

qint64 SetupWindowView::PopMenuLayerPar(int layer, qint64 kind, qint64 min, qint64 max, int dx, int dy)
{
    const QPoint at = menuAt(dx, dy);
    const qint64 chosen = Layer_Module::PopMenuLayerPar(layer, kind, min, max, at.x(), at.y());
    // The layer menus have a no-choice of their own.
    return chosen == Layer_Module::kNoChoice ? kNoChoice : chosen;
}

void SetupWindowView::FXSelect(int context, int channel, int layer, qint64 chain)
{
    if (::FXSelect::ShowMe)
        ::FXSelect::ShowMe(context, channel, layer, chain);
    else
        Diagnostics::log(QStringLiteral("FX chain selector: not available yet"));
}

void SetupWindowView::SongSelect(const QString &context, int zone)
{
    if (::SongSelect::ShowMe)
        ::SongSelect::ShowMe(context, 0, zone, 0, 0);
    else
        Diagnostics::log(QStringLiteral("song chooser: not available yet"));
}

void SetupWindowView::PatVelEdit(int)
{
    Diagnostics::log(QStringLiteral("velocity pattern chooser: not available yet"));
}

void SetupWindowView::PatShiftEdit(int)
{
    Diagnostics::log(QStringLiteral("shift pattern chooser: not available yet"));
}
