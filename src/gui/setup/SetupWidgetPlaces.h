#pragma once
#include "params/ParamRows.h"

// Where the setup pages put their own widgets, beside the drawn controls of their placement
// tables.
namespace SetupWidgetPlaces {

// clang-format off
// The zone page.
struct ZonePage
{
    WidgetPlace zoneKey, velZone, learnKeys, learnVelocity, arpSettings, noteStrip, editProgram;
    WidgetPlace keyTrigger, keyTriggerDestination, keyTriggerValue, keyTriggerEdit, programDisplay;
};
inline constexpr ZonePage kZonePage{
    .zoneKey =               {.left = 417, .top = 12, .width = 335, .height = 18},
    .velZone =               {.left = 784, .top = 16, .width = 55, .height = 150},
    .learnKeys =             {.left = 754, .top = 14, .width = 26, .height = 13},
    .learnVelocity =         {.left = 784, .top = 166, .width = 26, .height = 13},
    .arpSettings =           {.left = 666, .top = 171, .width = 88, .height = 18},
    .noteStrip =             {.left = 449, .top = 32, .width = 307, .height = 5},
    .editProgram =           {.left = 185, .top = 54, .width = 92, .height = 18},
    .keyTrigger =            {.left = 576, .top = 91, .width = 128, .height = 22},
    .keyTriggerDestination = {.left = 576, .top = 115, .width = 180, .height = 22},
    .keyTriggerValue =       {.left = 576, .top = 139, .width = 90, .height = 22},
    .keyTriggerEdit =        {.left = 682, .top = 141, .width = 57, .height = 18},
    .programDisplay =        {.left = 58, .top = 14, .width = 218, .height = 33},
};

// The riff page: per key range (trigger, release, root note) its strip, its learn button and its
// caption; the tempo slider and its hundredths; the start and stop fields (bar, beat, tick).
inline constexpr WidgetPlace kRiffKeyStrips[] = {
    {.left = 159, .top = 56, .width = 336, .height = 20},
    {.left = 159, .top = 86, .width = 336, .height = 20},
    {.left = 159, .top = 135, .width = 336, .height = 20},
};
inline constexpr WidgetPlace kRiffLearnButtons[] = {
    {.left = 499, .top = 57, .width = 26, .height = 13},
    {.left = 499, .top = 87, .width = 26, .height = 13},
    {.left = 499, .top = 136, .width = 26, .height = 13},
};
inline constexpr WidgetPlace kRiffCaptions[] = {
    {.left = 100, .top = 56, .width = 54, .height = 18},
    {.left = 100, .top = 87, .width = 54, .height = 18},
    {.left = 100, .top = 135, .width = 54, .height = 18},
};
inline constexpr WidgetPlace kRiffTempo[] = {
    {.left = 350, .top = 234, .width = 361, .height = 24},
    {.left = 717, .top = 234, .width = 41, .height = 24},
};
inline constexpr WidgetPlace kRiffStart[] = {
    {.left = 185, .top = 260, .width = 80, .height = 24},
    {.left = 270, .top = 260, .width = 40, .height = 24},
    {.left = 315, .top = 260, .width = 40, .height = 24},
};
inline constexpr WidgetPlace kRiffStop[] = {
    {.left = 185, .top = 286, .width = 80, .height = 24},
    {.left = 270, .top = 286, .width = 40, .height = 24},
    {.left = 315, .top = 286, .width = 40, .height = 24},
};

// The knobs page: its size (each bank's canvas fills it) and the three bank buttons.
inline constexpr WidgetPlace kKnobsPage{.left = 0, .top = 0, .width = 835, .height = 420};
inline constexpr WidgetPlace kKnobsBankButtons[] = {
    {.left = 20, .top = 9, .width = 88, .height = 18},
    {.left = 108, .top = 9, .width = 88, .height = 18},
    {.left = 196, .top = 9, .width = 88, .height = 18},
};

// The arpeggiator page's key zone: its caption, strip and learn button.
inline constexpr WidgetPlace kArpKeyZone{.left = 183, .top = 23, .width = 54, .height = 20};
inline constexpr WidgetPlace kArpKeyStrip{.left = 239, .top = 25, .width = 336, .height = 18};
inline constexpr WidgetPlace kArpLearnButton{.left = 580, .top = 26, .width = 26, .height = 13};

// The key-trigger window: its page, the key list, the OK button, the value slider and the
// destination box.
struct KeyTrigWindow
{
    WidgetPlace page, keys, ok, value, destination;
};
inline constexpr KeyTrigWindow kKeyTrigWindow{
    .page =        {.left = 0, .top = 0, .width = 510, .height = 318},
    .keys =        {.left = 10, .top = 10, .width = 280, .height = 300},
    .ok =          {.left = 438, .top = 292, .width = 52, .height = 18},
    .value =       {.left = 375, .top = 41, .width = 50, .height = 174},
    .destination = {.left = 310, .top = 10, .width = 180, .height = 22},
};
// clang-format on

}  // namespace SetupWidgetPlaces
