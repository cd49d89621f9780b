#pragma once
#include "params/ParamRows.h"

// Where the function generators' page puts its own widgets over its drawn controls.
namespace FunWinPlaces {

// clang-format off
// The captions of the four function rows.
inline constexpr WidgetPlace kRowCaptions[] = {
    {.left = 32, .top = 39, .width = 74, .height = 20},
    {.left = 32, .top = 77, .width = 74, .height = 20},
    {.left = 32, .top = 115, .width = 74, .height = 20},
    {.left = 32, .top = 153, .width = 74, .height = 20},
};
// The column headings: input a, input b, function.
inline constexpr WidgetPlace kColumnCaptions[] = {
    {.left = 161, .top = 23, .width = 61, .height = 16},
    {.left = 299, .top = 23, .width = 61, .height = 16},
    {.left = 444, .top = 23, .width = 61, .height = 16},
};
inline constexpr WidgetPlace kCaption{.left = 20, .top = 10, .width = 100, .height = 16};
// The constant sliders of inputs 112-119: input a of rows 1-4, then input b of rows 1-4.
inline constexpr WidgetPlace kSliders[] = {
    {.left = 126, .top = 58, .width = 130, .height = 12},
    {.left = 126, .top = 96, .width = 130, .height = 12},
    {.left = 126, .top = 134, .width = 130, .height = 12},
    {.left = 126, .top = 172, .width = 130, .height = 12},
    {.left = 263, .top = 58, .width = 130, .height = 12},
    {.left = 263, .top = 96, .width = 130, .height = 12},
    {.left = 263, .top = 134, .width = 130, .height = 12},
    {.left = 263, .top = 172, .width = 130, .height = 12},
};
// clang-format on

}  // namespace FunWinPlaces
