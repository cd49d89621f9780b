/*
 * Converts single parameters between their stored bytes in a layer image and plain numbers, with
 * the row found for a slot choosing both the place and the conversion. Read and Write test the
 * slot and the image length through Carries, then pass the row to decode or encode, which check
 * nothing themselves. Two kinds of value are stored relative to the byte of slot 7, so a write to
 * that slot also rewrites slots 2 and 218.
 */
#include "LayerSlotCodec.h"

#include <array>

using LayerMap::Field;

namespace LayerSlotCodec {

namespace {

// These three are slot numbers to look up with RowOf, not bit shifts or byte offsets.
constexpr int kTimbreShift = 7;
constexpr int kXPose = 2;
constexpr int kPitchCoarse = 218;

// Built at compile time as the inverse of kRows: a slot gives its row's index, or -1 when no row
// names it. If two rows named one slot, the later would win.
constexpr auto kRowIndex = [] {
    std::array<int, LayerMap::kSlots> index {};
    index.fill(-1);
    for (size_t i = 0; i < std::size(LayerMap::kRows); ++i)
        index[size_t(LayerMap::kRows[i].slot)] = int(i);
    return index;
}();

qint64 signedByte(uchar b)
{
    return b > 127 ? qint64(b) - 256 : qint64(b);
}

// Bytes 0 to 63 give 64 to 127, bytes 64 to 128 give -127 to -63, and bytes 129 to 255 give -63 to
// 63.
qint64 decodeEnableMin(uchar b)
{
    if (b >= 64 && b <= 128)
        return b - 191;
    if (b >= 129)
        return b - 192;
    return b + 64;
}

qint64 decodeEnableMax(uchar b)
{
    if (b >= 129)
        return b - 129;
    if (b == 0)
        return 127;
    // 128 is the one byte no value in -127 to 127 produces; reading it as -128 writes it back
    // unchanged.
    if (b == 128)
        return -128;
    return qint64(b) - 128;
}

// Bytes 185 to 255 read as -4 to 66, so 11 can come from byte 11 or byte 200.
qint64 decodeMinRate(uchar b)
{
    return b <= 184 ? b : qint64(b) - 189;
}

uchar encodeEnableMin(qint64 v)
{
    if (v >= -128 && v <= -64)
        return uchar(v + 191);
    if (v >= -63 && v <= 63)
        return uchar(v + 192);
    if (v >= 64 && v <= 127)
        return uchar(v - 64);
    return uchar(v & 0xFF);
}

uchar encodeEnableMax(qint64 v)
{
    if (v >= 0 && v <= 126)
        return uchar(v + 129);
    if (v == 127)
        return 0;
    if (v >= -127 && v <= -1)
        return uchar(v + 128);
    return uchar(v & 0xFF);
}

qint64 decode(const uchar *img, const LayerMap::Row &r)
{
    const uchar b = img[r.byte];
    switch (r.kind) {
    case Field::Unsigned:
        return b;
    case Field::Signed:
    case Field::OutGain:
        return signedByte(b);
    case Field::Bits:
        return (b >> r.shift) & r.mask;
    case Field::Inverted:
        return 1 - ((b >> r.shift) & 1);
    case Field::HiVelocity:
        return 7 - (b & r.mask);
    case Field::Word:
        return qint64(b) * 256 + img[r.pair];
    // Here r.byte is the low half: 300 is 44 in r.byte and 1 in r.pair.
    case Field::WordAtLow:
        return qint64(img[r.pair]) * 256 + b;
    case Field::XPose:
        return signedByte(b) + signedByte(img[RowOf(kTimbreShift)->byte]);
    case Field::PitchCoarse:
        return signedByte(b) - signedByte(img[RowOf(kTimbreShift)->byte]);
    case Field::EnableMin:
        return decodeEnableMin(b);
    case Field::EnableMax:
        return decodeEnableMax(b);
    case Field::MinRate:
        return decodeMinRate(b);
    }
    return 0;
}

void encode(uchar *img, const LayerMap::Row &r, qint64 v)
{
    uchar &b = img[r.byte];
    // Clears just the row's field before setting it, so other bits in the byte survive; value bits
    // beyond the mask are dropped.
    const auto putBits
        = [&b, &r](qint64 field) { b = uchar((b & ~(r.mask << r.shift)) | ((field & r.mask) << r.shift)); };
    const qint64 shift = signedByte(img[RowOf(kTimbreShift)->byte]);
    switch (r.kind) {
    case Field::Unsigned:
    case Field::Signed:
        b = uchar(v & 0xFF);
        break;
    case Field::Bits:
        putBits(v);
        break;
    case Field::Inverted:
        putBits(v == 0 ? 1 : 0);
        break;
    case Field::HiVelocity:
        putBits(7 - v);
        break;
    case Field::Word:
        b = uchar((v >> 8) & 0xFF);
        img[r.pair] = uchar(v & 0xFF);
        break;
    case Field::WordAtLow:
        img[r.pair] = uchar((v >> 8) & 0xFF);
        b = uchar(v & 0xFF);
        break;
    case Field::XPose:
        b = uchar((v - shift) & 0xFF);
        break;
    case Field::PitchCoarse:
        b = uchar((shift + v) & 0xFF);
        break;
    case Field::EnableMin:
        // Bytes 128 and 129 both read as -63; an unchanged value keeps the byte it came from.
        if (decodeEnableMin(b) != v)
            b = encodeEnableMin(v);
        break;
    case Field::EnableMax:
        b = encodeEnableMax(v);
        break;
    case Field::MinRate:
        // The old byte picks the form: over byte 200, which reads 11, a 12 is stored as 201, but
        // over byte 50 as 12.
        b = uchar((b <= 184 ? v : v + 189) & 0xFF);
        break;
    case Field::OutGain:
        // The byte before the gain carries its sign; an unchanged gain keeps both bytes.
        if (signedByte(b) != v) {
            b = uchar(v & 0xFF);
            img[LayerMap::kSignByte] = v < 0 ? 0xFF : 0x00;
        }
        break;
    }
}

}  // namespace

const LayerMap::Row *RowOf(int slot)
{
    if (slot < 0 || slot >= LayerMap::kSlots || kRowIndex[size_t(slot)] < 0)
        return nullptr;
    return &LayerMap::kRows[size_t(kRowIndex[size_t(slot)])];
}

bool Carries(const QByteArray &image, int slot)
{
    // The length is tested against the whole image, so a shorter one is refused even if it reaches
    // the slot's byte.
    return image.size() >= LayerMap::kImageSize && RowOf(slot);
}

qint64 Read(const QByteArray &image, int slot)
{
    if (!Carries(image, slot))
        return 0;
    return decode(reinterpret_cast<const uchar *>(image.constData()), *RowOf(slot));
}

void Write(QByteArray &image, int slot, qint64 value)
{
    if (!Carries(image, slot))
        return;
    if (slot != kTimbreShift) {
        encode(reinterpret_cast<uchar *>(image.data()), *RowOf(slot), value);
        return;
    }
    // Both values must be read while the old shift is in place. With shift 0 and bytes 5 and 3
    // they read 5 and 3; after the shift becomes 2, the bytes are rewritten as 3 and 5 and still
    // read 5 and 3.
    const qint64 xpose = Read(image, kXPose);
    const qint64 coarse = Read(image, kPitchCoarse);
    auto *img = reinterpret_cast<uchar *>(image.data());
    // The shift goes in first because encode takes it from the image again on each call.
    encode(img, *RowOf(kTimbreShift), value);
    encode(img, *RowOf(kXPose), xpose);
    encode(img, *RowOf(kPitchCoarse), coarse);
}

}  // namespace LayerSlotCodec
