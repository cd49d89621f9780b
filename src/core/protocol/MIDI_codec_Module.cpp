/*
 * Repacks byte blocks through a bit accumulator: bytes enter above the bits still waiting and
 * leave from the bottom. Packing and unpacking run the same loop with the two widths swapped.
 */
#include "MIDI_codec_Module.h"

namespace MIDI_codec_Module {

QByteArray Data_Pack_NoF7(const QByteArray &block)
{
    const qsizetype n = block.size();
    QByteArray out;
    out.reserve(n + n / 7 + 2);
    unsigned acc = 0;  // bits waiting to leave, lowest first
    int bits = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // FF 01 packs to 7F 03 00: the bit left of FF goes below the next byte.
        acc |= unsigned(uchar(block[i])) << bits;
        bits += 8;
        while (bits >= 7) {
            out.append(char(acc & 0x7F));
            acc >>= 7;
            bits -= 7;
        }
    }
    if (bits > 0)
        out.append(char(acc & 0x7F));
    return out;
}

QByteArray Data_Pack(const QByteArray &block)
{
    QByteArray out = Data_Pack_NoF7(block);
    out.append(char(0xF7));
    return out;
}

QByteArray Data_Unpack(const QByteArray &block)
{
    qsizetype n = block.size();
    if (n > 0 && uchar(block[n - 1]) == 0xF7)
        --n;
    QByteArray out;
    out.reserve(n * 7 / 8 + 1);
    unsigned acc = 0;
    int bits = 0;
    for (qsizetype i = 0; i < n; ++i) {
        acc |= unsigned(uchar(block[i]) & 0x7F) << bits;
        bits += 7;
        if (bits >= 8) {
            out.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    }
    // Fewer than 8 leftover bits are the packer's zero padding and are dropped.
    return out;
}

}  // namespace MIDI_codec_Module
