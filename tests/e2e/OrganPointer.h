#pragma once
#include <QPoint>
#include <QWidget>

#include "gui/controls/PointerEvents.h"
#include "params/QmSVirPRGCont.h"

// Where the organ tests point at a drawn control on a page: its middle.
inline QPoint centre(const QmSVirPRGCont &c)
{
    return QPoint(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
}

// The pointer moved over a page without a button.
inline void moveTo(QWidget &page, const QPoint &at)
{
    PointerEvents::Hover(page, at);
}

// The pointer moved over a page with the left button held.
inline void dragTo(QWidget &page, const QPoint &at)
{
    PointerEvents::DragTo(page, at);
}
