#pragma once
#include <array>

#include "BankBrowserCon.h"

class FrameViewStpControl;
class FunctionStpBarControl;
class QmsGridControl;
class ZoneSummaryClass;

// The setup bank browser, the main window's face in setup mode: the grid of setups, the display
// of the current setup, sixteen zone strips and the view and function bars. A click selects a
// setup on the instrument and shows its zones, a double click or a strip opens the setup editor,
// a right click opens the setup's menu, the display renames in place.
class SetupBankCon : public BankBrowserCon
{
    Q_OBJECT
public:
    explicit SetupBankCon(QWidget *parent = nullptr);

    FunctionStpBarControl *FunctionBar = nullptr;
    QmsGridControl *SpGrid = nullptr;
    std::array<ZoneSummaryClass *, 16> ZoneSum {};
    FrameViewStpControl *FrameView = nullptr;

    // The list views: 0 "All Setups", 1 "A...Z", 2 "Found", 3 "Search by Name", 4 "Search by ID#".
    void BOrgClick(qint64 view);
    void ButVelkDis();
    void Show_Search_Box(bool visible);
    void RenameSetupHere();
    // The rename field over the display for a stored setup, current or not.
    void RenameSetupAt(qint64 id);

    // Makes the bank menus' rename of a setup reach this browser's rename field.
    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showStrips();
    void showBase();
};
