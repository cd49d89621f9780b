/*
 * Picks the cell colours for an object list by appearance, setting the painter up before the
 * cell's text is drawn.
 */
#include "ListCellColours.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace Migration_Module {

bool DarkMode()
{
    // The appearance is read from the window background: a lightness below 128 of 255 counts as
    // dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void List_CellBack(QPainter &g, const QRect &cell, bool dark)
{
    if (dark)
        return;
    g.setPen(QColor(0, 0, 0));
    g.setBrush(QColor(0, 0, 0));
    g.fillRect(cell, QColor(0, 0, 0));
}

void List_CellText(QPainter &g, qint64 row, qint64 selectedRow, qint64 column, bool dark)
{
    // Stays invalid for a column without a colour of its own, and the painter then keeps the pen
    // it came with.
    QColor colour;
    if (dark) {
        if (column == 0)
            colour = QColor(0xB5, 0x8B, 0x0F);
        else if (column == 3)
            colour = QColor(0x60, 0x98, 0xD7);
    } else if (row == selectedRow) {
        // In light mode the selected row overrides the column colours; in dark mode the selection
        // is not looked at.
        colour = QColor(0, 0, 0);
    } else if (column == 0) {
        colour = QColor(0xD3, 0xA4, 0x12);
    } else if (column == 1) {
        colour = QColor(0xFF, 0xFF, 0xFF);
    } else if (column == 2) {
        colour = QColor(0x60, 0x98, 0xD7);
    }
    if (colour.isValid())
        g.setPen(colour);
}

}  // namespace Migration_Module
