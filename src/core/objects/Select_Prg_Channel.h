#pragma once
#include <QtGlobal>

namespace Vyx_Program_Setup_Module {

// Makes a channel current: in program mode tells the instrument, marks the channel's button and
// shows the channel's program (Select_Prg_Program).
void Select_Prg_Channel(qint64 channel);

}  // namespace Vyx_Program_Setup_Module
