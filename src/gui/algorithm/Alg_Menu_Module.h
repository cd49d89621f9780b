#pragma once
#include <QtGlobal>

#include "algorithm/Alg_Menu_Actions.h"

// The File, MIDI and Edit pop-up menus of the algorithm bank window and the algorithm window, for
// one layer of a channel's program, shown with their top left corner at a screen point. A choice
// is carried out at once; dismissing a menu does nothing.
namespace Alg_Menu_Module {

// Save or load the algorithm bank file; channel and layer are not used.
void PopAlgFile(qint64 channel, qint64 layer, qint64 x, qint64 y);
// Receive the factory or user algorithm bank, or send the bank; channel and layer are not used.
void PopAlgMidi(qint64 channel, qint64 layer, qint64 x, qint64 y);
// Copy the layer's algorithm, or paste the clipboard's into it, with or without MOD settings.
void PopAlgEdit(qint64 channel, qint64 layer, qint64 x, qint64 y);

}  // namespace Alg_Menu_Module
