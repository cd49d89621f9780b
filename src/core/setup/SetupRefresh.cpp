/*
 * Turns one changed setup value into a list of display steps and carries the list out on the setup
 * view. The STP_ functions take a snapshot of the open windows, let the matching rule function
 * build the steps and hand them to Apply, which runs them front to back. The rule functions never
 * touch the view; they read current values from the store, so a new value must be stored before
 * they are called. An empty list means that no display needs to follow the change.
 */
#include "SetupRefresh.h"

#include <QStringList>

#include "New_SetupModule.h"
#include "SetupArpRules.h"
#include "SetupPageRules.h"
#include "SetupRiffRules.h"
#include "app/Declaration_Module.h"
#include "app/OpenViews.h"
#include "params/ParamRows.h"

namespace New_SetupModule {

namespace {

using Step = SetupStep;
using D = SetupDisplay;

// Compared with a definition's text field, not with its parameter number.
constexpr int kDrumPadTypeKind = 121;

// Reads the value stored now, not one passed along with the change. Both arguments must be valid
// indexes into STP_PAR, as they go in unchecked.
qint64 at(int zone, int p)
{
    return STP_PAR[size_t(zone)][size_t(p)];
}

Step redraw(D d, int p)
{
    return { .kind = Step::Redraw, .display = d, .parameter = p };
}
// The flag travels in the numeric field a as 1 or 0, which Apply and Describe test against 0.
Step visible(D d, int p, bool on)
{
    return { .kind = Step::Visible, .display = d, .parameter = p, .a = on };
}
Step strip(D d, SetupStrip s, qint64 low, qint64 high)
{
    return { .kind = Step::Strip, .display = d, .strip = s, .a = low, .b = high };
}

// The display a setup-wide or effect group is refreshed on, when its window is open.
D updateDisplay(int group, const SetupWindows &open)
{
    // A closed window gives None just as an unknown group does, so the caller has one case to
    // test.
    switch (group) {
    case 3:
    case 4:
        return open.setup ? D::Common : D::None;
    case 9:
        return open.eqComp ? D::EQ : D::None;
    case 5:
        return open.eqComp ? D::Comp : D::None;
    case 11:
        return open.eqComp ? D::EQBar : D::None;
    case 13:
        return open.auxFX ? D::FXAlloc : D::None;
    default:
        return IsRoutingGroup(group) && open.auxFX ? D::AuxFX : D::None;
    }
}

// Looks at no window flag: UpdateZonesSteps has already made sure that the setup window is open on
// the right zone.
D zonePage(int group)
{
    switch (group) {
    case 43:
        return D::Zone;
    case 1:
        return D::Arp;
    case 35:
        return D::Riff;
    case 37:
        return D::Sliders;
    case 7:
        return D::Controls;
    case 41:
        return D::SwitchesSW;
    case 39:
        return D::PrgSwitches;
    case 45:
        return D::DrumPads;
    default:
        return D::None;
    }
}

// The enum value is the index into the table, so the names must stand in the order of the
// SetupDisplay enumerators; a new display needs its name at the same place. The strip names below
// follow the same rule.
const char *name(D d)
{
    static constexpr const char *kNames[] = { "None", "Common", "Zone", "Controls", "Sliders", "SwitchesSW",
        "PrgSwitches", "Arp", "Riff", "DrumPads", "EQ", "Comp", "EQBar", "AuxFX", "FXAlloc" };
    return kNames[int(d)];
}

const char *name(SetupStrip s)
{
    static constexpr const char *kNames[]
        = { "ZoneKeys", "ZoneVelocity", "ArpKeys", "RiffRoot", "RiffTrigger", "RiffRelease" };
    return kNames[int(s)];
}

}  // namespace

SetupWindows OpenWindows()
{
    using namespace Declaration_Module;
    return { .setup = VIEWS().IsOpen(OpenViews::Setup),
        .zone = CUR_Zone,
        .eqComp = VIEWS().IsOpen(OpenViews::SetupEQCOMP),
        .auxFX = VIEWS().IsOpen(OpenViews::Setup_AFX) };
}

std::vector<SetupStep> UpdateSteps(const ParamDef &def, int zone, const SetupWindows &open)
{
    const int p = def.number;
    // Settles on one display for the redraw; the follow-up steps below are reached only when that
    // display's window is open.
    const D d = updateDisplay(def.group, open);
    if (d == D::None)
        return {};
    std::vector<Step> steps { redraw(d, p) };
    // Visibility of a common control depends on three stored values together, so each call reads
    // all of them again, whichever one has changed.
    const auto common = [&](int control) {
        steps.push_back(visible(d, control,
            SetupPageRules::CommonShown(control, at(zone, 1015), at(zone, 1026), at(zone, 1020))));
    };
    // Each case covers just the controls that depend on the changed value: 1015 checks all section
    // controls again, 1020 only 1021, and 1026 both 1025 and 1027.
    switch (p) {
    case 1015:
        for (int k : SetupPageRules::kSectionControls)
            common(k);
        break;
    case 1020:
        common(1021);
        break;
    case 1026:
        common(1025);
        common(1027);
        break;
    case 2284: {  // the setup's own EQ and compressor only in "SETUP" mode
        // Read from zone 0 whatever zone was passed in, as are the override switches 3167 and 3169
        // below.
        const bool own = at(0, 2284) != 0;
        steps.push_back(visible(D::EQBar, 2282, own));
        steps.push_back(visible(D::EQBar, 2283, own));
        // The containers are moved rather than hidden: x = 6 puts them in place, x = -906 puts
        // them to the left of the window's origin. The step names the EQ display, so it is skipped
        // while that one is not built, even if the bar is.
        steps.push_back({ .kind = Step::EQLeft, .display = D::EQ, .a = own ? 6 : -906 });
        break;
    }
    case 3167:
    case 3169:  // an override's chain only while the override is on
        // Each switch governs one chain control, 3167 the control 3162 and 3169 the control 3164.
        // Zero and negative values both hide it.
        steps.push_back(visible(D::AuxFX, p == 3167 ? 3162 : 3164, at(0, p) > 0));
        break;
    default:
        break;
    }
    return steps;
}

std::vector<SetupStep> UpdateZonesSteps(const ParamDef &def, int zone, const SetupWindows &open)
{
    // A change to a zone that is not on show yields no steps at all, not even the pad type step.
    if (!open.setup || zone != open.zone)
        return {};
    const D page = zonePage(def.group);
    if (page == D::None)
        return {};
    const int p = def.number;
    const auto v = [zone](int n) { return at(zone, n); };
    std::vector<Step> steps;
    // Goes in ahead of the redraw, so that the pad has its new type by the time its control is
    // drawn.
    if (def.group == 45 && def.text == kDrumPadTypeKind)
        steps.push_back({ .kind = Step::DrumPadType, .parameter = p });
    steps.push_back(redraw(page, p));
    switch (def.group) {
    case 43:
        // Either end redraws the whole strip from the store, so changing 17 to 36 while 18 holds
        // 72 gives 36-72.
        if (p == 17 || p == 18)
            steps.push_back(strip(page, SetupStrip::ZoneKeys, v(17), v(18)));
        else if (p == 34 || p == 35)
            steps.push_back(strip(page, SetupStrip::ZoneVelocity, v(34), v(35)));
        else if (p == SetupArpRules::kArpOn) {
            const bool offered = SetupArpRules::PageOffered(v(p));
            steps.push_back({ .kind = Step::ArpButton, .display = page, .a = offered });
            // Hiding the button alone would leave an arpeggiator page that is already on show in
            // place.
            if (!offered)
                steps.push_back({ .kind = Step::ArpPageAway, .display = D::Arp });
        }
        break;
    case 1:
        if (p == SetupArpRules::kShiftPattern) {
            // The rule returns pairs of control and shown flag, each of which becomes one step of
            // its own.
            for (auto [control, shown] : SetupArpRules::ShiftRule(v(p)))
                steps.push_back(visible(page, control, shown));
        } else if (p == 1032 || p == 1033) {
            steps.push_back(strip(page, SetupStrip::ArpKeys, v(1032), v(1033)));
        } else if (p == SetupArpRules::kVelocity) {
            for (auto [control, shown] : SetupArpRules::VelocityRule(v(p)))
                steps.push_back(visible(page, control, shown));
        }
        break;
    case 35:
        switch (p) {
        case SetupRiffRules::kActive:
            steps.push_back(
                { .kind = Step::RiffControls, .display = page, .a = SetupRiffRules::ControlsShown(v(p)) });
            break;
        case 265:
            // Low and high are the same key, so the strip marks a single note.
            steps.push_back(strip(page, SetupStrip::RiffRoot, v(265), v(265)));
            break;
        case 266:
        case 268:
            // Carries only the changed end; Apply takes the other one from the strip itself, not
            // from the store.
            steps.push_back({ .kind = Step::StripLow,
                .display = page,
                .strip = p == 266 ? SetupStrip::RiffTrigger : SetupStrip::RiffRelease,
                .a = v(p) });
            break;
        case 267:
        case 269:
            steps.push_back({ .kind = Step::StripHigh,
                .display = page,
                .strip = p == 267 ? SetupStrip::RiffTrigger : SetupStrip::RiffRelease,
                .a = v(p) });
            break;
        case 276: {
            // Only "BPM" has tempo fields; they start at 120 and 0, which the change handler sent.
            const bool bpm = SetupRiffRules::TempoIsBpm(v(276));
            if (bpm) {
                steps.push_back({ .kind = Step::RiffTempoField, .display = page, .parameter = 1, .a = 120 });
                steps.push_back({ .kind = Step::RiffTempoField, .display = page, .parameter = 2, .a = 0 });
            }
            // Added for every tempo choice: leaving "BPM" hides the fields but does not reset
            // their numbers, while choosing it sets them before they appear.
            steps.push_back({ .kind = Step::RiffTempoVisible, .display = page, .a = bpm });
            break;
        }
        case 292:
            // Only field 1 follows the BPM value; field 2 keeps what it shows.
            steps.push_back({ .kind = Step::RiffTempoField, .display = page, .parameter = 1, .a = v(292) });
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return steps;
}

void Apply(const std::vector<SetupStep> &steps, SetupView &view)
{
    for (const Step &s : steps) {
        // This step has display None, so it must be handled before the Built check, which is about
        // a display.
        if (s.kind == Step::DrumPadType) {
            view.Change_DrumPad_Type(s.parameter);
            continue;
        }
        if (!view.Built(s.display))
            continue;
        switch (s.kind) {
        case Step::Redraw:
            view.Par_SetValueS(s.display, s.parameter);
            break;
        case Step::Visible:
            view.Par_SetVisibleS(s.display, s.parameter, s.a != 0);
            break;
        case Step::Strip:
            view.Set_Zone(s.strip, s.a, s.b);
            break;
        case Step::StripLow:
            // With the strip at 36-72, a new low of 40 gives 40-72. The high end is read when the
            // step runs, so it includes what earlier steps of the list have set.
            view.Set_Zone(s.strip, s.a, view.ZoneOf(s.strip).second);
            break;
        case Step::StripHigh:
            view.Set_Zone(s.strip, view.ZoneOf(s.strip).first, s.a);
            break;
        case Step::ArpButton:
            view.SetArpButtonVisible(s.a != 0);
            break;
        case Step::ArpPageAway:
            // Asked at the moment the step runs, because the rules do not know which page is in
            // front.
            if (view.ArpPageOnShow())
                view.PutArpPageAway();
            break;
        case Step::RiffControls:
            view.SetRiffControlsVisible(s.a != 0);
            break;
        case Step::RiffTempoVisible:
            view.SetRiffTempoVisible(s.a != 0);
            break;
        case Step::RiffTempoField:
            view.SetRiffTempoField(s.parameter, s.a);
            break;
        case Step::EQLeft:
            view.SetEQLeft(int(s.a));
            break;
        // Dealt with ahead of the switch; the case is here so that every kind is listed.
        case Step::DrumPadType:
            break;
        }
    }
}

QString Describe(const std::vector<SetupStep> &steps)
{
    // Steps are joined in running order. Trigger Low (266) set to 40 reads "Riff redraw 266; Riff
    // RiffTrigger low 40"; an empty list gives an empty string.
    QStringList lines;
    for (const Step &s : steps) {
        const QString d = QLatin1String(name(s.display));
        const QString onOff = s.a != 0 ? QStringLiteral("on") : QStringLiteral("off");
        switch (s.kind) {
        case Step::Redraw:
            lines << QStringLiteral("%1 redraw %2").arg(d).arg(s.parameter);
            break;
        case Step::Visible:
            lines << QStringLiteral("%1 visible %2 %3").arg(d).arg(s.parameter).arg(onOff);
            break;
        case Step::Strip:
            lines << QStringLiteral("%1 %2 %3-%4").arg(d, QLatin1String(name(s.strip))).arg(s.a).arg(s.b);
            break;
        case Step::StripLow:
            lines << QStringLiteral("%1 %2 low %3").arg(d, QLatin1String(name(s.strip))).arg(s.a);
            break;
        case Step::StripHigh:
            lines << QStringLiteral("%1 %2 high %3").arg(d, QLatin1String(name(s.strip))).arg(s.a);
            break;
        case Step::ArpButton:
            lines << QStringLiteral("%1 arp button %2").arg(d, onOff);
            break;
        case Step::ArpPageAway:
            lines << QStringLiteral("%1 away").arg(d);
            break;
        case Step::RiffControls:
            lines << QStringLiteral("%1 riff controls %2").arg(d, onOff);
            break;
        case Step::RiffTempoVisible:
            lines << QStringLiteral("%1 tempo fields %2").arg(d, onOff);
            break;
        case Step::RiffTempoField:
            lines << QStringLiteral("%1 tempo field %2 = %3").arg(d).arg(s.parameter).arg(s.a);
            break;
        case Step::EQLeft:
            lines << QStringLiteral("EQ and Comp left %1").arg(s.a);
            break;
        case Step::DrumPadType:
            lines << QStringLiteral("pad type %1").arg(s.parameter);
            break;
        }
    }
    return lines.join(QStringLiteral("; "));
}

void STP_Update(const ParamDef &def, int zone)
{
    // The view is looked up anew for each change, and without one neither the windows nor the
    // store are read.
    if (SetupView *view = View())
        Apply(UpdateSteps(def, zone, OpenWindows()), *view);
}

void STP_UpdateZones(const ParamDef &def, int zone)
{
    if (SetupView *view = View())
        Apply(UpdateZonesSteps(def, zone, OpenWindows()), *view);
}

}  // namespace New_SetupModule
