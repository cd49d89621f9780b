#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "BankMenuEntries.h"

// The edit and transfer menus of the object lists of the small kinds (intonation tables, songs,
// key maps, FX chains, samples, shift and velocity patterns), with one clipboard per kind.
namespace ObjectSelect_Module {

enum EditChoice : qint64 { kNoChoice = -1, kCopy = 1, kPaste = 2, kDelete = 3 };
enum TransferChoice : qint64 { kReceive = 1, kSend = 2 };

// A kind's row: its label in the transfer menu and the code the range dialogs know it by.
struct KindRow
{
    qint64 kind;
    const char *label;
    qint64 rangeCode;
};
// The row of a kind code; null for a kind without these menus.
const KindRow *Row(qint64 kind);

// The edit menu for a stored object: Copy, Paste (only while the kind's clipboard holds an
// object with data), a separator, Delete. Empty for an ID below 1 or an unknown kind.
Menu_Module::MenuEntries EditEntries(qint64 kind, qint64 id);
// "Receive <label> Data", "Send <label> Data".
Menu_Module::MenuEntries TransferEntries(qint64 kind);
// Runs an edit-menu choice; returns it (kNoChoice when nothing ran).
qint64 EditChoiceRun(qint64 kind, qint64 id, qint64 choice);
// After a paste, the object lists send the kind's clipboard object to the ID once more. The paste's
// own send has ended by then (a send waits for its queue's end), so the instrument takes the
// object twice, one whole transfer after the other. Nothing for a kind that is not sent.
void SendPastedAgain(qint64 kind, qint64 id);

// The kind's clipboard: whether it holds an object, and its bytes.
bool ClipboardHeld(qint64 kind);
QByteArray ClipboardData(qint64 kind);
// Empties every clipboard.
void Reset();

}  // namespace ObjectSelect_Module
