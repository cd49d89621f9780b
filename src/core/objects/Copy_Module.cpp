#include "Copy_Module.h"

#include "Paste_Module_Layer.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "app/WindowRequests.h"
#include "files/FileKinds.h"
#include "files/Vyx_File_Module.h"
#include "librarian/Lib_Prg_Module.h"
#include "model/FXChainClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjSetupClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/M_BAR_PN_Module.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"

namespace Copy_Module {

namespace {

QByteArray spaced(QByteArray name)
{
    MacModule::NameStr(name, 20);
    return name;
}

// Appends to a list of copies; a restart empties it first, and a full list takes nothing.
void append(QList<QByteArray> &list, qsizetype capacity, bool restart, const QByteArray &entry)
{
    if (restart)
        list.clear();
    if (list.size() < capacity)
        list.append(entry);
}

VyxClass *store()
{
    return Vyx_Program_Setup_Module::VyxOBJ();
}

template <typename Test> bool holds(int entries, qint64 id, Test test)
{
    return store() && id > 0 && id < entries && test(int(id));
}

VyxProgClass *editBuffer(qint64 channel)
{
    if (channel < 0 || channel > 15)
        return nullptr;
    return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
}

}  // namespace

void Reset()
{
    Copy_Program.clear();
    Copy_Setup.clear();
    Copy_FXChain.clear();
    Copy_ProgCom.clear();
    Copy_Layer.clear();
    Duplicate_Layer.clear();
    Copy_Zone.clear();
    Copy_SetEQ.clear();
    Copy_Alg.clear();
}

QByteArray Format_Program_Fun(qint64 channel, qint64 id)
{
    if (id != 0) {
        if (!store() || id < 0 || id >= VyxClass::kStoreEntries)
            return {};
        const ObjProgramClass &p = store()->Program(int(id));
        return spaced(p.Name()) + char(p.CatM() & 0xFF) + p.Format_PRG(id);
    }
    VyxProgClass *b = editBuffer(channel);
    if (!b)
        return {};
    return spaced(b->ProgramName()) + char(b->ProgramCatM & 0xFF) + b->Format_PRG(0);
}

QByteArray Format_Setup_Fun(qint64 id)
{
    if (id != 0) {
        if (!store() || id < 0 || id >= VyxClass::kStoreEntries)
            return {};
        const ObjSetupClass &s = store()->Setup(int(id));
        return spaced(s.Name()) + s.Format_STP(id);
    }
    if (!Program_Banks_Module::VyxSET)
        return {};
    return spaced(Program_Banks_Module::VyxSET->SetupName()) + Program_Banks_Module::VyxSET->Format_STP(0);
}

QByteArray Format_FXChain_Fun(qint64 context, qint64 id)
{
    if (id != 0) {
        if (!store() || id < 0 || id >= VyxClass::kChainEntries)
            return {};
        const ObjFXChainClass &c = store()->FXXChain(int(id));
        return spaced(c.Name()) + c.Format_FXC(0);
    }
    if (context < 0 || context >= qint64(Declaration_Module::VyxChain.size())
        || !Declaration_Module::VyxChain[size_t(context)])
        return {};
    const FXChainClass *c = Declaration_Module::VyxChain[size_t(context)];
    return spaced(c->ChainName()) + c->Format_FXC(0);
}

namespace {

// Refuses a copy whose entry would not read back, naming the object (kind: "program", "setup",
// "FX chain"): the clipboard keeps what it held.
bool refuseCopy(const char *kind, const QString &name, const QString &why)
{
    if (why.isEmpty())
        return false;
    UI().message(QStringLiteral("The %1 \"%2\" was not copied, as it would not read back: %3.")
                     .arg(QLatin1String(kind), name, why));
    return true;
}

// Why the entry of that program would not give it back when pasted; empty when it would. The
// entry is checked against the program it is made of: the stored image, or the edit buffer's
// blocks.
QString programEntryDamage(qint64 channel, qint64 id, QByteArray *name)
{
    if (id != 0) {
        if (!store() || id < 0 || id >= VyxClass::kStoreEntries)
            return {};
        const ObjProgramClass &p = store()->Program(int(id));
        *name = p.Name();
        return FileKinds::WrittenDamage(
            *FileKinds::Find(ObjectKinds::kProgram), p.DATA, FileKinds::Payload(p.Format_PRG(id)));
    }
    VyxProgClass *b = editBuffer(channel);
    if (!b)
        return {};
    *name = b->ProgramName();
    return b->RecordDamage(0);
}

}  // namespace

void Copy_Program_Fun(qint64 channel, qint64 id, bool restart)
{
    // A program its entry would not give back is not copied: the clipboard keeps what it held.
    QByteArray name;
    const QString why = programEntryDamage(channel, id, &name);
    if (refuseCopy("program", QString::fromLatin1(name), why))
        return;
    append(Copy_Program, kListSlots, restart, Format_Program_Fun(channel, id));
}

namespace {

// Why the entry of that setup would not give it back when pasted; empty when it would. A stored
// setup's entry is read as a paste over a stored setup reads it; the edit buffer's is read as the
// buffer's blocks, and must not hold the tag that makes a paste read it as a stored image.
QString setupEntryDamage(qint64 id, const QByteArray &entry, QByteArray *name)
{
    if (id != 0) {
        if (!store() || id < 0 || id >= VyxClass::kStoreEntries)
            return {};
        const ObjSetupClass &s = store()->Setup(int(id));
        *name = s.Name();
        return FileKinds::TextDamage(
            *FileKinds::Find(ObjectKinds::kSetup), s.DATA, s.Format_STP(id),
            [&entry] {
                ObjSetupClass read;
                read.U_Format_STP(entry);
                return read.DATA;
            },
            "entry");
    }
    VyxSetupClass *buffer = Program_Banks_Module::VyxSET.get();
    if (!buffer)
        return {};
    *name = buffer->SetupName();
    if (entry.contains("Set*-Dat*>"))
        return QStringLiteral("it would be read as a stored setup's image");
    // A paste over a stored setup finds every block by the first spelling of its tags in the
    // entry: each must stand there once, where the buffer's record put it.
    QList<QByteArray> tags = { "Set**BASE>", "<Set**BASE", "Set****FX>", "<Set****FX" };
    for (qint64 i = 0; i < qMin<qint64>(buffer->NoOfZones, VyxSetupClass::kZoneSlots); ++i) {
        const QByteArray i3 = QByteArray::number(i).rightJustified(3, '0');
        tags << "Set**Zone>" + i3 << "<Set**Zone" + i3;
    }
    for (const QByteArray &tag : tags)
        if (entry.count(tag) > 1)
            return QStringLiteral("it spells the tag \"%1\" of its record").arg(QString::fromLatin1(tag));
    VyxSetupClass read;
    read.U_Format_STP(entry);
    return read.Format_STP(0) == buffer->Format_STP(0) ? QString()
                                                      : QStringLiteral("its blocks would not read back as they are");
}

// Why the entry of that FX chain would not give it back when pasted; empty when it would.
QString chainEntryDamage(qint64 context, qint64 id, const QByteArray &entry, QByteArray *name)
{
    if (id != 0) {
        if (!store() || id < 0 || id >= VyxClass::kChainEntries)
            return {};
        const ObjFXChainClass &c = store()->FXXChain(int(id));
        *name = c.Name();
        return FileKinds::TextDamage(
            *FileKinds::Find(ObjectKinds::kFXChain), c.DATA, c.Format_FXC(0),
            [&entry] {
                ObjFXChainClass read;
                read.U_Format_FXC(entry);
                return read.DATA;
            },
            "entry");
    }
    if (context < 0 || context >= qint64(Declaration_Module::VyxChain.size())
        || !Declaration_Module::VyxChain[size_t(context)])
        return {};
    const FXChainClass *c = Declaration_Module::VyxChain[size_t(context)];
    *name = c->ChainName();
    return c->TextDamage(entry);
}

}  // namespace

void Copy_Setup_Fun(qint64 id, bool restart)
{
    const QByteArray entry = Format_Setup_Fun(id);
    if (!entry.isEmpty()) {
        QByteArray name;
        const QString why = setupEntryDamage(id, entry, &name);
        if (refuseCopy("setup", QString::fromLatin1(name).trimmed(), why))
            return;
    }
    append(Copy_Setup, kListSlots, restart, entry);
}

void Copy_FXChain_Fun(qint64 context, qint64 id, bool restart)
{
    const QByteArray entry = Format_FXChain_Fun(context, id);
    if (!entry.isEmpty()) {
        QByteArray name;
        const QString why = chainEntryDamage(context, id, entry, &name);
        if (refuseCopy("FX chain", QString::fromLatin1(name).trimmed(), why))
            return;
    }
    append(Copy_FXChain, kChainSlots, restart, entry);
}

void Copy_ProgCom_Fun(const QByteArray &text)
{
    Copy_ProgCom = text;
}

QByteArray ClipText(const QByteArray &name, const QByteArray &data)
{
    QByteArray field = name;
    MacModule::NameStrN(field, 20);
    return field + Vyx_File_Module::Format_DATA(data);
}

void Copy_Layer_Fun(const QByteArray &name, const QByteArray &data)
{
    Copy_Layer = ClipText(name, data);
}
void Duplicate_Layer_Fun(const QByteArray &name, const QByteArray &data)
{
    Duplicate_Layer = ClipText(name, data);
}
void Copy_Zone_Fun(const QByteArray &name, const QByteArray &data)
{
    Copy_Zone = ClipText(name, data);
}

QByteArray Copy_SetFX_Fun(qint64 bank, qint64 number)
{
    if (bank == 0 && number == 0)
        return Program_Banks_Module::VyxSET ? Program_Banks_Module::VyxSET->PackFX() : QByteArray();
    const qint64 id = bank * 128 + number;
    if (!store() || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return store()->Setup(int(id)).EXPORT_FXData();
}

void CALL_Layer_Copy(qint64 mode, qint64 channel, qint64 layer)
{
    if (mode == 0)
        WINDOWS().M_BAR_PN_ShowRecR(1011, 206, channel, layer, 0);
}

void CALL_Layer_Duplicate(qint64 mode, qint64 channel, qint64 layer)
{
    if (mode == 0)
        WINDOWS().M_BAR_PN_ShowRecR(4011, 206, channel, layer, 0);
}

void CALL_Zone_Copy(qint64 mode, qint64 zone)
{
    if (mode == 0)
        WINDOWS().M_BAR_PN_ShowRecR(1012, 2006, 0, zone, 0);
}

bool ProgressAction(const M_BAR_PN_Module::Request &r)
{
    VyxProgClass *program = editBuffer(r.ChanX);
    const bool layerOk = program && r.LayerX >= 0 && r.LayerX < VyxProgClass::kLayerSlots;
    switch (r.FunctionX) {
    case 1011:
        if (layerOk)
            Copy_Layer_Fun(
                program->LAY_X[size_t(r.LayerX)].Layer_Name, program->LAY_X[size_t(r.LayerX)].MLbL);
        return true;
    case 4011:
        if (layerOk) {
            Duplicate_Layer_Fun(
                program->LAY_X[size_t(r.LayerX)].Layer_Name, program->LAY_X[size_t(r.LayerX)].MLbL);
            Paste_Module_Layer::Insert_Layer(r.ChanX, Vyx_File_Module::U_Format_DATA(Duplicate_Layer));
        }
        return true;
    case 1012:
        if (Program_Banks_Module::VyxSET && r.LayerX >= 0 && r.LayerX < VyxSetupClass::kZoneSlots)
            Copy_Zone_Fun(VyxSetupClass::ZoneName(int(r.LayerX)).toLatin1(),
                Program_Banks_Module::VyxSET->DAT_Z[size_t(r.LayerX)]);
        return true;
    case 1013:
        if (FXBoxClipboard *clipboard = ViewRegistry::Require<FXBoxClipboard>("the FX box clipboard"))
            clipboard->CopyFXBox(r.LayerX);
        return true;
    case 1200:
        Copy_FXChain_Fun(r.ChanX, 0, true);
        return true;
    case 1201:
        Copy_Program_Fun(r.ChanX, 0, true);
        return true;
    case 1202:
        Copy_Setup_Fun(0, true);
        return true;
    // A stored object that did not arrive leaves the clipboard as it was.
    case 2008:
        if (holds(VyxClass::kStoreEntries, r.PrNo, [](int id) { return store()->Program(id).OK(); }))
            Copy_Program_Fun(0, r.PrNo, true);
        return true;
    case 2009:
        if (holds(VyxClass::kStoreEntries, r.PrNo, [](int id) { return store()->Setup(id).OK(); }))
            Copy_Setup_Fun(r.PrNo, true);
        return true;
    // "Add to Program Library" of the bank menu: the program as it arrived goes into the category
    // its own main category byte names; an ID that came back empty adds nothing.
    case 403:
        if (holds(VyxClass::kStoreEntries, r.PrNo, [](int id) { return store()->Program(id).OK(); })) {
            const ObjProgramClass &program = store()->Program(int(r.PrNo));
            Lib_Prg_Module::Add_Program_To_Lib(program, program.CatM());
        }
        return true;
    case 207:
        if (holds(VyxClass::kChainEntries, r.PrNo, [](int id) { return store()->FXXChain(id).OK(); }))
            Copy_FXChain_Fun(0, r.PrNo, true);
        return true;
    case 340:
        if (program)
            Paste_Module_Layer::DeleteLayer(*program, r.ChanX, r.LayerX);
        return true;
    default:
        return false;
    }
}

}  // namespace Copy_Module
