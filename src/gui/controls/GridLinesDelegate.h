#pragma once
#include <QStyledItemDelegate>

// Thin grid lines for a list whose own grid is off: each cell but those of the last column draws
// a dotted right edge, and, where the list has lines between its rows too, every cell its bottom
// edge, dotted or solid.
class GridLinesDelegate : public QStyledItemDelegate
{
public:
    enum class RowLines { None, Dotted, Solid };
    explicit GridLinesDelegate(QObject *parent, RowLines rowLines = RowLines::None)
        : QStyledItemDelegate(parent)
        , rowLines_(rowLines)
    {
    }

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    RowLines rowLines_;
};
