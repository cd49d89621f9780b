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

}  // namespace FX_menu_Module
