#pragma once
#include <QImage>
#include <QScreen>
#include <QWidget>

// What the platform shows of a widget: its window's pixels as they were last painted (the
// offscreen platform hands back the window's backing store), cut to the widget's rectangle. Unlike
// grab(), which paints everything again, it shows a part the window was never asked to repaint
// as it stood.
inline QImage OnScreen(QWidget &w)
{
    QWidget *top = w.window();
    const QImage window = top->screen()->grabWindow(top->winId()).toImage();
    return window.copy(QRect(w.mapTo(top, QPoint(0, 0)), w.size()));
}

// Whether every pixel of a rectangle of the image has the colour (RGB).
inline bool AllPixels(const QImage &image, const QRect &r, QRgb colour)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return false;
    return true;
}
