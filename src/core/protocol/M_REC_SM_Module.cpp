/*
 * Has the instrument send data again and then runs the action named in the request. Start opens
 * the read on a fresh dispatcher, and Actions later clears the pending record and picks the action
 * by its exact name. Off line DoneOffLine skips the read and calls Actions directly.
 */
#include "M_REC_SM_Module.h"

#include "FIFOClass.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace M_REC_SM_Module {

void Start(const Request &request, ProgressView *view)
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Vyx_MIDI_Declarations_Module::FIFO->StartRec(request.RecType, 0, request.ChanX, view);
}

void Cancel()
{
    if (FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get()) {
        fifo->RecType = 0;
        // The dispatcher object itself stays; Start is what replaces it.
        fifo->TIMR_ON = false;
        fifo->FON = false;
    }
}

namespace {

// The interface type selects the registered action, and the text names it to the registry; with
// none found nothing runs.
template <class Action> void run(const char *what, const Request &request)
{
    if (Action *action = ViewRegistry::Require<Action>(what))
        action->Run(request);
}

}  // namespace

void Actions(const Request &request)
{
    Cancel();
    if (request.FunctionX == QLatin1String("LMix")) {
        run<LMixAction>("the deferred action LMix", request);
    } else if (request.FunctionX == QLatin1String("saveas")) {
        run<SaveAsAction>("the deferred action saveas", request);
    } else if (request.FunctionX == QLatin1String("RemLay")) {
        run<RemLayAction>("the deferred action RemLay", request);
    } else if (request.FunctionX == QLatin1String("AddLib")) {
        run<AddLibAction>("the deferred action AddLib", request);
    } else if (request.FunctionX == QLatin1String("LoadToPrgLoader")) {
        // This view has its own method instead of Run, so the template above cannot serve it.
        if (ProgramLoaderView *view
            = ViewRegistry::Require<ProgramLoaderView>("the deferred action LoadToPrgLoader"))
            view->LoadToPrgLoader(request);
    }
}

bool DoneOffLine(const Request &request)
{
    if (MIDI_Module::HasOutput())
        return false;
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Actions(request);
    return true;
}

}  // namespace M_REC_SM_Module
