#pragma once
#include <QColor>
#include <QStyledItemDelegate>

// Thin grid lines for a list whose own grid is off: each cell but those of the last column draws
// its right edge, dotted or solid, and, where the list has lines between its rows too, every cell
// its bottom edge, dotted or solid.
class GridLinesDelegate : public QStyledItemDelegate
{
public:
    enum class RowLines { None, Dotted, Solid };
    explicit GridLinesDelegate(
        QObject *parent, RowLines rowLines = RowLines::None, Qt::PenStyle columnLines = Qt::DotLine)
        : QStyledItemDelegate(parent)
        , rowLines_(rowLines)
        , columnLines_(columnLines)
    {
    }

    static constexpr QColor kLine { 0xC0, 0xC0, 0xC0 };

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    RowLines rowLines_;
    Qt::PenStyle columnLines_;
};
