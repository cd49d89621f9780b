#pragma once
#include <QtGlobal>

class ParameterLAY;

// The way the layer windows (the layer mixer and the layer-parameter matrix) hand a layer value on
// and choose one from a row's value box.
namespace LayerRoad {

// The layer page's road for layer `row` of the current channel: range check, edit buffer,
// instrument, every window showing the value.
void PutLayerValue(int row, qint64 param, qint64 value);
// The value the current channel's program holds for the layer's parameter (0 where there is none).
qint64 StoredValue(int row, qint64 param);
// Loads one value control from the current channel's edit buffer by its layer parameter's kind:
// the range first where it follows another parameter (XPose, the aux sends), then the value; a
// parameter of neither kind leaves the control as it is.
void SetValues(ParameterLAY &control, int row, qint64 param);
// Whether the current channel's program has its globals on.
bool GlobalsOn();
// The chooser of a row's value box at a screen place: the FX chain selector for the insert chain,
// the algorithm bank for the algorithm, the value menu for any other parameter; a choice goes by
// the road (ASR 2 and LFO 2 not while the globals are on).
void Showpopup(qint64 param, int row, qint64 x, qint64 y, qint64 value);

}  // namespace LayerRoad
