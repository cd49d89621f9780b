/*
 * Switches the shared controls between their two layouts and does nothing when the wanted one
 * stands.
 */
#include "SharedLayout.h"

#include "app/ViewRegistry.h"

namespace New_ProgramModule {

namespace {

void layOut(bool organ)
{
    // The flags change before LayOut is called, so the view already finds the new state.
    Initialize_QMSLAY_STD_OK = !organ;
    Initialize_QMSLAY_Qrn_OK = organ;
    KeyMap1Narrowed = organ;
    if (SharedControlsView *controls = ViewRegistry::Find<SharedControlsView>())
        controls->LayOut(organ);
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

}  // namespace New_ProgramModule
