#pragma once
#include <QRect>
#include <QtGlobal>

class QPainter;

// Colours of the cells of the whole-instrument data window's object list, by the system's
// appearance: light mode draws black cells with gold, white and blue text; dark mode keeps the
// list's own background and colours two columns only.
namespace Migration_Module {

// True while the system's appearance is dark.
bool DarkMode();

void List_CellBack(QPainter &g, const QRect &cell, bool dark = DarkMode());
void List_CellText(QPainter &g, qint64 row, qint64 selectedRow, qint64 column, bool dark = DarkMode());

}  // namespace Migration_Module
