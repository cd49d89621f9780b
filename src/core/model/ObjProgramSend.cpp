// Sending a program image: as a stored object, segment by segment, or one organ parameter.

#include "ObjProgramClass.h"

#include "ModelHooks.h"
#include "ModelSender.h"
#include "Model_Module.h"
#include "NamedImage.h"
#include "ObjectSend.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "WriteMessages.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"

namespace {

constexpr qint64 kProgram = 2;
// Stands in place of the caller's destination in messages addressed to a stored program.
constexpr qint64 kStored = 0x20;
enum Sub : qint64 { kCommon = 0, kLayer = 1, kOrgan = 2, kInfo = 4, kTable = 5 };

const QString kNoIdText = QStringLiteral("Cannot save object with ID# 0!");

QByteArray programMessage(qint64 id, qint64 where, qint64 sub, qint64 op, const QByteArray &payload)
{
    // The fixed 0 is the segment index, the place where Spool_PRG passes the layer number. The
    // segments sent through here occur once in a program, so they need no other index.
    return Model_Module::Dump_Print(id, kProgram, where, sub, 0, payload, op);
}

// Sent at once, as every at-once edit-protocol message: also onto the editor's virtual output
// when sent SysEx is passed on there.
void sendNow(const QByteArray &message)
{
    SENDER().Send_sysex(true, message);
}

// Checks an index into the store, where 0 is a valid entry. The Write_ methods apply a stricter
// rule of their own and turn away ids below 1.
bool validStoreId(qint64 id) { return id >= 0 && id < VyxClass::kStoreEntries; }

}  // namespace

void ObjProgramClass::Spool_Object(qint64 id, bool repaint, bool changedOnly) const
{
    if (!OK() || !validStoreId(id))
        return;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // Without a store there is nothing to compare with, so the program counts as changed and is
    // queued.
    const bool changed = !changedOnly || !store || store->Program(int(id)).DATA != DATA;
    if (changed) {
        const QString caption = NamedImage::Caption("Program: ", int(id), Name());
        // The lambda holds its own copy of the image, so edits made to this object after queueing
        // do not reach the store entry. It also asks for the store anew instead of keeping the
        // pointer fetched above.
        ObjectSend::Queue(DATA, Name(), kObjectKind, id, caption, [id, image = DATA] {
            // Sent from the store as it stands (a bank sent back), the store keeps what it has
            // and the windows have nothing new to show.
            if (Vyx_Program_Setup_Module::VyxOBJ() && Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).DATA != image) {
                Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).CopyFrom(image);
                emit NOTIFY().storeObjectChanged(kObjectKind, int(id));
            }
        });
    }
    // This notice goes out at once and even when nothing was queued; the one in the lambda depends
    // on the store entry differing.
    if (repaint)
        emit NOTIFY().storeObjectChanged(kObjectKind, int(id));
}

void ObjProgramClass::Spool_Object_USER(qint64 id) const
{
    if (!OK() || !validStoreId(id))
        return;
    const QString caption = NamedImage::Caption("Program: ", int(id), Name());
    // Unlike in Spool_Object, the store entry is written without a comparison, and no change
    // notice is emitted here.
    ObjectSend::Queue(DATA, Name(), kObjectKind, id, caption, [id, image = DATA] {
        if (Vyx_Program_Setup_Module::VyxOBJ())
            Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).mCopyFrom(image);
    });
}

void ObjProgramClass::Send_ROM(qint64 id, bool newQueue)
{
    // With newQueue false the program joins a spool that is already open, so several sends can
    // share one. The spool has to exist before anything is queued and is started last.
    if (newQueue || !SENDER().HasSpool())
        SENDER().NewSpool();
    // Passing false for changedOnly queues the program even when the store already holds the same
    // image.
    Spool_Object(id, false, false);
    emit NOTIFY().storeObjectChanged(kObjectKind, int(id));
    SENDER().StartSpool();
}

void ObjProgramClass::Send_EDIT(qint64 where) const
{
    SENDER().NewSpool();
    // Id 0 selects the edit form of the messages, addressed to where instead of to a stored
    // program.
    Spool_PRG(0, where);
    SENDER().StartSpool();
}

// Queues the program as separate segments: layers and organ first, then info pages and parameter
// table, and the common segment last. The common segment carries op 1, the others op 3. The caller
// opens the spool before and starts it afterwards.
void ObjProgramClass::Spool_PRG(qint64 id, qint64 where) const
{
    ModelSender &sender = SENDER();
    // An empty image has no common segment to close the send with: nothing goes out.
    if (!sender.HasSpool() || !OK())
        return;
    const bool stored = id >= 1;
    const qint64 target = stored ? kStored : where;
    const QString name = QString::fromLatin1(Name());
    const QString id4 = stored ? ObjectSend::Id4(id) : QString();
    const QString named = stored ? id4 + QLatin1Char(' ') + name : name;
    const QString filler = stored ? QString() : QStringLiteral(" *** ");
    const auto add = [&](qint64 sub, qint64 idx, qint64 op, const QByteArray &payload, const QString &label,
                         qint64 code) {
        // A segment that exports as empty is left out instead of being sent as a message without
        // data.
        if (!payload.isEmpty())
            sender.Spool_Add(Model_Module::Dump_Print(stored ? id : 0, kProgram, target, sub, idx, payload, op), label,
                             code);
    };
    // Queues the zero-layer message for the first layer index behind those sent, with code -1
    // instead of a segment's code.
    const auto layerFiller = [&](qint64 layer) {
        sender.Spool_Add(stored ? WriteMessages::Print_ZeroLayer(id, layer)
                                : WriteMessages::Print_Edit_ZeroLayer(where, layer, 3),
                         filler, -1);
    };

    if (Qrnon()) {
        const QByteArray layer0 = EXPORT_Layer(0);
        add(kLayer, 0, 3, layer0, named + QStringLiteral(" Layer 1"), 1);
        // An organ program sends just layer 0 beside its organ segment, so index 1 is the one to
        // fill. If layer 0 was empty and not sent, the filler is dropped too.
        if (!layer0.isEmpty())
            layerFiller(1);
        add(kOrgan, 0, 3, EXPORT_Qrn(),
            stored ? id4 + QStringLiteral("  Qrn Seg") : name + QStringLiteral(" Qrn Segment"), 2);
    } else {
        // A program without an organ sends the zero organ message ahead of its layers.
        sender.Spool_Add(stored ? WriteMessages::Print_ZeroQrn(id) : WriteMessages::Print_Edit_ZeroQrn(where, 3), filler,
                         -1);
        const qint64 count = qMin<qint64>(FUN_Layer_Count(), kMaxLayers);
        for (qint64 n = 0; n < count; ++n)
            add(kLayer, n, 3, EXPORT_Layer(n), named + QStringLiteral(" Layer %1").arg(n + 1), 1);
        // With 3 layers, indexes 0 to 2 are sent and index 3 gets the filler. With kMaxLayers
        // sent, no index is left to fill.
        if (count < kMaxLayers)
            layerFiller(count);
    }
    add(kInfo, 0, 3, PACK_Info_Data(), stored ? id4 + QStringLiteral(" Info Page ") : QStringLiteral(" Info Page "), 4);
    add(kTable, 0, 3, PACK_VirTable_Data(),
        stored ? id4 + QStringLiteral(" Virtual Param Table ") : QStringLiteral(" Virtual Param Table "), 5);
    // Added directly and not through add: the OK() test at the top has already ruled out an empty
    // image.
    sender.Spool_Add(Model_Module::Dump_Print(stored ? id : 0, kProgram, target, kCommon, 0, EXPORT_Common(), 1),
                     stored ? named + QStringLiteral(" Common ") : QStringLiteral("Common"), 0);
}

void ObjProgramClass::Send_Edit_ProgCom(qint64 where, qint64 op, bool echo) const
{
    if (!OK())
        return;
    const QByteArray payload = EXPORT_Common();
    sendNow(EditCommonMessage(where, op));
    if (!echo)
        return;
    // Inside this statement echo is the view pointer and hides the flag tested above. The view
    // receives the same packed bytes the message carried, as the image does not change in between.
    if (auto *echo = ViewRegistry::Require<ModelHooks::CommonEcho>("the program common echo"))
        echo->ProgramCommonSent(where, payload);
}

void ObjProgramClass::Write_ProgCom(qint64 id, bool) const
{
    // The id is checked before the image, so the user hears about a bad id, while an empty image
    // ends the call without a message.
    if (id < 1) {
        UI().message(kNoIdText);
        return;
    }
    if (OK())
        sendNow(StoredCommonMessage(id));
}

void ObjProgramClass::Send_Edit_Prog_Info(qint64 where, qint64 op, const QByteArray &block)
{
    // The block must already be in transfer form, packed and with its head. It is taken into the
    // image here and sent on as received, not packed again.
    IMPORT_Info(block);
    sendNow(EditInfoMessage(where, op, block));
}

void ObjProgramClass::Write_Prog_Info(qint64 id, const QByteArray &block)
{
    if (id < 1) {
        UI().message(kNoIdText);
        return;
    }
    IMPORT_Info(block);
    if (Vyx_Program_Setup_Module::VyxOBJ() && validStoreId(id))
        Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).SET_Info(GET_Info());
    sendNow(StoredInfoMessage(id, block));
}

QByteArray ObjProgramClass::Write_Qrn(qint64 id, bool) const
{
    if (id < 1) {
        UI().message(kNoIdText);
        return {};
    }
    if (!OK())
        return {};
    const QByteArray payload = EXPORT_Qrn();
    sendNow(StoredQrnMessage(id));
    if (Vyx_Program_Setup_Module::VyxOBJ() && validStoreId(id))
        Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).IMPORT_Qrn(payload);
    return {};
}

QByteArray ObjProgramClass::EditCommonMessage(qint64 where, qint64 op) const
{
    return programMessage(0, where, kCommon, op, EXPORT_Common());
}

QByteArray ObjProgramClass::StoredCommonMessage(qint64 id) const
{
    // Op 1 matches the common segment in Spool_PRG; the info and organ messages for a stored
    // program use 3.
    return programMessage(id, kStored, kCommon, 1, EXPORT_Common());
}

QByteArray ObjProgramClass::EditInfoMessage(qint64 where, qint64 op, const QByteArray &block)
{
    // The block goes in as it is, so the caller supplies it packed, unlike the common and organ
    // messages, which pack from the image themselves.
    return programMessage(0, where, kInfo, op, block);
}

QByteArray ObjProgramClass::StoredInfoMessage(qint64 id, const QByteArray &block)
{
    return programMessage(id, kStored, kInfo, 3, block);
}

QByteArray ObjProgramClass::StoredQrnMessage(qint64 id) const
{
    return programMessage(id, kStored, kOrgan, 3, EXPORT_Qrn());
}

void ObjProgramClass::Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value)
{
    // Only sends the parameter; the program image keeps its old value.
    SENDER().Send_NRPN_Qrn(int(channel), int(parameter), value);
}
