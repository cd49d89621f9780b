/*
 * Rebuilds the layer control table: slots are emptied, the needed ones created, then defined,
 * grouped and given their block number. Later steps use slots unchecked, so numbers in kLayerRuns
 * and kLayerGroupOnly must be among those created.
 */
#include "params/ParamControlDefinition.h"
#include "params/ProgramControlTables.h"
#include "program/LayerPageTables.h"

namespace New_ProgramModule {

void Initialize_QMSLAY()
{
    Initialize_QMSLAY_STD_OK = true;
    Initialize_QMSLAY_Qrn_OK = false;
    KeyMap1Narrowed = false;
    // This destroys the previous controls; pointers taken from the table earlier become invalid.
    for (auto &c : QMSLAY)
        c.reset();
    const auto create = [](int first, int last) {
        for (int n = first; n <= last; ++n)
            QMSLAY[size_t(n)] = std::make_unique<QmSVirPRGCont>();
    };
    create(0, 340);
    for (int block = 0; block < 4; ++block)
        create(DspControlNumber(block, 0), DspControlNumber(block, 13));
    for (const LayerRun &run : kLayerRuns)
        for (size_t i = 0; i < run.definitions.size(); ++i) {
            const ParamDef &def = run.definitions[i];
            QmSVirPRGCont &c = *QMSLAY[size_t(def.number)];
            ParamControlDefinition::Define(c, 709, def, run.places[i]);
            c.xIndex = LayerParameterOf(def.number);
        }
    for (const LayerGroupOnly &g : kLayerGroupOnly)
        QMSLAY[size_t(g.number)]->Group = g.group;
    // Block 0 is left out, so its controls keep the MixP they already have.
    for (int block = 1; block < 4; ++block)
        for (int control = 0; control <= 13; ++control)
            if (IsDspControl(DspControlNumber(block, control)))
                QMSLAY[size_t(DspControlNumber(block, control))]->MixP = block;
}

}  // namespace New_ProgramModule
