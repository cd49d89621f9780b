// Replies about objects stored in the instrument (where byte 20h): routing inside and outside a
// request sequence, the walks over stored algorithms, FX chains and FX presets, the summaries of
// stored programs and setups, and the stored program shown in the main window.
#include "DumpReq_Module.h"
#include "FIFOClass.h"
#include "model/MIDI_codec_Module.h"
#include "Off_Line_Module.h"
#include "SummaryRecords.h"
#include "VinfoP_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ProgressView.h"
#include "model/Loader_declar.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// Handles replies about objects stored in the instrument, along two routes. ReceiveROMCur serves
// replies outside a sequence and feeds the summaries, the VinfoP view and the main window.
// ReceiveROM serves a running sequence: its handlers check the reply, update the progress in STAT
// and send the next request, so each reply drives the walk one step. RecType decides whether a
// walk goes on to the next ID or stops after one object. Box counts, chain names and the shown
// program come from the editor's own store, VyxOBJ, which must therefore exist before these parts
// can work.
constexpr int kHeaderSize = 11;
// The 11-byte header plus F7: a message of this size carries no data.
constexpr int kEmptyDataSize = 12;
// This and the next two sizes are for whole messages: 40 bytes are the header, 28 data bytes and
// F7.
constexpr int kAlgorithmSize = 40;
constexpr int kStoredChainSize = 300;
constexpr int kStoredPresetSize = 120;
constexpr int kAlgorithmKind = 149;
constexpr int kFXChainKind = 156;
constexpr int kMaxShownZones = 16;

// IDs start at 1, so 0 is refused. True also means that VyxOBJ exists, which lets callers use it
// without a test of their own.
bool storedIdInRange(qint64 id, int range, const char *kind)
{
    if (id >= 1 && id <= range && Vyx_Program_Setup_Module::VyxOBJ())
        return true;
    Diagnostics::log(QStringLiteral("dropped stored %1 reply for ID %2").arg(QLatin1String(kind)).arg(id));
    return false;
}

// The number of boxes of the editor's own copy of a stored FX chain.
int storedChainBoxCount(qint64 id)
{
    // The 0 given for a bad ID makes the test box < count - 1 false, so no further box is asked
    // for.
    if (!storedIdInRange(id, Loader_declar::OBJrange_Fxc, "FX chain"))
        return 0;
    return Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(int(id)).FUN_Box_Count();
}

// Accepts ID 0, unlike storedIdInRange, and logs nothing: without a store or with an ID out of
// range the text has the number and an empty name.
QString chainListText(qint64 id)
{
    QString name;
    if (Vyx_Program_Setup_Module::VyxOBJ() && id >= 0 && id <= Loader_declar::OBJrange_Fxc)
        name = QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(int(id)).Name());
    return QStringLiteral("No.  %1   %2").arg(id).arg(name);
}

}  // namespace

void FIFOClass::ReceiveROMCur(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64, qint64)
{
    // An empty reply stops here, so it neither clears what is shown nor triggers a follow-up
    // request.
    if (msg.size() <= kEmptyDataSize)
        return;
    const QByteArray data = msg.mid(kHeaderSize);
    switch (type) {
    case 2:
        if (sub == 0) {
            Receive_ROM_Prog_Comm_Cur(id, data);
            if (VIEWS().IsOpen(OpenViews::VinfoP)) {
                // Starts a chain for the open view: common, then info pages, then the virtual
                // parameter table, each reply asking for the next. Requests here pass the stored
                // ID and channel 0, where the edit-buffer chain passes ID 0 and the channel.
                VinfoP_Module::PRGp = std::make_unique<VyxProgClass>();
                VinfoP_Module::PRGp->Unpack_Common(data);
                DumpReq_Module::ASK_PROGRAM_INFO(int(id), 0);
            }
        } else if (sub == 3) {
            Receive_Rom_LayerSumary(id, data);
        } else if (sub == 4 && VIEWS().IsOpen(OpenViews::VinfoP) && VinfoP_Module::PRGp) {
            VinfoP_Module::PRGp->Unpack_Info(data);
            emit NOTIFY().virtualParameterBlockShown(true, VinfoP_Module::PRGp->DAT_I);
            DumpReq_Module::ASK_PROGRAM_VPT(int(id), 0);
        } else if (sub == 5 && VIEWS().IsOpen(OpenViews::VinfoP) && VinfoP_Module::PRGp) {
            VinfoP_Module::PRGp->Unpack_VPTB(data);
            emit NOTIFY().virtualParameterBlockShown(false, VinfoP_Module::PRGp->DAT_VPS);
        }
        break;
    case 11:
        if (sub == 3)
            Receive_ROM_SetupSumary(id, data);
        break;
    case 13:
        // Subs 16 to 32 stand for boxes 0 to 16, so 18 gives box 2; only for those subs is the
        // result a box number.
        ZoneNo = sub - 16;
        if (sub == 0) {
            Receive_ROM_FX_Chain_Cur(id, data);
            DumpReq_Module::ASK_FX_CHAINBOX(int(id), 0, 0, 0);
        } else if (sub >= 16 && sub <= 32) {
            Receive_ROM_FX_ChainBox_Cur(id, ZoneNo, data);
            // The count comes from the editor's copy of the chain. With 3 boxes, the replies for 0
            // and 1 ask for the next and box 2 ends the walk.
            if (ZoneNo < storedChainBoxCount(id) - 1)
                DumpReq_Module::ASK_FX_CHAINBOX(int(id), 0, int(ZoneNo) + 1, 0);
        }
        break;
    default:
        break;
    }
}

void FIFOClass::ReceiveROM(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx, qint64 op)
{
    switch (type) {
    case 5:
        ReceiveROM_Alg(msg, id, type, sub, idx, op);
        break;
    case 12:
        ReceiveROM_FXBox(msg, id, type, sub, idx, op);
        break;
    case 13:
        if (sub == 0)
            ReceiveROM_FXChain(msg, id, type, sub, idx, op);
        else if (sub >= 16 && sub <= 32)
            ReceiveROM_FXChainBox(msg, id, type, sub, idx, op);
        break;
    default:  // while a sequence runs, stored programs and setups are not shown
        break;
    }
}

// Uses only the ID of the reply: for record types 3 and 5 it resets the layer and asks for the
// organ block; other types ask for nothing.
void FIFOClass::ReceiveROM_ProgInfo(const QByteArray &, qint64 id, qint64, qint64, qint64, qint64)
{
    if (RecType == 3 || RecType == 5) {
        LrNo = 0;
        DumpReq_Module::ASK_PROGRAM_Qrn(int(id), 0);
    }
}

// RecType 200 walks through the stored algorithms, 201 fetches one and shows it. The size is
// checked first, so a wrong size is asked for again whatever the ID; an ID out of range then ends
// the handling without a new request.
void FIFOClass::ReceiveROM_Alg(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx, qint64 op)
{
    if (msg.size() != kAlgorithmSize) {
        SendAgain(id, type, sub, idx, op, msg.size(), kAlgorithmSize);
        return;
    }
    if (!storedIdInRange(id, Loader_declar::OBJrange_alg, "algorithm"))
        return;
    const QByteArray data = msg.mid(kHeaderSize);
    if (RecType == 200) {
        if (STAT)
            STAT->setValue(int(id));
        const QString name = Receive_ROM_Alg(id, data, false);
        if (STAT)
            STAT->setStatusText(QStringLiteral("Received: ") + name);
        // The next ID is not compared with the range here: a reply above OBJrange_alg is dropped
        // by the check above and so asks for nothing further.
        DumpReq_Module::ASK_ALG(int(id) + 1, 0, 0);
    } else if (RecType == 201) {
        Receive_ROM_Alg(id, data, true);
        // The single fetch is done, so later stored replies go to ReceiveROMCur again.
        FON = false;
        closeWindow();
    }
}

// Returns the text for the status line, or an empty string when the ID is refused or the algorithm
// is shown instead.
QString FIFOClass::Receive_ROM_Alg(qint64 id, const QByteArray &data, bool show)
{
    if (!storedIdInRange(id, Loader_declar::OBJrange_alg, "algorithm"))
        return {};
    Vyx_Program_Setup_Module::VyxOBJ()->Alg(int(id)).Import_Old(data);
    emit NOTIFY().storeObjectChanged(kAlgorithmKind, int(id));
    if (!show)
        return QStringLiteral("Algorithm %1").arg(id);
    // Overwrites the algorithm of the layer being edited, in the edit buffer of the current
    // channel.
    Receive_Edit_Alg(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, data);
    return {};
}

// The base reply leads to box 0 in both modes, and the box replies continue from there. RecType 13
// goes through all chains and reports each in the status line; 501 reads one chain and lets an
// open chain selector repaint.
void FIFOClass::ReceiveROM_FXChain(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx,
                                   qint64 op)
{
    if (msg.size() != kStoredChainSize) {
        SendAgain(id, type, sub, idx, op, msg.size(), kStoredChainSize);
        return;
    }
    if (!storedIdInRange(id, Loader_declar::OBJrange_Fxc, "FX chain"))
        return;
    if (STAT)
        STAT->setValue(int(id));
    const QByteArray data = msg.mid(kHeaderSize);
    if (RecType == 13) {
        const QString text = Receive_ROM_FX_Chain(id, data, false);
        if (STAT)
            STAT->setStatusText(QStringLiteral("Received: ") + text);
        DumpReq_Module::ASK_FX_CHAINBOX(int(id), 0, 0, 0);
    } else if (RecType == 501) {
        Receive_ROM_FX_Chain(id, data, true);
        if (STAT)
            STAT->setValue(int(id));
        DumpReq_Module::ASK_FX_CHAINBOX(int(id), 0, 0, 0);
    }
}

// For RecType 13 and chain 7 with 3 boxes, subs 16 and 17 ask for boxes 1 and 2, and sub 18 moves
// on to the base of chain 8. RecType 501 closes the window at that point. Box 0 is requested
// whatever the count, so a chain with no boxes ends after that reply as well.
void FIFOClass::ReceiveROM_FXChainBox(const QByteArray &msg, qint64 id, qint64, qint64 sub, qint64, qint64)
{
    if (!storedIdInRange(id, Loader_declar::OBJrange_Fxc, "FX chain"))
        return;
    if (STAT)
        STAT->setValue(int(id));
    ZoneNo = sub - 16;
    const QString text = Receive_ROM_FX_ChainBox(id, ZoneNo, msg.mid(kHeaderSize), false);
    if (STAT)
        STAT->setStatusText(QStringLiteral("Received: ") + text);
    const int boxes = storedChainBoxCount(id);
    if (RecType == 13) {
        if (ZoneNo < boxes - 1)
            DumpReq_Module::ASK_FX_CHAINBOX(int(id), 0, int(ZoneNo) + 1, 0);
        else
            DumpReq_Module::ASK_FX_CHAIN(int(id) + 1, 0, 0);
    } else if (RecType == 501) {
        if (ZoneNo < boxes - 1)
            DumpReq_Module::ASK_FX_CHAINBOX(int(id), 0, int(ZoneNo) + 1, 0);
        else
            closeWindow();
    }
}

void FIFOClass::ReceiveROM_FXBox(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx, qint64 op)
{
    if (msg.size() != kStoredPresetSize) {
        SendAgain(id, type, sub, idx, op, msg.size(), kStoredPresetSize);
        return;
    }
    if (STAT)
        STAT->setValue(int(id));
    // Only sub 2 carries the preset walk on; another sub moves the progress bar and sends no
    // request.
    if (sub != 2)
        return;
    const QString text = Receive_ROM_FX_Box(id, msg.mid(kHeaderSize), false);
    if (STAT)
        STAT->setStatusText(QStringLiteral("Received: ") + text);
    DumpReq_Module::ASK_FX_PRESET(int(id) + 1, 0, 0);
}

// The reply's bytes are not used: the returned text is built from the editor's copy of the chain.
QString FIFOClass::Receive_ROM_FX_Chain(qint64 id, const QByteArray &, bool refresh)
{
    // The FX chain selector lists the stored chains; it repaints on this.
    if (refresh && VIEWS().IsOpen(OpenViews::FXSelect))
        emit NOTIFY().storeObjectChanged(kFXChainKind, int(id));
    return chainListText(id);
}

// Boxes count from 0 in the protocol and from 1 on screen, so box 0 reads "Box 1".
QString FIFOClass::Receive_ROM_FX_ChainBox(qint64 id, qint64 box, const QByteArray &, bool)
{
    return chainListText(id) + QStringLiteral(" Box %1").arg(box + 1);
}

// This and the next two do nothing with the data; the requests their callers send afterwards do
// not depend on them.
QString FIFOClass::Receive_ROM_FX_Box(qint64, const QByteArray &, bool) { return {}; }
void FIFOClass::Receive_ROM_FX_Chain_Cur(qint64, const QByteArray &) {}
void FIFOClass::Receive_ROM_FX_ChainBox_Cur(qint64, qint64, const QByteArray &) {}

// Channel -1 tells the receiver that the summary belongs to a stored program and not to a
// channel's edit buffer.
void FIFOClass::Receive_Rom_LayerSumary(qint64, const QByteArray &data)
{
    int count = 0;
    QByteArray payload;
    if (LayerSummaryRecord::unpackReply(data, count, payload))
        emit NOTIFY().layerSummaryReceived(-1, count, payload);
}

void FIFOClass::Receive_ROM_SetupSumary(qint64 id, const QByteArray &data)
{
    if (data.isEmpty())
        return;
    // The count is clamped, not refused: 0 becomes 1 and 20 becomes 16. The size check below uses
    // the clamped value, so 16 full records are enough for a reply that claims 20.
    const int shown = qBound(1, int(uchar(data[0])), kMaxShownZones);
    const QByteArray payload = MIDI_codec_Module::Data_Unpack(data.mid(1));
    if (payload.size() < qsizetype(shown) * ZoneSummaryRecord::kSize) {
        Diagnostics::log(QStringLiteral("dropped stored setup summary of %1 zones in %2 bytes").arg(shown).arg(payload.size()));
        return;
    }
    Off_Line_Module::Show_Summary(shown, payload);
    emit NOTIFY().setupSummaryReceived(false, shown, payload, id);
}

// Shows the stored program's details only if it is the current program of the current channel;
// otherwise the signal carries just the ID, with channel -1 and empty texts. The channel range is
// tested before CUR_Prg is indexed with it, so keep the order of the conditions.
void FIFOClass::Receive_ROM_Prog_Comm_Cur(qint64 id, const QByteArray &)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    auto gridOnly = [id] { emit NOTIFY().storedProgramShown(int(id), -1, {}, {}, {}); };
    // Any program the store holds may be a channel's current one, the General MIDI and board
    // banks above 2048 too.
    if (!Vyx_Program_Setup_Module::VyxOBJ() || id < 0 || id >= VyxClass::kStoreEntries || channel < 0
        || channel > 15 || id != Declaration_Module::CUR_Prg[channel]) {
        gridOnly();
        return;
    }
    // What is shown is the editor's own copy of the program, not the reply.
    const ObjProgramClass &program = Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id));
    // Both category numbers index the name tables below, so they are checked against the table
    // sizes first.
    const qint64 main = program.CatM();
    const qint64 sub = program.CatS();
    if (main < 0 || main >= Program_Banks_Module::kCategoryRows || sub < 0 || sub >= Program_Banks_Module::kCategoryNames) {
        Diagnostics::log(QStringLiteral("stored program %1 has no category %2/%3").arg(id).arg(main).arg(sub));
        gridOnly();
        return;
    }
    const QString name = QString::fromLatin1(program.Name());
    QStringList lines{Vyx_Program_Setup_Module::BANKNOPROGNO(id) + name, Program_Banks_Module::CategoryPrg_M[main],
                      Program_Banks_Module::CategoryPrg_S[main][sub]};
    QString channelText = lines[0];
    if (program.Qrnon()) {
        lines << QStringLiteral("-Qrn-");
        channelText += QStringLiteral("     -Qrn-");
    } else {
        lines << QStringLiteral("Layers: %1").arg(program.FUN_Layer_Count());
    }
    // The channel is shown from 1 with two digits: channel 4 gives "05:  " before the program
    // text.
    const QString caption = QStringLiteral("%1:  ").arg(channel + 1, 2, 10, QLatin1Char('0')) + channelText;
    emit NOTIFY().storedProgramShown(int(id), channel, name, lines, caption);
}
