#pragma once
#include <QColor>

#include "controls/GridLinesDelegate.h"

// The cells of the data window's object list, coloured by the shared list painters: each cell's
// background is painted first, then the list draws the cell's text in the colour the text painter
// set for its row, the list's selected row (the first selected one) and its column. Rows are 20
// pixels high, with thin dotted lines between the rows and between the columns.
class ObjListCells : public GridLinesDelegate
{
public:
    explicit ObjListCells(QObject *parent)
        : GridLinesDelegate(parent, RowLines::Dotted)
    {
    }

    // Paints the cell's background on g and returns the colour its text is drawn in.
    static QColor PaintBackground(QPainter &g, const QStyleOptionViewItem &option, const QModelIndex &index);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
