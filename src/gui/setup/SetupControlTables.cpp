/*
 * Builds the shared controls in STPPAR in two stages. Initialize_QMSSTP creates them and fills in
 * their definitions; Initialize_QMSSTP_IF then gives them places and looks, once per build,
 * guarded by a flag that the first stage clears. Both stages walk constant tables and look
 * controls up by parameter number, passing over numbers that have no control.
 */
#include "SetupControlTables.h"

#include "fx/New_FXModule_Controls.h"
#include "params/ParamControlDefinition.h"
#include "setup/SetupFXControlTables.h"
#include "setup/SetupDefinitions.h"

namespace New_SetupModule {

namespace {

// The row number indexes STPPAR without a range check, so table numbers must stay below
// kSetupControls. An empty slot is skipped.
void defineAll(std::span<const ParamDef> table)
{
    for (const ParamDef &row : table)
        if (auto &c = STPPAR[size_t(row.number)])
            ParamControlDefinition::Params(*c, 713, row);
}

// A placement without a look of its own (a control the page places but never draws) keeps the
// look the control has.
void place(std::span<const ParamPlace> places)
{
    // A number placed twice ends with the later bounds. As in defineAll, the number must be a
    // valid index, even when it has no definition.
    for (const ParamPlace &at : places) {
        const ParamDef *def = Definition(at.number);
        QmSVirPRGCont *c = STPPAR[size_t(at.number)].get();
        if (!def || !c)
            continue;
        ParamControlDefinition::Bounds(*c, *def, at);
        if (at.look.kind != ParamLook::kFromDefinition)
            ParamControlDefinition::Look(*c, *def, at);
    }
}

}  // namespace

void Initialize_QMSSTP()
{
    // Slots 1061 to 3999 become null and the others get a new blank control: 1060 has one, 1061
    // has none. Running this again destroys the previous controls, so pointers taken from STPPAR
    // do not survive it.
    for (int n = 0; n < kSetupControls; ++n)
        STPPAR[size_t(n)] = n <= 1060 || n >= 4000 ? std::make_unique<QmSVirPRGCont>() : nullptr;
    // The new controls have not been through the page placers, so those must be allowed to run
    // again.
    Initialize_QMSSTP_IF_OK = false;
    Initialize_QMSST_common();
    // The effect and EQ tables use numbers in the range just set to null and make their own
    // controls, so they have to come after the loop.
    Initialize_QMSST_effect();
    New_FXModule::Initialize_QMSFX();
    Initialize_QMSST_meq();
    Initialize_QMSSTPzone();
    Initialize_QMSSTPcontrols();
    Initialize_QMSSTPswitches();
    Initialize_QMSSTPriff();
    Initialize_QMSSTParp();
}

void Initialize_QMSST_common()
{
    // The placements drive this loop, so a common parameter without one is not defined here.
    // Range, caption and group still come from the core definition.
    for (const ParamPlace &at : kCommonPage) {
        const ParamDef *def = Definition(at.number);
        QmSVirPRGCont *c = STPPAR[size_t(at.number)].get();
        if (!def || !c)
            continue;
        ParamControlDefinition::Bounds(*c, *def, at);
        c->InitParams(
            def->number, def->caption, 713, def->min, def->max, 0, 5555, 0, def->text, def->group, 1111);
        c->HelpTag = def->caption;
        ParamControlDefinition::Look(*c, *def, at);
    }
}

void Initialize_QMSSTPzone()
{
    defineAll(kZoneDefinitions);
}

void Initialize_QMSSTPcontrols()
{
    defineAll(kBendDefinitions);
    defineAll(kControllerDefinitions);
}

void Initialize_QMSSTPswitches()
{
    defineAll(kSwitchDefinitions);
}

void Initialize_QMSSTPriff()
{
    defineAll(kRiffDefinitions);
}

void Initialize_QMSSTParp()
{
    defineAll(kArpDefinitions);
}

void Initialize_QMSSTP_IF_zone()
{
    place(kZonePage);
}

void Initialize_QMSSTP_IF_controls()
{
    place(kControlsPage);
}

void Initialize_QMSSTP_IF_sliders()
{
    place(kSlidersPage);
}

void Initialize_QMSSTP_IF_knobs()
{
    place(kKnobsPage);
}

void Initialize_QMSSTP_IF_switchesSW()
{
    place(kSwitchesPage);
}

void Initialize_QMSSTP_IF_programSW_Vyx()
{
    place(kProgramSwitchPage);
}

void Initialize_QMSSTP_IF_arp()
{
    place(kArpPage);
}

void Initialize_QMSSTP_IF_riff()
{
    place(kRiffPage);
}

void Initialize_QMSSTP_IF()
{
    // Repeated calls cost nothing until Initialize_QMSSTP clears the flag again.
    if (Initialize_QMSSTP_IF_OK)
        return;
    Initialize_QMSSTP_IF_OK = true;
    Initialize_QMSSTP_IF_arp();
    Initialize_QMSSTP_IF_controls();
    Initialize_QMSSTP_IF_knobs();
    Initialize_QMSSTP_IF_programSW_Vyx();
    Initialize_QMSSTP_IF_riff();
    Initialize_QMSSTP_IF_sliders();
    Initialize_QMSSTP_IF_switchesSW();
    Initialize_QMSSTP_IF_zone();
}

}  // namespace New_SetupModule
