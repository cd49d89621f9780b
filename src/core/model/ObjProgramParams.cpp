// Single program-common and organ parameters of a stored program image, by parameter number.

#include "ObjProgramClass.h"

#include <algorithm>
#include <iterator>

#include "ImageBytes.h"
#include "app/Declaration_Module.h"

using namespace ImageBytes;

namespace {

enum class Kind {
    Byte,         // the byte as it stands
    Signed,       // two's complement read
    Word,         // 16 bits, high byte first
    ByteNone,     // 255 reads as -1 ("none")
    Bit0Byte,     // reads bit 0, writes the whole byte
    OutGain,      // byte + 1 holds the value, byte holds its sign (255 or 0)
    Bit,          // one bit of a shared byte
    InvertedBit,  // one bit of a shared byte, clear meaning on
    Low7,         // bits 0-6; bit 7 belongs to a pre/post flag
    High7,        // bit 7, the pre/post flag of a send
    FilterType,   // bit 2; a write keeps bits 0-1 and clears bits 3-7
};

struct CommonParameter {
    int first;
    int last;
    int byte;   // image byte of the first parameter; a range maps parameter p to byte + (p - first)
    Kind kind;
    int bit;
};

// In the order of the program-common page table.
constexpr CommonParameter kCommonParameters[] = {
    {5, 5, 30, Kind::Byte, 0},          // main category
    {6, 6, 31, Kind::Byte, 0},          // sub category
    {8, 8, 32, Kind::Word, 0},          // "Song"
    {35, 35, 60, Kind::Byte, 0},        // layer count
    {37, 37, 62, Kind::Signed, 0},      // "Pitch Bend Range Up"
    {38, 38, 63, Kind::Byte, 0},        // "Portamento Rate"
    {40, 51, 65, Kind::ByteNone, 0},    // "Drum Remap", controller assignments, "Mod Wh", "Breath"
    {52, 52, 77, Kind::Bit0Byte, 0},    // "Switch 2"
    {53, 53, 78, Kind::Signed, 0},      // "Pitch Bend Range Dn"
    {55, 55, 79, Kind::OutGain, 0},     // "Out Gain"
    {57, 57, 82, Kind::Byte, 0},        // "Out Pan Mode"
    {58, 58, 83, Kind::Signed, 0},      // "Out Pan"
    {61, 79, 86, Kind::Byte, 0},        // trigger, mode, envelope and rate controls
    {83, 83, 108, Kind::Bit, 0},        // "Insert Output Main/Sub"
    {84, 84, 109, Kind::Word, 0},       // "Insert FX"
    {86, 86, 111, Kind::Low7, 0},       // "Send"
    {87, 87, 112, Kind::Low7, 0},       // "Send"
    {90, 90, 115, Kind::Byte, 0},       // "Mod:"
    {91, 91, 116, Kind::Byte, 0},       // "Mod:"
    {95, 95, 120, Kind::Bit, 0},        // "Aux 1 Output Main/Sub"
    {96, 96, 121, Kind::Word, 0},       // "Aux 1"
    {100, 100, 61, Kind::Bit, 2},       // "Globals"
    {102, 102, 61, Kind::Bit, 0},       // "Monophonic"
    {103, 103, 61, Kind::InvertedBit, 4},  // "Legato Play"
    {104, 104, 61, Kind::Bit, 1},       // "Portamento"
    {105, 105, 61, Kind::InvertedBit, 3},  // "Attack"
    {107, 107, 132, Kind::Bit, 0},      // "Aux 2 Output Main/Sub"
    {108, 108, 133, Kind::Word, 0},     // "Aux 2"
    {176, 176, 108, Kind::Bit, 1},      // "Type"
    {177, 177, 108, Kind::FilterType, 2},  // "Type"
    {186, 186, 111, Kind::High7, 7},    // "Aux 1 Outpu Pre/Post"
    {187, 187, 112, Kind::High7, 7},    // "Aux 2 Outpu Pre/Post"
    {765, 765, 60, Kind::Byte, 0},      // layer count, second number
};

const CommonParameter *findCommon(qint64 parameter)
{
    for (const CommonParameter &c : kCommonParameters)
        if (parameter >= c.first && parameter <= c.last)
            return &c;
    return nullptr;
}

// The byte with bit k replaced by value * 2^k (a larger value carries into the bits above).
qint64 withBit(int byte, int k, qint64 value)
{
    const int below = byte & ((1 << k) - 1);
    const int above = byte & ~((1 << (k + 1)) - 1);
    return below + value * (qint64(1) << k) + above;
}

constexpr qint64 kCommonReadMinimum = 152;
constexpr qint64 kGlobalsByte = 61;
constexpr int kGlobalsBit = 2;

// Organ settings the image stores; the switches 5 and 7-9 keep 255 or 0.
constexpr int kOrganValues[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 28, 29, 30, 31, 32, 33,
                                34, 35, 36, 37, 40, 60, 61, 62, 63, 64, 65, 85};

}  // namespace

qint64 ObjProgramClass::PAR_GET_Common(qint64 parameter) const
{
    const CommonParameter *c = findCommon(parameter);
    if (!c || DATA.size() < kCommonReadMinimum)
        return 0;
    const qint64 i = c->byte + (parameter - c->first);
    const int b = at(DATA, i);
    switch (c->kind) {
    case Kind::Byte: return b;
    case Kind::Signed: return signedAt(DATA, i);
    case Kind::Word: return word(DATA, i);
    case Kind::ByteNone: return b == 255 ? -1 : b;
    case Kind::Bit0Byte: return b & 1;
    case Kind::OutGain: return signedAt(DATA, i + 1);
    case Kind::Bit: return (b >> c->bit) & 1;
    case Kind::InvertedBit: return ((b >> c->bit) & 1) ? 0 : 1;
    case Kind::Low7: return b % 128;
    case Kind::High7: return b / 128;
    case Kind::FilterType: return (b >> 2) & 1;
    }
    return 0;
}

void ObjProgramClass::PAR_SET_Common(qint64 parameter, qint64 value)
{
    const CommonParameter *c = findCommon(parameter);
    if (!c)
        return;
    const qint64 i = c->byte + (parameter - c->first);
    const int b = at(DATA, i);
    switch (c->kind) {
    case Kind::Byte:
    case Kind::Signed:
    case Kind::ByteNone:
    case Kind::Bit0Byte: put(DATA, i, value); return;
    case Kind::Word: putWord(DATA, i, value); return;
    case Kind::OutGain:
        if (holds(DATA, i + 1)) {
            put(DATA, i, value < 0 ? 255 : 0);
            put(DATA, i + 1, value);
        }
        return;
    case Kind::Bit: put(DATA, i, withBit(b, c->bit, value)); return;
    case Kind::InvertedBit: put(DATA, i, withBit(b, c->bit, value == 1 ? 0 : 1)); return;
    case Kind::Low7: put(DATA, i, (b / 128) * 128 + value); return;
    case Kind::High7: put(DATA, i, (b % 128) + 128 * (value % 2)); return;
    case Kind::FilterType: put(DATA, i, (b % 4) + 4 * value); return;
    }
}

qint64 ObjProgramClass::PAR_GET_Qrn(qint64 parameter) const { return at(DATA, kQrnOffset + parameter); }

void ObjProgramClass::PAR_SET_Qrn(qint64 parameter, qint64 value, bool send)
{
    const qint64 i = kQrnOffset + parameter;
    qint64 sent = value;
    if (parameter == 5) {
        put(DATA, i, value == 0 ? 255 : 0);
        sent = at(DATA, i);
    } else if (parameter >= 7 && parameter <= 9) {
        put(DATA, i, value == 1 ? 255 : 0);
        sent = at(DATA, i);
    } else if (std::find(std::begin(kOrganValues), std::end(kOrganValues), parameter) != std::end(kOrganValues)) {
        put(DATA, i, value);
    }
    if (send)
        Send_NRPN_Qrn(Declaration_Module::CUR_CHANNEL, parameter, sent);
}

bool ObjProgramClass::GlobalsON() const
{
    return DATA.size() > kGlobalsByte && ((at(DATA, kGlobalsByte) >> kGlobalsBit) & 1);
}

void ObjProgramClass::Set_GlobalsON(bool on)
{
    if (OK())
        put(DATA, kGlobalsByte, withBit(at(DATA, kGlobalsByte) & ~(1 << kGlobalsBit), kGlobalsBit, on ? 1 : 0));
}
