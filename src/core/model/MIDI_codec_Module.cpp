#include "MIDI_codec_Module.h"

namespace MIDI_codec_Module {

namespace {

// One group of up to seven bytes b0..b6 (missing ones are 0) to its septets s0..s7.
template <typename Byte>
inline void packGroup(const Byte *b, char *s)
{
    s[0] = char(b[0] % 128);
    s[1] = char(b[0] / 128 + (b[1] % 64) * 2);
    s[2] = char(b[1] / 64 + (b[2] % 32) * 4);
    s[3] = char(b[2] / 32 + (b[3] % 16) * 8);
    s[4] = char(b[3] / 16 + (b[4] % 8) * 16);
    s[5] = char(b[4] / 8 + (b[5] % 4) * 32);
    s[6] = char(b[5] / 4 + (b[6] % 2) * 64);
    s[7] = char(b[6] / 2);
}

// The bytes b0..b6 of a group from its septets s0..s7, taken whole (not masked to 7 bits): byte k
// is sk div 2^k + (s(k+1) mod 2^(k+1)) x 2^(7-k).
template <typename Septet, typename Out>
inline void unpackGroup(const Septet *s, Out *b)
{
    b[0] = Out(s[0] + (s[1] % 2) * 128);
    b[1] = Out(s[1] / 2 + (s[2] % 4) * 64);
    b[2] = Out(s[2] / 4 + (s[3] % 8) * 32);
    b[3] = Out(s[3] / 8 + (s[4] % 16) * 16);
    b[4] = Out(s[4] / 16 + (s[5] % 32) * 8);
    b[5] = Out(s[5] / 32 + (s[6] % 64) * 4);
    b[6] = Out(s[6] / 64 + s[7] * 2);
}

// The septets of block in an array made once at its final size: tail more bytes are left after
// them for the caller to fill (Data_Pack's F7), so nothing is copied to grow it.
QByteArray packWithTail(const QByteArray &block, qsizetype tail)
{
    const qsizetype n = block.size();
    const qsizetype full = n / 7;
    const qsizetype r = n % 7;
    QByteArray out(full * 8 + (r > 0 ? r + 1 : 0) + tail, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const uchar *>(block.constData());
    char *o = out.data();
    for (qsizetype g = 0; g < full; ++g)
        packGroup(in + g * 7, o + g * 8);
    if (r > 0) {
        uchar last[7] = {};
        for (qsizetype k = 0; k < r; ++k)
            last[k] = in[full * 7 + k];
        char septets[8];
        packGroup(last, septets);
        for (qsizetype k = 0; k <= r; ++k)
            o[full * 8 + k] = septets[k];
    }
    return out;
}

}  // namespace

QByteArray Data_Pack_NoF7(const QByteArray &block) { return packWithTail(block, 0); }

QByteArray Data_Pack(const QByteArray &block)
{
    QByteArray out = packWithTail(block, 1);
    out.data()[out.size() - 1] = char(0xF7);
    return out;
}

QByteArray Data_Unpack(const QByteArray &block)
{
    qsizetype m = block.size();
    if (m > 0 && uchar(block[m - 1]) == 0xF7)
        --m;
    const qsizetype full = m / 8;
    const qsizetype q = m % 8;
    QByteArray out(full * 7 + (q >= 2 ? q - 1 : 0), Qt::Uninitialized);
    const auto *in = reinterpret_cast<const uchar *>(block.constData());
    char *o = out.data();
    // Sums above FFh (only from payload bytes of 80h or more) keep their low eight bits.
    for (qsizetype g = 0; g < full; ++g)
        unpackGroup(in + g * 8, reinterpret_cast<uchar *>(o) + g * 7);
    if (q >= 2) {
        uchar s[8] = {};
        for (qsizetype k = 0; k < q; ++k)
            s[k] = in[full * 8 + k];
        uchar b[7];
        unpackGroup(s, b);
        for (qsizetype k = 0; k < q - 1; ++k)
            o[full * 7 + k] = char(b[k]);
    }
    return out;
}

QByteArray Data_EnCode(const QList<qint64> &items, qint64 count)
{
    const qsizetype n = items.size();
    const qsizetype groups = n <= 8 ? 0 : (n - 9) / 7 + 1;
    QByteArray text(groups * 8, Qt::Uninitialized);
    for (qsizetype g = 0; g < groups; ++g) {
        // Items outside 0-255 are taken by their low eight bits.
        uchar b[7];
        for (int k = 0; k < 7; ++k)
            b[k] = uchar(items[g * 7 + k] & 0xFF);
        packGroup(b, text.data() + g * 8);
    }
    if (count < text.size())
        text.truncate(count < 0 ? 0 : count);
    text.append(char(0xF7));
    return text;
}

QList<qint64> Data_DeCode(const QByteArray &text, qint64 start)
{
    const qsizetype from = start < 1 ? 0 : qsizetype(start - 1);
    const qsizetype n = from < text.size() ? text.size() - from : 0;
    QList<qint64> items(n + 17, 0);
    // Groups start at offsets 0, 8, ... up to n + 8; the extended text is the n characters and
    // eight zeros, and anything read past it counts as 0.
    unsigned s[8];
    for (qsizetype o = 0, g = 0; o <= n + 8; o += 8, ++g) {
        for (int k = 0; k < 8; ++k) {
            const qsizetype at = o + k;
            s[k] = at < n ? uchar(text[from + at]) : 0;
        }
        unpackGroup(s, items.data() + g * 7);
    }
    return items;
}

}  // namespace MIDI_codec_Module
