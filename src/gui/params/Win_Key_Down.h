#pragma once
#include <QByteArray>
#include <QtGlobal>

class QWidget;

namespace Win_Manage_Module {

// The key handling the editor windows share: Escape (and Command+W) closes the window, Enter,
// Return and the arrows go to the parameter control under the pointer, every other key plays
// the computer-keyboard piano. True when the key is taken, which is always.
bool Win_Key_Down(QWidget *window, qint64 first, qint64 second, const QByteArray &key);

}  // namespace Win_Manage_Module
