#include "SetupProgramChoice.h"

#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"

namespace Setup_Menu_Module {

namespace {
constexpr int kSetupDomain = 713;
constexpr int kMidiBank = 11;
constexpr int kMidiProgram = 12;
}  // namespace

ProgramCaptions ProgramChoiceCaptions(qint64 id, bool edited)
{
    ProgramCaptions out;
    out.captions = QStringList(5, QString());
    VyxClass *store = Declaration_Module::VyxOBJ;
    // An ID outside the store has no program: its text is the bank and number alone.
    const bool stored = store && id >= 0 && id < VyxClass::kStoreEntries;
    if (stored) {
        const ObjProgramClass &program = store->Program(int(id));
        out.name = QString::fromLatin1(program.Name());
        out.category = program.CatM();
    }
    out.captions[0] = Vyx_Program_Setup_Module::BANKNOPROGNO(id) + out.name;
    if (edited) {
        out.captions[1] = QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
        if (stored) {
            const qint64 sub = store->Program(int(id)).CatS();
            out.captions[2] = Program_Banks_Module::CategoryMainName(out.category);
            out.captions[3] = Program_Banks_Module::CategorySubName(out.category, sub);
        }
    }
    return out;
}

QString SelectPrgForSetup(qint64 zone, qint64 id)
{
    if (ParamDomain *setup = ParamDomain::Find(kSetupDomain)) {
        const ParamAt at { .zone = int(zone) };
        setup->Change(at, kMidiBank, DumpReq_Module::GET_BANK_N(id));
        // The zone keeps MIDI Program one up (0 is "none") and sends it one down: the number
        // goes in one up so the instrument gets the program's own number.
        setup->Change(at, kMidiProgram, DumpReq_Module::GET_PROG_N(id) + 1);
    }
    const bool edited = zone == Declaration_Module::CUR_Zone;
    const ProgramCaptions shown = ProgramChoiceCaptions(id, edited);
    if (edited && ShowOnZonePage)
        ShowOnZonePage(zone, shown);
    if (Declaration_Module::MixerP_Win == 1 && ShowOnMixer)
        ShowOnMixer(zone, id, shown);
    return shown.captions[0];
}

}  // namespace Setup_Menu_Module
