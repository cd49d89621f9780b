#pragma once
#include <QByteArray>
#include <QList>

// The one packing rule of the instrument's protocol: 8-bit data travels as 7-bit septets,
// an LSB-first bit stream, every 7 bytes becoming 8 septets and a remainder of r bytes r + 1.
// None of these functions keeps state, validates its input or reports anything.
namespace MIDI_codec_Module {

// Packed form followed by one F7.
QByteArray Data_Pack(const QByteArray &block);
// Packed form without the closing F7 (object-transfer chunks put a checksum after it).
QByteArray Data_Pack_NoF7(const QByteArray &block);
// The length of Data_Pack's result for a block of n bytes, F7 included.
constexpr qsizetype PackedSize(qsizetype n)
{
    return n / 7 * 8 + (n % 7 ? n % 7 + 1 : 0) + 1;
}
// The inverse of Data_Pack; one final F7, when present, is dropped first. A lone septet after
// the last full group gives nothing.
QByteArray Data_Unpack(const QByteArray &block);

// Packs only the full groups of items whose first index is at most (last index - 8), keeps the
// first `count` septets of them and appends F7. The layer codec relies on these exact limits
// (28 septets of an algorithm block), so this is not Data_Pack of the items.
QByteArray Data_EnCode(const QList<qint64> &items, qint64 count);
// Unpacks every character from the 1-based position `start` on (a trailing F7 is an ordinary
// septet) with eight zero septets appended; the result has n + 17 items for n characters taken.
// Items are not cut to 8 bits.
QList<qint64> Data_DeCode(const QByteArray &text, qint64 start);

}  // namespace MIDI_codec_Module
