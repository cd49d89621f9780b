#pragma once
#include <QByteArray>

// The one packing rule of the instrument's protocol: 8-bit data travels as 7-bit septets,
// an LSB-first bit stream, every 7 bytes becoming 8 septets and a remainder of r bytes r + 1.
namespace MIDI_codec_Module {

// Packed form followed by one F7.
QByteArray Data_Pack(const QByteArray &block);
// Packed form without the closing F7 (object-transfer chunks put a checksum after it).
QByteArray Data_Pack_NoF7(const QByteArray &block);
// The inverse of Data_Pack; a final F7, when present, is dropped first.
QByteArray Data_Unpack(const QByteArray &block);

}  // namespace MIDI_codec_Module
