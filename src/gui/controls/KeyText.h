#pragma once
#include <QByteArray>
#include <QString>

// The key text of a key event as the editor's key handling reads it: Enter 3, Return 13, the
// arrows 28 (left), 29 (right), 30 (up), 31 (down), otherwise the typed text.
QByteArray KeyText(int key, const QString &text);
