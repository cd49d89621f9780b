#pragma once
#include <QtGlobal>

#include "program/Layer_Menu_Module.h"

// The layer menus popped up at screen point (x, y); a chosen command runs through its handler.
namespace Layer_Menu_Module {

void PopUpFile(qint64 channel, qint64 layer, qint64 x, qint64 y);
void PopUpEdit(qint64 channel, qint64 layer, qint64 x, qint64 y);
void PopUpMIDI(qint64 channel, qint64 layer, qint64 x, qint64 y);
// The one-layer menu of a layer of the current channel's program.
void PopOneLayer(qint64 layer, qint64 x, qint64 y);
// The sync menu of the current channel's program.
void PopUpSync(qint64 x, qint64 y);

}  // namespace Layer_Menu_Module
