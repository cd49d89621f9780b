#include "MixerChannelBlock.h"

namespace MixerChannelBlock {

namespace {

const QByteArray kMarker("<Chn_");

// Where each strip control's value sits and whether it takes two bytes (the FX chain ids) or a
// signed byte (the sends, pan and gain).
struct Field
{
    int offset;
    bool pair;
    bool isSigned;
};
constexpr Field kFields[13] = {
    { 11, false, false },
    { 12, true, false },
    { 14, false, false },
    { 15, true, false },
    { 17, false, true },
    { 18, false, false },
    { 19, false, false },
    { 20, true, false },
    { 22, false, true },
    { 23, false, false },
    { 24, false, false },
    { 25, false, true },
    { 26, false, true },
};

void putPair(QByteArray &b, int at, qint64 v)
{
    const qint64 high = v / 256;
    b[at] = char(high & 0xFF);
    b[at + 1] = char((v - 256 * high) & 0xFF);
}

int byteAt(const QByteArray &b, int at)
{
    return uchar(b[at]);
}

}  // namespace

QByteArray ChannelGet(int channel, const Channel &state)
{
    QByteArray b(kBlockSize, '\0');
    b.replace(0, 5, kMarker);
    b[5] = char(channel);
    putPair(b, 6, state.program);
    b[8] = char(state.organ ? 1 : 0);
    b[9] = char(state.sendType1 & 0xFF);
    b[10] = char(state.sendType2 & 0xFF);
    for (int i = 0; i < 13; ++i) {
        const Field &f = kFields[i];
        if (f.pair)
            putPair(b, f.offset, state.values[size_t(i)]);
        else
            b[f.offset] = char(state.values[size_t(i)] & 0xFF);  // a negative value is stored plus 256
    }
    b.replace(94, 5, kMarker);
    b[99] = char(channel);
    return b;
}

std::optional<Channel> Decode(const QByteArray &block)
{
    if (block.size() < kBlockUsed)
        return std::nullopt;
    Channel c;
    c.program = byteAt(block, 6) * 256 + byteAt(block, 7);
    c.organ = byteAt(block, 8) > 0;
    c.sendType1 = byteAt(block, 9);
    c.sendType2 = byteAt(block, 10);
    for (int i = 0; i < 13; ++i) {
        const Field &f = kFields[i];
        qint64 v = byteAt(block, f.offset);
        if (f.pair)
            v = v * 256 + byteAt(block, f.offset + 1);
        else if (f.isSigned && v > 127)
            v -= 256;
        c.values[size_t(i)] = v;
    }
    return c;
}

QByteArray Tag(int record, bool open)
{
    QByteArray digits = QByteArray::number(record);
    if (digits.size() < 4)
        digits.prepend(QByteArray(4 - digits.size(), '0'));
    return QByteArray(open ? "<VyxMixerCh" : ">VyxMixerCh") + digits;
}

QByteArray PackMixer(int record, const std::array<Channel, 16> &channels)
{
    QByteArray text = Tag(record, true);
    for (int i = 0; i < 16; ++i)
        text += ChannelGet(i, channels[size_t(i)]);
    text += Tag(record, false);
    return text;
}

Found FindRecord(const QByteArray &text, int record)
{
    const QByteArray open = Tag(record, true);
    const qsizetype at = text.indexOf(open);
    // A text that never opens the record (another file, or a library of another number) is simply
    // not a mixer library for us: nothing to load and nothing to say.
    if (at < 0)
        return {};
    // The closing tag is not read: a record whose sixteen blocks are there is whole, whatever
    // follows them. A block is there when the bytes a channel takes from it (up to byte 26) are.
    Found found;
    for (int i = 0; i < 16; ++i) {
        const QByteArray block = text.mid(at + kTagSize + i * kBlockSize, kBlockSize);
        if (block.size() < kBlockUsed)
            break;
        found.blocks.push_back(block);
    }
    // A cut record: its whole channels are applied, and those it lost are named (channels as the
    // mixer numbers them, 1 to 16).
    const int lost = 16 - int(found.blocks.size());
    if (lost == 1)
        found.error = QStringLiteral("This mixer library is cut short: channel 16 was not loaded.");
    else if (lost > 1)
        found.error = QStringLiteral("This mixer library is cut short: channels %1 to 16 were not loaded.")
                          .arg(17 - lost);
    return found;
}

}  // namespace MixerChannelBlock
