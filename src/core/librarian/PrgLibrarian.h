#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "model/ObjProgramClass.h"

class VyxClass;

// What the program librarian window decides without a widget: which IDs a bank holds, where a
// paste or a move from the library lands, the texts of its questions and pop-up menus, and the
// operations on the program library that its commands run.
namespace PrgLibrarian {

inline constexpr qint64 kBankSize = 128;
inline constexpr qint64 kLastBank = 32;

// Bank b holds IDs b * 128 + 1 to b * 128 + 128.
inline qint64 FirstId(qint64 bank)
{
    return bank * kBankSize + 1;
}
inline qint64 UpperLimit(qint64 bank)
{
    return bank * kBankSize + kBankSize;
}
inline qint64 IdOfRow(qint64 bank, qint64 row)
{
    return FirstId(bank) + row;
}

// The library shows categories 0-20; a program whose category byte lies above is filed under 0.
qint64 ShownCategory(qint64 categoryByte);
// "(12)" for a category that holds entries, "-" for an empty one.
QString CountText(qint64 count);

struct MenuItem
{
    QString text;
    qint64 code = 0;
};
using Menu = QList<MenuItem>;
inline constexpr qint64 kSeparatorCode = 100;

// The bank chooser: one item per bank 0 to lastBank that has a long name, its code the bank + 1.
Menu BankChoices(qint64 lastBank);

// The last ID a paste or move of `count` programs from `start` writes: never past the bank's end.
qint64 LastTarget(qint64 start, qint64 count, qint64 upper);

QString PasteQuestion(
    const QByteArray &storedFirst, const QByteArray &storedLast, const QByteArray &pastedName, qint64 count);
QString MoveQuestion(const QByteArray &storedFirst, const QByteArray &storedLast, qint64 count);

// The bank grid's context menu for the selected IDs (row order) and the copy buffer.
Menu BankPopMenu(
    VyxClass &store, const QList<qint64> &selectedIds, const std::vector<ObjProgramClass> &copies);
// The library grid's context menu for the selected rows (counted from 1) of the shown category.
Menu LibPopMenu(
    qint64 category, const QList<qint64> &selectedRows, const std::vector<ObjProgramClass> &copies);

// Library operations. Rows are counted from 0.
std::vector<ObjProgramClass> CopyRows(qint64 category, const QList<qint64> &rows);
// Removes the rows from the category, keeping the others in order.
void DeleteRows(qint64 category, const QList<qint64> &rows);
// Each non-empty program of the IDs into its own category (target below 0) or into target;
// puts the library in use.
void BankToLib(VyxClass &store, const QList<qint64> &ids, qint64 target);
// Moves the rows of one category into another; false (nothing changes) when they are the same.
bool LibToCat(qint64 from, qint64 to, const QList<qint64> &rows);
// Every program of IDs first to last into its own category (sort) or into `shown`; puts the
// library in use.
void LoadFromBank(VyxClass &store, qint64 first, qint64 last, bool sort, qint64 shown);
// True when one of the categories 0-20 holds an entry.
bool HasEntries();
// Empties categories 0-20; the library is not in use afterwards.
void NewLibrary();
// Empties one category; the library is in use afterwards.
void ClearCategory(qint64 category);
// A library or bank name as the rename overlay stores it: the first 20 bytes.
QByteArray StoredName(const QString &text);

}  // namespace PrgLibrarian
