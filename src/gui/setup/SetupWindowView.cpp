/*
 * Passes calls made through the SetupView interface on to the pages of one setup window. A call
 * names a display; Built decides whether it can be reached, and Canvas or the window's own page
 * pointers then give the page that does the work. Refreshes for a page that cannot be reached are
 * dropped silently, so the caller need not test first. Ranges are the exception: strips_ keeps
 * them even when nothing can show them, and ZoneOf answers from there. The window is held by
 * reference and must outlive this object.
 */
#include "SetupWindowView.h"

#include "app/OpenViews.h"
#include "SetupDrumPadCon.h"
#include "SetupWin.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "objects/ZoneKeyClass.h"
#include "objects/ZoneVelClass.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupProgramChoice.h"
#include "setup/Setup_LE_Module.h"

namespace {

constexpr int kSetupDomain = 713;

// Where a strip's range is shown and stored: the display, and the parameter numbers of its lower
// and upper end, which are also column indexes into a row of STP_PAR.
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
        // The root is a single value, so both ends name parameter 265 and ZoneOf's fallback gives
        // the same number twice.
        return { SetupDisplay::Riff, 265, 265 };
    case SetupStrip::RiffTrigger:
        return { SetupDisplay::Riff, 266, 267 };
    case SetupStrip::RiffRelease:
        return { SetupDisplay::Riff, 268, 269 };
    }
    return { SetupDisplay::None, 0, 0 };
}

}  // namespace

SetupWindowView::SetupWindowView(SetupWindow &window)
    : window_(window)
{
    ViewRegistry::Register<SetupView>(*this);
}

SetupWindowView::~SetupWindowView()
{
    ViewRegistry::Withdraw<SetupView>(*this);
}

ParamPageCanvas *SetupWindowView::Canvas(SetupDisplay display) const
{
    // Tested before any page pointer is read: with the window not marked open, every display
    // counts as absent, even one whose page exists.
    if (!VIEWS().IsOpen(OpenViews::Setup))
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
    // Canvas has no case for the drum pads, so their page is looked up here directly.
    if (display == SetupDisplay::DrumPads)
        return VIEWS().IsOpen(OpenViews::Setup) && window_.SetupDrumPads;
    return Canvas(display) != nullptr;
}

void SetupWindowView::Par_SetValueS(SetupDisplay display, int parameter)
{
    if (!Built(display))
        return;
    switch (display) {
    case SetupDisplay::Common:
        return window_.SetupCommon->Par_SetValueS(parameter);
    case SetupDisplay::Zone:
        return window_.ZonePanel()->Par_SetValueS(parameter);
    case SetupDisplay::Controls:
        return window_.SetupControls->Par_SetValueS(parameter);
    case SetupDisplay::Sliders:
        return window_.SetupSliders->Par_SetValueS(parameter);
    case SetupDisplay::SwitchesSW:
        return window_.SetupSwitchesSW->Par_SetValueS(parameter);
    case SetupDisplay::PrgSwitches:
        return window_.SetupPrgSwitches->Par_SetValueS(parameter);
    case SetupDisplay::Arp:
        return window_.SetupArp->Par_SetValueS(parameter);
    case SetupDisplay::Riff:
        return window_.SetupRiff->Par_SetValueS(parameter);
    case SetupDisplay::DrumPads:
        return window_.SetupDrumPads->Par_SetValueS(parameter);
    default:
        return;
    }
}

void SetupWindowView::Par_SetVisibleS(SetupDisplay display, int parameter, bool visible)
{
    if (!Built(display))
        return;
    switch (display) {
    case SetupDisplay::Common:
        return window_.SetupCommon->Par_SetVisibleS(parameter, visible);
    case SetupDisplay::Zone:
        return window_.ZonePanel()->Par_SetVisibleS(parameter, visible);
    case SetupDisplay::Arp:
        return window_.SetupArp->Par_SetVisibleS(parameter, visible);
    case SetupDisplay::Riff:
        return window_.SetupRiff->Par_SetVisibleS(parameter, visible);
    default:
        break;
    }
    // The other pages have no show/hide rules of their own: their canvas shows or hides the control.
    ParamPageCanvas *page = Canvas(display);
    // Drum pads end up here too, but Canvas gives null for them and nothing happens. An unchanged
    // visibility skips the repaint; otherwise the flag is set first, so that the refresh already
    // works with the new state.
    if (QmSVirPRGCont *control = page ? page->Control(parameter) : nullptr;
        control && control->Visible != visible) {
        control->Visible = visible;
        page->RefreshParameter(kSetupDomain, parameter);
        page->update();
    }
}

void SetupWindowView::SetEQLeft(int) { }

void SetupWindowView::Set_Zone(SetupStrip strip, qint64 low, qint64 high)
{
    // Kept before any check of the pages, so ZoneOf can return the range later although nothing
    // shows it now.
    strips_[strip] = { low, high };
    if (strip == SetupStrip::ZoneKeys && Built(SetupDisplay::Zone))
        return window_.ZonePanel()->ZoneKey()->Set_Zone(low, high);
    if (strip == SetupStrip::ZoneVelocity && Built(SetupDisplay::Zone))
        return window_.ZonePanel()->VelZone()->Set_Zone(low, high);
    // The arpeggiator's and riff's ranges show on their parameters' own controls.
    const StripParameters s = stripParameters(strip);
    // Only the parameter numbers travel on, not low and high: for ArpKeys these are 1032 and 1033.
    // A zone strip whose page is absent also gets this far, and Par_SetValueS drops it.
    Par_SetValueS(s.display, s.low);
    Par_SetValueS(s.display, s.high);
}

std::pair<qint64, qint64> SetupWindowView::ZoneOf(SetupStrip strip) const
{
    // The range last passed to Set_Zone wins; the setup values are read only for a strip that
    // never had one.
    if (const auto it = strips_.find(strip); it != strips_.end())
        return it->second;
    const StripParameters s = stripParameters(strip);
    const int zone = Declaration_Module::CUR_Zone;
    // CUR_Zone cannot serve as an index before this test; without a valid zone the answer is the
    // full range 0 to 127.
    if (zone < 0 || zone >= New_SetupModule::kZones)
        return { 0, 127 };
    // With CUR_Zone 2, ZoneKeys gives columns 17 and 18 of row 2.
    const auto &row = New_SetupModule::STP_PAR[size_t(zone)];
    return { row[size_t(s.low)], row[size_t(s.high)] };
}

void SetupWindowView::SetArpButtonVisible(bool visible)
{
    if (Built(SetupDisplay::Zone))
        window_.ZonePanel()->ButA()->setVisible(visible);
}

bool SetupWindowView::ArpPageOnShow() const
{
    // Reads the window's flag, not the page's own visibility, so whoever hides the page must clear
    // the flag as well.
    return window_.SetupArpON;
}

void SetupWindowView::PutArpPageAway()
{
    window_.PutPageAway(SetupWindow::kArp);
}

void SetupWindowView::SetRiffControlsVisible(bool visible)
{
    if (Built(SetupDisplay::Riff))
        window_.SetupRiff->HideCnt(visible);
}

void SetupWindowView::SetRiffTempoVisible(bool visible)
{
    if (Built(SetupDisplay::Riff))
        window_.SetupRiff->SetTempoVisible(visible);
}

void SetupWindowView::SetRiffTempoField(int index, qint64 value)
{
    if (Built(SetupDisplay::Riff))
        window_.SetupRiff->SetTempoField(index, value);
}

bool SetupWindowView::RiffPageOnShow() const
{
    return window_.SetupRiffON;
}

void SetupWindowView::SetRiffPosition(bool stop, qint64 bar, qint64 beat, qint64 tick)
{
    if (Built(SetupDisplay::Riff))
        window_.SetupRiff->SetPosition(stop, bar, beat, tick);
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
