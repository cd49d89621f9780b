#pragma once
#include <QByteArray>
#include <optional>

// The FX blocks of the setup and of the master buffer share one layout: one byte per channel or
// zone, four tables of 16-bit pairs, two 16-bit values at 162 and 164, single bytes, and the EQ
// and compressor values (189-279) stored with their sign byte in front.
namespace FXParameterBlock {

// Stores the value of parameter p (a byte offset) the way the instrument keeps it. False, and
// nothing written, when the bytes lie outside the block.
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

}  // namespace FXParameterBlock
