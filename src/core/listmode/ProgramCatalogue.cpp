#include "ListCatalogues.h"

// Program-common names and their numbers in the program-common page table.
namespace ListCatalogues {

namespace {

constexpr Name kProgramCommon[] = {
    { "Program Globals ", 100 },
    { "Pitch Bend Range Up", 37 },
    { "Pitch Bend Range Dn", 53 },
    { "Out Gain", 55 },
    { "Out Pan", 58 },
    { "Out Pan Mode", 57 },
    { "Song", 8 },
    { "Drum Remap", 40 },
    { "Monophonic", 102 },
    { "Legato Play", 103 },
    { "Portamento ", 104 },
    { "Portamento Rate", 38 },
    { "Portamento Attack", 105 },
};
constexpr Name kProgramFX[] = {
    { "Insert FX Assign", 84 },
    { "Insert Output", 83 },
    { "AUX 1 Assign", 96 },
    { "AUX 1 Gain", 86 },
    { "AUX 1 Gain Type", 176 },
    { "AUX 1 Modulation", 90 },
    { "AUX 1 Output", 95 },
    { "AUX 1 Pre/Post", 186 },
    { "AUX 2 Assign", 108 },
    { "AUX 2 Gain", 87 },
    { "AUX 2 Gain Type", 177 },
    { "AUX 2 Modulation", 91 },
    { "AUX 2 Output", 107 },
    { "AUX 2 Pre/Post", 187 },
};
constexpr Name kProgramControls[] = {
    { "Modulation Wheel", 50 },
    { "Breath", 51 },
    { "Switch 2", 52 },
    { "Slider A", 41 },
    { "Slider B", 42 },
    { "Slider C", 43 },
    { "Slider D", 44 },
    { "Slider E", 45 },
    { "Slider F", 46 },
    { "Slider G", 47 },
    { "Slider H", 48 },
    { "Slider I", 49 },
};
constexpr Group kProgramGroups[] = {
    { "Program Common", "Program Common Parameter", kProgramCommon },
    { "Program FX", "Program FX Parameter", kProgramFX },
    { "Program Controls", "Program Controls Parameter", kProgramControls },
};

}  // namespace

std::span<const Group> ProgramCommonGroups()
{
    return kProgramGroups;
}

}  // namespace ListCatalogues
