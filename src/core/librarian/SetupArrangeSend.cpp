// Sending an arrangement to the instrument, auditioning its program, and asking for one of its
// objects again.
#include "SetupArrangeClass.h"

#include <set>
#include <utility>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "model/Loader_declar.h"
#include "model/ModelSender.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Off_Line_Module.h"

namespace {

// What the editor's store holds under a kind's ID, to tell whether an only-changed send has
// anything to send.
const QByteArray *stored(int kind, qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0)
        return nullptr;
    if (kind == ObjFXChainClass::kKind)
        return id < VyxClass::kChainEntries ? &store->FXXChain(int(id)).DATA : nullptr;
    if (id >= VyxClass::kStoreEntries)
        return nullptr;
    if (kind == ObjProgramClass::kObjectKind)
        return &store->Program(int(id)).DATA;
    if (kind == ObjSetupClass::kObjectKind)
        return &store->Setup(int(id)).DATA;
    return &store->Alg(int(id)).DATA;
}

bool goesOut(int kind, qint64 id, const QByteArray &image, bool onlyChanged)
{
    const QByteArray *there = stored(kind, id);
    return !image.isEmpty() && there && (!onlyChanged || *there != image);
}

}  // namespace

// Queues, in order, the setup (withSetup) and for each slot its program, insert, aux 1 and aux 2
// chains, then per layer its chain and algorithm; each (kind, target ID) once. The references
// inside what goes out are rewritten only to IDs this send fills, so a stored object never names
// an ID that an unticked, factory-gated or refused object left as it was. Returns whether
// anything went out.
bool SetupArrangeClass::sendSlots(
    int first, int last, bool programFlagCounts, bool onlyChanged, bool withSetup)
{
    std::set<std::pair<int, qint64>> handled, fills;
    QList<std::pair<Entry, qint64>> queue;
    for (int s = first; s <= last; ++s) {
        for (const Entry &e : EntriesOfSlot(s)) {
            const bool isProgram = e.kind == kProg;
            const bool *flag = Flag(e.kind, e.slot, e.layer);
            if (SourceId(e) <= 0 || ((!isProgram || programFlagCounts) && !(flag && *flag)))
                continue;
            const qint64 t = TargetId(e);
            const std::pair<int, qint64> key { KindCode(e.kind), t };
            if (!handled.insert(key).second)
                continue;
            const ObjImage *copy = Copy(e);
            bool lands = copy && !copy->DATA.isEmpty();
            if (isProgram)
                lands = lands && t >= Loader_declar::Bank_USER_Prg_start()
                    && t <= Loader_declar::Bank_USER_Prg_end();
            else
                lands = lands && !FactoryCopy(e);
            if (lands && stored(key.first, t)) {
                fills.insert(key);
                queue.append({ e, t });
            }
        }
    }
    const Fills filled = [this, &fills](const Entry &e) {
        return fills.count(std::pair<int, qint64> { KindCode(e.kind), TargetId(e) }) > 0;
    };

    // The arrangement keeps its programs as sent: a later audition or file render names the same
    // objects.
    for (int s = first; s <= last; ++s) {
        if (!ObjPrg[size_t(s)].DATA.isEmpty())
            ObjPrg[size_t(s)] = ApplyNewDest(s, filled);
    }

    int sent = 0;
    if (withSetup) {
        ObjSetupClass setup = ObjSet;
        for (int s = 0; s < kSlots; ++s) {
            const Entry program { kProg, s, 0 };
            if (nIDP_PN[size_t(s)] > 0 && filled(program))
                setup.Change_Zone_Prg(s, nIDP_PN[size_t(s)]);
        }
        sent += goesOut(ObjSetupClass::kObjectKind, SetNo, setup.DATA, onlyChanged);
        setup.Spool_Object(SetNo, onlyChanged);
    }
    for (const auto &[e, t] : std::as_const(queue)) {
        if (e.kind == kProg) {
            const ObjProgramClass &program = ObjPrg[size_t(e.slot)];
            sent += goesOut(ObjProgramClass::kObjectKind, t, program.DATA, onlyChanged);
            program.Spool_Object(t, true, onlyChanged);
        } else if (e.kind == kLrAlg) {
            ObjAlgClass alg = *static_cast<const ObjAlgClass *>(Copy(e));
            sent += goesOut(ObjAlgClass::kKind, t, alg.DATA, onlyChanged);
            alg.Spool_Object(int(t), onlyChanged);
        } else {
            ObjFXChainClass chain = *static_cast<const ObjFXChainClass *>(Copy(e));
            sent += goesOut(ObjFXChainClass::kKind, t, chain.DATA, onlyChanged);
            chain.Spool_Object(int(t), onlyChanged);
        }
    }
    if (sent == 0)
        return false;
    SENDER().StartSpool();
    return true;
}

void SetupArrangeClass::SendSetupArr(bool onlyChanged)
{
    if (SetNo < 1 || !Verify_Me())
        return;
    SENDER().NewSpool();
    if (sendSlots(0, kSlots - 1, true, onlyChanged, true))
        UpdateUserLists();
}

void SetupArrangeClass::SendProgramArr(bool onlyChanged)
{
    if (SetNo < 1 || !slotOk(mCHAN) || !Verify_Me())
        return;
    SENDER().NewSpool();
    IDP_PN[size_t(mCHAN)] = SetNo;
    if (sendSlots(int(mCHAN), int(mCHAN), false, onlyChanged, false))
        UpdateUserLists();
}

bool SetupArrangeClass::ProgramDestinationOk(qint64 id)
{
    if (id >= Loader_declar::Bank_USER_Prg_start() && id <= Loader_declar::Bank_USER_Prg_end())
        return true;
    UI().message(QStringLiteral("Programs can only be sent to the user bank (%1-%2).")
                     .arg(Loader_declar::Bank_USER_Prg_start())
                     .arg(Loader_declar::Bank_USER_Prg_end()));
    return false;
}

void SetupArrangeClass::SendProgramAudit()
{
    if (!slotOk(mCHAN) || !Verify_Me())
        return;
    SENDER().NewSpool();
    const size_t c = size_t(mCHAN);
    IDP_PN[c] = SetNo;
    if (!ObjPrg[c].OK())
        return;
    ObjPrg[c].Spool_PRG(0, Declaration_Module::CUR_CHANNEL);
    SENDER().StartSpool();
}

void SetupArrangeClass::ReloadObj(qint64 kind, qint64 id)
{
    if (id == 0)
        return;
    if (kind == ObjAlgClass::kKind)
        DumpReq_Module::ASK_ROM_ALG(id);
    else if (kind == ObjFXChainClass::kKind)
        DumpReq_Module::ASK_ROM_FXCHAIN(id);
    else if (kind == ObjProgramClass::kObjectKind)
        DumpReq_Module::ASK_ROM_PROGRAM(id);
    if (Program_Banks_Module::VyxSET)
        Off_Line_Module::SetV_SetupSum(*Program_Banks_Module::VyxSET);
}

void SetupArrangeClass::UpdateUserLists()
{
    // The list follows the editor's mode, not the kind that was sent.
    if (Declaration_Module::Vyx_Mode == 0 || Declaration_Module::Vyx_Mode == 1)
        emit NOTIFY().userBankListRequested(int(Declaration_Module::Vyx_Mode));
}
