#pragma once
#include <QImage>
#include <QWidget>

// Whether a widget paints any pixel of its own, its children and the window's backdrop left out:
// a control that paints none is missing on screen, though it is there to be clicked.
inline bool PaintsAnything(QWidget &w)
{
    if (w.size().isEmpty())
        return false;
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return true;
    }
    return false;
}
