#pragma once
#include <QString>

// The state of the FX box transfer operation (copy, exchange, paste, re-read of boxes) that the
// box transfer window "Receiving" shows while the editor waits for the instrument.
namespace RecFX_Module {

inline qint64 FlagX = 0;  // step code: 0, 110, 111, 113, 114, 115, 116, 117
inline qint64 Exchange_A = 0;  // box A (for 117: the chain context)
inline qint64 Exchange_B = 0;  // box B (for 117: the target box)
inline QString Stat;  // the status line

// How long the operation waits for the instrument's next answer before it gives up. A read it
// waits on is asked again within that time, as the edit-buffer reads are: after each reply wait
// (never longer than this), three times.
inline int kTimeout_ms = 4000;

// Starts an operation: a fresh dispatcher, the step code, the boxes, the status text and the first
// request; the window shows it. While the dispatcher runs a request sequence of another window,
// that sequence is never cut off: the operation waits and starts when it has ended. So it does
// while a read of an edit buffer waits for its answer, until it is answered or given up. False, with
// the message that no instrument is connected and nothing sent, off line.
bool ShowMe(qint64 code, qint64 a, qint64 b);
// An operation is waiting for another window's read to end; forgetting it (its window has closed)
// means it never starts.
bool Waiting();
void ForgetWaiting();
// The operation's finishing step: 111 exchanges the two copied boxes, the others close.
void Action();
// Ends the operation (the window closes).
void Close();
// The user closed the window: a write left half way is told and the chain read back.
void Abandon();
// A new status line; the operation is still alive, so its wait starts again.
void SetStatus(const QString &text);

// The reads of the running operation (the chain base, its boxes) are each awaited until the answer
// comes, and asked again, byte for byte, while none comes. A read sent with no operation running
// is not kept. An answer to the read of the chain base, or of box `box`, of the current chain: it
// is awaited no more (for a box, true when the operation awaited it).
void BaseAnswered();
bool BoxAnswered(qint64 box);
// Whether the operation still awaits the read of a box.
bool AwaitsBoxes();
// Whether the chain base has arrived since the operation began.
bool BaseArrived();
// Asks for box `box` of the current chain's edit buffer, awaited while an operation runs.
void AskChainBox(qint64 box);

// The window that shows the operation; the GUI registers it (ViewRegistry).
class RecFXView
{
public:
    virtual ~RecFXView() = default;
    virtual void ShowWindow() = 0;
    virtual void CloseWindow() = 0;
};

}  // namespace RecFX_Module
