#pragma once
#include <array>

#include "params/ParamRows.h"

// The fifteen modulation slots of the FX chain being edited, on the page of the window "FX Mods".
// A slot n is one row of five controls, numbered column base + n: Box (0), Parameter (20), Adjust
// (40), Source (60), Depth (80). Their numbers overlap the LFO and ASR settings of domain 703, so
// the slots are a domain of their own (704); each control carries its column code (501-505) in
// param and group 7. The ranges given here hold until a chain fills the page: the box then runs
// from -1 (none) to the last box, the other columns follow the slot's box and parameter.
namespace New_FXModule {

inline constexpr int kFXModDomain = 704;
inline constexpr int kFXModGroup = 7;
inline constexpr int kModSlotCount = 15;
inline constexpr int kModColumns = 5;
inline constexpr int kModColumnBase[kModColumns] = { 0, 20, 40, 60, 80 };
inline constexpr int kModBox = 501, kModParameter = 502, kModAdjust = 503, kModSource = 504, kModDepth = 505;

// The slot of a control number (0-14), or -1 for a number that is no slot's.
constexpr int ModSlot(int number)
{
    return number >= 0 && number < 100 && number % 20 < kModSlotCount ? number % 20 : -1;
}
// The column code (501-505) of a control number, or 0.
constexpr int ModColumn(int number)
{
    return ModSlot(number) < 0 ? 0 : kModBox + number / 20;
}
// The top of slot n's row: three groups of five rows, 23 pixels apart.
constexpr int ModRowTop(int slot) { return 22 + 23 * slot + (slot >= 5 ? 4 : 0) + (slot >= 10 ? 5 : 0); }

namespace detail {
inline constexpr const char *kSlotCaptions[kModSlotCount] = { "1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.",
    "9.", "10.", "11.", "12.", "13.", "14.", "15." };
struct ModColumnLook
{
    int left, width, min, max, kind, labelWidth, backStyle;
    bool visible;
};
inline constexpr ModColumnLook kColumns[kModColumns] = {
    { 10, 201, -1, -1, 0, 180, 1, true },
    { 223, 120, 0, 2, 0, 120, 2, false },
    { 355, 100, 0, 2, 5, 100, 2, false },
    { 467, 120, 0, 255, 0, 120, 2, false },
    { 599, 100, 0, 2, 5, 100, 2, false },
};
}  // namespace detail

// Column by column, slot by slot: the page's drawing and hit-test order.
inline constexpr auto kFXModDefinitions = [] {
    std::array<ParamDef, kModColumns * kModSlotCount> rows {};
    for (int c = 0; c < kModColumns; ++c)
        for (int n = 0; n < kModSlotCount; ++n) {
            const detail::ModColumnLook &col = detail::kColumns[c];
            rows[size_t(c * kModSlotCount + n)] = { .number = kModColumnBase[c] + n,
                .caption = c == 0 ? detail::kSlotCaptions[n] : "",
                .min = col.min,
                .max = col.max,
                .group = kFXModGroup,
                .text = kModBox + c,
                .param = kModBox + c,
                .look = { .kind = col.kind,
                    .labelWidth = col.labelWidth,
                    .align = 1,
                    .bevel = true,
                    .backStyle = col.backStyle },
                .visible = col.visible };
        }
    return rows;
}();

inline constexpr auto kFXModPage = [] {
    std::array<ParamPlace, kModColumns * kModSlotCount> rows {};
    for (int c = 0; c < kModColumns; ++c)
        for (int n = 0; n < kModSlotCount; ++n) {
            const detail::ModColumnLook &col = detail::kColumns[c];
            rows[size_t(c * kModSlotCount + n)] = { .number = kModColumnBase[c] + n,
                .left = col.left,
                .top = ModRowTop(n),
                .width = col.width,
                .height = 24,
                .look = { .kind = ParamLook::kFromDefinition },
                .visible = col.visible };
        }
    return rows;
}();

// The page's design size; its window shows 702 x 373 of it.
inline constexpr ParamPage kFXModPageDef {
    .name = "FXMOD", .domain = kFXModDomain, .places = kFXModPage, .width = 711, .height = 405
};

}  // namespace New_FXModule
