// Both arrangement windows' dependency lists: thin dotted lines stand between the columns, and
// none between the rows.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "librarian/DependencyList.h"
#include "librarian/DependencyListView.h"
#include "librarian/SetupDepList.h"

namespace {

DependencyList threeRows()
{
    DependencyList list;
    for (int r = 0; r < 3; ++r) {
        DependencyList::Row row;
        row.cells = { QString(), QStringLiteral("AUX1"), QStringLiteral("0012"), QString(), QString(),
            QStringLiteral("USER") };
        list.rows.append(row);
    }
    list.visible = true;
    return list;
}

// How many pixels of a vertical run differ from the row's own background.
int inkDown(const QImage &img, int x, int top, int bottom, QColor background)
{
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        n += img.pixelColor(x, y) != background;
    return n;
}

// How many pixels of a horizontal run differ from the background.
int inkAcross(const QImage &img, int left, int right, int y, QColor background)
{
    int n = 0;
    for (int x = left; x <= right; ++x)
        n += img.pixelColor(x, y) != background;
    return n;
}

}  // namespace

TEST(DependencyListLines, DottedLinesStandBetweenTheColumnsOnly)
{
    DependencyList list = threeRows();
    struct Case
    {
        const char *what;
        std::function<std::unique_ptr<QTableWidget>()> make;
    };
    const Case cases[] = {
        { "program arrangement list",
            [&list] {
                auto v = std::make_unique<DependencyListView>();
                v->setList(&list);
                v->refresh();
                return std::unique_ptr<QTableWidget>(std::move(v));
            } },
        { "setup arrangement list",
            [&list] {
                auto v = std::make_unique<SetupDepList>();
                v->Show(list);
                return std::unique_ptr<QTableWidget>(std::move(v));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QTableWidget> view = c.make();
        view->resize(540, 200);
        view->clearSelection();
        view->setCurrentCell(-1, -1);
        QWidget *port = view->viewport();
        const QImage img = port->grab().toImage();
        // Row 1 is white: its cells show the lines drawn over them.
        const QColor white(Qt::white);
        const int top = view->rowViewportPosition(1), bottom = top + view->rowHeight(1) - 1;
        // Between column 1 and 2 a dotted line runs down the row, at the first column's last pixel.
        const int edge = view->columnViewportPosition(1) + view->columnWidth(1) - 1;
        EXPECT_GT(inkDown(img, edge, top, bottom, white), 0);
        // Inside a column and along the row's bottom edge nothing is drawn.
        const int inside = view->columnViewportPosition(4) + 100;
        EXPECT_EQ(inkDown(img, inside, top, bottom, white), 0);
        const int left = view->columnViewportPosition(4) + 2, right = left + 150;
        EXPECT_EQ(inkAcross(img, left, right, bottom, white), 0);
    }
}
