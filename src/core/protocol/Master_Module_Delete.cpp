// Deleting stored objects: from the editor's store at once, and on the instrument by the edit
// protocol (with a read-back once acknowledged) or by the object protocol (after asking).

#include "Master_Module.h"

#include "DumpReq_Module.h"
#include "IOClass.h"
#include "MessageSender.h"
#include "ObjectModule.h"
#include "Opcode_Module.h"
#include "Sent_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "app/WindowRequests.h"
#include "model/Model_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace Master_Module {

namespace {

constexpr int kDeleteOperation = 0x12;
constexpr int kFollowUpBase = 3000;

// One kind of stored object: its edit-protocol code, its object kind code, the label of the
// question, how many IDs the store holds and how its slot is emptied.
struct Kind
{
    int code;
    int kind;
    const char *label;
    int entries;
    void (*clear)(VyxClass &store, int id);
};

template <typename Image, Image &(VyxClass::*slot)(int)>
void clearSlot(VyxClass &store, int id)
{
    // A fresh, empty image: any other holder of the old one keeps it unchanged.
    (store.*slot)(id) = Image();
}

constexpr Kind kKinds[] = {
    {2, 138, "Program: ", VyxClass::kStoreEntries, clearSlot<ObjProgramClass, &VyxClass::Program>},
    {11, 155, "Setup ", VyxClass::kStoreEntries, clearSlot<ObjSetupClass, &VyxClass::Setup>},
    {13, 156, "FX Chain:  ", VyxClass::kChainEntries, clearSlot<ObjFXChainClass, &VyxClass::FXXChain>},
    {5, 149, "Alg ID: ", VyxClass::kStoreEntries, clearSlot<ObjAlgClass, &VyxClass::Alg>},
    {8, 112, "Song: : ", VyxClass::kStoreEntries, clearSlot<ObjSongClass, &VyxClass::Song>},
    {9, 163, "Shift Pattern:  ", VyxClass::kStoreEntries, clearSlot<ObjPatShiftClass, &VyxClass::Patt_Shift>},
    {10, 164, "Velocity Pattern: ", VyxClass::kStoreEntries, clearSlot<ObjPatVelClass, &VyxClass::Patt_Vel>},
    {14, 103, "Intonation Table: ", VyxClass::kStoreEntries, clearSlot<ObjPatIntClass, &VyxClass::Patt_Int>},
    {16, 133, "KeyMap: ", VyxClass::kStoreEntries, clearSlot<ObjKeyMapClass, &VyxClass::KeyMap>},
    {17, 158, "Sample: ", VyxClass::kStoreEntries, clearSlot<ObjSampleClass, &VyxClass::Sample>},
};

const Kind *byCode(qint64 code)
{
    for (const Kind &k : kKinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

const Kind *byKind(qint64 kind)
{
    for (const Kind &k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

bool inStore(const Kind *k, qint64 id)
{
    if (!k || id < k->entries)
        return true;
    Diagnostics::log(QStringLiteral("object %1 of kind %2 is outside the store: not deleted").arg(id).arg(k->kind));
    return false;
}

// Empties the slot and tells the views that list objects of the kind.
void emptySlot(const Kind *k, qint64 id)
{
    if (!k || !Vyx_Program_Setup_Module::VyxOBJ())
        return;
    k->clear(*Vyx_Program_Setup_Module::VyxOBJ(), int(id));
    emit NOTIFY().storeObjectChanged(k->kind, int(id));
}

QByteArray storedName(const Kind &k, qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return {};
    switch (k.kind) {
    case 138: return store->Program(int(id)).Name();
    case 155: return store->Setup(int(id)).Name();
    case 156: return store->FXXChain(int(id)).Name();
    case 112: return store->Song(int(id)).Name();
    case 163: return store->Patt_Shift(int(id)).Name();
    case 164: return store->Patt_Vel(int(id)).Name();
    case 103: return store->Patt_Int(int(id)).Name();
    case 133: return store->KeyMap(int(id)).Name();
    case 158: return store->Sample(int(id)).Name();
    default: return {};
    }
}

}  // namespace

QString DeleteQuestion(qint64 type, qint64 id)
{
    QString description;
    if (const Kind *k = byKind(type)) {
        description = QLatin1String(k->label) + QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
        if (k->kind == 149)
            description += QStringLiteral("  Alg ");  // an algorithm image has no name
        else
            description += QStringLiteral("   ") + QString::fromLatin1(storedName(*k, id));
    }
    return QStringLiteral("Delete ") + description.trimmed() + QStringLiteral("?");
}

void COM_Delete(qint64 type, qint64 id)
{
    const Kind *k = byCode(type);
    if (id < 1 || !inStore(k, id))
        return;
    emptySlot(k, id);
    const QByteArray m = Model_Module::Dump_Print(id, type, DumpReq_Module::kStored, 0, 0, QByteArray(1, char(0xF7)),
                                                  kDeleteOperation);
    Opcode_Module::Arm(kFollowUpBase + type, m);
    MessageSender::Send(m);
    Sent_Module::Awaiting_Reply(m);
}

void COM_Delete_OBJ(qint64 type, qint64 id)
{
    const Kind *k = byKind(type);
    if (id < 1 || !inStore(k, id))
        return;
    // Whichever window the question stands over, the main window's next activation is the one
    // that follows it, and sends nothing; also after Cancel.
    WINDOWS().HMAIN_SetNoDump();
    if (UI().Ask(DeleteQuestion(type, id)) != 1)
        return;
    emptySlot(k, id);
    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_unique<IOClass>();
    MessageSender::Send(ObjectModule::I_O_I->DELETE_OBJECT(type, id));
}

}  // namespace Master_Module
