#pragma once
#include <QRect>
#include <QWidget>

#include "params/ParamRows.h"

// A widget row of a page's table, as Qt takes it.
inline QRect RectOf(const WidgetPlace &place)
{
    return QRect(place.left, place.top, place.width, place.height);
}

inline void Place(QWidget &widget, const WidgetPlace &place)
{
    widget.setGeometry(RectOf(place));
}
