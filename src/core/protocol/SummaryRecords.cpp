/*
 * Decodes unpacked summary payloads into records by fixed byte offsets; unpackReply checks the
 * size first, so read can index layers below count without checks of its own.
 */
#include "SummaryRecords.h"

#include "model/MIDI_codec_Module.h"
#include "app/Diagnostics.h"

namespace {
// Through uchar, so bytes from 128 up don't turn negative.
int at(const QByteArray &p, qsizetype i) { return uchar(p.at(i)); }
}  // namespace

LayerSummaryRecord LayerSummaryRecord::read(const QByteArray &payload, int r)
{
    const qsizetype b = qsizetype(r) * kSize;
    LayerSummaryRecord rec;
    rec.name = payload.mid(b + 2, 20);
    rec.keyHigh = at(payload, b + 22);
    rec.keyLow = at(payload, b + 23);
    rec.asr1Delay = at(payload, b + 28);
    rec.asr1Attack = at(payload, b + 29);
    rec.asr1Release = at(payload, b + 31);
    rec.asr2Delay = at(payload, b + 36);
    rec.asr2Attack = at(payload, b + 37);
    rec.asr2Release = at(payload, b + 38);
    // Signed byte: 250 reads as -6.
    rec.level = qint8(at(payload, b + 40));
    rec.alt = at(payload, b + 42);
    // Tests bit 5 alone: 32 gives true, 64 gives false.
    rec.stereo = (at(payload, b + 43) / 32) % 2 == 1;
    // High byte first: 1 and 44 make 300.
    rec.keyMap1 = at(payload, b + 44) * 256 + at(payload, b + 45);
    rec.keyMap2 = at(payload, b + 46) * 256 + at(payload, b + 47);
    rec.fxMode = at(payload, b + 48);
    return rec;
}

bool LayerSummaryRecord::unpackReply(const QByteArray &data, int &count, QByteArray &payload)
{
    if (data.isEmpty())
        return false;
    // Both outputs are overwritten even when false follows; only empty data leaves them untouched.
    count = uchar(data[0]);
    payload = MIDI_codec_Module::Data_Unpack(data.mid(1));
    // Surplus bytes pass; a count of 0 does too.
    if (count <= kMaxLayers && payload.size() >= qsizetype(count) * kSize)
        return true;
    Diagnostics::log(QStringLiteral("dropped layer summary of %1 layers in %2 bytes").arg(count).arg(payload.size()));
    return false;
}

ZoneSummaryRecord ZoneSummaryRecord::read(const QByteArray &payload, int z)
{
    // Nothing here checks the size: payload must hold (z + 1) * 5 bytes.
    const qsizetype b = qsizetype(z) * kSize;
    ZoneSummaryRecord rec;
    rec.programId = at(payload, b) * 256 + at(payload, b + 1);
    rec.keyLow = at(payload, b + 2);
    rec.keyHigh = at(payload, b + 3);
    rec.channel = at(payload, b + 4);
    return rec;
}
