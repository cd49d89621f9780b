/*
 * Runs the install step of nine areas one after another, from librarian to algorithm, and holds no
 * state of its own.
 */
#include "CoreHandlers.h"

#include "algorithm/AlgorithmAreaHandlers.h"
#include "fx/FXAreaHandlers.h"
#include "librarian/LibrarianAreaHandlers.h"
#include "master/MasterAreaHandlers.h"
#include "mixer/MixerAreaHandlers.h"
#include "objects/ObjectsAreaHandlers.h"
#include "params/ParamsAreaHandlers.h"
#include "program/ProgramAreaHandlers.h"
#include "setup/SetupAreaHandlers.h"

namespace CoreHandlers {

// Keeps no record of having run, so a second call goes through every area's Install again.
void Install()
{
    // The same areas, in the same order, as App::Open_Editor installs them.
    LibrarianAreaHandlers::Install();
    MixerAreaHandlers::Install();
    ParamsAreaHandlers::Install();
    ObjectsAreaHandlers::Install();
    FXAreaHandlers::Install();
    MasterAreaHandlers::Install();
    SetupAreaHandlers::Install();
    ProgramAreaHandlers::Install();
    AlgorithmAreaHandlers::Install();
}

}  // namespace CoreHandlers
