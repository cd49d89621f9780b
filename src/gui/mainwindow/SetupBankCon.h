#pragma once
#include <QWidget>
#include <array>

#include "controls/SortList.h"

class FrameViewStpControl;
class FunctionStpBarControl;
class LCDClass;
class QmsGridControl;
class VIMSearchCombo;
class ZoneSummaryClass;

// The setup bank browser, the main window's face in setup mode: the grid of setups, the display
// of the current setup, sixteen zone strips and the view and function bars. A click selects a
// setup on the instrument and shows its zones, a double click or a strip opens the setup editor,
// a right click opens the setup's menu, the display renames in place.
class SetupBankCon : public QWidget
{
    Q_OBJECT
public:
    explicit SetupBankCon(QWidget *parent = nullptr);

    QWidget *BarCan5 = nullptr;
    LCDClass *LCD = nullptr;
    FunctionStpBarControl *FunctionBar = nullptr;
    QmsGridControl *SpGrid = nullptr;
    std::array<ZoneSummaryClass *, 16> ZoneSum {};
    ::SortList SortList;
    VIMSearchCombo *SearchBox = nullptr;
    FrameViewStpControl *FrameView = nullptr;

    // How often the browser followed a change of stored setups (one or a batch).
    int StoreRefreshes = 0;

    // The list views: 0 "All Setups", 1 "A...Z", 2 "Found", 3 "Search by Name", 4 "Search by ID#".
    void BOrgClick(qint64 view);
    void ButVelkDis();
    void Show_Search_Box(bool visible);
    void RenameSetupHere();
    void ResizeGrids();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showStrips();
    void showBase();
};
