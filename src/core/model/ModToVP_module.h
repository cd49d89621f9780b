#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>

// The modulation settings of the four DSP blocks of every layer index, shared by all program
// edit buffers: the virtual parameter pages and the layer codec read and write them.
namespace ModToVP_module {

inline constexpr int kLayers = 33;    // layer indexes 0-32
inline constexpr int kColumns = 15;   // controls 0-13, and the block's function number at 14
inline constexpr int kFunctionColumn = 14;

using BoxTable = std::array<std::array<qint64, kColumns>, kLayers>;

inline BoxTable Mod_A_Box{};
inline BoxTable Mod_B_Box{};
inline BoxTable Mod_C_Box{};
inline BoxTable Mod_D_Box{};

// The settings of DSP block 0-3 (Mod_A_Box .. Mod_D_Box).
BoxTable &BlockBox(int block);

// Takes the modulation assignments of layer n from its image for the modulation displays.
void Set_MODS(qint64 n, const QByteArray &image);

}  // namespace ModToVP_module
