#pragma once
#include <array>

#include "params/ParamRows.h"

// The FX rack (domain 705): 71 parameter slots per box. A slot's caption, range and value text
// come from the FX algorithm of its box when the box gets one; until then a slot takes any 16-bit
// value. The rack page places the slots of one box in twelve columns and six rows.
namespace New_FXModule {

inline constexpr int kRackSlots = 71;

inline constexpr auto kRackSlotDefinitions = [] {
    std::array<ParamDef, kRackSlots> rows {};
    for (int j = 0; j < kRackSlots; ++j)
        rows[size_t(j)] = { .number = j, .caption = "", .min = -32768, .max = 32767, .group = 1 };
    return rows;
}();

// Row 0 holds slots 0-9 from column 2; each further row starts with two slots in column 0 (the
// second over the first) and fills the columns after it.
inline constexpr auto kRackPage = [] {
    std::array<ParamPlace, kRackSlots> rows {};
    for (int j = 0; j < kRackSlots; ++j) {
        int row = 0, column = j + 2;
        if (j >= 10) {
            row = 1 + (j - 10) / 13;
            const int first = 10 + 13 * (row - 1);
            column = j == first ? 0 : j - first - 1;
        }
        rows[size_t(j)] = { .number = j,
            .left = 28 + 80 * column,
            .top = 14 + 90 * row,
            .width = 80,
            .height = 78,
            .visible = false };
    }
    return rows;
}();

inline constexpr ParamPage kRackPageDef {
    .name = "FXRackCon", .domain = 705, .places = kRackPage, .width = 988, .height = 542
};

}  // namespace New_FXModule
