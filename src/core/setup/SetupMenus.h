#pragma once
#include <QtGlobal>

struct ParamDef;

// What a click on a setup value box opens: a value list, the controller-destination or
// control-source menu, a chooser, or a plain toggle or step of the value. MenuFor decides from the
// definition and the store alone; STP_ShowMenu opens it on the installed menu view and applies
// the answer through PutValue, so a chosen value takes the road of every setup change; a zone
// common value is then sent once more as chosen (a status for the current zone).
namespace New_SetupModule {

struct SetupMenu
{
    enum Kind {
        Nothing,
        Value,  // apply `value` without a menu (a toggle or a step)
        List,  // the parameter's value list
        Destination,  // the controller-destination menu
        Source,  // the control-source menu
        FXChain,  // the FX chain chooser, context `context`, current chain `value`
        Song,  // the song chooser for the riff of `zone`
        VelocityPattern,  // the velocity-pattern chooser, context `context`
        ShiftPattern,  // the shift-pattern chooser, context `context`
    };
    Kind kind = Nothing;
    int zone = 0;  // the zone the answer goes to
    qint64 value = 0;
    int context = 0;
};

SetupMenu MenuFor(const ParamDef &def, int zone);
// The offsets place a menu from the pointer.
void STP_ShowMenu(const ParamDef &def, int zone, int dx, int dy);

// A mouse-up or a right click on a setup control does nothing.
inline void STP_Par_MouseUp(const ParamDef &, int, int, int) { }
inline void STP_RightClick(const ParamDef &, int, int) { }

}  // namespace New_SetupModule
