#pragma once
#include <QtGlobal>

#include "SetupArpDefinitions.h"
#include "SetupCommonDefinitions.h"
#include "SetupControllerDefinitions.h"
#include "SetupControllerPages.h"
#include "SetupFXDefinitions.h"
#include "SetupRiffDefinitions.h"
#include "SetupSwitchDefinitions.h"
#include "model/Loader_declar.h"
#include "params/ParamRows.h"

// The setup parameters (domain 713). The zone parameters carry a zone parameter message: DOM 5,
// LAY the zone, SEG, INS and PAG of the row; the setup-wide ones have none. text is the value-text
// kind of Setup_Module::Let_Setup_Label. Each family and its pages have a header of their own;
// this one holds the zone's, and the lists of every table and page.
namespace New_SetupModule {

// Zone common (group 43). "MIDI Bank" takes only 0: a program choice outside bank 0 leaves it, and a
// received bank is kept and shown as it came. "Program Assign" runs up to the last program ID.
// clang-format off
inline constexpr ParamDef kZoneDefinitions[] = {
    {.number = 2, .caption = "Status", .min = 1, .max = 6, .group = 43, .address = {.seg = 0, .pag = 0}, .text = 5},
    {.number = 3, .caption = "Channel", .min = 1, .max = 16, .group = 43, .address = {.seg = 0, .pag = 1}, .text = 2},
    {.number = 4, .caption = "Destination", .min = 1, .max = 7, .group = 43, .address = {.seg = 0, .pag = 2}, .text = 6},
    {.number = 11, .caption = "MIDI Bank", .min = 0, .max = 0, .group = 43, .address = {.seg = 0, .pag = 8}, .text = 0},
    {.number = 12, .caption = "MIDI Program", .min = 0, .max = 127, .group = 43, .address = {.seg = 0, .pag = 9}, .text = 4},
    {.number = 13, .caption = "Entry Prog Chg", .min = 0, .max = 1, .group = 43, .address = {.seg = 0, .pag = 10}, .text = 9},
    {.number = 14, .caption = "Bank Mode", .min = 0, .max = 4, .group = 43, .address = {.seg = 0, .pag = 11}, .text = 7},
    {.number = 17, .caption = "Key Zone Low", .min = 0, .max = 127, .group = 43, .address = {.seg = 0, .pag = 15}, .text = 1000},
    {.number = 18, .caption = "Key Zone High", .min = 0, .max = 127, .group = 43, .address = {.seg = 0, .pag = 16}, .text = 1000},
    {.number = 19, .caption = "Note Map", .min = 0, .max = 12, .group = 43, .address = {.seg = 0, .pag = 17}, .text = 11},
    {.number = 21, .caption = "Transpose", .min = -128, .max = 127, .group = 43, .address = {.seg = 0, .pag = 18}, .text = 10},
    {.number = 22, .caption = "Arp Off/On", .min = 0, .max = 1, .group = 43, .address = {.seg = 0, .pag = 19}, .text = 9},
    {.number = 26, .caption = "Entry Vol", .min = -1, .max = 127, .group = 43, .address = {.seg = 0, .pag = 23}, .text = 16},
    {.number = 27, .caption = "Exit Vol", .min = -1, .max = 127, .group = 43, .address = {.seg = 0, .pag = 24}, .text = 16},
    {.number = 28, .caption = "Entry Pan", .min = -1, .max = 127, .group = 43, .address = {.seg = 0, .pag = 25}, .text = 16},
    {.number = 29, .caption = "Exit Pan", .min = -1, .max = 127, .group = 43, .address = {.seg = 0, .pag = 26}, .text = 16},
    {.number = 31, .caption = "Vel Scale", .min = -300, .max = 300, .group = 43, .address = {.seg = 1, .pag = 0}, .text = 12},
    {.number = 33, .caption = "Offset", .min = -128, .max = 127, .group = 43, .address = {.seg = 1, .pag = 1}, .text = 0},
    {.number = 34, .caption = "Velocity Low", .min = 0, .max = 127, .group = 43, .address = {.seg = 1, .pag = 2}, .text = 0},
    {.number = 35, .caption = "Velocity High", .min = 0, .max = 127, .group = 43, .address = {.seg = 1, .pag = 3}, .text = 0},
    {.number = 36, .caption = "Vel Curve", .min = 1, .max = 9, .group = 43, .address = {.seg = 1, .pag = 4}, .text = 14},
    {.number = 40, .caption = "Input Channel.", .min = 0, .max = 34, .group = 43, .address = {.seg = 0, .pag = 36}, .text = 167},
    {.number = 93, .caption = "Program Assign", .min = 1, .max = 5120, .group = 43, .address = {.seg = 0, .pag = 14}, .text = 1},
};

// The zone's bend ranges (group 7), placed on the controls page.
inline constexpr ParamDef kBendDefinitions[] = {
    {.number = 5, .caption = "Bend Range Up ST", .min = -1, .max = 127, .group = 7, .address = {.seg = 0, .pag = 3}, .text = 17},
    {.number = 6, .caption = "Bend Range Up CT", .min = -1, .max = 100, .group = 7, .address = {.seg = 0, .pag = 4}, .text = 36},
    {.number = 7, .caption = "Aux Bend Range Up", .min = 0, .max = 127, .group = 7, .address = {.seg = 0, .pag = 5}, .text = 17},
    {.number = 8, .caption = "Aux Bend Range Dn", .min = 0, .max = 127, .group = 7, .address = {.seg = 0, .pag = 6}, .text = 17},
    {.number = 9, .caption = "Aux Bend 2 Range", .min = 0, .max = 127, .group = 7, .address = {.seg = 0, .pag = 7}, .text = 17},
    {.number = 95, .caption = "Bend Range Dn ST", .min = -1, .max = 127, .group = 7, .address = {.seg = 0, .pag = 34}, .text = 17},
    {.number = 96, .caption = "Bend Range Dn CT", .min = -1, .max = 100, .group = 7, .address = {.seg = 0, .pag = 35}, .text = 36},
};

// The zone page: 23 zone parameters; the key and velocity ranges and the program are edited by
// the page's own strips, so they sit outside the page's area and are never drawn.
inline constexpr ParamPlace kZonePage[] = {
    {.number = 3, .left = 15, .top = 54, .width = 105, .height = 24, .look = {.kind = 0, .labelWidth = 40, .align = 1}},
    {.number = 4, .left = 15, .top = 78, .width = 260, .height = 24, .look = {.kind = 0, .labelWidth = 185, .align = 1}},
    {.number = 40, .left = 15, .top = 102, .width = 187, .height = 22, .look = {.kind = 0, .labelWidth = 112, .align = 1}},
    {.number = 11, .left = 15, .top = 126, .width = 103, .height = 24, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 12, .left = 15, .top = 150, .width = 103, .height = 24, .look = {.kind = 5, .labelWidth = 30, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 14, .left = 143, .top = 126, .width = 133, .height = 24, .look = {.kind = 0, .labelWidth = 65, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 13, .left = 143, .top = 150, .width = 112, .height = 17, .look = {.kind = 1, .labelWidth = 30, .align = 1}},
    {.number = 2, .left = 143, .top = 172, .width = 133, .height = 24, .look = {.kind = 0, .labelWidth = 90, .align = 1}},
    {.number = 26, .left = 283, .top = 9, .width = 55, .height = 180, .look = {.kind = 4, .labelWidth = 40, .bevel = true, .sliderSize = 120}},
    {.number = 27, .left = 343, .top = 9, .width = 55, .height = 180, .look = {.kind = 4, .labelWidth = 40, .bevel = true, .sliderSize = 120}},
    {.number = 28, .left = 410, .top = 112, .width = 60, .height = 78, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 29, .left = 469, .top = 112, .width = 60, .height = 78, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 21, .left = 418, .top = 38, .width = 128, .height = 22, .look = {.kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 19, .left = 418, .top = 62, .width = 128, .height = 22, .look = {.kind = 0, .labelWidth = 70, .align = 1}},
    {.number = 31, .left = 573, .top = 38, .width = 100, .height = 22, .look = {.kind = 5, .labelWidth = 45, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 33, .left = 680, .top = 38, .width = 80, .height = 22, .look = {.kind = 5, .labelWidth = 38, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 36, .left = 573, .top = 62, .width = 187, .height = 22, .look = {.kind = 0, .labelWidth = 110, .align = 1}},
    {.number = 22, .left = 573, .top = 169, .width = 85, .height = 17, .look = {.kind = 1, .labelWidth = 30, .align = 1}},
    {.number = 17, .left = 420, .top = -27, .width = 58, .height = 24, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .sliderSize = 140}, .visible = false},
    {.number = 18, .left = 764, .top = -27, .width = 58, .height = 24, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .sliderSize = 140}, .visible = false},
    {.number = 34, .left = 938, .top = 9, .width = 58, .height = 24, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .sliderSize = 140}, .visible = false},
    {.number = 35, .left = 938, .top = 141, .width = 58, .height = 24, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .sliderSize = 140}, .visible = false},
    {.number = 93, .left = 128, .top = -36, .width = 189, .height = 24, .look = {.kind = 0, .labelWidth = 220, .align = 1, .bevel = true, .sliderSize = 140}, .visible = false},
};
// clang-format on

inline constexpr ParamPage kZonePageDef {
    .name = "SetupZoneCon", .domain = 713, .places = kZonePage, .width = 850, .height = 200
};

// Setup parameters that share one address by design (lead, member).
inline constexpr int kSetupSharedAddresses[][2] = { { 276, 292 } };

// Every setup definition table, in the order the editor builds them.
inline constexpr std::span<const ParamDef> kSetupTables[] = { kCommonDefinitions, kZoneDefinitions,
    kBendDefinitions, kControllerDefinitions, kSwitchDefinitions, kRiffDefinitions, kArpDefinitions,
    kSetupAllocationDefinitions, kSetupAux1PositionDefinitions, kSetupAux2PositionDefinitions,
    kSetupAux1SendDefinitions, kSetupAux2SendDefinitions, kSetupBusDefinitions, kSetupBusOutputDefinitions,
    kSetupOutputDefinitions, kSetupEQDefinitions, kSetupCompDefinitions, kSetupEQBarDefinitions };

// Every setup page, one per bank where a page shows its controls in banks.
inline constexpr ParamPage kSetupPages[] = { kCommonPageDef, kZonePageDef, kControlsPageDef, kSlidersPageDef,
    kKnobsBankPages[0], kKnobsBankPages[1], kKnobsBankPages[2], kSwitchesPageDef, kProgramSwitchBankPages[0],
    kProgramSwitchBankPages[1], kArpPageDef, kRiffPageDef };

// The definition of a setup parameter; null for a number no table defines.
constexpr const ParamDef *Definition(qint64 number)
{
    for (std::span<const ParamDef> table : kSetupTables)
        for (const ParamDef &row : table)
            if (row.number == number)
                return &row;
    return nullptr;
}

// The definition of a setup parameter that has a message address; null for any other number.
// The parameter sender reads the address from here, whether or not a setup page was ever built.
constexpr const ParamDef *AddressedDefinition(qint64 number)
{
    const ParamDef *row = Definition(number);
    return row && row->address.isSet() ? row : nullptr;
}

}  // namespace New_SetupModule
