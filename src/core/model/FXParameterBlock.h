#pragma once
#include <QByteArray>
#include <optional>

// The FX blocks of the setup and of the master buffer share one layout: one byte per channel or
// zone, four tables of 16-bit pairs, two 16-bit values at 162 and 164, single bytes, and the EQ
// and compressor values (189-279) stored with their sign byte in front.
namespace FXParameterBlock {

// Stores the value of parameter p (a byte offset) the way the instrument keeps it, its bytes in
// order. False when a byte lies outside the block: the store ends there, the bytes written before
// it stay.
bool Store(QByteArray &block, int p, qint64 value);

struct Address
{
    int seg;
    int ins;
    int pag;
};
// The message address of parameter p, for the parameters that are not EQ or compressor values;
// none for a byte that has no parameter message (segment 0, page 0 is a real parameter's address).
std::optional<Address> AddressOf(int p);

// The byte of the block that an aux-FX routing parameter of the setup and master pages edits:
// 3000-3015 the FX allocation of channel or zone 1-16 (byte 2-17), 3100-3115, 3200-3215, 3300-3315
// and 3400-3415 the four tables of 16-bit pairs (98, 130, 34, 66 + 2 x k), 3162-3175 the aux
// chains and flags (byte = parameter - 3000). None for any other number.
std::optional<int> RoutingByte(int parameter);

}  // namespace FXParameterBlock
