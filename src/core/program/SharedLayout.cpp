#include "SharedLayout.h"

namespace New_ProgramModule {

namespace {

struct GroupPair
{
    int normal;
    int organ;
};
// The common controls' groups: even ones route to the program-common and layer windows, the odd
// ones to the organ window. Groups not listed are the same in both layouts.
constexpr GroupPair kCommonGroups[] = {
    { 100, 101 },  // "Globals"
    { 112, 111 },  // pitch bend ranges (37, 53) on the tone-wheel panel
    { 117, 115 },  // global ASR trigger and mode
    { 118, 116 },  // global ASR times
    { 120, 119 },  // global FUN 2 and FUN 4
    { 122, 121 },  // FX
    { 124, 123 },  // global LFO
};

void layOut(bool organ)
{
    Initialize_QMSLAY_STD_OK = !organ;
    Initialize_QMSLAY_Qrn_OK = organ;
    if (SharedControls)
        SharedControls->LayOut(organ);
}

}  // namespace

void Initialize_QMSLAY_STD()
{
    if (!Initialize_QMSLAY_STD_OK)
        layOut(false);
}

void Initialize_QMSLAY_Qrn()
{
    if (!Initialize_QMSLAY_Qrn_OK)
        layOut(true);
}

int CommonOrganGroup(int parameter, int group)
{
    // The output controls move to the drawbar panel.
    if (parameter == 55 || parameter == 57 || parameter == 58)
        return 113;
    for (const GroupPair &g : kCommonGroups)
        if (g.normal == group)
            return g.organ;
    return group;
}

}  // namespace New_ProgramModule
