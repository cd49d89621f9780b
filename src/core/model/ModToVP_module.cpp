/*
 * Copies what a layer image says about modulation into tables shared by the whole program.
 * Set_MODS is the wider entry: it runs SetBlocks for the four DSP block tables, then walks
 * kTargets39 to fill the layer's row of Mod_L_Src. Both test layer and length before the first
 * write, so a refused image leaves earlier values standing. The same target list serves
 * GetModDescriprion for names.
 */
#include "ModToVP_module.h"

#include "Alg_Fun_Aliases.h"
#include "ImageBytes.h"
#include "LayerMap.h"
#include "app/Diagnostics.h"

namespace ModToVP_module {

namespace {

// The last byte a target is read from, + 1.
constexpr qsizetype kImageNeeded = 283;
// The last byte of the last DSP block, + 1.
constexpr qsizetype kBlocksNeeded = LayerMap::kBlockBase[3] + 1 + LayerMap::kBlockLastControl + 1;

}  // namespace

// clang-format off
const std::array<Target, 39> kTargets39 = {{
    {9, "Alt Control", 145, false},
    {86, "ASR 1 Trigger", 22, false},
    {91, "ASR 2 Trigger", 28, false},
    {83, "Cross Fade", 13, false},
    {14, "Delay Control", 10, false},
    {406, "DSP Depth Cntr Block 1", 170, true},
    {506, "DSP Depth Cntr Block 2", 192, true},
    {606, "DSP Depth Cntr Block 3", 236, true},
    {706, "DSP Depth Cntr Block 4", 258, true},
    {214, "DSP Depth Cntr Level", 214, false},
    {224, "DSP Depth Cntr Pitch", 154, false},
    {404, "DSP Source 1 Block 1", 168, true},
    {504, "DSP Source 1 Block 2", 190, true},
    {604, "DSP Source 1 Block 3", 234, true},
    {704, "DSP Source 1 Block 4", 256, true},
    {212, "DSP Source 1 Level", 212, false},
    {222, "DSP Source 1 Pitch", 152, false},
    {409, "DSP Source 2 Block 1", 173, true},
    {509, "DSP Source 2 Block 2", 195, true},
    {609, "DSP Source 2 Block 3", 239, true},
    {709, "DSP Source 2 Block 4", 261, true},
    {217, "DSP Source 2 Level", 217, false},
    {227, "DSP Source 2 Pitch", 157, false},
    {17, "Enable", 5, false},
    {136, "Envelope Cntr Attack ", 66, false},
    {137, "Envelope Cntr Decay", 70, false},
    {139, "Envelope Cntr Impact", 80, false},
    {138, "Envelope Cntr Release", 74, false},
    {112, "Function 1 in A", 35, false},
    {116, "Function 1 in B", 36, false},
    {113, "Function 2 in A", 39, false},
    {117, "Function 2 in B", 40, false},
    {114, "Function 3 in A", 55, false},
    {118, "Function 3 in B", 56, false},
    {115, "Function 4 in A", 59, false},
    {119, "Function 4 in B", 60, false},
    {282, "Layer FX send", 282, false},
    {98, "LFO 1 Rate Control", 42, false},
    {103, "LFO 2 Rate Control", 48, false},
}};
// clang-format on

BoxTable &BlockBox(int block)
{
    // The result refers to the shared table itself, so a write through it is seen by every other
    // user. The index is used unchecked and must be 0 to 3.
    static BoxTable *const tables[4] = {&Mod_A_Box, &Mod_B_Box, &Mod_C_Box, &Mod_D_Box};
    return *tables[block];
}

void Set_MODS(qint64 n, const QByteArray &image)
{
    // An empty image is passed over silently; only a bad layer index or a short, non-empty image
    // is logged.
    if (image.isEmpty())
        return;
    if (n < 0 || n >= kLayers || image.size() < kImageNeeded) {
        Diagnostics::log(QStringLiteral("modulation sources of layer index %1 from %2 bytes: not taken")
                             .arg(n)
                             .arg(image.size()));
        return;
    }
    SetBlocks(n, image);
    // Only the 39 columns named by the targets are written; the row's other columns keep their
    // contents.
    auto &row = Mod_L_Src[size_t(n)];
    for (const Target &t : kTargets39) {
        // With a byte of 200, a DSP block target stores 200 - 256 = -56, while any other target
        // stores 200.
        const qint64 b = uchar(image[t.byte]);
        // A DSP block's sources are the block's signed cells, as the layer decoder keeps them.
        row[size_t(t.number)] = t.dspBlock && b > 127 ? b - 256 : b;
    }
}

void SetBlocks(qint64 n, const QByteArray &image)
{
    // Tested here as well because this function can be called alone, and it needs the image only
    // up to the last block's end.
    if (n < 0 || n >= kLayers || image.size() < kBlocksNeeded)
        return;
    for (int block = 0; block < 4; ++block) {
        // The byte at base is the function, so control c lies at base + 1 + c.
        const int base = LayerMap::kBlockBase[block];
        auto &row = BlockBox(block)[size_t(n)];
        for (int c = 0; c < LayerMap::kBlockControls; ++c)
            row[size_t(c)] = ImageBytes::signedAt(image, base + 1 + c);
        // This control does not follow directly on the loop's run; the columns between keep their
        // former values.
        row[LayerMap::kBlockLastControl] = ImageBytes::signedAt(image, base + 1 + LayerMap::kBlockLastControl);
        row[kFunctionColumn] = Alg_Fun_Module::AlgFU(ImageBytes::at(image, base));
    }
}

QString GetModDescriprion(qint64 target)
{
    for (const Target &t : kTargets39)
        if (t.number == target)
            return QString::fromLatin1(t.name);
    return {};
}

}  // namespace ModToVP_module
