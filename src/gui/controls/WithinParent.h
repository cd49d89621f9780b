#pragma once
#include <QRect>
#include <QRegion>
#include <QWidget>

// A control whose form place runs past its parent's edge is given only the part the parent
// shows: it keeps its origin, so what it draws stays where it was, and nothing is drawn cut by
// the edge.
inline QRect WithinParent(const QWidget *parent, const QRect &place)
{
    return parent ? place.intersected(parent->rect()) : place;
}

// The same for a control whose children stand where the form puts them: it keeps its whole
// rectangle and draws only the part its parent shows.
inline void DrawWithinParent(QWidget *w)
{
    if (const QWidget *parent = w->parentWidget())
        w->setMask(QRegion(w->rect().intersected(parent->rect().translated(-w->pos()))));
}
