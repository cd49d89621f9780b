/*
 * Builds the popup menus and question texts for a program store and a categorised program library,
 * and carries out the library's edits. Programs come from a VyxClass store or from the global
 * lists in Lib_Prg_Module, where LIB_PRG holds a category's entries, LIB_PRG_SIZE their count and
 * LIB_PRG_On a flag that the edits here set or clear. Reads of library rows are bounded by one
 * size check, and programs from the store are filed through one copying helper. An edit that
 * changes a category's list directly has to update its count as well.
 */
#include "PrgLibrarian.h"

#include "Lib_Prg_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"

namespace PrgLibrarian {

namespace {

QString trimmed(const QByteArray &name)
{
    return QString::fromLatin1(name).trimmed();
}

bool validCategory(qint64 category)
{
    return category >= 0 && category < Lib_Prg_Module::kShownRows;
}

// The category's live entries; empty for a category outside the shown ones.
qint64 sizeOf(qint64 category)
{
    // The smaller of the two counts wins, so a row below the result is inside the vector: a count
    // of 5 over 3 entries gives 3.
    if (!validCategory(category))
        return 0;
    return qMin<qint64>(Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)],
        qint64(Lib_Prg_Module::LIB_PRG[size_t(category)].size()));
}

// A row from 0, or nullptr when the row or the category is out of range, as such a category has
// size 0. The pointer leads into the category's vector, so it must not be kept across a change to
// that list.
const ObjProgramClass *entry(qint64 category, qint64 row)
{
    if (row < 0 || row >= sizeOf(category))
        return nullptr;
    return &Lib_Prg_Module::LIB_PRG[size_t(category)][size_t(row)];
}

QString label(qint64 number, const QByteArray &name)
{
    return QString::number(number) + QLatin1Char(' ') + QString::fromLatin1(name);
}

// "Copy: first" or "Copy: first ... last" (the same for Cut with its own prefix).
QString ranged(const QString &prefix, const QString &first, const QString &last)
{
    if (last.isEmpty())
        return prefix + first.trimmed();
    return prefix + first.trimmed() + QStringLiteral(" ... ") + last.trimmed();
}

void appendPaste(Menu &menu, const std::vector<ObjProgramClass> &copies)
{
    if (copies.empty())
        return;
    const QString first = trimmed(copies.front().Name());
    if (copies.size() == 1) {
        menu.append({ QStringLiteral("Paste ") + first, 7 });
        return;
    }
    menu.append(
        { QStringLiteral("Paste ") + first + QStringLiteral(" ... ") + trimmed(copies.back().Name()), 7 });
    menu.append({ QStringLiteral("-"), kSeparatorCode });
}

// Files a copy of a store program under a category. The copy carries that category's byte before
// the duplicate test, so the same program met twice in one run is filed once.
void fileCopy(const ObjProgramClass &program, qint64 category)
{
    // The category byte is changed on the copy, so filing leaves the store's program under its own
    // category.
    ObjProgramClass copy;
    copy.CopyFrom(program.DATA);
    copy.ReCatM(category);
    Lib_Prg_Module::AddPresetToLibLg(copy, category);
}

}  // namespace

qint64 ShownCategory(qint64 categoryByte)
{
    return validCategory(categoryByte) ? categoryByte : 0;
}

QString CountText(qint64 count)
{
    return count > 0 ? QStringLiteral("(") + QString::number(count) + QLatin1Char(')') : QStringLiteral("-");
}

Menu BankChoices(qint64 lastBank)
{
    Menu menu;
    for (qint64 bank = 0; bank <= lastBank; ++bank) {
        const QString name = Program_Banks_Module::BankNameLG(bank);
        // Codes follow the bank number, not the menu position: with banks 0 and 2 named and bank 1
        // nameless, the codes are 1 and 3.
        if (!name.isEmpty())
            menu.append({ name, bank + 1 });
    }
    return menu;
}

qint64 LastTarget(qint64 start, qint64 count, qint64 upper)
{
    // The last place a run of count programs reaches, cut at upper: start 99 with 3 programs and
    // upper 100 gives 100, not 101.
    return qMin(start + count - 1, upper);
}

QString PasteQuestion(
    const QByteArray &storedFirst, const QByteArray &storedLast, const QByteArray &pastedName, qint64 count)
{
    if (count == 1)
        return QStringLiteral("Write/Replace Program: ") + trimmed(storedFirst) + QStringLiteral(" with ")
            + trimmed(pastedName) + QLatin1Char('?');
    return QStringLiteral("Write/Replace Programs: ") + trimmed(storedFirst) + QStringLiteral("...")
        + trimmed(storedLast) + QStringLiteral(" in the Bank?");
}

QString MoveQuestion(const QByteArray &storedFirst, const QByteArray &storedLast, qint64 count)
{
    if (count == 1)
        return QStringLiteral("Write/Replace Program:  ") + trimmed(storedFirst)
            + QStringLiteral("  in the Bank?");
    return QStringLiteral("Write/Replace Programs:  ") + trimmed(storedFirst) + QStringLiteral("...")
        + trimmed(storedLast) + QStringLiteral("  in the Bank?");
}

Menu BankPopMenu(
    VyxClass &store, const QList<qint64> &selectedIds, const std::vector<ObjProgramClass> &copies)
{
    // The first usable program fills first and each later one overwrites last, so IDs 3, 7, 9 read
    // "3 ... 9" in selection order. A label begins with its number and is never empty, so an empty
    // first means that nothing usable is selected.
    QString first, last;
    for (qint64 id : selectedIds) {
        if (id < 1 || id >= VyxClass::kStoreEntries || !store.Program(int(id)).OK())
            continue;
        (first.isEmpty() ? first : last) = label(id, store.Program(int(id)).Name());
    }
    Menu menu;
    if (!first.isEmpty())
        menu.append({ ranged(QStringLiteral("Copy: "), first, last), 1 });
    appendPaste(menu, copies);
    menu.append({ QStringLiteral("Select All"), 13 });
    menu.append({ QStringLiteral("-"), kSeparatorCode });
    // The whole selection must be one ID, and usable. Two IDs of which one is empty still offer
    // Copy, but not Rename or Delete.
    if (selectedIds.size() == 1 && !first.isEmpty()) {
        menu.append({ QStringLiteral("Rename ") + first.trimmed(), 11 });
        menu.append({ QStringLiteral("Delete ") + first.trimmed(), 5 });
        menu.append({ QStringLiteral("-"), kSeparatorCode });
        menu.append({ QStringLiteral("Program Property"), 9 });
    }
    return menu;
}

Menu LibPopMenu(
    qint64 category, const QList<qint64> &selectedRows, const std::vector<ObjProgramClass> &copies)
{
    QString first, last;
    for (qint64 row : selectedRows) {
        // Rows count from 1 here and are shown that way, whereas CopyRows, DeleteRows and LibToCat
        // take them from 0.
        const ObjProgramClass *program = entry(category, row - 1);
        if (!program || !program->OK())
            continue;
        (first.isEmpty() ? first : last) = label(row, program->Name());
    }
    Menu menu;
    if (!first.isEmpty())
        menu.append({ ranged(QStringLiteral("Copy: "), first, last), 1 });
    appendPaste(menu, copies);
    if (!first.isEmpty()) {
        menu.append({ ranged(QStringLiteral("Cut "), first, last), 3 });
        menu.append({ QStringLiteral("-"), kSeparatorCode });
    }
    menu.append({ QStringLiteral("Select All"), 13 });
    menu.append({ QStringLiteral("-"), kSeparatorCode });
    if (selectedRows.size() == 1 && !first.isEmpty()) {
        menu.append({ QStringLiteral("Rename ") + first.trimmed(), 11 });
        menu.append({ QStringLiteral("Delete ") + first.trimmed(), 5 });
        menu.append({ QStringLiteral("-"), kSeparatorCode });
        menu.append({ QStringLiteral("Program Property"), 9 });
    }
    return menu;
}

std::vector<ObjProgramClass> CopyRows(qint64 category, const QList<qint64> &rows)
{
    // Copies keep the order of rows, and a row listed twice is copied twice. Rows out of range are
    // passed over.
    std::vector<ObjProgramClass> copies;
    for (qint64 row : rows) {
        if (const ObjProgramClass *program = entry(category, row)) {
            ObjProgramClass copy;
            copy.CopyFrom(program->DATA);
            copies.push_back(copy);
        }
    }
    return copies;
}

void DeleteRows(qint64 category, const QList<qint64> &rows)
{
    if (!validCategory(category))
        return;
    std::vector<ObjProgramClass> &entries = Lib_Prg_Module::LIB_PRG[size_t(category)];
    std::vector<ObjProgramClass> kept;
    const qint64 count = sizeOf(category);
    // Rows are matched by their numbers before the deletion, so their order and repeats do not
    // matter: deleting 1 and 3 of five keeps 0, 2 and 4.
    for (qint64 r = 0; r < count; ++r)
        if (!rows.contains(r))
            kept.push_back(entries[size_t(r)]);
    entries = std::move(kept);
    Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)] = int(entries.size());
}

void BankToLib(VyxClass &store, const QList<qint64> &ids, qint64 target)
{
    for (qint64 id : ids) {
        if (id < 1 || id >= VyxClass::kStoreEntries)
            continue;
        const ObjProgramClass &program = store.Program(int(id));
        // A negative target files each program under its own category byte, with bytes outside the
        // shown categories going to 0.
        if (program.OK())
            fileCopy(program, target < 0 ? ShownCategory(program.CatM()) : target);
    }
    Lib_Prg_Module::LIB_PRG_On = true;
}

bool LibToCat(qint64 from, qint64 to, const QList<qint64> &rows)
{
    // On false nothing has been changed. True means only that the categories were acceptable, even
    // if no row was in range.
    if (from == to || !validCategory(from) || !validCategory(to))
        return false;
    for (qint64 row : rows) {
        if (row < 0 || row >= sizeOf(from))
            continue;
        ObjProgramClass &program = Lib_Prg_Module::LIB_PRG[size_t(from)][size_t(row)];
        program.ReCatM(to);
        Lib_Prg_Module::AddPresetToLibLg(program, to);
    }
    // Removal waits until every row is filed, because deleting inside the loop would shift the
    // rows still to be moved.
    DeleteRows(from, rows);
    Lib_Prg_Module::LIB_PRG_On = true;
    return true;
}

void LoadFromBank(VyxClass &store, qint64 first, qint64 last, bool sort, qint64 shown)
{
    // IDs start at 1, so a lower first is raised, and the range ends at last or at the store's
    // end, whichever comes first.
    for (qint64 id = qMax<qint64>(first, 1); id <= last && id < VyxClass::kStoreEntries; ++id) {
        const ObjProgramClass &program = store.Program(int(id));
        if (program.OK())
            fileCopy(program, sort ? ShownCategory(program.CatM()) : shown);
    }
    Lib_Prg_Module::LIB_PRG_On = true;
}

bool HasEntries()
{
    for (qint64 c = 0; c < Lib_Prg_Module::kShownRows; ++c)
        if (sizeOf(c) > 0)
            return true;
    return false;
}

void NewLibrary()
{
    for (qint64 c = 0; c < Lib_Prg_Module::kShownRows; ++c) {
        Lib_Prg_Module::LIB_PRG[size_t(c)].clear();
        Lib_Prg_Module::LIB_PRG_SIZE[size_t(c)] = 0;
    }
    // An emptied library clears the flag, while ClearCategory sets it even when it empties the
    // last filled category.
    Lib_Prg_Module::LIB_PRG_On = false;
}

void ClearCategory(qint64 category)
{
    if (!validCategory(category))
        return;
    Lib_Prg_Module::LIB_PRG[size_t(category)].clear();
    Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)] = 0;
    Lib_Prg_Module::LIB_PRG_On = true;
}

QByteArray StoredName(const QString &text)
{
    // Cut after the conversion, so the limit is 20 bytes at one per Latin-1 character. Shorter
    // names are not padded.
    return text.toLatin1().left(20);
}

}  // namespace PrgLibrarian
