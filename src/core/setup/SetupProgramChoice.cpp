#include "SetupProgramChoice.h"

#include "SetupPageRules.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"

namespace Setup_Menu_Module {

namespace {
constexpr int kSetupDomain = 713;
constexpr int kMidiBank = 11;
constexpr int kMidiProgram = 12;
constexpr qint64 kLastMidiProgram = 127;
}  // namespace

ProgramCaptions ProgramChoiceCaptions(qint64 id, bool edited)
{
    // The zone page's display lines; another zone shows only the first.
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    ProgramCaptions out;
    out.captions = SetupPageRules::ZoneProgramLines(id, store);
    out.captions << QString();
    if (!edited)
        for (int i = 1; i < out.captions.size(); ++i)
            out.captions[i].clear();
    out.name = SetupPageRules::ZoneProgramName(id, store);
    if (store && id >= 0 && id < VyxClass::kStoreEntries)
        out.category = store->Program(int(id)).CatM();
    return out;
}

QString SelectPrgForSetup(qint64 zone, qint64 id)
{
    if (ParamDomain *setup = ParamDomain::Find(kSetupDomain)) {
        const ParamAt at { .zone = int(zone) };
        setup->Change(at, kMidiBank, DumpReq_Module::GET_BANK_N(id));
        // The zone keeps MIDI Program one up (0 is "none") and sends it one down: the number
        // goes in one up so the instrument gets the program's own number. Number 127 has no
        // place in the control's 0-127: the zone then names none rather than keep the number of
        // the program before or take a neighbour's.
        const qint64 number = DumpReq_Module::GET_PROG_N(id);
        setup->Change(at, kMidiProgram, number < kLastMidiProgram ? number + 1 : 0);
    }
    const bool edited = zone == Declaration_Module::CUR_Zone;
    const ProgramCaptions shown = ProgramChoiceCaptions(id, edited);
    if (edited)
        emit NOTIFY().setupZoneProgramChosen(int(zone), shown.name, shown.captions);
    if (VIEWS().IsOpen(OpenViews::MixerP))
        if (MixerProgramView *mixer = ViewRegistry::Require<MixerProgramView>("the mixer's program buttons"))
            mixer->ShowOnMixer(zone, id, shown);
    return shown.captions[0];
}

}  // namespace Setup_Menu_Module
