#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "controls/ColourMath.h"

// The drawn controls' colours as Qt colours.
inline QColor ToQColor(const ColourMath::Rgb &c) { return QColor(c.r, c.g, c.b); }
inline QColor HexColour(quint32 rgb) { return ToQColor(ColourMath::FromHex(rgb)); }
// T+n of a base tint, components held within 0..255.
inline QColor TintColour(qint64 rc, qint64 gc, qint64 bc, qint64 n) { return ToQColor(ColourMath::Tint(rc, gc, bc, n)); }
// A widget's text in this colour, whatever the desktop's palette gives it.
inline void SetTextColour(QWidget &widget, const QColor &colour)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, colour);
    widget.setPalette(p);
}
