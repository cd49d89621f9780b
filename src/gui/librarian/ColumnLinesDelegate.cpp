/*
 * The base delegate paints first, so the dotted line lands on top of the cell's background; save
 * and restore keep the pen from leaking into later painting.
 */
#include "ColumnLinesDelegate.h"

#include <QPainter>

void ColumnLinesDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() + 1 >= index.model()->columnCount(index.parent()))
        return;
    painter->save();
    painter->setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}
