/*
 * Collects program and setup IDs from the object store and turns them into rows for grids and
 * search boxes. Store reads go through store(), which turns a bad ID or absent store into null, so
 * the Exists and Name functions give false or an empty string. The "Found" and user views clear
 * the SortList, add the existing objects, sort if needed, and pass grid and list to
 * CommandModule::FillList_Selected last. SetupBoard and PlainForSearch skip the list and switch
 * the grid's mode directly. SearchItems returns its rows to the caller and touches no grid.
 */
#include "BrowserLists.h"

#include "app/Declaration_Module.h"
#include "controls/GridModel.h"
#include "controls/SortList.h"
#include "model/Loader_declar.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "protocol/DumpReq_Module.h"

namespace BrowserLists {

namespace {

constexpr qint64 kBanks = 20;
constexpr qint64 kBankSize = 128;

// Gives null both when there is no store object and when the ID lies outside 0 to kStoreEntries -
// 1, so callers need one test for both. The range is checked on the full qint64; callers narrow to
// int only afterwards, so a huge ID cannot wrap round to a valid slot.
VyxClass *store(qint64 id)
{
    VyxClass *s = Vyx_Program_Setup_Module::VyxOBJ();
    return s && id >= 0 && id < VyxClass::kStoreEntries ? s : nullptr;
}

void addProgram(SortList &list, qint64 id)
{
    if (ProgramExists(id))
        list.AddRow(QString::number(id), ProgramName(id));
}

void addSetup(SortList &list, qint64 id)
{
    if (SetupExists(id))
        list.AddRow(QString::number(id), SetupName(id));
}

}  // namespace

bool ProgramExists(qint64 id)
{
    VyxClass *s = store(id);
    return s && s->Program(int(id)).OK();
}

// Does not ask whether the slot is OK(), only whether the ID is in range. Callers that must not
// show a name for an empty slot test ProgramExists first, as the bank branch of SearchItems does.
QString ProgramName(qint64 id)
{
    VyxClass *s = store(id);
    return s ? QString::fromLatin1(s->Program(int(id)).Name()) : QString();
}

bool SetupExists(qint64 id)
{
    VyxClass *s = store(id);
    return s && s->Setup(int(id)).OK();
}

QString SetupName(qint64 id)
{
    VyxClass *s = store(id);
    return s ? QString::fromLatin1(s->Setup(int(id)).Name()) : QString();
}

void ProgramFound(GridModel &grid, SortList &list, bool byName)
{
    list.DeleteAllRows();
    const bool plain = grid.ModeX == 0;
    if (plain) {
        for (qint64 id = 1; id <= kScannedIds; ++id)
            addProgram(list, id);
    } else {
        // The grid's own rows are the source here, so FillList_Selected has to wait until the loop
        // has read them. IDs without a program drop out in addProgram.
        for (qint64 row = 0; row < grid.getRows(); ++row)
            addProgram(list, grid.RowValue(row));
    }
    if (byName || !plain)
        list.SortOnName();
    CommandModule::FillList_Selected(grid, list);
}

void UserPrograms(GridModel &grid, SortList &list)
{
    list.DeleteAllRows();
    for (qint64 id = Loader_declar::Bank_USER_Prg_start(); id <= Loader_declar::Bank_USER_Prg_end(); ++id)
        addProgram(list, id);
    CommandModule::FillList_Selected(grid, list);
}

void SetupFound(GridModel &grid, SortList &list, bool byName)
{
    list.DeleteAllRows();
    for (qint64 id = 1; id <= kScannedIds; ++id)
        addSetup(list, id);
    if (byName)
        list.SortOnName();
    CommandModule::FillList_Selected(grid, list);
}

void UserSetups(GridModel &grid, SortList &list)
{
    list.DeleteAllRows();
    for (qint64 id = Loader_declar::Bank_USER_Mlt_start(); id <= Loader_declar::Bank_USER_Mlt_end(); ++id)
        addSetup(list, id);
    CommandModule::FillList_Selected(grid, list);
}

void SetupBoard(GridModel &grid, qint64 first, qint64 last)
{
    // The leading 0 fills index 0 and is not counted, hence size() - 1. With only 3200 and 3202
    // present the list is {0, 3200, 3202} and the grid gets 2 rows; with no setups it gets 0.
    QList<qint64> ids { 0 };
    for (qint64 id = first; id <= last; ++id)
        if (SetupExists(id))
            ids.append(id);
    grid.ChangeMode(1, ids, ids.size() - 1, QString());
}

void PlainForSearch(GridModel &grid)
{
    if (grid.ModeX != 0)
        grid.ChangeMode(0, {}, kPlainRows, QString());
}

bool IsSetupSearch(const QString &mode)
{
    return mode == QLatin1String("By Setup Name Search") || mode == QLatin1String("By Setup Number");
}

QString SearchModeOf(const QString &text)
{
    // Returns the spelling of the table, not that of the text, because IsSetupSearch and
    // SearchItems compare with case: "by category" comes back as "By Category".
    for (const char *mode : { "By Program Number", "By Program Bank", "By Category", "By Program Name Search",
             "By Setup Number", "By Setup Name Search" })
        if (text.compare(QLatin1String(mode), Qt::CaseInsensitive) == 0)
            return QLatin1String(mode);
    return {};
}

QList<SearchItem> SearchItems(const QString &mode, qint64 index)
{
    auto numbered
        = [](qint64 id, const QString &name) { return QString::number(id) + QLatin1Char(' ') + name; };
    QList<SearchItem> items;
    if (mode == QLatin1String("By Program Bank")) {
        // Every slot of the bank is a row, so an empty one can be chosen to fill it.
        const Program_Banks_Module::IdRange range = Program_Banks_Module::BrowserBank(index);
        for (qint64 id = range.first; id <= range.last; ++id)
            items.append({ id, numbered(id, ProgramExists(id) ? ProgramName(id) : QString()) });
        return items;
    }
    if (mode == QLatin1String("By Category")) {
        for (qint64 id : CommandModule::CategoryPrograms(index))
            items.append({ id, numbered(id, ProgramName(id)) });
        return items;
    }
    const bool setups = IsSetupSearch(mode);
    const bool byNumber
        = mode == QLatin1String("By Program Number") || mode == QLatin1String("By Setup Number");
    // Without this exit an unknown mode would run the scan below as a program name search.
    if (!setups && !byNumber && mode != QLatin1String("By Program Name Search"))
        return {};
    for (qint64 id = 1; id <= kPlainRows; ++id) {
        if (!(setups ? SetupExists(id) : ProgramExists(id)))
            continue;
        const QString name = setups ? SetupName(id) : ProgramName(id);
        items.append({ id, byNumber ? numbered(id, name) : name });
    }
    return items;
}

qint64 BankFirstProgram(qint64 bank)
{
    // Slots are numbered from 1, so bank 0 starts at 1, bank 1 at 129 and bank 19 at 2433, ending
    // at 2560.
    if (bank >= 0 && bank < kBanks)
        return bank * kBankSize + 1;
    switch (bank) {
    case 25:
    case 28:
    case Program_Banks_Module::kGeneralMidiBank:
    case 33:
        return Program_Banks_Module::BrowserBank(bank).first;
    default:
        return -1;
    }
}

qint64 FunctionBarBank(qint64 id)
{
    // The bank of the program's SysEx address (ID div 128), so program 128 opens bank 1's menus
    // although bank 0's list shows it. A bank that runs past the store's last slot has none.
    if (id < 0)
        return -1;
    const qint64 bank = DumpReq_Module::GET_BANK_N(id);
    return Program_Banks_Module::FileBank(bank).last < VyxClass::kStoreEntries ? bank : -1;
}

QStringList SetupDisplayLines(qint64 setupNo, const QString &name, qint64 category, qint64 zones)
{
    const QString categoryName = category >= 0 && category < Program_Banks_Module::kCategoryNames
        ? Program_Banks_Module::CategorySet[size_t(category)]
        : QString();
    // The number is padded to four digits, so 57 with the name "Pad" gives "0057   Pad". The name
    // is joined on after arg() has run, so a "%1" inside it stays as typed.
    return { QStringLiteral("%1").arg(setupNo, 4, 10, QLatin1Char('0')) + QStringLiteral("   ") + name,
        categoryName, QStringLiteral("Zones: %1").arg(zones) };
}

QString RenameStartText(const QString &nameCap)
{
    QString name = nameCap;
    // The mark goes before the trim, so the blank in front of it goes too: "Pipes -Qrn-" becomes
    // "Pipes".
    if (name.endsWith(QLatin1String("-Qrn-")))
        name.chop(5);
    return name.trimmed();
}

}  // namespace BrowserLists
