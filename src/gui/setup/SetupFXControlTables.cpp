#include "SetupFXControlTables.h"

#include <span>

#include "params/ParamControlDefinition.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupFXDefinitions.h"

namespace New_SetupModule {

namespace {

// Each row's control, made anew and defined at the place its page gives it (the place of its
// own channel column for the controls a window shows in rows of its own).
void define(std::span<const ParamDef> table, std::span<const ParamPlace> places)
{
    for (const ParamDef &row : table) {
        ParamPlace at {
            .number = row.number, .left = 9 + 59 * (row.number % 100), .top = 7, .width = 40, .height = 32
        };
        for (const ParamPlace &p : places)
            if (p.number == row.number)
                at = p;
        auto &c = STPPAR[size_t(row.number)];
        c = std::make_unique<QmSVirPRGCont>();
        ParamControlDefinition::Define(*c, 713, row, at);
    }
}

}  // namespace

void Initialize_QMSST_effect()
{
    define(kSetupAllocationDefinitions, kSetupAllocationPlaces);
    for (std::span<const ParamDef> table : { std::span<const ParamDef>(kSetupAux1PositionDefinitions),
             std::span<const ParamDef>(kSetupAux2PositionDefinitions),
             std::span<const ParamDef>(kSetupAux1SendDefinitions),
             std::span<const ParamDef>(kSetupAux2SendDefinitions) })
        define(table, {});
    define(kSetupBusDefinitions, kSetupBusPlaces);
    static constexpr ParamPlace kOutputs[] = {
        { .number = 3171, .left = 466, .top = 102, .width = 34, .height = 11 },
        { .number = 3173, .left = 531, .top = 250, .width = 34, .height = 11 },
    };
    define(kSetupBusOutputDefinitions, kOutputs);
    define(kSetupOutputDefinitions, {});
}

void Initialize_QMSST_meq()
{
    define(kSetupEQDefinitions, kSetupEQPlaces);
    define(kSetupCompDefinitions, kSetupCompPlaces);
    define(kSetupEQBarDefinitions, kSetupEQBarPlaces);
}

}  // namespace New_SetupModule
