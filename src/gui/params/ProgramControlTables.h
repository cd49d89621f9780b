#pragma once
#include <array>
#include <memory>

#include "params/QmSVirPRGCont.h"
#include "program/New_ProgramModule.h"

// The drawn controls of the program pages by parameter number, as the windows that share them
// reach them. What the parameters are (definitions, values) is the core's: program/New_ProgramModule.h
// and program/ProgramCommonDefinitions.h.
namespace New_ProgramModule {

// The control the mouse pointer last moved onto, or the focused control of a page (the keyboard's
// target); none before the first page is shown, and none again once that control is gone: every
// control clears it as it is destroyed, so it never names a freed one.
inline QmSVirPRGCont *QMSACT = nullptr;
// The same control under the name the shared key handling uses.
inline QmSVirPRGCont *&STSACT = QMSACT;
// The pointer rests on that control, or a page has the keyboard focus on it.
inline bool ACT_READY = false;

// Program common (701) 0-199 and the virtual-parameter controls (799) 200-300. Numbers no table
// defines hold blank controls.
inline constexpr int kCommonControls = 301;
inline std::array<std::unique_ptr<QmSVirPRGCont>, kCommonControls> QMSCOM;
// Layer page (709) by control number: layer parameters 0-340 and the DSP block controls 400-413,
// 500-513, 600-613, 700-713; the numbers between hold no control.
inline std::array<std::unique_ptr<QmSVirPRGCont>, 1001> QMSLAY;
// Organ page (707), by organ parameter: controls 0-100, the numbers no table defines blank.
inline constexpr int kOrganControls = 101;
inline std::array<std::unique_ptr<QmSVirPRGCont>, kOrganControls> QMSQrn;

// Builds QMSCOM from the program-common definitions and the placements of the page that shows
// each control, sets every channel's send maxima, empties every channel's virtual parameter table,
// then the virtual-parameter controls.
void Initialize_QMSCOM_vyx();
// Builds QMSQrn from the organ definitions at their panels' places and sets every channel's
// drawbar maximum.
void Initialize_QMSQrn();
// Builds QMSLAY: a control for every layer parameter and block control, each page's rows defined
// with their places, then the groups of the block function numbers and the block of each block
// control.
void Initialize_QMSLAY();

}  // namespace New_ProgramModule
