#pragma once
#include <QString>

// The state of the FX box transfer operation (copy, exchange, paste, re-read of boxes) that the
// box transfer window shows. The window itself follows NOTIFY().statusText.
namespace RecFX_Module {

inline qint64 FlagX = 0;        // step code: 0, 110, 111, 113, 114, 115, 116, 117
inline qint64 Exchange_A = 0;   // box A (for 117: the chain context)
inline qint64 Exchange_B = 0;   // box B (for 117: the target box)
inline QString Stat;            // the status line

// Starts an operation: a fresh dispatcher, the step code, the boxes, and its first request.
void ShowMe(qint64 code, qint64 a, qint64 b);
// The operation's finishing step: 111 exchanges the two copied boxes, the others close.
void Action();
// Ends the operation.
void Close();
void SetStatus(const QString &text);

}  // namespace RecFX_Module
