#pragma once
#include <QtGlobal>

namespace Vyx_Program_Setup_Module {

// Makes a program current on a channel (a program change the instrument reported). Sends nothing.
void Select_Prg_Program(qint64 channel, qint64 programId);

}  // namespace Vyx_Program_Setup_Module
