#pragma once
#include <QColor>
#include <QStyledItemDelegate>

// A list of rows and columns with grid lines between them: each cell draws its bottom edge and,
// but in the last column, its right edge.
class GridLinesDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr QColor kLine { 0xC0, 0xC0, 0xC0 };

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
