#pragma once
#include <array>
#include <span>

// The layer parameters a user may pick from a grouped menu: every menu that offers them (the layer
// mixer's column menu, the template kit's target chooser) lists these groups in this order, their
// members in item order.
namespace GEN_StrLayer_Module {

struct LayerParamGroup
{
    const char *title;
    std::array<int, 20> params;
    int count;
    bool global;  // held by the program instead while its "Globals" switch is on

    std::span<const int> members() const { return { params.data(), std::size_t(count) }; }
};

inline constexpr LayerParamGroup kLayerParamGroups[] = {
    { "KEYMAP", { 2, 3, 4, 5, 7, 8, 9 }, 7, false },
    { "LAYER", { 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11 }, 18, false },
    { "PITCH", { 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228 }, 11, false },
    { "AMP", { 76, 210, 211, 212, 213, 214, 215, 216, 217 }, 9, false },
    { "ALG", { 300, 301 }, 2, false },
    { "OUTPUT", { 79, 80, 84, 320, 83, 85 }, 6, false },
    { "LFO 1", { 96, 97, 98, 99, 100 }, 5, false },
    { "LFO 2", { 101, 102, 103, 104, 105 }, 5, true },
    { "ASR 1", { 86, 87, 88, 89, 90 }, 5, false },
    { "ASR 2", { 91, 92, 93, 94, 95 }, 5, true },
    { "FUNCTION 1", { 112, 116, 120 }, 3, false },
    { "FUNCTION 2", { 113, 117, 121 }, 3, false },
    { "FUNCTION 3", { 114, 118, 122 }, 3, false },
    { "FUNCTION 4", { 115, 119, 123 }, 3, false },
    { "AMP ENV", { 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43 }, 16, false },
    { "ENV 2", { 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59 }, 16, false },
    { "ENV 3", { 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75 }, 16, false },
    { "ENV CONTROLS",
        { 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,
            143 },
        20, false },
    { "LAYER FX", { 280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293 }, 11, false },
};

}  // namespace GEN_StrLayer_Module
