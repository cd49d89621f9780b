#pragma once
#include "params/ParamRows.h"

// Where the pattern shift editor puts its widgets: the step strips across the width, the header
// of captions, range sliders and buttons above them. A negative top keeps a widget out of sight
// until a mode moves it in.
namespace PattShiftPlaces {

// clang-format off
struct ShiftEditor
{
    WidgetPlace sliders, stepCaptions, stepLeds, arrowDown, arrowUp;
    WidgetPlace stepCaption, stepNumber, stepValue, lengthCaption, length, lengthEdit;
    WidgetPlace octaveArrows, octaveUp, octaveDown;  // the two buttons on the arrows' own widget
    WidgetPlace fromSlider, toSlider, fromCaption, toCaption, fromValue, toValue;
    WidgetPlace modeButtons[6];  // Mode, Chords, Functions, File, Write, Keys
    WidgetPlace keysStatus, lengthScroll, scaleScroll;
};
inline constexpr ShiftEditor kShiftEditor{
    .sliders =       {.left = 24, .top = 70, .width = 1008, .height = 271},
    .stepCaptions =  {.left = 24, .top = 352, .width = 1008, .height = 14},
    .stepLeds =      {.left = 24, .top = 40, .width = 1008, .height = 18},
    .arrowDown =     {.left = 24, .top = 342, .width = 1008, .height = 10},
    .arrowUp =       {.left = 24, .top = 59, .width = 1008, .height = 10},
    .stepCaption =   {.left = 241, .top = 22, .width = 46, .height = 16},
    .stepNumber =    {.left = 294, .top = 22, .width = 14, .height = 16},
    .stepValue =     {.left = 318, .top = 22, .width = 30, .height = 16},
    .lengthCaption = {.left = 165, .top = 22, .width = 46, .height = 16},
    .length =        {.left = 208, .top = 22, .width = 28, .height = 16},
    .lengthEdit =    {.left = 244, .top = -30, .width = 33, .height = 16},
    .octaveArrows =  {.left = 581, .top = 10, .width = 13, .height = 23},
    .octaveUp =      {.left = 0, .top = 0, .width = 13, .height = 11},
    .octaveDown =    {.left = 0, .top = 12, .width = 13, .height = 11},
    .fromSlider =    {.left = 442, .top = 2, .width = 100, .height = 16},
    .toSlider =      {.left = 442, .top = 22, .width = 100, .height = 16},
    .fromCaption =   {.left = 372, .top = -1, .width = 58, .height = 16},
    .toCaption =     {.left = 372, .top = 22, .width = 58, .height = 16},
    .fromValue =     {.left = 542, .top = 0, .width = 30, .height = 16},
    .toValue =       {.left = 542, .top = 18, .width = 30, .height = 16},
    .modeButtons = {
        {.left = 24, .top = 0, .width = 60, .height = 18},
        {.left = 144, .top = 0, .width = 60, .height = 18},
        {.left = 84, .top = 0, .width = 60, .height = 18},
        {.left = 24, .top = -28, .width = 60, .height = 18},
        {.left = 273, .top = 0, .width = 60, .height = 18},
        {.left = 204, .top = 0, .width = 60, .height = 18},
    },
    .keysStatus =   {.left = 188, .top = -18, .width = 333, .height = 15},
    .lengthScroll = {.left = 24, .top = 26, .width = 120, .height = 10},
    .scaleScroll =  {.left = 6, .top = 70, .width = 10, .height = 270},
};
// clang-format on

}  // namespace PattShiftPlaces
