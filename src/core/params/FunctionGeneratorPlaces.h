#pragma once
#include "ParamRows.h"

// Where the controls of the four function generators stand on a FUNCTIONS page: input a of
// generators 1-4 (112-115), input b (116-119), then the function (120-123). The layer's, the
// algorithm window's and the FX chain's FUNCTIONS pages lay their generators out alike.
// clang-format off
inline constexpr ParamPlace kFunctionGeneratorPlaces[] = {
    {.number = 112, .left = 126, .top = 39, .width = 130, .height = 20},
    {.number = 113, .left = 126, .top = 77, .width = 130, .height = 20},
    {.number = 114, .left = 126, .top = 115, .width = 130, .height = 20},
    {.number = 115, .left = 126, .top = 153, .width = 130, .height = 20},
    {.number = 116, .left = 263, .top = 39, .width = 130, .height = 20},
    {.number = 117, .left = 263, .top = 77, .width = 130, .height = 20},
    {.number = 118, .left = 263, .top = 115, .width = 130, .height = 20},
    {.number = 119, .left = 263, .top = 153, .width = 130, .height = 20},
    {.number = 120, .left = 400, .top = 39, .width = 130, .height = 20},
    {.number = 121, .left = 400, .top = 77, .width = 130, .height = 20},
    {.number = 122, .left = 400, .top = 115, .width = 130, .height = 20},
    {.number = 123, .left = 400, .top = 153, .width = 130, .height = 20},
};
// clang-format on
