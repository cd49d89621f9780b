#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "SetupView.h"

struct ParamDef;

// What a changed setup value redraws, shows and hides. The rules are worked out from the store
// and the windows' open flags alone (UpdateSteps, UpdateZonesSteps); Apply carries them out on
// the installed setup view, skipping every step whose display does not exist.
namespace New_SetupModule {

struct SetupStep
{
    enum Kind {
        Redraw,  // Par_SetValueS(display, parameter)
        Visible,  // Par_SetVisibleS(display, parameter, a != 0)
        Strip,  // Set_Zone(strip, a, b)
        StripLow,  // Set_Zone(strip, a, the strip's high end)
        StripHigh,  // Set_Zone(strip, the strip's low end, a)
        ArpButton,  // the zone page's arpeggiator button shown (a != 0)
        ArpPageAway,  // the arpeggiator page put away when it is on show
        RiffControls,  // the riff page's riff controls shown (a != 0)
        RiffTempoVisible,  // both tempo fields shown (a != 0)
        RiffTempoField,  // tempo field `parameter` (1 or 2) set to a
        EQLeft,  // the EQ and compressor containers at x = a
        DrumPadType,  // the pad of `parameter` takes its new type (runs whether or not a page is built)
    };
    Kind kind;
    SetupDisplay display = SetupDisplay::None;
    int parameter = 0;
    SetupStrip strip = SetupStrip::ZoneKeys;
    qint64 a = 0, b = 0;
};

// Which windows are open and which zone the setup window shows.
struct SetupWindows
{
    bool setup = false;
    int zone = 0;
    bool eqComp = false;
    bool auxFX = false;
};
// From Declaration_Module's open flags and current zone.
SetupWindows OpenWindows();

// After a setup-wide, EQ/compressor or effect-routing value changed (the new value stored).
std::vector<SetupStep> UpdateSteps(const ParamDef &def, int zone, const SetupWindows &open);
// After a zone value changed: only while the setup window shows that zone.
std::vector<SetupStep> UpdateZonesSteps(const ParamDef &def, int zone, const SetupWindows &open);
void Apply(const std::vector<SetupStep> &steps, SetupView &view);
// One line per step, for the logs and the tests: "Common visible 1007 off".
QString Describe(const std::vector<SetupStep> &steps);

// Both run the rules on the installed view; nothing happens without one.
void STP_Update(const ParamDef &def, int zone);
void STP_UpdateZones(const ParamDef &def, int zone);

}  // namespace New_SetupModule
