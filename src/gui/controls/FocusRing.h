#pragma once
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

// The platform's focus ring around the whole of a control, drawn by the control's own style.
inline void DrawFocusRing(QPainter &p, QWidget &w)
{
    QStyleOptionFocusRect ring;
    ring.initFrom(&w);
    ring.rect = w.rect();
    w.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &p, &w);
}
