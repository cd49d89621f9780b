#include "GridLinesDelegate.h"

#include <QPainter>

void GridLinesDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const bool columnLine = index.column() + 1 < index.model()->columnCount(index.parent());
    if (!columnLine && !rowLines_)
        return;
    painter->save();
    painter->setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine));
    if (columnLine)
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    if (rowLines_)
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
