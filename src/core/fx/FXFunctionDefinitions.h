#pragma once
#include "params/FunctionGeneratorPlaces.h"
#include "params/ParamRows.h"

// The four function generators of the FX chain being edited, on the FUNCTIONS page of the FX
// function window (domain 703): input a of functions 1-4 (112-115), input b (116-119) and the
// function (120-123), laid out as the layer's generators. A generator k keeps its function in base
// byte 35 + 4k, input a in 36 + 4k and input b in 37 + 4k of the chain's base block: param holds
// the byte, so every row writes its own generator (the chain edit buffer sends it as SEG 2,
// INS k). Their value texts and menus are those of the layer parameter of the same number, and
// they stand where the layer's generators stand.
namespace New_FXModule {

inline constexpr int kFXFunctionGroup = 3;

// clang-format off
inline constexpr ParamDef kFXFunctionDefinitions[] = {
    {.number = 112, .max = 998, .group = kFXFunctionGroup, .param = 36, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 113, .max = 998, .group = kFXFunctionGroup, .param = 40, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 114, .max = 998, .group = kFXFunctionGroup, .param = 44, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 115, .max = 998, .group = kFXFunctionGroup, .param = 48, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 116, .max = 998, .group = kFXFunctionGroup, .param = 37, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 117, .max = 998, .group = kFXFunctionGroup, .param = 41, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 118, .max = 998, .group = kFXFunctionGroup, .param = 45, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 119, .max = 998, .group = kFXFunctionGroup, .param = 49, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 120, .max = 69, .group = kFXFunctionGroup, .param = 35, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 1}},
    {.number = 121, .max = 69, .group = kFXFunctionGroup, .param = 39, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 1}},
    {.number = 122, .max = 69, .group = kFXFunctionGroup, .param = 43, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 1}},
    {.number = 123, .max = 69, .group = kFXFunctionGroup, .param = 47, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 1}},
};
// clang-format on

inline constexpr ParamPage kFXFunctionsPageDef { .name = "FunWin",
    .domain = 703,
    .places = kFunctionGeneratorPlaces,
    .width = 579,
    .height = 210 };

// The row of an FX function control; null for any other number.
constexpr const ParamDef *FXFunctionRow(int number)
{
    for (const ParamDef &row : kFXFunctionDefinitions)
        if (row.number == number)
            return &row;
    return nullptr;
}

}  // namespace New_FXModule
