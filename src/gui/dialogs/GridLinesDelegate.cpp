#include "GridLinesDelegate.h"

#include <QPainter>

void GridLinesDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QPen(kLine, 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (index.column() + 1 < index.model()->columnCount(index.parent()))
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}
