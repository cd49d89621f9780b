#pragma once
#include <QtGlobal>

// Opening the program, layer and setup editors.
namespace CommandModule {

void Edit_Program(qint64 channel, bool show);
void Edit_Layer(qint64 channel, qint64 layer, bool show);
void Edit_Setup(bool show);

}  // namespace CommandModule
