#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>

// The modulation settings of the four DSP blocks of every layer index, shared by all program
// edit buffers: the virtual parameter pages and the layer codec read and write them. Beside them
// the control source each layer gives its 39 modulation targets, kept for the virtual parameter
// table's lookups.
namespace ModToVP_module {

inline constexpr int kLayers = 33;    // layer indexes 0-32
inline constexpr int kColumns = 15;   // controls 0-13, and the block's function number at 14
inline constexpr int kFunctionColumn = 14;
inline constexpr int kTargets = 1001;  // layer parameter numbers 0-1000

using BoxTable = std::array<std::array<qint64, kColumns>, kLayers>;
using SourceTable = std::array<std::array<qint64, kTargets>, kLayers>;

inline BoxTable Mod_A_Box{};
inline BoxTable Mod_B_Box{};
inline BoxTable Mod_C_Box{};
inline BoxTable Mod_D_Box{};
// The control source layer l assigns to modulation target t: Mod_L_Src[l][t].
inline SourceTable Mod_L_Src{};

// The settings of DSP block 0-3 (Mod_A_Box .. Mod_D_Box).
BoxTable &BlockBox(int block);

// A modulation target: its layer parameter number, its name, and the layer image byte its source
// is read from (a DSP block's source and depth-control cells are signed bytes).
struct Target
{
    int number;
    const char *name;
    int byte;
    bool dspBlock;
};
// In the alphabetical order of their names, letter case ignored.
extern const std::array<Target, 39> kTargets39;

// Takes the settings of layer n's four DSP blocks from its image into the block tables: the
// eleven bytes after each block's function byte and the byte 14 after it as signed cells, and
// the function as the block shows it. A layer outside 0-32 or an image too short writes nothing.
void SetBlocks(qint64 n, const QByteArray &image);

// Takes layer n's DSP block settings (SetBlocks) and the control sources of its modulation
// targets from its image into Mod_L_Src. An empty image, a layer outside 0-32 or an image too
// short for the targets writes nothing.
void Set_MODS(qint64 n, const QByteArray &image);

// The name of a modulation target; the empty text for any other number.
QString GetModDescriprion(qint64 target);

}  // namespace ModToVP_module
