/*
 * Watches a widget from outside as an event filter, adding up its paint events and their regions
 * until clear() starts both afresh.
 */
#pragma once
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// Counts a widget's paints and collects the areas they cover.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget &w) { w.installEventFilter(this); }
    int paints = 0;
    QRegion region;
    void clear()
    {
        paints = 0;
        region = {};
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            region += static_cast<QPaintEvent *>(e)->region();
        }
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};
