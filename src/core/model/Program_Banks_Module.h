#pragma once
#include <QString>
#include <array>
#include <memory>

#include "VyxProgClass.h"
#include "VyxSetupClass.h"

// The edit buffers of the instrument model and the category name tables.
namespace Program_Banks_Module {

inline constexpr int kChannels = 16;
// Program edit buffers by MIDI channel (channel 1 = entry 0); entry 16 stays empty.
inline std::array<std::unique_ptr<VyxProgClass>, kChannels + 1> VyxEDIT;
// The setup edit buffer.
inline std::unique_ptr<VyxSetupClass> VyxSET;

inline constexpr int kCategoryNames = 257;   // entries 0-256
inline constexpr int kCategoryRows = 31;     // sub-category rows 0-30
using CategoryNames = std::array<QString, kCategoryNames>;
inline CategoryNames CategoryPrg_M;
inline std::array<CategoryNames, kCategoryRows> CategoryPrg_S;
inline CategoryNames CategoryPrg_L;
inline CategoryNames CategorySet;

// The program edit buffer of a channel 0-15; throws std::out_of_range for any other channel or
// before the model exists.
VyxProgClass &EditBuffer(int channel);

}  // namespace Program_Banks_Module
