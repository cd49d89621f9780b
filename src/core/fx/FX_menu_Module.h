#pragma once
#include <memory>

#include "FXBoxObjClass.h"

namespace FX_menu_Module {

// The FX box clipboard; pastes work on it.
inline std::shared_ptr<FXBoxObjClass> Copy_FXBox = std::make_shared<FXBoxObjClass>();
// The exchange in progress; a new one for every exchange.
inline std::shared_ptr<FXBoxObjClass> Exchange_FXBox = std::make_shared<FXBoxObjClass>();

// Opens the box transfer operation with the step code and the two boxes.
void ReceiveFX(qint64 action, qint64 a, qint64 b);

// Fetches one box of the FX chain being edited; the box receive handler then fills the FX box
// clipboard (mode 0 only).
void CALL_FXBox_Copy(qint64 mode, qint64 unused, qint64 box);
// The FX box clipboard becomes a new object holding that box of the chain being edited.
void Copy_FXBox_Fun(qint64 mode, qint64 box);

}  // namespace FX_menu_Module
