/*
 * Turns a click on a setup value box into a change of that value. MenuFor sorts the control by
 * parameter group and number and returns a plain description, reading STP_PAR but changing
 * nothing. STP_ShowMenu carries the description out: toggles, steps and menu choices end in
 * PutValue, while the FX chain, song and pattern choosers are handed to the view and bring no
 * value back here.
 */
#include "SetupMenus.h"

#include "New_SetupModule.h"
#include "SetupChanges.h"
#include "SetupView.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "params/ParamRows.h"
#include "protocol/DumpReq_Module.h"

namespace New_SetupModule {

namespace {

// Must equal what the view's pop-up calls return for a closed menu, or a cancelled menu would be
// stored as a value.
constexpr qint64 kNoChoice = 999;
constexpr qint64 kDestinationKind = 18, kSourceKind = 14;
constexpr int kZoneCommon = 43, kStatus = 2;

// Reads row 0 whatever zone the answer goes to; p indexes the row directly, so it must be a valid
// parameter number.
qint64 row0(int p)
{
    return STP_PAR[0][size_t(p)];
}

SetupMenu apply(int zone, qint64 value)
{
    return { .kind = SetupMenu::Value, .zone = zone, .value = value };
}
SetupMenu toggle(int zone, int p)
{
    // Only 0 becomes 1; any other stored value becomes 0.
    return apply(zone, row0(p) == 0 ? 1 : 0);
}
SetupMenu menu(SetupMenu::Kind kind, int zone)
{
    return { .kind = kind, .zone = zone };
}

}  // namespace

SetupMenu MenuFor(const ParamDef &def, int zone)
{
    const int p = def.number;
    switch (def.group) {
    case 27:
    case 31:
        // The aux overrides, which live in row 0.
        if (p == 3167 || p == 3169)
            return toggle(0, p);
        if (p == 3162 || p == 3164)
            return { .kind = SetupMenu::FXChain, .value = row0(p), .context = p == 3162 ? 601 : 602 };
        if (p == 3174 || p == 3175)
            return menu(SetupMenu::Source, 0);
        return {};
    case 13:
        return toggle(0, p);
    case 5:
    case 9:
    case 11:
        // The value boxes among the EQ and compressor knobs: two steps through three, the rest toggles.
        if (p == 2233 || p == 2239) {
            const qint64 v = row0(p);
            // The cycle runs 0, 1, 2, 0; a value outside it also restarts at 0.
            return apply(zone, v == 0 ? 1 : v == 1 ? 2 : 0);
        }
        if (p == 2189 || p == 2231 || p == 2235 || p == 2282 || p == 2283 || p == 2284)
            return toggle(zone, p);
        return {};
    case 3:
    case 4:
        // The range in the definition decides here: 0 to 1 flips at once, anything wider opens a
        // list. Both answers go to zone 0.
        return def.min == 0 && def.max == 1 ? toggle(0, p) : menu(SetupMenu::List, 0);
    case 7:
    case 37:
    case 39:
    case 41:
    case 45:
        // The text kind decides, not the number, so a parameter whose kind is 18 gets the
        // destination tree without being named here.
        return menu(def.text == kDestinationKind ? SetupMenu::Destination : SetupMenu::List, zone);
    case 43:
        // The zone's program has its own chooser, which the control opens itself.
        return p == 93 ? SetupMenu {} : menu(SetupMenu::List, zone);
    case 1:
        if (p == 1039)
            return { .kind = SetupMenu::VelocityPattern, .zone = zone, .context = 10 };
        if (p == 1054)
            return { .kind = SetupMenu::ShiftPattern, .zone = zone, .context = 9 };
        return menu(p == 730 || p == 731 ? SetupMenu::Destination : SetupMenu::List, zone);
    case 35:
        return menu(p == 260 ? SetupMenu::Song : SetupMenu::List, zone);
    default:
        return {};
    }
}

void STP_ShowMenu(const ParamDef &def, int zone, int dx, int dy)
{
    const SetupMenu m = MenuFor(def, zone);
    if (m.kind == SetupMenu::Nothing)
        return;
    SetupMenuView *view
        = m.kind == SetupMenu::Value ? MenuView() : ViewRegistry::Require<SetupMenuView>("the setup value menus");
    // A Value needs no view, so a null view stops only the kinds that open something.
    if (!view && m.kind != SetupMenu::Value)
        return;
    qint64 chosen = kNoChoice;
    switch (m.kind) {
    case SetupMenu::Value:
        chosen = m.value;
        break;
    case SetupMenu::List:
        chosen = view->PopMenuSetupPar(def.text, def.min, def.max, dx, dy);
        break;
    case SetupMenu::Destination:
        chosen = view->PopMenuWheelDes(dx, dy);
        break;
    case SetupMenu::Source:
        chosen = view->PopMenuLayerPar(Declaration_Module::CUR_LAYER, kSourceKind, def.min, def.max, dx, dy);
        break;
    case SetupMenu::FXChain:
        // This and the other choosers leave the function here, skipping PutValue and the zone
        // update below.
        return view->FXSelect(m.context, 0, 0, m.value);
    case SetupMenu::Song:
        return view->SongSelect(QStringLiteral("SSSR"), m.zone);
    case SetupMenu::VelocityPattern:
        return view->PatVelEdit(m.context);
    case SetupMenu::ShiftPattern:
        return view->PatShiftEdit(m.context);
    case SetupMenu::Nothing:
        return;
    }
    // The order matters: PutValue runs inside this condition, so testing the group first would
    // leave values of other groups unstored. A value that PutValue turns down is not sent again.
    if (chosen == kNoChoice || !PutValue(m.zone, def.number, chosen) || def.group != kZoneCommon)
        return;
    // A zone common value chosen from a list goes to the instrument once more as it was chosen; a
    // status change has the zone asked for again with it.
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup)
        return;
    if (def.number == kStatus) {
        setup->Upd_Zone(Declaration_Module::CUR_Zone, kStatus, chosen);
        DumpReq_Module::ASK_SETUP_ZONE(0, m.zone);
    } else {
        setup->Upd_Zone(m.zone, def.number, chosen);
    }
}

}  // namespace New_SetupModule
