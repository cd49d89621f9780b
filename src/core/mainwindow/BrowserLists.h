#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class GridModel;
class SortList;

// What the program and setup browsers list besides banks and categories: the name and "Found"
// views, the user banks, the board views and the search boxes' items, all read from the object
// store. The browsers hand these lists to their grids; nothing here is sent to the instrument.
namespace BrowserLists {

// Program IDs the views scan when the grid is plain, and the plain grid of the search views.
inline constexpr qint64 kScannedIds = 5120;
inline constexpr qint64 kPlainRows = 2560;
// The Velk 64 board's setups.
inline constexpr qint64 kVelkSetupFirst = 3200;
inline constexpr qint64 kVelkSetupLast = 3249;

bool ProgramExists(qint64 id);
QString ProgramName(qint64 id);
bool SetupExists(qint64 id);
QString SetupName(qint64 id);

// "A...Z" (byName) and "Found" of the program browser: the existing programs of what the grid shows
// (IDs 1-5120 when plain), sorted by name when asked or when the grid held a list.
void ProgramFound(GridModel &grid, SortList &list, bool byName);
// The existing programs of the user range, in ID order.
void UserPrograms(GridModel &grid, SortList &list);
// "A...Z" (byName) and "Found" of the setup browser: every existing setup 1-5120.
void SetupFound(GridModel &grid, SortList &list, bool byName);
// The existing setups of the user range, in ID order.
void UserSetups(GridModel &grid, SortList &list);
// The existing setups of a board's range, in ID order, under no heading.
void SetupBoard(GridModel &grid, qint64 first, qint64 last);
// The search views put a grid that holds a list back to plain rows 1-2560; a plain grid stays.
void PlainForSearch(GridModel &grid);

// The items of a search box mode: "By Program Name Search", "By Program Number", "By Setup Name
// Search" and "By Setup Number" list the existing objects 1-2560 in ID order; "By Program Bank"
// every slot of bank `index` as "ID name" ("ID " for an empty slot); "By Category" the existing
// programs 1-2560 of category `index` as "ID name". Other modes give none.
struct SearchItem
{
    qint64 id;
    QString text;
};
// The mode a text names, letter case ignored, as the search box keeps it; empty for none.
QString SearchModeOf(const QString &text);
QList<SearchItem> SearchItems(const QString &mode, qint64 index = -1);
bool IsSetupSearch(const QString &mode);

// The program a bank button makes current: the bank's first ID; -1 for a bank without one.
qint64 BankFirstProgram(qint64 bank);
// The bank whose File and MIDI menus the program function bar opens for a program: its ID div 128;
// -1 for a bank whose slots run past the store's end.
qint64 FunctionBarBank(qint64 id);

// The setup browser's display: number and name, category, zone count.
QStringList SetupDisplayLines(qint64 setupNo, const QString &name, qint64 category, qint64 zones);
// A name shown on the program display loses a trailing organ mark and outer blanks for renaming.
QString RenameStartText(const QString &nameCap);

}  // namespace BrowserLists
