#pragma once
#include <QByteArray>
#include <QtGlobal>

class QKeyEvent;
class QWidget;

namespace Win_Manage_Module {

// The key handling the editor windows share: Escape (and Command+W) closes the window, Enter,
// Return and the arrows go to the parameter control under the pointer, every other key plays
// the computer-keyboard piano. True when the key is taken, which is always.
bool Win_Key_Down(QWidget *window, qint64 first, qint64 second, const QByteArray &key);

// A window's key event through the same handling, read as the editor's key codes (KeyText: Enter
// 3, Return 13, the arrows 28-31, otherwise the typed text, a key held with Command as its own
// character), so that the arrows, which type no text, reach the control in every window and
// Command+W closes it whatever the keyboard types for it. Every window's key event comes this way.
bool Win_Key_Down(QWidget *window, qint64 first, qint64 second, const QKeyEvent *event);

// The same keys without the Command+W close: Escape closes, Enter, Return and the arrows go to
// the control under the pointer, every other key plays the piano. For the windows whose own key
// table closes on Escape alone (the "Controls" window).
bool Win_Key_ByCode(QWidget *window, qint64 first, qint64 second, const QByteArray &key);
bool Win_Key_ByCode(QWidget *window, qint64 first, qint64 second, const QKeyEvent *event);

}  // namespace Win_Manage_Module
