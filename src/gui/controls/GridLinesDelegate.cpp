/*
 * Draws a cell in the standard way first and then strokes its separator lines on top, so the
 * cell's own background or selection fill cannot cover them.
 */
#include "GridLinesDelegate.h"

#include <QPainter>

void GridLinesDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // With 4 columns, columns 0 to 2 get a right edge and column 3 gets none.
    const bool columnLine = index.column() + 1 < index.model()->columnCount(index.parent());
    if (!columnLine && rowLines_ == RowLines::None)
        return;
    painter->save();
    if (columnLine) {
        painter->setPen(QPen(kLine, 1, columnLines_));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
    if (rowLines_ != RowLines::None) {
        painter->setPen(QPen(kLine, 1, rowLines_ == RowLines::Solid ? Qt::SolidLine : Qt::DotLine));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
    painter->restore();
}
