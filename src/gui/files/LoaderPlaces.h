#pragma once
#include "params/ParamRows.h"

// Where the object loader puts its widgets: the path line and its progress bar on the window's
// area, the rest on the body below them.
namespace LoaderPlaces {

// clang-format off
struct LoaderWindow
{
    WidgetPlace path, progress, body, setupDisplay, programDisplay;
    WidgetPlace dependList, sendSelected, objects, dependCaption, options, kind, listing;
};
inline constexpr LoaderWindow kLoaderWindow{
    .path =        {.left = 13, .top = 0, .width = 946, .height = 18},
    .progress =    {.left = 533, .top = 6, .width = 335, .height = 6},  // on the path line
    // Inset from the left yet as wide as the window: it runs 4 pixels past the right edge.
    .body =        {.left = 4, .top = 20, .width = 960, .height = 340},
    .setupDisplay =   {.left = 296, .top = 0, .width = 220, .height = 20},
    .programDisplay = {.left = 296, .top = 2, .width = 293, .height = 38},
    .dependList =    {.left = 280, .top = 58, .width = 678, .height = 266},
    .sendSelected =  {.left = 610, .top = 11, .width = 122, .height = 18},
    .objects =       {.left = 8, .top = 25, .width = 261, .height = 302},
    .dependCaption = {.left = 293, .top = 42, .width = 245, .height = 15},
    .options =       {.left = 667, .top = 39, .width = 65, .height = 18},
    .kind =          {.left = 8, .top = 0, .width = 261, .height = 20},
    .listing =       {.left = 278, .top = 7, .width = 678, .height = 323},
};
// clang-format on

}  // namespace LoaderPlaces
