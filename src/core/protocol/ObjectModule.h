#pragma once
#include <QtGlobal>
#include <memory>

#include "IOClass.h"
#include "model/ObjectModuleState.h"

// State of the object-transfer protocol; its chunk sizes and the chain being edited are in
// model/ObjectModuleState.h.
namespace ObjectModule {

inline std::unique_ptr<IOClass> I_O_I;  // the object-transfer protocol object

}  // namespace ObjectModule
