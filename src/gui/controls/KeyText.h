#pragma once
#include <QByteArray>
#include <QString>

class QEvent;
class QKeyEvent;

// The text a key event types, with the Command key (Control here, as the toolkit maps it) taken
// as a modifier that leaves the character alone: a keyboard that turns Control and a key into a
// control character (Control+W 17h, Control+M a Return, Control+3 an Escape) reads as the key's
// own character, the letter in lower case unless Shift is held. Other keys keep their text.
QString TypedText(const QKeyEvent &event);

// The key text of a key event as the editor's key handling reads it: Enter 3, Return 13, the
// arrows 28 (left), 29 (right), 30 (up), 31 (down), otherwise the typed text above.
QByteArray KeyText(const QKeyEvent &event);

// The key press of a Tab or Shift+Tab without Control or Alt, the key Qt spends on moving the focus
// before any key handling sees it; null for every other event.
QKeyEvent *FocusTabPress(QEvent *event);
