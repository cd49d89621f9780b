#include "Write_Module.h"

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "files/FileKinds.h"
#include "model/LayerIntClass.h"
#include "model/Model_Module.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjSetupClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "protocol/FIFOClass.h"
#include "protocol/Master_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace Write_Module {

namespace {

constexpr qint64 kProgram = 2;
constexpr qint64 kSetup = 11;
constexpr qint64 kFXChain = 13;
constexpr qint64 kStored = 0x20;
constexpr qint64 kSubCommon = 0;
constexpr qint64 kSubInfo = 4;
constexpr qint64 kSubVPS = 5;
constexpr qint64 kOpFirst = 1;
constexpr qint64 kOpFurther = 3;
constexpr qint64 kOpStore = 17;
constexpr int kAlgParameter = 300;
constexpr int kLayerDomain = 709;
constexpr qint64 kAlgRecord = 201;

QByteArray nameField(const QByteArray &name)
{
    return MacModule::FixName(name) + char(0xF7);
}

bool refuseId(qint64 id)
{
    if (id >= 1)
        return false;
    UI().message(kNoIdText);
    return true;
}

bool storeHas(qint64 id)
{
    return Vyx_Program_Setup_Module::VyxOBJ() && id >= 0 && id < VyxClass::kStoreEntries;
}

// Puts image into the store's slot of id when its data-folder record gives that image back; else
// leaves the slot as it was and tells the user why, at once, rather than at the next quit when
// the object could no longer be saved.
template <typename Image> bool storeIfItReadsBack(Image &slot, const Image &image, int kind, qint64 id,
    const QString &word)
{
    if (!ReadsBack(kind, id, image.DATA, word))
        return false;
    slot = image;
    return true;
}

// A write into a stored object whose image the editor changes too: the message goes on a queue of
// its own and the store takes the new image only once the instrument has acknowledged it, so a
// refusal or a cancelled window leaves the store as the instrument still has it.
void sendThenStore(const QByteArray &message, const QString &what, std::function<void()> stored)
{
    SendSpool = std::make_shared<SpoolClass>();
    const std::shared_ptr<SpoolClass> spool = SendSpool;
    spool->Add(message, what, -1);
    spool->WhenAcknowledged(0, std::move(stored));
    spool->Start(1);
}

QString id4(qint64 id)
{
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

}  // namespace

bool ReadsBack(int kind, qint64 id, const QByteArray &image, const QString &word)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    const FileKinds::Row *row = FileKinds::Find(kind);
    const qint64 entries = kind == ObjectKinds::kFXChain ? VyxClass::kChainEntries : VyxClass::kStoreEntries;
    if (!store || !row || id < 0 || id >= entries)
        return true;
    // The record is made where the data folder makes it, from the store's slot of id; the slot
    // gets its own image back before anything else can see it.
    QByteArray held = FileKinds::Image(*store, *row, int(id));
    FileKinds::Put(*store, *row, int(id), image);
    const QString why = FileKinds::WrittenDamage(
        *row, image, FileKinds::Payload(FileKinds::Record(*store, *row, int(id))));
    FileKinds::Put(*store, *row, int(id), std::move(held));
    if (why.isEmpty())
        return true;
    UI().message(QStringLiteral("%1 %2 could not be written, as it would not read back: %3.").arg(word).arg(id).arg(why));
    return false;
}

namespace {

// The name a store command gives the stored object: what its name field carries.
QByteArray storedName(const QByteArray &name)
{
    return MacModule::FixName(name).left(16);
}

// The image the store would hold after the instrument has saved the channel's program edit
// buffer under a name; empty when the editor's buffer holds no whole program (the instrument
// then stores its own, and the read-back brings it).
ObjProgramClass programAsStored(const QByteArray &name, qint64 channel)
{
    ObjProgramClass image;
    if (channel < 0 || channel >= Program_Banks_Module::kChannels
        || !Program_Banks_Module::VyxEDIT[size_t(channel)]
        || Program_Banks_Module::VyxEDIT[size_t(channel)]->DAT_C.size() < VyxProgClass::kCommonSize)
        return image;
    image.CopyFrom(Program_Banks_Module::VyxEDIT[size_t(channel)]->Render_Obj());
    if (image.OK())
        image.ReName(name);
    else
        image.DATA.clear();
    return image;
}

// The same for the setup edit buffer, over the store's setup id.
ObjSetupClass setupAsStored(const QByteArray &name, qint64 id)
{
    ObjSetupClass image;
    if (!storeHas(id) || !Program_Banks_Module::VyxSET)
        return image;
    image = Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id));
    if (image.Convert(*Program_Banks_Module::VyxSET))
        image.ReName(name);
    else
        image.DATA.clear();
    return image;
}

}  // namespace

bool Prog_Obj_ReadsBack(const QByteArray &name, qint64 channel, qint64 id)
{
    const ObjProgramClass image = programAsStored(storedName(name), channel);
    return image.DATA.isEmpty()
        || ReadsBack(ObjectKinds::kProgram, id, image.DATA, QStringLiteral("Program"));
}

bool Setup_Obj_ReadsBack(const QByteArray &name, qint64 id)
{
    const ObjSetupClass image = setupAsStored(storedName(name), id);
    return image.DATA.isEmpty() || ReadsBack(ObjectKinds::kSetup, id, image.DATA, QStringLiteral("Setup"));
}

bool FXChain_Obj_ReadsBack(const QByteArray &name, qint64 id, qint64 slot)
{
    if (slot < 0 || slot >= qint64(Declaration_Module::VyxChain.size())
        || !Declaration_Module::VyxChain[size_t(slot)])
        return true;
    ObjFXChainClass image;
    if (!image.Convert(*Declaration_Module::VyxChain[size_t(slot)]))
        return true;
    image.ReName(storedName(name));
    return ReadsBack(ObjectKinds::kFXChain, id, image.DATA, QStringLiteral("FX Chain"));
}

void Write_Prog_Obj(const QByteArray &name, qint64 channel, qint64 id)
{
    if (!refuseId(id) && Prog_Obj_ReadsBack(name, channel, id))
        Model_Module::Dump_Send(id, kProgram, channel, kSubCommon, 0, nameField(name), kOpStore);
}

void Keep_Prog_Stored(const QByteArray &name, qint64 channel, qint64 id)
{
    if (!storeHas(id))
        return;
    const ObjProgramClass image = programAsStored(storedName(name), channel);
    if (image.DATA.isEmpty())
        return;
    Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)) = image;
    emit NOTIFY().storeObjectChanged(ObjectKinds::kProgram, int(id));
}

void Write_Setup_Obj(const QByteArray &name, qint64 id)
{
    if (!refuseId(id) && Setup_Obj_ReadsBack(name, id))
        Model_Module::Dump_Send(id, kSetup, 0, kSubCommon, 0, nameField(name), kOpStore);
}

bool Store_Prog_OffLine(const QByteArray &name, qint64 channel, qint64 id)
{
    if (refuseId(id) || !storeHas(id))
        return false;
    if (channel < 0 || channel >= Program_Banks_Module::kChannels
        || !Program_Banks_Module::VyxEDIT[size_t(channel)])
        return false;
    // The stored image of the edit buffer, as the instrument would keep it.
    ObjProgramClass image;
    image.CopyFrom(Program_Banks_Module::VyxEDIT[size_t(channel)]->Render_Obj());
    if (!image.OK())
        return false;
    image.ReName(name);
    if (!storeIfItReadsBack(Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)), image,
            ObjectKinds::kProgram, id, QStringLiteral("Program")))
        return false;
    emit NOTIFY().storeObjectChanged(ObjectKinds::kProgram, int(id));
    return true;
}

bool Store_Setup_OffLine(const QByteArray &name, qint64 id)
{
    if (refuseId(id) || !storeHas(id))
        return false;
    const ObjSetupClass image = setupAsStored(name, id);
    if (image.DATA.isEmpty())
        return false;
    if (!storeIfItReadsBack(Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)), image, ObjectKinds::kSetup,
            id, QStringLiteral("Setup")))
        return false;
    emit NOTIFY().storeObjectChanged(ObjectKinds::kSetup, int(id));
    return true;
}

void Write_FXChain_Obj(const QByteArray &name, qint64 id, qint64 slot)
{
    if (refuseId(id) || !FXChain_Obj_ReadsBack(name, id, slot))
        return;
    Model_Module::Dump_Send(id, kFXChain, 0, kSubCommon, slot, nameField(name), kOpStore);
    Master_Module::COM_FXBOXleave(ObjectModule::Cur_Chain);
    // Reading the stored chain back is the FX chain write dialog's, on its own timer.
}

void Write_Alg_As(qint64 channel, qint64 layer, qint64 id)
{
    if (refuseId(id))
        return;
    Master_Module::COM_ALGSave(channel, layer, id);
    // The layer takes the algorithm as a change of its "Alg ID": stored, sent, and the layer and
    // its algorithm asked for again, as when the user picks it; one outside the range is not taken.
    if (ParamDomain *layers = ParamDomain::Find(kLayerDomain))
        layers->Change({ .channel = int(channel), .layer = int(layer) }, kAlgParameter, id);
    else
        Diagnostics::log(QStringLiteral("no layer parameters: algorithm %1 not given to the layer").arg(id));
    if (FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get())
        fifo->RequestOne(kAlgRecord, id);
}

bool Store_Alg_OffLine(qint64 channel, qint64 layer, qint64 id)
{
    if (refuseId(id) || !storeHas(id))
        return false;
    if (channel < 0 || channel >= Program_Banks_Module::kChannels || layer < 0
        || layer >= qint64(VyxProgClass::kLayerSlots) || !Program_Banks_Module::VyxEDIT[size_t(channel)])
        return false;
    // The layer's algorithm as the instrument would keep it, packed from a copy so that the edit
    // buffer stays as it is.
    LayerIntClass source = Program_Banks_Module::VyxEDIT[size_t(channel)]->LAY_X.at(size_t(layer));
    ObjAlgClass image;
    image.Import_Old(source.PackAlg());
    if (!image.OK())
        return false;
    if (!storeIfItReadsBack(Vyx_Program_Setup_Module::VyxOBJ()->Alg(int(id)), image, ObjectKinds::kAlgorithm, id,
            QStringLiteral("Algorithm")))
        return false;
    emit NOTIFY().storeObjectChanged(ObjectKinds::kAlgorithm, int(id));
    // The layer then uses it, as after a store the instrument has taken.
    if (ParamDomain *layers = ParamDomain::Find(kLayerDomain))
        layers->Change({ .channel = int(channel), .layer = int(layer) }, kAlgParameter, id);
    return true;
}

void Write_ProgCom(qint64 id, const QByteArray &payload)
{
    if (payload.isEmpty() || refuseId(id))
        return;
    Model_Module::Dump_Send(id, kProgram, kStored, kSubCommon, 0, payload, kOpFirst);
}

namespace {

// The editor's copy of stored program id takes a segment written into it (in its transfer form),
// so that the next look at the program, and the data folder, hold what the instrument now holds.
// False when the copy would no longer read back: then nothing is to be written.
bool storeWrittenSegment(
    qint64 id, const QByteArray &block, void (ObjProgramClass::*import)(const QByteArray &))
{
    if (!storeHas(id) || !Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).OK())
        return true;
    ObjProgramClass image = Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id));
    (image.*import)(block);
    if (!storeIfItReadsBack(Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)), image,
            ObjectKinds::kProgram, id, QStringLiteral("Program")))
        return false;
    emit NOTIFY().storeObjectChanged(ObjectKinds::kProgram, int(id));
    return true;
}

}  // namespace

void Write_Prog_Info(qint64 id, const QByteArray &block)
{
    if (!refuseId(id) && storeWrittenSegment(id, block, &ObjProgramClass::IMPORT_Info))
        Model_Module::Dump_Send(id, kProgram, kStored, kSubInfo, 0, block, kOpFurther);
}

void Write_Prog_VPS(qint64 id, const QByteArray &block)
{
    if (!refuseId(id) && storeWrittenSegment(id, block, &ObjProgramClass::IMPORT_VirPar))
        Model_Module::Dump_Send(id, kProgram, kStored, kSubVPS, 0, block, kOpFurther);
}

void Write_SetupBase(qint64 id, const QByteArray &record)
{
    if (refuseId(id) || record.isEmpty())
        return;
    if (storeHas(id)) {
        ObjSetupClass image = Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id));
        image.IMPORT_Base(record);
        if (!ReadsBack(ObjectKinds::kSetup, id, image.DATA, QStringLiteral("Setup")))
            return;
    }
    sendThenStore(Model_Module::Dump_Print(id, kSetup, kStored, kSubCommon, 0, record, kOpFirst),
        QStringLiteral("Setup: %1").arg(id4(id)), [id, record] {
            if (!storeHas(id))
                return;
            Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).IMPORT_Base(record);
            emit NOTIFY().storeObjectChanged(ObjSetupClass::kObjectKind, int(id));
        });
}

void Change_ProgNameEdit(qint64 channel, const QByteArray &name)
{
    if (channel < 0 || channel > 15 || !Program_Banks_Module::VyxEDIT[size_t(channel)])
        return;
    Program_Banks_Module::VyxEDIT[size_t(channel)]->Rename(MacModule::FixName(name));
    Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), kOpFirst, true);
}

void Change_ProgCatMEdit(qint64 channel, qint64 category)
{
    if (channel < 0 || channel > 15 || !Program_Banks_Module::VyxEDIT[size_t(channel)])
        return;
    Program_Banks_Module::VyxEDIT[size_t(channel)]->ProgramCatM = category;
    Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), kOpFirst, true);
}

void Change_ProgLayerNameEdit(qint64 channel, qint64 layer, const QByteArray &name)
{
    if (channel < 0 || channel > 15 || layer < 0 || layer >= VyxProgClass::kLayerSlots
        || !Program_Banks_Module::VyxEDIT[size_t(channel)])
        return;
    Program_Banks_Module::VyxEDIT[size_t(channel)]->LAY_X[size_t(layer)].RenameLayer(name);
    Sent_Module::Send_Edit_Layer(channel, layer, QByteArray(), kOpFirst);
}

void Change_SetupNameEdit(const QByteArray &name)
{
    if (!Program_Banks_Module::VyxSET)
        return;
    Program_Banks_Module::VyxSET->Rename(name);
    Program_Banks_Module::VyxSET->Send_Edit_SetupBase();
}

void Change_ProgNameRom(qint64 id, const QByteArray &name)
{
    if (!storeHas(id) || !Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).OK())
        return;
    if (refuseId(id))
        return;
    ObjProgramClass image = Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id));
    image.ReName(name);
    // Refused before anything is sent: the instrument and the store keep the program as it was.
    if (!ReadsBack(ObjectKinds::kProgram, id, image.DATA, QStringLiteral("Program")))
        return;
    sendThenStore(
        Model_Module::Dump_Print(id, kProgram, kStored, kSubCommon, 0, image.EXPORT_Common(), kOpFirst),
        QStringLiteral("Program: %1").arg(id4(id)), [id, name] {
            if (!storeHas(id))
                return;
            Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).ReName(name);
            emit NOTIFY().storeObjectChanged(ObjProgramClass::kObjectKind, int(id));
        });
}

void Change_ProgCatMRom(qint64 id, qint64 category)
{
    if (!storeHas(id) || !Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).OK())
        return;
    // A copy goes out; the store takes it once the instrument has acknowledged the whole object.
    ObjProgramClass image = Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id));
    image.ReCatM(category);
    image.Send_ROM(id, true);
}

void Change_SetupNameRom(qint64 id, const QByteArray &name)
{
    if (!storeHas(id) || !Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).OK())
        return;
    ObjSetupClass image = Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id));
    image.ReName(name);
    Write_SetupBase(id, image.EXPORT_Base());
}

}  // namespace Write_Module
