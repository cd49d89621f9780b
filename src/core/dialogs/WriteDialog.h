#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "model/Loader_declar.h"

class VyxClass;

// What the write dialogs (program, setup, small objects) show and accept, kept apart from the
// windows so the rules can be checked without them: how a program ID splits into bank and row,
// the destination label, a typed ID, the name a write passes on, the list rows and the kinds the
// object dialog knows.
namespace WriteDialog {

// The modes the dialogs are opened in.
inline constexpr qint64 kWriteProgram = 2;
inline constexpr qint64 kWriteSetup = 11;
inline constexpr qint64 kForArrangement = 987;  // the program or setup arrangement window
inline constexpr qint64 kForDataFile = 988;  // the whole-instrument data window
inline constexpr qint64 kPickOnly = 997;  // the object dialog stores nothing

// True for the modes that only hand a destination back to an arrangement.
constexpr bool ForArrangement(qint64 mode)
{
    return mode == kForArrangement || mode == kForDataFile;
}

inline constexpr int kBankSize = 128;
inline constexpr int kProgramBanks = Loader_declar::OBJrange_Prg / kBankSize;
// The setup dialog lists 20 banks of 128 setup IDs (1 on: 0 is no setup), user and factory alike;
// the object dialog every ID the data files keep.
inline constexpr int kSetupRows = 20 * kBankSize;
inline constexpr int kObjectRows = Loader_declar::FILErange_PatShift;
inline constexpr int kNameChars = 16;  // what the user may type
inline constexpr int kNameBytes = 20;  // what a write passes on

// Bank (0-15) and number within the bank (1-128) of a program ID, as the editor's lists number
// them: ID 128 is number 128 of bank 0.
struct BankSlot
{
    qint64 bank = 0;
    qint64 number = 0;
};
BankSlot Split(qint64 id);
constexpr qint64 Target(qint64 bank, qint64 number)
{
    return bank * kBankSize + number;
}

// "As ID# 5", or with the bank's display text first: "BS1: 005   As ID# 5".
QString Destination(qint64 id);
QString ProgramDestination(qint64 id);

// An ID typed into a dialog's ID field: the field's leading number, cut to its whole part, when it
// lies in 1..highest; nothing otherwise (the selection stays as it was).
std::optional<qint64> TypedId(const QString &text, qint64 highest);

// The name a write passes on: the first 20 bytes of the field's text, NUL-padded to 20.
QByteArray WriteName(const QString &text);

// The main program categories the category menu offers: the table's names up to the first empty
// one, at most 128.
QStringList MainCategories();

// The four cells of the program list's row for an ID: "BS1: 001", the stored name, the main and
// the sub category (those of index 0 for an ID that holds no program).
QStringList ProgramRow(VyxClass &store, qint64 id);
// The setup list's row: the ID and the stored setup's name (empty when none, or when the store
// has no slot for the ID).
QStringList SetupRow(VyxClass &store, qint64 id);

// The small kinds the object dialog writes, by the store's kind code.
struct ObjectKind
{
    int kind;
    const char *word;  // shown in the title
};
const ObjectKind *FindObjectKind(qint64 kind);
// "Save Shift Pattern to the Vyx"; "Save  to the Vyx" for a kind the dialog does not know.
QString ObjectTitle(qint64 kind);
// The name the store holds for the kind at an ID; empty for an empty ID or an unknown kind.
QByteArray StoredName(VyxClass &store, qint64 kind, qint64 id);
// Makes an image of the kind from data, gives it the name (cut or NUL-padded to 20 bytes) and sends
// it to ID id; the store takes it once the instrument has saved it, and then the lists are told.
// Nothing for an unknown kind or an image its kind does not send (a song of 100 bytes or fewer).
// An image its data-folder record would not give back is refused with a message naming it and
// nothing is sent: false then.
bool SendObject(qint64 kind, qint64 id, const QByteArray &data, const QByteArray &name);

}  // namespace WriteDialog
