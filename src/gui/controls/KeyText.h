#pragma once
#include <QByteArray>
#include <QString>

class QEvent;
class QKeyEvent;

// The key text of a key event as the editor's key handling reads it: Enter 3, Return 13, the
// arrows 28 (left), 29 (right), 30 (up), 31 (down), otherwise the typed text.
QByteArray KeyText(int key, const QString &text);

// The key press of a Tab or Shift+Tab without Control or Alt, the key Qt spends on moving the focus
// before any key handling sees it; null for every other event.
QKeyEvent *FocusTabPress(QEvent *event);
