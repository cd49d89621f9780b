#pragma once
#include <QAction>
#include <QMenu>

// Fills a pop-up from the core's rows of an FX menu: a separator row draws a line, every other row
// an item carrying its row's item code, so the chosen action tells which row it was.
template <typename Rows, typename Item> void AddFXMenuRows(QMenu &menu, const Rows &rows, Item separator)
{
    for (const auto &row : rows) {
        if (row.item == separator) {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(row.caption);
        action->setEnabled(row.enabled);
        action->setData(int(row.item));
    }
}
