#include "LayerIntClass.h"

#include "Alg_Fun_Aliases.h"
#include "LayerSlotCodec.h"
#include "app/Diagnostics.h"
#include "MIDI_codec_Module.h"
#include "ModToVP_module.h"

namespace {

constexpr int kLayerIndexes = ModToVP_module::kLayers;

// The modulation rows are shared by every program edit buffer; a row belongs to the layer object
// that decoded into it last. A layer writes a row back into its image only while it owns the
// row, so encoding one channel's layer never takes another channel's modulation settings.
std::array<const LayerIntClass *, kLayerIndexes> rowOwner{};

bool validLayerIndex(int n) { return n >= 0 && n < kLayerIndexes; }

qint64 signedByte(uchar b) { return b > 127 ? qint64(b) - 256 : qint64(b); }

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
    if (LayerSlotCodec::Carries(MLbL, slot))
        return LayerSlotCodec::Read(MLbL, slot);
    return loose_[size_t(slot)];
}

void LayerIntClass::SetValue(int slot, qint64 value)
{
    if (slot < 0 || slot >= kParameters)
        return;
    if (LayerSlotCodec::Carries(MLbL, slot))
        LayerSlotCodec::Write(MLbL, slot, value);
    else
        loose_[size_t(slot)] = value;
}

std::array<qint64, LayerIntClass::kParameters> LayerIntClass::Values() const
{
    std::array<qint64, kParameters> values = loose_;
    for (const LayerMap::Row &r : LayerMap::kRows)
        if (LayerSlotCodec::Carries(MLbL, r.slot))
            values[size_t(r.slot)] = LayerSlotCodec::Read(MLbL, r.slot);
    return values;
}

void LayerIntClass::decodeModulation(int n)
{
    const auto *img = reinterpret_cast<const uchar *>(MLbL.constData());
    for (int block = 0; block < 4; ++block) {
        const int base = LayerMap::kBlockBase[block];
        auto &row = ModToVP_module::BlockBox(block)[n];
        for (int c = 0; c < LayerMap::kBlockControls; ++c)
            row[c] = signedByte(img[base + 1 + c]);
        row[LayerMap::kBlockLastControl] = signedByte(img[base + 1 + LayerMap::kBlockLastControl]);
        row[ModToVP_module::kFunctionColumn] = Alg_Fun_Module::AlgFU(img[base]);
    }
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
        // one alias, so the stored number stays unless the function was changed.
        const qint64 function = row[ModToVP_module::kFunctionColumn];
        if (Alg_Fun_Module::AlgFU(img[base]) != function)
            img[base] = uchar(function & 0xFF);
    }
}

QByteArray LayerIntClass::PackLayer(int n)
{
    return MIDI_codec_Module::Data_Pack(Collect_Layer(n));
}
