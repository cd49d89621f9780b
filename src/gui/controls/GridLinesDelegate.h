#pragma once
#include <QStyledItemDelegate>

// Thin dotted grid lines for a list whose own grid is off: each cell but those of the last column
// draws its right edge, and, where the list has lines between its rows too, every cell its bottom
// edge.
class GridLinesDelegate : public QStyledItemDelegate
{
public:
    explicit GridLinesDelegate(QObject *parent, bool rowLines = false)
        : QStyledItemDelegate(parent)
        , rowLines_(rowLines)
    {
    }

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool rowLines_;
};
