#pragma once
#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>

#include "params/ParamRows.h"
#include "program/LayerDspDefinitions.h"
#include "program/LayerPageDefinitions.h"
#include "program/ProgramCommonDefinitions.h"

// The two pages the layer window hosts beside its own: "DSP Control and Mod" (the pitch and level
// columns and the four DSP block columns) and "FUNCTIONS" (four function generators, two inputs
// and a function each). Both are layer placements already laid out by the layer tables; these
// lists only put them in the page's order.
namespace AlgPages {

inline constexpr int kLayerDomain = 709;
inline constexpr int kCommonDomain = 701;

template <class T> consteval std::size_t CountOf()
{
    if constexpr (std::is_array_v<T>)
        return std::extent_v<T>;
    else
        return std::tuple_size_v<T>;
}

// One list of placements out of several runs (built-in arrays or std::array), in order.
template <class... Runs> consteval std::array<ParamPlace, (CountOf<Runs>() + ...)> Join(const Runs &...runs)
{
    std::array<ParamPlace, (CountOf<Runs>() + ...)> out {};
    std::size_t at = 0;
    ((std::copy(std::begin(runs), std::end(runs), out.begin() + at), at += CountOf<Runs>()), ...);
    return out;
}

// Pitch and level first, then blocks A to D (controls 0-10 and 13 each).
inline constexpr auto kDspControlPlaces = Join(New_ProgramModule::kLayerPitchLevelColumnsPlaces,
    New_ProgramModule::kLayerDspBlock0Places, New_ProgramModule::kLayerDspBlock1Places,
    New_ProgramModule::kLayerDspBlock2Places, New_ProgramModule::kLayerDspBlock3Places);

inline constexpr ParamPage kDspControlPageDef {
    .name = "ModAlgCon", .domain = kLayerDomain, .places = kDspControlPlaces, .width = 944, .height = 363
};

// The FUNCTIONS page bound to the layer's generators: 112-123, input a of rows 1-4, input b,
// then the function.
inline constexpr ParamPage kFunctionsLayerPageDef { .name = "LRC_Fun",
    .domain = kLayerDomain,
    .places = New_ProgramModule::kLayerFunctionsPlaces,
    .width = 584,
    .height = 210 };

// The common parameter a FUNCTIONS control shows when the program's generators 2 and 4 are
// global; the layer parameter itself for rows 1 and 3.
constexpr int GlobalOf(int layerNumber)
{
    switch (layerNumber) {
    case 113:
        return 68;
    case 115:
        return 78;
    case 117:
        return 69;
    case 119:
        return 79;
    case 121:
        return 67;
    case 123:
        return 77;
    default:
        return 0;
    }
}

consteval std::array<ParamPlace, 12> GlobalsPlaces()
{
    std::array<ParamPlace, 12> out {};
    for (std::size_t i = 0; i < out.size(); ++i) {
        ParamPlace p = New_ProgramModule::kLayerFunctionsPlaces[i];
        if (const int common = GlobalOf(p.number)) {
            p.number = common;
            p.domain = kCommonDomain;
        }
        out[i] = p;
    }
    return out;
}

// The same page with rows 2 and 4 taken from the program's common parameters:
// 112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77.
inline constexpr auto kFunctionsGlobalsPlaces = GlobalsPlaces();
inline constexpr ParamPage kFunctionsGlobalsPageDef {
    .name = "LRC_Fun", .domain = kLayerDomain, .places = kFunctionsGlobalsPlaces, .width = 584, .height = 210
};

}  // namespace AlgPages
