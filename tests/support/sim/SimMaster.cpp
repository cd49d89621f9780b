/*
 * Translates master parameter messages into bytes of the two master blocks. apply() picks the
 * block by domain: MIDI settings are looked up by page in a table giving offset and form, while FX
 * settings are placed by segment, with offsets computed from the instance or page. A false return
 * means that neither block was changed. Values are not range-checked; what does not fit the field
 * is cut off.
 */
#include "SimMaster.h"

#include <iterator>
#include <span>

namespace {

// How a value is laid out: Signed and Word take two bytes, Channel stores the value plus one, and
// the two tempo forms each replace one part of a shared word.
enum Form { Byte, Signed, Word, Channel, TempoWhole, TempoHundredths };
struct Field
{
    int pag;
    int offset;
    Form form;
};
// DOM 14 SEG 0: the common settings by page.
constexpr Field kCommon[] = { { 0, 2, Byte }, { 1, 3, Signed }, { 2, 5, Signed }, { 3, 8, Byte },
    { 4, 12, Byte }, { 5, 13, Word }, { 6, 16, Byte }, { 7, 18, Byte }, { 8, 20, Byte }, { 9, 22, Byte },
    { 10, 23, TempoWhole }, { 11, 23, TempoHundredths }, { 12, 26, Byte }, { 13, 28, Byte }, { 15, 31, Byte },
    { 16, 32, Byte }, { 17, 33, Word }, { 18, 35, Byte }, { 19, 36, Byte }, { 20, 38, Byte },
    { 21, 42, Byte }, { 22, 72, Byte } };
// DOM 14 SEG 1: the MIDI settings by page.
constexpr Field kMidi[]
    = { { 0, 43, Word }, { 1, 45, Byte }, { 2, 47, Byte }, { 3, 49, Byte }, { 4, 50, Byte }, { 5, 51, Byte },
          { 6, 52, Channel }, { 7, 53, Byte }, { 8, 54, Byte }, { 9, 55, Byte }, { 10, 57, Byte },
          { 11, 59, Byte }, { 12, 60, Byte }, { 13, 61, Byte }, { 14, 62, Byte }, { 15, 63, Signed } };
// DOM 15 SEG 0: the aux overrides, order and bypass by page.
constexpr int kOverrides[] = { 162, 164, 167, 169, 171, 173, 174, 175, 282, 283 };

void put(QByteArray &b, int n, int v)
{
    b[n] = char(v & 0xFF);
}
void word(QByteArray &b, int n, int v)
{
    // High byte first: 300 is stored as 01 2C.
    put(b, n, v >> 8);
    put(b, n + 1, v);
}
void signedPair(QByteArray &b, int n, int v)
{
    // The first byte carries only the sign and the second the low eight bits, so -3 becomes FF FD.
    put(b, n, v < 0 ? 0xFF : 0);
    put(b, n + 1, v);
}

}  // namespace

bool SimMaster::apply(int dom, int seg, int ins, int pag, int value)
{
    if (dom == 14)
        return applyMidi(seg, pag, value);
    if (dom == 15)
        return applyFX(seg, ins, pag, value);
    return false;
}

bool SimMaster::applyMidi(int seg, int pag, int v)
{
    if (seg != 0 && seg != 1)
        return false;
    for (const Field &f : seg == 0 ? std::span<const Field>(kCommon) : std::span<const Field>(kMidi)) {
        if (f.pag != pag)
            continue;
        // The tempo is one word in hundredths, 12050 for 120.50, and is read first because each
        // tempo page must keep the other's part.
        const int tempo = (uchar(midi[23]) << 8) | uchar(midi[24]);
        switch (f.form) {
        case Byte:
            put(midi, f.offset, v);
            break;
        case Signed:
            signedPair(midi, f.offset, v);
            break;
        case Word:
            word(midi, f.offset, v);
            break;
        case Channel:
            put(midi, f.offset, v + 1);
            break;
        case TempoWhole:
            // With 12050 stored, a value of 98 gives 9800 + 50 = 9850.
            word(midi, 23, v * 100 + tempo % 100);
            break;
        case TempoHundredths:
            // The integer division drops the old hundredths: 12050 and a value of 25 give 12025.
            word(midi, 23, tempo / 100 * 100 + v);
            break;
        }
        return true;
    }
    return false;
}

bool SimMaster::applyFX(int seg, int ins, int pag, int v)
{
    switch (seg) {
    case 0:
        if (pag < 0 || pag >= int(std::size(kOverrides)))
            return false;
        // The first two overrides are words, so they also fill the byte after their offset; the
        // others are single bytes.
        if (pag < 2)
            word(fx, kOverrides[pag], v);
        else
            put(fx, kOverrides[pag], v);
        return true;
    case 1:
        if (ins < 0 || ins > 15)
            return false;
        switch (pag) {
        case 0:
            // The instrument keeps an allocation of 2 as 1 in each of its two bytes.
            put(fx, 2 + ins, v > 0 ? 1 : 0);
            // The second byte lies 16 after the first: ins 3 uses bytes 5 and 21, and a value of 1
            // sets only byte 5.
            put(fx, 18 + ins, v > 1 ? 1 : 0);
            return true;
        case 2:
            // Unlike signedPair(), every negative value is stored as FF FF, so -2 and -1 look the
            // same.
            put(fx, 34 + 2 * ins, v < 0 ? 0xFF : 0), put(fx, 35 + 2 * ins, v < 0 ? 0xFF : v);
            return true;
        case 3:
            put(fx, 66 + 2 * ins, v < 0 ? 0xFF : 0), put(fx, 67 + 2 * ins, v < 0 ? 0xFF : v);
            return true;
        case 4:
            word(fx, 98 + 2 * ins, v);
            return true;
        case 5:
            word(fx, 130 + 2 * ins, v);
            return true;
        default:
            return false;
        }
    case 3:
    case 5: {
        // p is the low byte of a pair, and pages start at 3. Segment 3 reaches byte 217 at page
        // 17, segment 5 byte 279 at page 27; pages beyond are refused.
        const int p = (seg == 3 ? 189 : 231) + 2 * (pag - 3);
        if (pag < 3 || p > (seg == 3 ? 217 : 279))
            return false;
        signedPair(fx, p - 1, v);
        return true;
    }
    default:
        return false;
    }
}
