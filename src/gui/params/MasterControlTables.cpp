/*
 * Rebuilds the master pages' controls in MSTPAR and lays them out from the definition and place
 * tables. Each group goes through the same two stages: its slots are filled with new controls,
 * then defineBlock runs the table rows over them. The order matters because defineBlock passes
 * over a number whose slot is empty without reporting it.
 */
#include "MasterControlTables.h"

#include <span>
#include <vector>

#include "master/MasterDefinitions.h"
#include "master/MasterRoutingDefinitions.h"
#include "params/ParamControlDefinition.h"

namespace New_MasterModule {

namespace {

// Row i of one span belongs to row i of the other, so places must have at least as many rows as
// definitions.
struct Run
{
    std::span<const ParamDef> definitions;
    std::span<const ParamPlace> places;
};

// Defines a block of controls as the table is built: bounds of every row, then the parameters of
// every row, then the look of every row (the look lays out what the first two stored).
void defineBlock(std::initializer_list<Run> block)
{
    // Finishes one step for every row of every run before the next step starts; a row whose slot
    // is empty is skipped.
    const auto each = [&](auto step) {
        for (const Run &run : block)
            for (size_t i = 0; i < run.definitions.size(); ++i)
                if (QmSVirPRGCont *c = MSTPAR[size_t(run.definitions[i].number)].get())
                    step(*c, run.definitions[i], run.places[i]);
    };
    each([](QmSVirPRGCont &c, const ParamDef &d, const ParamPlace &p) {
        ParamControlDefinition::Bounds(c, d, p);
    });
    each([](QmSVirPRGCont &c, const ParamDef &d, const ParamPlace &) {
        ParamControlDefinition::Params(c, 711, d);
    });
    each([](QmSVirPRGCont &c, const ParamDef &d, const ParamPlace &p) {
        ParamControlDefinition::Look(c, d, p);
    });
}

// Both ends are included. A control already in a slot is destroyed, so pointers to it must not be
// kept.
void create(int first, int last)
{
    for (int n = first; n <= last; ++n)
        MSTPAR[size_t(n)] = std::make_unique<QmSVirPRGCont>();
}

constexpr size_t kRightColumn = 8;

}  // namespace

void Initialize_MSTPAR()
{
    for (auto &c : MSTPAR)
        c.reset();
    create(0, 299);
    // The settings' knobs take the first film strip.
    for (int n = 0; n <= 299; ++n)
        MSTPAR[size_t(n)]->KnobType = 1;
    // This creates no controls itself and relies on 0-299 being there already.
    Initialize_MSTPAR_Vyx();
    Initialize_QMSMSTeffect();
}

void Initialize_MSTPAR_Vyx()
{
    const std::span<const ParamDef> midi = kMasterMidiDefinitions;
    const std::span<const ParamPlace> midiPlaces = kMasterMidiPlaces;
    defineBlock({ { midi.first(kRightColumn), midiPlaces.first(kRightColumn) } });
    defineBlock({ { midi.subspan(kRightColumn), midiPlaces.subspan(kRightColumn) } });
    defineBlock({ { kMasterCommonDefinitions, kMasterCommonPlaces } });
    // One block for four tables: the bounds of all four are stored before the parameters of the
    // first.
    defineBlock({ { kMasterEQDefinitions, kMasterEQPlaces }, { kMasterCompDefinitions, kMasterCompPlaces },
        { kMasterEQBarDefinitions, kMasterEQBarPlaces }, { kMasterModeDefinitions, kMasterModePlaces } });
}

void Initialize_QMSMSTeffect()
{
    const auto channels = [](int base, std::span<const ParamDef> defs, std::span<const ParamPlace> places) {
        // Sixteen numbers from the base, 3000 giving 3000-3015, and they must exist before their
        // rows are defined.
        create(base, base + 15);
        defineBlock({ { defs, places } });
    };
    channels(3000, kMasterRouting3000Definitions, kMasterRouting3000Places);
    channels(3100, kMasterRouting3100Definitions, kMasterRouting3100Places);
    channels(3200, kMasterRouting3200Definitions, kMasterRouting3200Places);
    channels(3300, kMasterRouting3300Definitions, kMasterRouting3300Places);
    channels(3400, kMasterRouting3400Definitions, kMasterRouting3400Places);
    // The bus controls; 3163, 3165, 3166, 3168, 3170 and 3172 stay blank.
    create(3162, 3175);
    defineBlock({ { kMasterBusDefinitions, kMasterBusPlaces } });
    defineBlock({ { kMasterBusOutputDefinitions, kMasterBusOutputPlaces } });
    channels(3500, kMasterRouting3500Definitions, kMasterRouting3500Places);
    channels(3600, kMasterRouting3600Definitions, kMasterRouting3600Places);
}

}  // namespace New_MasterModule
