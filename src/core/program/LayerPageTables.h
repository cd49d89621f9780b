#pragma once
#include <span>

#include "LayerDspDefinitions.h"
#include "LayerEnvelopeDefinitions.h"
#include "LayerPageDefinitions.h"

// The layer page's controls as one list of runs: each run is one page's definitions with their
// placements, in the order the control table is built.
namespace New_ProgramModule {

struct LayerRun
{
    std::span<const ParamDef> definitions;
    std::span<const ParamPlace> places;
};

inline constexpr LayerRun kLayerRuns[] = {
    { kLayerMainDefinitions, kLayerMainPlaces },
    { kLayerOutputDefinitions, kLayerOutputPlaces },
    { kLayerKeyMapDefinitions, kLayerKeyMapPlaces },
    { kLayerAsrDefinitions, kLayerAsrPlaces },
    { kLayerAlgorithmDefinitions, kLayerAlgorithmPlaces },
    { kLayerAmpEnvelopeDefinitions, kLayerAmpEnvelopePlaces },
    { kLayerEnvelope2Definitions, kLayerEnvelope2Places },
    { kLayerEnvelope3Definitions, kLayerEnvelope3Places },
    { kLayerLfo1Definitions, kLayerLfo1Places },
    { kLayerLfo2Definitions, kLayerLfo2Places },
    { kLayerVelocityKeyZoneDefinitions, kLayerVelocityKeyZonePlaces },
    { kLayerFunctionsDefinitions, kLayerFunctionsPlaces },
    { kLayerEnvelopeControlsDefinitions, kLayerEnvelopeControlsPlaces },
    { kLayerLayerFxDefinitions, kLayerLayerFxPlaces },
    { kLayerLevelDefinitions, kLayerLevelPlaces },
    { kLayerPitchLevelColumnsDefinitions, kLayerPitchLevelColumnsPlaces },
    { kLayerDspBlock0Definitions, kLayerDspBlock0Places },
    { kLayerDspBlock1Definitions, kLayerDspBlock1Places },
    { kLayerDspBlock2Definitions, kLayerDspBlock2Places },
    { kLayerDspBlock3Definitions, kLayerDspBlock3Places },
};

// The page row that defines a control number, or null.
constexpr const ParamDef *LayerPageDefinition(int number)
{
    for (const LayerRun &run : kLayerRuns)
        for (const ParamDef &def : run.definitions)
            if (def.number == number)
                return &def;
    return nullptr;
}

// Control numbers that show another parameter: the output page's level shows parameter 76.
struct LayerAlias
{
    int number;
    int parameter;
};
inline constexpr LayerAlias kLayerAliases[] = { { 302, 76 } };

// The parameter a control number shows and edits.
constexpr int LayerParameterOf(int number)
{
    for (const LayerAlias &a : kLayerAliases)
        if (a.number == number)
            return a.parameter;
    return number;
}

// Parameters without a drawn control that still have a refresh group: the function numbers of
// the four algorithm blocks, shown as the block captions of the algorithm picture.
struct LayerGroupOnly
{
    int number;
    int group;
};
inline constexpr LayerGroupOnly kLayerGroupOnly[]
    = { { 185, 303 }, { 201, 305 }, { 233, 307 }, { 249, 309 } };

// The number of a DSP block control, and back.
constexpr int DspControlNumber(int block, int control)
{
    return 400 + 100 * block + control;
}
constexpr bool IsDspControl(int number)
{
    const int c = number % 100;
    return number >= 400 && number < 800 && (c <= 10 || c == 13);
}

}  // namespace New_ProgramModule
