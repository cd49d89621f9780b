/*
 * Fixed pixel layouts as compile-time constants, one struct type and one constant for each window.
 * Positions count from the top left of the parent widget, so those marked as on the panel and
 * those on the browser have different origins, even inside one struct. The designated initializers
 * must keep the order in which the members are declared, or the code does not compile.
 */
#pragma once
#include "params/ParamRows.h"

// Where the main window's browsers put their widgets: the program and setup banks (the function
// bar on the panel, the rest on the browser) and the channel chooser.
namespace BankBrowserPlaces {

// clang-format off
// The program banks.
struct ProgramBanks
{
    // The function bar ends at 94 + 18 = 112, above the 11-pixel strip that the 128-high panel
    // paints from 117 down.
    WidgetPlace functionBar, grid, searchBox, categories, banks, view;
};
// View, banks and categories form one column at 400 with gaps of 3: the view ends at 196 and the
// banks start at 199, the banks end at 347 and the categories start at 350. Changing one height
// means moving those below it. The grid's height is only a starting size, as
// BankBrowserCon::ResizeGrids replaces it.
inline constexpr ProgramBanks kProgramBanks{
    // On the panel.
    .functionBar = {.left = 16, .top = 94, .width = 406, .height = 18},
    .grid =        {.left = 16, .top = 135, .width = 310, .height = 400},
    .searchBox =   {.left = 788, .top = 175, .width = 205, .height = 20},
    .categories =  {.left = 400, .top = 350, .width = 376, .height = 148},
    .banks =       {.left = 400, .top = 199, .width = 376, .height = 148},
    .view =        {.left = 400, .top = 140, .width = 376, .height = 56},
};

// The setup banks.
struct SetupBanks
{
    WidgetPlace functionBar, grid, searchBox, view;
    // Index 0 is zone 1.
    WidgetPlace zoneStrips[16];  // zones 1-16
};
// The strips touch: zone i + 1 has its top at 208 + 20 * i, so zone 16 starts at 508 and ends at
// 528. The search box ends at 198, clear of the first strip.
inline constexpr SetupBanks kSetupBanks{
    // On the panel.
    .functionBar = {.left = 16, .top = 94, .width = 282, .height = 18},
    .grid =        {.left = 16, .top = 135, .width = 227, .height = 404},
    .searchBox =   {.left = 755, .top = 178, .width = 191, .height = 20},
    .view =        {.left = 400, .top = 140, .width = 344, .height = 56},
    .zoneStrips = {
        {.left = 256, .top = 208, .width = 700, .height = 20},
        {.left = 256, .top = 228, .width = 700, .height = 20},
        {.left = 256, .top = 248, .width = 700, .height = 20},
        {.left = 256, .top = 268, .width = 700, .height = 20},
        {.left = 256, .top = 288, .width = 700, .height = 20},
        {.left = 256, .top = 308, .width = 700, .height = 20},
        {.left = 256, .top = 328, .width = 700, .height = 20},
        {.left = 256, .top = 348, .width = 700, .height = 20},
        {.left = 256, .top = 368, .width = 700, .height = 20},
        {.left = 256, .top = 388, .width = 700, .height = 20},
        {.left = 256, .top = 408, .width = 700, .height = 20},
        {.left = 256, .top = 428, .width = 700, .height = 20},
        {.left = 256, .top = 448, .width = 700, .height = 20},
        {.left = 256, .top = 468, .width = 700, .height = 20},
        {.left = 256, .top = 488, .width = 700, .height = 20},
        {.left = 256, .top = 508, .width = 700, .height = 20},
    },
};

// The channel chooser.
struct ChannelChooser
{
    WidgetPlace caption, close;
    WidgetPlace hidden;  // the chooser itself, closed: out of sight
    // Index 0 is the first channel row.
    WidgetPlace channels[16];  // on the panel, a gap after every four
};
// A channel's top is 30 + 25 * i + 3 * (i / 4) in whole numbers: index 3 gives 105, index 4 gives
// 133 and index 15 gives 414. The hidden place ends at -100 + 90 = -10 both ways, so no part of it
// reaches into the parent.
inline constexpr ChannelChooser kChannelChooser{
    // On the panel.
    .caption = {.left = 21, .top = 7, .width = 183, .height = 18},
    .close =   {.left = 0, .top = 517, .width = 52, .height = 18},
    .hidden =  {.left = -100, .top = -100, .width = 90, .height = 90},
    .channels = {
        {.left = 15, .top = 30, .width = 237, .height = 20},
        {.left = 15, .top = 55, .width = 237, .height = 20},
        {.left = 15, .top = 80, .width = 237, .height = 20},
        {.left = 15, .top = 105, .width = 237, .height = 20},
        {.left = 15, .top = 133, .width = 237, .height = 20},
        {.left = 15, .top = 158, .width = 237, .height = 20},
        {.left = 15, .top = 183, .width = 237, .height = 20},
        {.left = 15, .top = 208, .width = 237, .height = 20},
        {.left = 15, .top = 236, .width = 237, .height = 20},
        {.left = 15, .top = 261, .width = 237, .height = 20},
        {.left = 15, .top = 286, .width = 237, .height = 20},
        {.left = 15, .top = 311, .width = 237, .height = 20},
        {.left = 15, .top = 339, .width = 237, .height = 20},
        {.left = 15, .top = 364, .width = 237, .height = 20},
        {.left = 15, .top = 389, .width = 237, .height = 20},
        {.left = 15, .top = 414, .width = 237, .height = 20},
    },
};
// clang-format on

}  // namespace BankBrowserPlaces
