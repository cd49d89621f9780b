// Replies that carry the contents of an edit buffer: routing by sub-block with size checks, the
// next request of a running sequence, and the block handlers.
#include <array>

#include "DumpReq_Module.h"
#include "FIFOClass.h"
#include "MIDI_codec_Module.h"
#include "SummaryRecords.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ProgressView.h"
#include "mixer/Mix_Module.h"

namespace {

constexpr int kHeaderSize = 11;
constexpr int kNameSize = 20;
constexpr int kChannels = 16;
constexpr int kLayers = 33;          // layer slots 0-32
constexpr int kZones = 17;           // zone blocks 0-16
constexpr int kMaxSummaryLayers = 32;
constexpr int kMaxSummaryZones = 17;

enum Type { Program = 2, Master = 4, Algorithm = 5, Setup = 11 };

struct ExpectedSize { int sub; int size; };
constexpr ExpectedSize kProgramSizes[] = {{0, 184}, {1, 376}, {2, 118}};
constexpr ExpectedSize kSetupSizes[] = {{0, 63}, {1, 377}};

// Stand-ins for the two values of the edit buffers that the sequences read, taken from the
// blocks as they pass: the layer count of each channel's program (common block byte 35) and the
// setup's highest zone index (base block byte 26).
std::array<qint64, kChannels> ProgramLayerNo{};
qint64 NoOfZones = 0;

int expectedSize(const ExpectedSize *table, int rows, int sub)
{
    for (int i = 0; i < rows; ++i)
        if (table[i].sub == sub)
            return table[i].size;
    return 0;
}

bool inRange(qint64 value, qint64 end, const char *what)
{
    if (value >= 0 && value < end)
        return true;
    Diagnostics::log(QStringLiteral("dropped reply for %1 %2").arg(QLatin1String(what)).arg(value));
    return false;
}

// The unpacked block after the name field of a common or setup base payload.
QByteArray unpackedAfterName(const QByteArray &data)
{
    return MIDI_codec_Module::Data_Unpack(data.mid(kNameSize));
}

void editBlock(int type, qint64 where, int sub, qint64 index, const QByteArray &data)
{
    emit NOTIFY().editBlockReceived(type, int(where), sub, int(index), data);
}

}  // namespace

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
    const int current = Declaration_Module::CUR_CHANNEL;
    switch (sub) {
    case 0:
        Receive_Edit_Prog_Comm(channel, data);
        if (RecType == 205) {
            if (STAT)
                STAT->setMaximum(int(ProgramLayerNo[current]));
            DumpReq_Module::ASK_PROGRAM_INFO(0, current);
        }
        Mix_Module::Request_Mixer(int(channel) + 1);
        break;
    case 4:
        Receive_Edit_Prog_INFO(channel, data);
        if (RecType == 205) {
            if (STAT)
                STAT->setMaximum(int(ProgramLayerNo[current]));
            DumpReq_Module::ASK_PROGRAM_LAYER(0, current, 0);
        }
        break;
    case 5:
        Receive_Edit_Prog_VPT(channel, data);
        break;
    case 1:
        if (!inRange(idx, kLayers, "layer"))
            return;
        Receive_Edit_Layer(channel, idx, data);
        if (RecType == 205) {
            if (idx < ProgramLayerNo[current] - 1) {
                if (STAT)
                    STAT->setValue(int(idx));
                DumpReq_Module::ASK_PROGRAM_LAYER(0, current, int(idx) + 1);
            } else {
                closeWindow();
            }
        } else if (RecType == 206) {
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
                STAT->setMaximum(int(NoOfZones) + 2);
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
            if (idx < NoOfZones)
                DumpReq_Module::ASK_SETUP_ZONE(0, int(idx) + 1);
            else
                closeWindow();
        } else if (RecType == 2006) {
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

void FIFOClass::Receive_Edit_Alg(qint64 where, qint64 idx, const QByteArray &data)
{
    if (!inRange(where, kChannels, "channel") || !inRange(idx, kLayers, "layer"))
        return;
    editBlock(Algorithm, where, 1, idx, data);
}

void FIFOClass::Receive_Edit_Prog_Comm(qint64 channel, const QByteArray &data)
{
    if (!inRange(channel, kChannels, "channel"))
        return;
    const QByteArray common = unpackedAfterName(data);
    if (common.size() > 35)
        ProgramLayerNo[channel] = uchar(common[35]);
    editBlock(Program, channel, 0, 0, data);
}

void FIFOClass::Receive_Edit_Layer(qint64 channel, qint64 layer, const QByteArray &data)
{
    if (inRange(channel, kChannels, "channel") && inRange(layer, kLayers, "layer"))
        editBlock(Program, channel, 1, layer, data);
}

void FIFOClass::Receive_Edit_Qrn(qint64 channel, const QByteArray &data)
{
    if (inRange(channel, kChannels, "channel"))
        editBlock(Program, channel, 2, 0, data);
}

void FIFOClass::Receive_Edit_Prog_INFO(qint64 channel, const QByteArray &data)
{
    if (inRange(channel, kChannels, "channel"))
        editBlock(Program, channel, 4, 0, data);
}

void FIFOClass::Receive_Edit_Prog_VPT(qint64 channel, const QByteArray &data)
{
    if (inRange(channel, kChannels, "channel"))
        editBlock(Program, channel, 5, 0, data);
}

void FIFOClass::Receive_Edit_Setup_Base(const QByteArray &data)
{
    const QByteArray base = unpackedAfterName(data);
    if (base.size() > 26)
        NoOfZones = uchar(base[26]);
    editBlock(Setup, 0, 0, 0, data);
}

void FIFOClass::Receive_Edit_Setup_FX(const QByteArray &data) { editBlock(Setup, 0, 1, 0, data); }

void FIFOClass::Receive_Edit_Setup_Zone(qint64 zone, const QByteArray &data)
{
    if (inRange(zone, kZones, "zone"))
        editBlock(Setup, 0, 2, zone, data);
}

void FIFOClass::Receive_Edit_Master_MIDI(const QByteArray &data) { editBlock(Master, 0, 0, 0, data); }
void FIFOClass::Receive_Edit_Master_FX(const QByteArray &data) { editBlock(Master, 0, 1, 0, data); }
void FIFOClass::Receive_Edit_Master_EDIT(const QByteArray &data) { editBlock(Master, 0, 2, 0, data); }
void FIFOClass::Receive_Edit_Master_VOLP(const QByteArray &data) { editBlock(Master, 0, 3, 0, data); }

void FIFOClass::Receive_Edit_LayerSumary(qint64 channel, const QByteArray &data)
{
    if (!inRange(channel, kChannels, "channel") || data.isEmpty())
        return;
    const int count = uchar(data[0]);
    const QByteArray payload = MIDI_codec_Module::Data_Unpack(data.mid(1));
    if (count > kMaxSummaryLayers || payload.size() < qsizetype(count) * LayerSummaryRecord::kSize) {
        Diagnostics::log(QStringLiteral("dropped layer summary of %1 layers in %2 bytes").arg(count).arg(payload.size()));
        return;
    }
    ProgramLayerNo[channel] = count;
    emit NOTIFY().layerSummaryReceived(int(channel), count, payload);
}

void FIFOClass::Receive_Edit_SetupSumary(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    const int count = qMax(1, int(uchar(data[0])));
    const QByteArray payload = MIDI_codec_Module::Data_Unpack(data.mid(1));
    if (count > kMaxSummaryZones || payload.size() < qsizetype(count) * ZoneSummaryRecord::kSize) {
        Diagnostics::log(QStringLiteral("dropped setup summary of %1 zones in %2 bytes").arg(count).arg(payload.size()));
        return;
    }
    // A zone inserted next plays on the lowest channel no zone uses.
    std::array<bool, 17> used{};
    for (int z = 0; z < count; ++z) {
        const int ch = ZoneSummaryRecord::read(payload, z).channel;
        if (ch >= 1 && ch <= 16)
            used[ch] = true;
    }
    Declaration_Module::MSC_channel = 0;
    for (int ch = 1; ch <= 16; ++ch) {
        if (!used[ch]) {
            Declaration_Module::MSC_channel = ch;
            break;
        }
    }
    emit NOTIFY().setupSummaryReceived(true, qMin(count, 16), payload);
}
