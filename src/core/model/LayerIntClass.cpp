#include "LayerIntClass.h"

#include <limits>

#include "Alg_Fun_Aliases.h"
#include "app/Diagnostics.h"
#include "MIDI_codec_Module.h"
#include "ModToVP_module.h"

using LayerMap::Field;

namespace {

constexpr int kLayerIndexes = ModToVP_module::kLayers;

// The modulation rows are shared by every program edit buffer; a row belongs to the layer object
// that decoded into it last. A layer writes a row back into its image only while it owns the
// row, so encoding one channel's layer never takes another channel's modulation settings.
std::array<const LayerIntClass *, kLayerIndexes> rowOwner{};

bool validLayerIndex(int n) { return n >= 0 && n < kLayerIndexes; }

qint64 signedByte(uchar b) { return b > 127 ? qint64(b) - 256 : qint64(b); }

constexpr int kTimbreShift = 7;
constexpr int kXPose = 2;
constexpr int kPitchCoarse = 218;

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
    case Field::WordAtLow:
        return qint64(img[r.pair]) * 256 + b;
    case Field::XPose:
        return signedByte(b) + signedByte(img[LayerMap::RowOf(kTimbreShift)->byte]);
    case Field::PitchCoarse:
        return signedByte(b) - signedByte(img[LayerMap::RowOf(kTimbreShift)->byte]);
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
    const auto putBits
        = [&b, &r](qint64 field) { b = uchar((b & ~(r.mask << r.shift)) | ((field & r.mask) << r.shift)); };
    const qint64 shift = signedByte(img[LayerMap::RowOf(kTimbreShift)->byte]);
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
        b = uchar((b <= 184 ? v : v + 189) & 0xFF);
        break;
    case Field::OutGain:
        // The byte before the gain carries its sign, so the two read as one 16-bit number.
        b = uchar(v & 0xFF);
        img[LayerMap::kSignByte] = v < 0 ? 0xFF : 0x00;
        break;
    }
}

// --- One layer parameter read from, or written into, the bytes of the image, by the rows of
// LayerMap. The image is the value's only home: nothing is decoded ahead and nothing is rebuilt.

// True for a slot with a row and an image long enough to hold it.
bool carries(const QByteArray &image, int slot)
{
    return image.size() >= LayerMap::kImageSize && LayerMap::RowOf(slot);
}

// The value of a carried slot as the pages show it; 0 for any other.
qint64 readSlot(const QByteArray &image, int slot)
{
    if (!carries(image, slot))
        return 0;
    return decode(reinterpret_cast<const uchar *>(image.constData()), *LayerMap::RowOf(slot));
}

// Writes a carried slot's bits and leaves every other bit of the image as it was. "XPose" and
// "Pitch Coarse" are stored relative to "Timbre Shift", so writing "Timbre Shift" writes them
// again and they keep their values. A slot not carried is left alone.
void writeSlot(QByteArray &image, int slot, qint64 value)
{
    if (!carries(image, slot))
        return;
    if (slot != kTimbreShift) {
        encode(reinterpret_cast<uchar *>(image.data()), *LayerMap::RowOf(slot), value);
        return;
    }
    const qint64 xpose = readSlot(image, kXPose);
    const qint64 coarse = readSlot(image, kPitchCoarse);
    auto *img = reinterpret_cast<uchar *>(image.data());
    encode(img, *LayerMap::RowOf(kTimbreShift), value);
    encode(img, *LayerMap::RowOf(kXPose), xpose);
    encode(img, *LayerMap::RowOf(kPitchCoarse), coarse);
}

// The instrument takes these bytes whole from the editor: the bits no parameter of theirs covers
// go out as 0, and the gain's high byte always carries the gain's sign.
void writeWholeBytes(QByteArray &image)
{
    struct WholeByte
    {
        int byte;
        uchar parameterBits;
    };
    static constexpr WholeByte kWholeBytes[] = {
        { 220, 0x60 },  // "Pan Mode" in bits 5-6
        { 275, 0x07 },  // "Out Main/Sub" and the two aux types in bits 0-2
    };
    auto *img = reinterpret_cast<uchar *>(image.data());
    for (const WholeByte &w : kWholeBytes)
        img[w.byte] &= w.parameterBits;
    img[LayerMap::kSignByte] = signedByte(img[LayerMap::RowOf(323)->byte]) < 0 ? 0xFF : 0x00;
}

}  // namespace

LayerIntClass::LayerIntClass() = default;

LayerIntClass::~LayerIntClass()
{
    for (auto &owner : rowOwner)
        if (owner == this)
            owner = nullptr;
}

LayerIntClass::LayerIntClass(const LayerIntClass &other) = default;

LayerIntClass &LayerIntClass::operator=(const LayerIntClass &other)
{
    if (this == &other)
        return *this;
    // The rows this object owned hold values of the image it is about to drop.
    for (auto &owner : rowOwner)
        if (owner == this)
            owner = nullptr;
    MLbL = other.MLbL;
    loose_ = other.loose_;
    A = other.A;
    NoIns = other.NoIns;
    NoOuts = other.NoOuts;
    AlgType = other.AlgType;
    AP = other.AP;
    ConnectIN = other.ConnectIN;
    LayerTag = other.LayerTag;
    L_VersionMj = other.L_VersionMj;
    L_VersionMn = other.L_VersionMn;
    Layer_Name = other.Layer_Name;
    return *this;
}

void LayerIntClass::RenameLayer(const QByteArray &name)
{
    if (MLbL.size() < kImageSize) {
        if (!MLbL.isEmpty())
            Diagnostics::log(QStringLiteral("layer rename skipped: image of %1 bytes").arg(MLbL.size()));
        return;
    }
    const QByteArray fixed = name.leftJustified(LayerMap::kNameLength, '\0', true);
    MLbL.replace(LayerMap::kNameFirst, LayerMap::kNameLength, fixed);
}

void LayerIntClass::SETLayer(int n, const QByteArray &image)
{
    if (!validLayerIndex(n)) {
        Diagnostics::log(QStringLiteral("layer image for layer index %1 refused").arg(n));
        return;
    }
    if (image.isEmpty()) {
        // An empty slot: the layer holds no image and encodes to nothing. Its values stay readable
        // as they were.
        loose_ = Values();
        MLbL = QByteArray();
        if (rowOwner[n] == this)
            rowOwner[n] = nullptr;
        return;
    }
    if (image.size() < kImageSize) {
        Diagnostics::log(QStringLiteral("layer image of %1 bytes refused; a layer has %2")
                             .arg(image.size())
                             .arg(kImageSize));
        return;
    }
    MLbL = image;   // shared until either side writes
    ModToVP_module::Set_MODS(n, MLbL);
    const auto *b = reinterpret_cast<const uchar *>(MLbL.constData());
    LayerTag = b[0];
    L_VersionMj = b[14];
    L_VersionMn = b[15];
    decodeModulation(n);
}

qint64 LayerIntClass::Value(int slot) const
{
    if (slot < 0 || slot >= kParameters)
        return 0;
    if (carries(MLbL, slot))
        return readSlot(MLbL, slot);
    return loose_[size_t(slot)];
}

void LayerIntClass::SetValue(int slot, qint64 value)
{
    if (slot < 0 || slot >= kParameters)
        return;
    if (carries(MLbL, slot))
        writeSlot(MLbL, slot, value);
    else
        loose_[size_t(slot)] = value;
}

std::pair<qint64, qint64> LayerIntClass::RelativeRoom(int slot, qint64 shift)
{
    if (slot == kXPose)
        return { shift - 128, shift + 127 };
    if (slot == kPitchCoarse)
        return { -128 - shift, 127 - shift };
    return { std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max() };
}

std::array<qint64, LayerIntClass::kParameters> LayerIntClass::Values() const
{
    std::array<qint64, kParameters> values = loose_;
    for (const LayerMap::Row &r : LayerMap::kRows)
        if (carries(MLbL, r.slot))
            values[size_t(r.slot)] = readSlot(MLbL, r.slot);
    return values;
}

// The block tables came with the modulation sources (Set_MODS); the rows are now this layer's.
void LayerIntClass::decodeModulation(int n)
{
    rowOwner[n] = this;
}

QByteArray LayerIntClass::Collect_Layer(int n)
{
    if (MLbL.isEmpty())
        return MLbL;
    if (MLbL.size() < kImageSize) {
        Diagnostics::log(QStringLiteral("layer encoding skipped: image of %1 bytes").arg(MLbL.size()));
        return MLbL;
    }
    if (!validLayerIndex(n))
        Diagnostics::log(QStringLiteral("layer encoded without modulation rows: layer index %1").arg(n));
    if (validLayerIndex(n))
        encodeModulation(n);
    writeWholeBytes(MLbL);
    MLbL[0] = char(LayerTag & 0xFF);
    return MLbL;
}

void LayerIntClass::encodeModulation(int n)
{
    if (rowOwner[n] != this)
        return;
    auto *img = reinterpret_cast<uchar *>(MLbL.data());
    for (int block = 0; block < 4; ++block) {
        const int base = LayerMap::kBlockBase[block];
        const auto &row = ModToVP_module::BlockBox(block)[n];
        for (int c = 0; c < LayerMap::kBlockControls; ++c)
            img[base + 1 + c] = uchar(row[c] & 0xFF);
        img[base + 1 + LayerMap::kBlockLastControl] = uchar(row[LayerMap::kBlockLastControl] & 0xFF);
        // Decoding shows the function through its display alias; several stored numbers share
        // one alias (every function the catalogue does not list shows as 60), so the stored
        // number stays unless the function was changed: sending an untouched layer back must not
        // swap its DSP functions for their aliases.
        const qint64 function = row[ModToVP_module::kFunctionColumn];
        if (Alg_Fun_Module::AlgFU(img[base]) != function)
            img[base] = uchar(function & 0xFF);
    }
}

QByteArray LayerIntClass::PackLayer(int n)
{
    return MIDI_codec_Module::Data_Pack(Collect_Layer(n));
}
