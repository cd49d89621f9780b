/*
 * Gives each list cell the colours chosen by the shared painters while the base delegate still
 * draws it. PaintBackground fills the cell and learns the text colour from the pen, and paint
 * passes that colour on through a copy of the style option.
 */
#include "ObjListCells.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPainter>

#include "controls/ListCellColours.h"

namespace {

// The row a list calls its selected one: the first of its selected rows, -1 for none.
int selectedRow(const QWidget *widget)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(widget);
    if (!view || !view->selectionModel())
        return -1;
    int first = -1;
    // Selection ranges come in no fixed order, so the smallest top wins: ranges 7-9 and 2-3 give
    // row 2.
    for (const QItemSelectionRange &range : view->selectionModel()->selection())
        if (first < 0 || range.top() < first)
            first = range.top();
    return first;
}

}  // namespace

QColor ObjListCells::PaintBackground(QPainter &g, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    g.save();
    // Where the painters leave the colour unchanged, the text keeps the list's own.
    const bool selected = option.state & QStyle::State_Selected;
    g.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    Migration_Module::List_CellBack(g, option.rect);
    Migration_Module::List_CellText(g, index.row(), selectedRow(option.widget), index.column());
    // The colour must be read before restore(), which brings the caller's pen back.
    const QColor text = g.pen().color();
    g.restore();
    return text;
}

void ObjListCells::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    const QColor text = PaintBackground(*painter, option, index);
    // Both roles are set because selected cells are drawn with HighlightedText and others with
    // Text.
    cell.palette.setColor(QPalette::Text, text);
    cell.palette.setColor(QPalette::HighlightedText, text);
    GridLinesDelegate::paint(painter, cell, index);
}

QSize ObjListCells::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return { GridLinesDelegate::sizeHint(option, index).width(), 20 };
}
