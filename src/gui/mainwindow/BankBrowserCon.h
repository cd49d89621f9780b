#pragma once
#include <QWidget>
#include <functional>

#include "controls/SortList.h"

class BrowserPanel;
class GridModel;
class LCDClass;
class QmsGridControl;
class VIMSearchCombo;

// What the program and setup bank browsers share: the panel across the top with its display, the
// grid of objects that fills the rest of the height, the search box, the sorted list behind the
// "A...Z" and "Found" views, a repaint of the grid whenever stored objects of the browser's kind
// change (the grid keeps the IDs its view listed; a view is made from the store when it is
// chosen), and the main window's logo behind it all. A press anywhere, or the pointer entering
// the grid, hides the search box.
class BankBrowserCon : public QWidget
{
public:
    QWidget *BarCan5 = nullptr;
    LCDClass *LCD = nullptr;
    ::SortList SortList;
    VIMSearchCombo *SearchBox = nullptr;

    // How often the browser followed a change of its stored objects (one or a batch).
    int StoreRefreshes = 0;

    void ResizeGrids();

protected:
    // A browser of store kind `kind` that resizes itself to `size`.
    BankBrowserCon(int kind, QSize size, QWidget *parent);

    // The panel at the top, `panelWidth` wide and 128 high.
    BrowserPanel *buildPanel(int panelWidth);
    // Makes `grid` the browser's grid: it follows the store and hides the search box on entering.
    void takeGrid(QmsGridControl *grid);
    // The search box over the grid, hidden until a search view opens it.
    void buildSearchBox(QRect geometry);
    // Views 1 "A...Z" and 2 "Found" through `found`, 3 "Search by Name" and 4 "Search by ID#" with
    // the search box's two titles; false for any other view.
    using FoundList = std::function<void(GridModel &, ::SortList &, bool)>;
    bool showListView(qint64 view, const FoundList &found, const QString &byName, const QString &byNumber);
    // Counts and repaints for a change of stored objects of the browser's kind, the grid keeping
    // its IDs.
    void storeChanged(int kind);

    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int kind_ = 0;
    QmsGridControl *grid_ = nullptr;
};
