#pragma once
#include <array>
#include <memory>

#include "params/QmSVirPRGCont.h"

namespace New_ProgramModule {

// The control the mouse pointer last moved onto (the keyboard's target); none before the first
// page is shown.
inline QmSVirPRGCont *QMSACT = nullptr;
// The same control under the name the shared key handling uses.
inline QmSVirPRGCont *&STSACT = QMSACT;
// The pointer rests on that control.
inline bool ACT_READY = false;

// The program-common page's controls by parameter number (0-300); numbers the page does not use
// hold none. The program-common page definition fills it.
inline std::array<std::unique_ptr<QmSVirPRGCont>, 301> QMSCOM;

}  // namespace New_ProgramModule
