#pragma once
#include <QtGlobal>

// What happens to a layer when one of its controls changes: store, send, ask for stale data and
// redraw the window that shows the layer.
namespace New_ProgramModule {

// A new value of a layer parameter, from a drawn control, a menu or a selector window.
bool LAYR_ValueChanged(qint64 channel, qint64 layer, qint64 param, qint64 value);
// A new value of control blockParam (0-10, 13) of algorithm block `block` (0-3) of a layer: stored
// and sent (LAYR_StoreBlockControl), announced (Notify::parameterChanged), and the layer window
// follows.
void LAYR_ValueChangedM(qint64 channel, qint64 layer, qint64 block, qint64 blockParam, qint64 value);
// The algorithm area, which owns the blocks, stores and sends a block control
// (Notify::layerBlockControlEdited); nothing is announced.
void LAYR_StoreBlockControl(qint64 channel, qint64 layer, qint64 block, qint64 blockParam, qint64 value);
// The end of a drag of a value box: the envelope graph point the parameter drives follows it.
void LAYR_Par_MouseUp(qint64 channel, qint64 layer, qint64 param, qint64 value);

// What the layer window shows besides the control of a changed layer parameter (graph points, the
// key range, controls shown or hidden with it), when it shows that channel's layer: nothing for
// a layer of another channel or another layer.
void LAYR_Update_STD(qint64 channel, qint64 layer, qint64 param);
// What the organ window shows besides its panels of a changed layer parameter, for layer 0 of an
// organ program.
void LAYR_Update_Qrn(qint64 channel, qint64 layer, qint64 param);
// Switches the layer window between the layer's own ASR 2, LFO 2, FUN 2 and FUN 4 and the
// program-global ones, as the current channel's program says.
void PRGGLB_SET_L();

// The refresh group of a layer parameter: its definition's, a group of its own for the block
// function numbers, 0 for a parameter without a control.
int LayerGroup(int param);

}  // namespace New_ProgramModule
