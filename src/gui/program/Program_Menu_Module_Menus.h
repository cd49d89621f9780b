#pragma once
#include <QtGlobal>

// The pop-up File and Edit menus of the program-common window and the organ window, each opened
// at a screen point under its button for the program on a channel; the choice is run at once.
namespace Program_Menu_Module {

void PopProgComFile(qint64 channel, qint64 x, qint64 y);
void PopProgComEdit(qint64 channel, qint64 x, qint64 y);
void PopProgComQrnFile(qint64 channel, qint64 x, qint64 y);
void PopProgComQrnEdit(qint64 channel, qint64 x, qint64 y);

}  // namespace Program_Menu_Module
