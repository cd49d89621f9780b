// Replies that carry the contents of an edit buffer: routing by sub-block with size checks, the
// next request of a running sequence, and the block handlers.
#include <exception>
#include <functional>
#include <memory>

#include "DumpReq_Module.h"
#include "FIFOClass.h"
#include "Off_Line_Module.h"
#include "ReplyHandlers.h"
#include "SummaryRecords.h"
#include "VinfoP_Module.h"
#include "app/CallHandler.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ProgressView.h"
#include "app/ViewRegistry.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// Checks replies that hold edit-buffer contents and writes them into a channel's program buffer,
// the setup buffer or the master buffer. The three ReceiveBUFR routers cut off the 11-byte header
// and pick a block handler by sub. The program and setup routers run that handler first and choose
// the next request afterwards, because the layer and zone counts that end a walk are read back
// from the buffer it fills. RecType, ChanX and STAT are the shared state that ties a reply to a
// running sequence. The block handlers reach the model through guarded, so a missing buffer or a
// refused block costs one message.
constexpr int kHeaderSize = 11;
constexpr int kChannels = 16;
constexpr int kLayers = 33;          // layer slots 0-32
constexpr int kZones = 17;           // zone blocks 0-16
constexpr int kMaxSummaryZones = 17;

// Sizes count the whole message, header and F7 included: a program common of 184 bytes leaves 173
// after the header, the last of them F7.
struct ExpectedSize { int sub; int size; };
constexpr ExpectedSize kProgramSizes[] = {{0, 184}, {1, 376}, {2, 118}};
constexpr ExpectedSize kSetupSizes[] = {{0, 63}, {1, 377}};

// Gives 0 for a sub that has no row, and the routers take 0 as "no fixed size". Program subs 3 to
// 5 and setup subs 2 and 3 therefore pass without a size comparison.
int expectedSize(const ExpectedSize *table, int rows, int sub)
{
    for (int i = 0; i < rows; ++i)
        if (table[i].sub == sub)
            return table[i].size;
    return 0;
}

// The end is exclusive: with kChannels, 15 passes and 16 is dropped. Callers test the 64-bit value
// here before narrowing it to int, so a huge value cannot wrap into the range.
bool inRange(qint64 value, qint64 end, const char *what)
{
    if (value >= 0 && value < end)
        return true;
    Diagnostics::log(QStringLiteral("dropped reply for %1 %2").arg(QLatin1String(what)).arg(value));
    return false;
}

// Runs one step on the model; a block the model cannot take (or a model not made yet) ends the
// handling of this message with a diagnostics line, and the editor goes on.
bool guarded(const char *what, const std::function<void()> &step)
{
    // Catches only what derives from std::exception, which includes the out_of_range thrown by
    // setupBuffer and master. Nothing is rolled back: whatever the step changed before the throw
    // stays changed.
    try {
        step();
        return true;
    } catch (const std::exception &e) {
        Diagnostics::log(QStringLiteral("%1 not taken: %2").arg(QLatin1String(what), QLatin1String(e.what())));
        return false;
    }
}

VyxProgClass &buffer(qint64 channel) { return Program_Banks_Module::EditBuffer(int(channel)); }

// Throws instead of returning null, so call it inside a guarded step; the same holds for master.
VyxSetupClass &setupBuffer()
{
    if (!Program_Banks_Module::VyxSET)
        throw std::out_of_range("no setup edit buffer");
    return *Program_Banks_Module::VyxSET;
}

MasterClass &master()
{
    if (!Vyx_Program_Setup_Module::VyxMASTER())
        throw std::out_of_range("no master buffer");
    return *Vyx_Program_Setup_Module::VyxMASTER();
}

// Stays 0 when the buffer cannot be reached. The walk test idx < 0 - 1 is then false, so a
// sequence ends instead of asking for more layers.
qint64 layerCount(int channel)
{
    qint64 n = 0;
    guarded("layer count", [&] { n = buffer(channel).ProgramLayerNo; });
    return n;
}

// Falls back to 0 like layerCount, which makes the setup walk close its window at the next zone
// reply.
qint64 zoneCount()
{
    qint64 n = 0;
    guarded("zone count", [&] { n = setupBuffer().NoOfZones; });
    return n;
}

}  // namespace

// With RecType 205 the replies form a chain: the common asks for the info pages, the info pages
// ask for layer 0, and each layer asks for the next. An open VinfoP view runs a second chain
// beside it: common, info pages, virtual parameter table. A wrong size goes to SendAgain before
// the channel is looked at, and nothing is stored.
void FIFOClass::ReceiveBUFR_Program(const QByteArray &block, qint64 channel, qint64 type, qint64 sub, qint64 idx,
                                    qint64 op)
{
    const int expected = expectedSize(kProgramSizes, std::size(kProgramSizes), int(sub));
    if (expected && block.size() != expected) {
        SendAgain(0, type, sub, idx, op, block.size(), expected);
        return;
    }
    if (!inRange(channel, kChannels, "channel"))
        return;
    const QByteArray data = block.mid(kHeaderSize);
    // A read of a channel's program goes on with that channel, whichever channel the user has
    // selected meanwhile; a reply for another channel fills its own buffer but moves no step.
    const int current = int(ChanX);
    const bool inSequence = RecType == 205 && channel == ChanX;
    switch (sub) {
    case 0:
        Receive_Edit_Prog_Comm(channel, data);
        if (inSequence) {
            if (STAT)
                STAT->setMaximum(int(layerCount(current)));
            DumpReq_Module::ASK_PROGRAM_INFO(0, current);
        }
        if (VIEWS().IsOpen(OpenViews::VinfoP)) {
            // A new object for each common, so pages and table of the program shown before cannot
            // mix with the new one.
            VinfoP_Module::PRGp = std::make_unique<VyxProgClass>();
            VinfoP_Module::PRGp->Unpack_Common(data);
            DumpReq_Module::ASK_PROGRAM_INFO(0, int(channel));
        }
        if (auto *commons = ViewRegistry::Require<ReplyHandlers::ProgramCommons>("a program common"))
            commons->ProgramCommonArrived(int(channel));
        break;
    case 4:
        Receive_Edit_Prog_INFO(channel, data);
        if (VIEWS().IsOpen(OpenViews::VinfoP) && VinfoP_Module::PRGp) {
            // Copies from the channel's buffer, not from the reply, so Receive_Edit_Prog_INFO has
            // to run before this.
            guarded("info pages", [&] { VinfoP_Module::PRGp->DAT_I = buffer(channel).DAT_I; });
            emit NOTIFY().virtualParameterBlockShown(true, VinfoP_Module::PRGp->DAT_I);
            DumpReq_Module::ASK_PROGRAM_VPT(0, int(channel));
        }
        if (inSequence) {
            if (STAT)
                STAT->setMaximum(int(layerCount(current)));
            DumpReq_Module::ASK_PROGRAM_LAYER(0, current, 0);
        }
        break;
    case 5:
        Receive_Edit_Prog_VPT(channel, data);
        if (VIEWS().IsOpen(OpenViews::VinfoP) && VinfoP_Module::PRGp) {
            guarded("virtual parameter table", [&] { VinfoP_Module::PRGp->DAT_VPS = buffer(channel).DAT_VPS; });
            emit NOTIFY().virtualParameterBlockShown(false, VinfoP_Module::PRGp->DAT_VPS);
        }
        break;
    case 1:
        if (!inRange(idx, kLayers, "layer"))
            return;
        Receive_Edit_Layer(channel, idx, data);
        if (inSequence) {
            // With 3 layers, the replies for layers 0 and 1 ask for 1 and 2; for layer 2 the test
            // 2 < 2 fails and the window is closed.
            if (idx < layerCount(current) - 1) {
                if (STAT)
                    STAT->setValue(int(idx));
                DumpReq_Module::ASK_PROGRAM_LAYER(0, current, int(idx) + 1);
            } else {
                closeWindow();
            }
        } else if (RecType == 206) {
            // RecType 206 is finished by a single layer reply; unlike 205, it does not compare the
            // channel with ChanX.
            CloseMe();
        }
        break;
    case 2:
        Receive_Edit_Qrn(channel, data);
        break;
    case 3:
        Receive_Edit_LayerSumary(channel, data);
        break;
    default:
        break;
    }
}

// RecType 10 walks base, FX, then the zones from 0 up. The base has to come first because it
// brings the zone count. For 3 zones the progress maximum is 4: the base sets 1, FX 2, and zones 0
// to 2 set 2, 3 and 4, so the last zone fills the bar.
void FIFOClass::ReceiveBUFR_Setup(const QByteArray &block, qint64, qint64 type, qint64 sub, qint64 idx, qint64 op)
{
    const int expected = expectedSize(kSetupSizes, std::size(kSetupSizes), int(sub));
    if (expected && block.size() != expected) {
        SendAgain(0, type, sub, idx, op, block.size(), expected);
        return;
    }
    const QByteArray data = block.mid(kHeaderSize);
    switch (sub) {
    case 0:
        Receive_Edit_Setup_Base(data);
        if (RecType == 10) {
            if (STAT) {
                STAT->setMaximum(int(zoneCount()) + 1);
                STAT->setValue(1);
            }
            DumpReq_Module::ASK_SETUP_FX(0);
        }
        break;
    case 1:
        Receive_Edit_Setup_FX(data);
        if (RecType == 10) {
            if (STAT)
                STAT->setValue(2);
            DumpReq_Module::ASK_SETUP_ZONE(0, 0);
        }
        break;
    case 2:
        if (!inRange(idx, kZones, "zone"))
            return;
        Receive_Edit_Setup_Zone(idx, data);
        if (RecType == 10) {
            if (STAT)
                STAT->setValue(int(idx) + 2);
            // The buffer holds the number of zones: the last one is zone count - 1.
            if (idx < zoneCount() - 1)
                DumpReq_Module::ASK_SETUP_ZONE(0, int(idx) + 1);
            else
                closeWindow();
        } else if (RecType == 2006) {
            // RecType 2006 takes one zone and asks for nothing more.
            CloseMe();
        }
        break;
    case 3:
        Receive_Edit_SetupSumary(data);
        break;
    default:
        break;
    }
}

void FIFOClass::ReceiveBUFR_Master(const QByteArray &block, qint64 sub)
{
    // Kept whole, header included, and before the dispatch, so a sub without a handler replaces it
    // too.
    Bouncer = block;
    const QByteArray data = block.mid(kHeaderSize);
    switch (sub) {
    case 0: Receive_Edit_Master_MIDI(data); break;
    case 1: Receive_Edit_Master_FX(data); break;
    case 2: Receive_Edit_Master_EDIT(data); break;
    case 3: Receive_Edit_Master_VOLP(data); break;
    default: break;
    }
}

// Serves edit-buffer replies and also Receive_ROM_Alg, which passes the current channel and layer
// to show a stored algorithm. Either way the algorithm in that layer's edit buffer is replaced.
void FIFOClass::Receive_Edit_Alg(qint64 where, qint64 idx, const QByteArray &data)
{
    if (!inRange(where, kChannels, "channel") || !inRange(idx, kLayers, "layer"))
        return;
    const int channel = int(where);
    const int layer = int(idx);
    // All steps share one guard: an exception in any of them, the view handlers' included,
    // suppresses algorithmChanged. A missing Algorithms view does not; the model is still updated
    // and the signal sent.
    const bool taken = guarded("algorithm", [&] {
        VyxProgClass &b = buffer(channel);
        b.SetAlgData(layer, data);
        LayerIntClass &l = b.LAY_X.at(layer);
        // SetAlgData takes the bytes as received, while UnPackAlg needs them decoded first.
        l.UnPackAlg(MIDI_codec_Module::Data_Unpack(data));
        auto *algorithms = ViewRegistry::Require<ReplyHandlers::Algorithms>("an algorithm");
        if (algorithms)
            algorithms->AlgorithmArrived(std::as_const(l));
        // The write dialog gets the algorithm packed again from the diagram, as the layer would
        // send it, with the values received: configuring the blocks clears the outputs inside a
        // joined group.
        if (VIEWS().IsOpen(OpenViews::WriteAlg))
            emit NOTIFY().writeAlgorithmShown(l.MakeAlg());
        if (algorithms)
            algorithms->ConfigureArrived(layer);
    });
    if (taken)
        emit NOTIFY().algorithmChanged(channel, layer);
}

void FIFOClass::Receive_Edit_Prog_Comm(qint64 channel, const QByteArray &data)
{
    if (!inRange(channel, kChannels, "channel"))
        return;
    // The handlers below follow this pattern: unpack and display sit in one guarded step, in that
    // order, so a block whose unpacking throws is not displayed.
    guarded("program common", [&] {
        buffer(channel).Unpack_Common(data);
        buffer(channel).Display_Common(int(channel));
    });
}

void FIFOClass::Receive_Edit_Layer(qint64 channel, qint64 layer, const QByteArray &data)
{
    if (!inRange(channel, kChannels, "channel") || !inRange(layer, kLayers, "layer"))
        return;
    guarded("layer", [&] {
        buffer(channel).Answer_Layer(int(layer), data);
        buffer(channel).Display_Layer(int(channel), int(layer));
    });
}

void FIFOClass::Receive_Edit_Qrn(qint64 channel, const QByteArray &data)
{
    if (!inRange(channel, kChannels, "channel"))
        return;
    guarded("organ block", [&] {
        buffer(channel).Unpack_Qrn(data);
        buffer(channel).Display_Qrn(int(channel));
    });
}

void FIFOClass::Receive_Edit_Prog_INFO(qint64 channel, const QByteArray &data)
{
    if (inRange(channel, kChannels, "channel"))
        guarded("info pages", [&] {
            buffer(channel).Unpack_Info(data);
            buffer(channel).Display_Info(int(channel));
        });
}

void FIFOClass::Receive_Edit_Prog_VPT(qint64 channel, const QByteArray &data)
{
    if (!inRange(channel, kChannels, "channel"))
        return;
    guarded("virtual parameter table", [&] {
        buffer(channel).Unpack_VPTB(data);
        buffer(channel).Display_VPT(int(channel));
    });
}

void FIFOClass::Receive_Edit_Setup_Base(const QByteArray &data)
{
    // There is one setup buffer, so no channel is needed; if it has not been made yet, setupBuffer
    // throws and the block is dropped with a log line.
    guarded("setup base", [&] {
        setupBuffer().Unpack_Base(data);
        setupBuffer().Display_Base();
    });
}

void FIFOClass::Receive_Edit_Setup_FX(const QByteArray &data)
{
    guarded("setup FX", [&] {
        setupBuffer().Unpack_FX(data);
        setupBuffer().Display_FX();
    });
}

void FIFOClass::Receive_Edit_Setup_Zone(qint64 zone, const QByteArray &data)
{
    // Repeats the router's check because the send queue's echo can bring a zone number here
    // without passing through ReceiveBUFR_Setup.
    if (!inRange(zone, kZones, "zone"))
        return;
    guarded("setup zone", [&] {
        setupBuffer().Unpack_Zone(int(zone), data);
        setupBuffer().Display_Zone(int(zone));
    });
}

void FIFOClass::Receive_Edit_Master_MIDI(const QByteArray &data)
{
    // The view gets the block from the master after SetMM, not from the reply. Signals go out only
    // if the whole step succeeded.
    const bool taken = guarded("master MIDI block", [&] {
        master().SetMM(data);
        if (auto *blocks = ViewRegistry::Require<ReplyHandlers::MasterBlocks>("a master MIDI block"))
            blocks->MasterMidiArrived(master().DAT_M);
    });
    if (!taken)
        return;
    emit NOTIFY().masterMidiChanged();
    // The setup page's tempo and clock follow the master's.
    for (int p : { 1025, 1026, 1027 })
        emit NOTIFY().parameterChanged(713, 0, 0, p);
}

void FIFOClass::Receive_Edit_Master_FX(const QByteArray &data)
{
    const bool taken = guarded("master FX block", [&] {
        master().SetFX(data);
        if (auto *blocks = ViewRegistry::Require<ReplyHandlers::MasterBlocks>("a master FX block"))
            blocks->MasterFXArrived(master().DAT_F);
    });
    if (taken)
        emit NOTIFY().masterFXChanged();
}

void FIFOClass::Receive_Edit_Master_EDIT(const QByteArray &data)
{
    // Only stores the block; no view is told.
    guarded("editor-state block", [&] { master().setEDIT(data); });
}

void FIFOClass::Receive_Edit_Master_VOLP(const QByteArray &data)
{
    guarded("volume and program block", [&] {
        // UnpackVolp takes no argument and works on the master's own state, so the block must be
        // stored first.
        master().VolpData = data;
        master().UnpackVolp();
    });
}

// A summary that cannot be unpacked changes nothing. A good one also sets ProgramLayerNo, the
// count that layerCount reads, and so affects where a layer walk on that channel ends.
void FIFOClass::Receive_Edit_LayerSumary(qint64 channel, const QByteArray &data)
{
    int count = 0;
    QByteArray payload;
    if (!inRange(channel, kChannels, "channel") || !LayerSummaryRecord::unpackReply(data, count, payload))
        return;
    guarded("layer summary", [&] { buffer(channel).ProgramLayerNo = count; });
    emit NOTIFY().layerSummaryReceived(int(channel), count, payload);
}

void FIFOClass::Receive_Edit_SetupSumary(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    // The first byte is the zone count and is read outside the packed part; a count of 0 is
    // treated as one zone.
    const int count = qMax(1, int(uchar(data[0])));
    const QByteArray payload = MIDI_codec_Module::Data_Unpack(data.mid(1));
    // The payload must hold a full record for each zone counted, as the receivers get only the
    // count and the bytes. More bytes than needed are accepted.
    if (count > kMaxSummaryZones || payload.size() < qsizetype(count) * ZoneSummaryRecord::kSize) {
        Diagnostics::log(QStringLiteral("dropped setup summary of %1 zones in %2 bytes").arg(count).arg(payload.size()));
        return;
    }
    // A zone inserted next takes the channel after the last zone's position; a full setup takes
    // no zone, so it gets 0.
    Declaration_Module::MSC_channel = count < 16 ? count + 1 : 0;
    // A count of 17 passes the check above, but only the first 16 zones are handed on.
    Off_Line_Module::Show_Summary(qMin(count, 16), payload);
    emit NOTIFY().setupSummaryReceived(true, qMin(count, 16), payload, 0);
}
