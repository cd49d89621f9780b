/*
 * Turns an algorithm image into a small picture by letting the layout decode it and then filling
 * the rectangles the layout returns. The picture is kept between calls and reused for the next
 * algorithm.
 */
#include "AlgSmControl.h"

#include <QPainter>

namespace {

const QColor kBackground(11, 11, 11);
const QColor kPipe(255, 255, 255);
const QColor kBoxFill(128, 128, 128);
const QColor kBoxFrame(0, 0, 0);

}  // namespace

AlgSmControl::AlgSmControl()
    : GG(width - 10, height - 8, QImage::Format_ARGB32)
{
    GG.fill(kBackground);
}

void AlgSmControl::SetMe(const QByteArray &image)
{
    if (image.isEmpty())
        return;
    if (!layout_.SetMe(image)) {
        GG.fill(kBackground);
        return;
    }
    paint(layout_.SetAlg());
}

void AlgSmControl::paint(const std::vector<AlgSmRect> &rects)
{
    QPainter p(&GG);
    // The clearing rectangle is larger than the picture; the painter clips the rest.
    p.fillRect(0, 0, width, height, kBackground);
    // Painted in the layout's order, so a later rectangle covers an earlier one.
    for (const AlgSmRect &r : rects) {
        if (r.w <= 0 || r.h <= 0)
            continue;
        if (!r.box) {
            p.fillRect(r.x, r.y, r.w, r.h, kPipe);
            continue;
        }
        p.fillRect(r.x, r.y, r.w, r.h, kBoxFill);
        // The frame lies on the box's own edge pixels and adds nothing to its size.
        p.fillRect(r.x, r.y, r.w, 1, kBoxFrame);
        p.fillRect(r.x, r.y + r.h - 1, r.w, 1, kBoxFrame);
        p.fillRect(r.x, r.y, 1, r.h, kBoxFrame);
        p.fillRect(r.x + r.w - 1, r.y, 1, r.h, kBoxFrame);
    }
}
