#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "model/Select_Prg_Program.h"

class GridModel;
class SortList;

// Making channels, programs and setups current, and filling the grid lists with object IDs.
namespace CommandModule {

// A program has been taken into a channel since start-up.
using Vyx_Program_Setup_Module::Loaded_PN;

// Makes a channel 0-15 current and asks the instrument for its program common.
void Select_ProgramChannel(qint64 channel);
// Program change on the channel, the stored program into the current channel's edit buffer, then
// the organ block (askOrgan) or the stored program's summary is asked.
void Select_Program(qint64 channel, qint64 id, bool askOrgan);
// Setup change, the stored setup into the setup edit buffer, then its base block and summary.
void Select_Setup(qint64 id);
// Asks the common block and the summary of the current channel's edit buffer (the argument is
// not used).
void Request_PRG_COM(qint64 channel);

// The programs of a bank button (Program_Banks_Module::BrowserBank) under its heading.
void FillList_Bank(qint64 bank, GridModel &grid);
// The existing programs 1-2560 of a category, in ID order.
QList<qint64> CategoryPrograms(qint64 category);
// The stored programs 1-2560 of a main category under the category's name; a category outside the
// category table (0-256) leaves the grid as it was.
void FillList_Category(qint64 category, GridModel &grid);
// The IDs of the list's column 0, in its order, under an empty heading.
void FillList_Selected(GridModel &grid, const SortList &list);
// Every stored object of a kind (103 112 133 138 151 155 156 158 163 164) into the list, by name
// when sorted, and the grid in the list's order under the heading; other kinds give no rows.
void FillList_Object(qint64 kind, GridModel &grid, SortList &list, const QString &heading, bool sorted);
// The highest ID FillList_Object looks at for a kind; 0 for a kind it does not list.
int ObjectListLast(qint64 kind);

}  // namespace CommandModule
