#pragma once
#include <QStyledItemDelegate>

// The dependency lists draw thin dotted lines between their columns and none between their rows:
// the list's own grid is off, and each cell but those of the last column draws its right edge.
class ColumnLinesDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
