/*
 * Carries edits of the current layer's algorithm between the editor and the instrument. An edit
 * changes the shared AlgControl first, redraws it, sends the matching message and then asks for
 * the algorithm again, so the local diagram is only provisional until the answer comes. Templates
 * take another path: their bytes are checked, packed if need be and sent whole, without touching
 * the diagram here.
 */
#include "AlgEditSession.h"

#include "AlgControl.h"
#include "Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Refusals.h"
#include "files/Preset_Module.h"
#include "files/Vyx_File_Module.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Sent_Module.h"

namespace {

constexpr int kAlgorithmBytes = 24;
// Three full groups of seven bytes take 8 each and the last three bytes take 4: 28, and F7 makes
// 29.
constexpr int kPackedBytes = 29;  // 24 bytes in 7-bit groups and the closing F7

// Channel and layer are read afresh at each call, so a message goes to whatever is current when it
// is sent, not to what was current at Open.
qint64 channel()
{
    return Declaration_Module::CUR_CHANNEL;
}
qint64 layer()
{
    return Declaration_Module::CUR_LAYER;
}

void askAlgorithm()
{
    DumpReq_Module::ASK_ALG(0, channel(), layer());
}

bool sevenBit(const QByteArray &bytes, qsizetype upTo)
{
    // The cast matters where char is signed: a byte above 7F would compare as negative and pass.
    for (qsizetype i = 0; i < upTo; ++i)
        if (uchar(bytes[i]) > 0x7F)
            return false;
    return true;
}

}  // namespace

AlgStageLayout AlgStageLayout::Of(const AlgControl &alg)
{
    AlgStageLayout l;
    l.column[0] = true;
    for (int n = 1; n < 4; ++n)
        l.column[size_t(n)] = AlgControl::BeginsBox(alg.AlgTypeNo, n);
    l.second[0] = alg.NoIns[0] != 0;
    // NoIns of a covered block may still hold 1 from an earlier structure, so the second input
    // also needs the block to begin a box.
    for (int n = 1; n < 4; ++n)
        l.second[size_t(n)] = alg.NoIns[size_t(n)] != 0 && l.column[size_t(n)];
    l.second[4] = alg.NoIns[4] != 0;
    const auto width = [&](int k) { return alg.NoOuts[size_t(k)] == 0 ? 1 : 2; };
    l.maximum[0] = 1;
    int total = width(0);
    l.maximum[1] = total;
    for (int n = 1; n < 4; ++n) {
        if (l.column[size_t(n)])
            total += width(n);
        l.maximum[size_t(n) + 1] = total;
    }
    return l;
}

void AlgEditSession::Open()
{
    Master_Module::COM_ALGEnter(channel(), layer());
}

void AlgEditSession::Close()
{
    Master_Module::COM_ALGLeave(channel(), layer());
}

void AlgEditSession::Activate()
{
    NRPN_Module::NRPN_1 = 0;
    askAlgorithm();
}

void AlgEditSession::AskLayerAndAlgorithm()
{
    DumpReq_Module::ASK_PROGRAM_LAYER(0, channel(), layer());
    askAlgorithm();
}

void AlgEditSession::redisplay()
{
    // The pass comes before the callback, so Displayed finds the new runs and boxes. The callback
    // may be unset.
    Alg_Fun_Module::AlgCnt().SetAlg();
    if (Displayed)
        Displayed();
}

void AlgEditSession::InputChanged(int n, qint64 value)
{
    if (n < 0 || n > 4)
        return;
    Edited = true;
    Alg_Fun_Module::AlgCnt().NoIns[size_t(n)] = value;
    redisplay();
    // The five counts share one array, but entry 4 is the output mode and has a message of its
    // own.
    if (n < 4)
        Master_Module::AL_Input_no(channel(), layer(), n, value);
    else
        Master_Module::AL_Out_Mode(channel(), layer(), value);
    askAlgorithm();
}

void AlgEditSession::OutputChanged(int n, qint64 value)
{
    if (n < 0 || n > 3)
        return;
    Alg_Fun_Module::AlgCnt().NoOuts[size_t(n)] = value;
    redisplay();
    Master_Module::AL_Output_no(channel(), layer(), n, value);
    askAlgorithm();
}

void AlgEditSession::ConnectionChanged(int row, int n, qint64 value)
{
    if (row < 0 || row > 1 || n < 0 || n > 4)
        return;
    if (row == 0 && !Updating)
        Edited = true;
    AlgControl &alg = Alg_Fun_Module::AlgCnt();
    qint64 &connection = alg.ConnectIN[size_t(n)][size_t(row)];
    const qint64 old = connection;
    // While Updating is set the value is only stored and drawn: nothing is sent or asked, and
    // Displayed is not called.
    if (Updating) {
        connection = value;
        alg.SetAlg();
        return;
    }
    // The diagram shows where the slider stands; one step goes out whatever the distance moved,
    // and the instrument's answer settles what the layer holds.
    const qint64 step = value > old ? 1 : value < old ? -1 : 0;
    connection = value;
    redisplay();
    // The message numbers first sources 0-4 and second sources 5-9, so row 1 of node 3 is 8.
    // Moving from 2 to 6 sends a step of 1, and an unchanged value sends no step but still asks
    // for the algorithm.
    if (step != 0)
        Master_Module::AL_Connect_no(channel(), layer(), n + 5 * row, step);
    askAlgorithm();
}

QByteArray AlgEditSession::TemplateBytes(const QByteArray &text)
{
    // The size of the payload alone decides how it is read; a size other than 29 or 24 gives the
    // empty array, which ApplyTemplate takes as a refusal.
    QByteArray payload;
    Vyx_File_Module::U_Format_Vyx_Alg(text, payload);
    if (payload.size() == kPackedBytes) {
        // Packed: seven-bit groups closed by F7, unpacking to a whole algorithm.
        if (uchar(payload.back()) != 0xF7 || !sevenBit(payload, kPackedBytes - 1)
            || MIDI_codec_Module::Data_Unpack(payload).size() != kAlgorithmBytes)
            return {};
        return payload;
    }
    if (payload.size() == kAlgorithmBytes)
        // A plain algorithm: packed here so that no raw eight-bit byte reaches the instrument.
        return MIDI_codec_Module::Data_Pack(payload);
    return {};
}

bool AlgEditSession::ApplyTemplate(int structure)
{
    // A structure out of range is refused silently, while a template that fails its checks is
    // reported to the user.
    if (structure < 0 || structure > 7)
        return false;
    // The current output mode picks the template set, so the same structure can give algtempN3.vag
    // or algtempS3.vag. The name built here serves only the message.
    const char variant = Alg_Fun_Module::AlgCnt().NoIns[4] != 0 ? 'S' : 'N';
    const QString name = QStringLiteral("algtemp%1%2.vag").arg(QLatin1Char(variant)).arg(structure);
    const QByteArray bytes = TemplateBytes(Preset_Module::algtemp(variant, structure));
    if (bytes.isEmpty()) {
        const QString text
            = QStringLiteral("Algorithm template %1 is missing or damaged; nothing sent").arg(name);
        Refusals::Tell(text);
        return false;
    }
    Sent_Module::Send_Edit_Alg(channel(), layer(), bytes, 1, true);
    // True means that the bytes were handed over for sending, not that the instrument has taken
    // them.
    return true;
}
