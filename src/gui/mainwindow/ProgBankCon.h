#pragma once
#include "BankBrowserCon.h"

class BankControl;
class CategoryControl;
class FrameViewPrgControl;
class FunctionPrgBarControl;
class QmsGridControl;

// The program bank browser, the main window's face in program mode: the grid of programs (ID,
// name, main category), the display of the current channel's program and the function, view,
// bank and category bars. A click makes a program the current channel's, a double click opens
// its editor, a right click opens its menu or the category menu, the display renames in place.
class ProgBankCon : public BankBrowserCon
{
    Q_OBJECT
public:
    explicit ProgBankCon(QWidget *parent = nullptr);

    FunctionPrgBarControl *FunctionBar = nullptr;
    QmsGridControl *PRGGrid = nullptr;
    CategoryControl *FrameCats = nullptr;
    BankControl *FrameBanks = nullptr;
    FrameViewPrgControl *FrameView = nullptr;

    void BBankClick(qint64 bank);
    // The list views: 1 "A...Z", 2 "Found", 3 "Search by Name", 4 "Search by ID#".
    void BOrgClick(qint64 view);
    // 1 File menu, 2 MIDI menu of the current program's bank, 3 editor, 4 info, 5 channel selector.
    void BarButPClick(qint64 function, qint64 x, qint64 y);
    void PRGGridPop(qint64 id, qint64 column, qint64 x, qint64 y);
    // The program the display shows (-1: none yet): only choosing a program, or the instrument's
    // report of the current one, puts one there.
    int Shown = -1;
    void RenameProgramHere();
    // The rename field over the display for a stored program, current or not.
    void RenameProgramAt(qint64 id);

    // Makes the bank menus' rename of a program reach this browser's rename field.
    static void Install();

private:
    void PRGGrid_ValueChanged(qint64 id);
    void showProgram(int id, const QString &nameCap, const QStringList &lines);
};
