#include "SkinPicturesWindows.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace SkinPicturesWindows {

namespace {

QImage blank(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A picture shaded from top to bottom, from one colour to the other.
QImage shadedDown(int w, int h, QColor top, QColor bottom)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    return img;
}

// A slot of the block-structure strip: raised when released, sunken and blue while pressed.
QImage slot(bool down)
{
    QImage img = blank(50, 16, down ? QColor(0x2A, 0x4A, 0x6A) : QColor(0x3A, 0x3C, 0x40));
    QPainter p(&img);
    p.setPen(down ? QColor(0x10, 0x10, 0x10) : QColor(0x80, 0x82, 0x86));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

// One light box per stage, a stage of n blocks n block widths wide: the stage widths are the
// digits of the pattern's name ("AlgBlock211": two blocks, then one, then one).
QImage pattern(QStringView stages)
{
    constexpr int kBlock = 9, kGap = 2;
    QImage img = blank(46, 12);
    QPainter p(&img);
    int x = 2;
    for (QChar digit : stages) {
        const int blocks = digit.digitValue();
        const int w = blocks * kBlock + (blocks - 1) * kGap;
        p.fillRect(x, 2, w, 8, QColor(0xC8, 0xC8, 0xC8));
        x += w + kGap;
    }
    return img;
}

// Across a pipe: a lit middle between darker edges, so crossing pipes stay readable.
QImage pipe(bool horizontal)
{
    static const QColor kShades[3]
        = { QColor(0x8C, 0x8C, 0x8C), QColor(0xF0, 0xF0, 0xF0), QColor(0x5A, 0x5A, 0x5A) };
    QImage img = blank(horizontal ? 1 : 3, horizontal ? 3 : 1);
    for (int i = 0; i < 3; ++i)
        img.setPixelColor(horizontal ? 0 : i, horizontal ? i : 0, kShades[i]);
    return img;
}

// A box face shaded from top to bottom; the ends add a frame.
QImage boxPiece(int w, bool left, bool right)
{
    constexpr int kHeight = 22;
    QImage img = shadedDown(w, kHeight, QColor(0x5C, 0x63, 0x70), QColor(0x2A, 0x2E, 0x36));
    QPainter p(&img);
    p.setPen(QColor(0x90, 0x98, 0xA8));
    p.drawLine(0, 0, w - 1, 0);
    if (left)
        p.drawLine(0, 0, 0, kHeight - 1);
    p.setPen(QColor(0x10, 0x10, 0x14));
    p.drawLine(0, kHeight - 1, w - 1, kHeight - 1);
    if (right)
        p.drawLine(w - 1, 0, w - 1, kHeight - 1);
    return img;
}

// A shaft and a head `head` long and twice as high, pointing right or mirrored to the left.
QImage arrow(int w, int h, QColor colour, qreal head, qreal shaft, bool right)
{
    QImage img = blank(w, h);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal mid = h / 2.0, tip = w - 0.5, neck = tip - head;
    QPainterPath path;
    path.moveTo(0.5, mid - shaft);
    path.lineTo(neck, mid - shaft);
    path.lineTo(neck, mid - head);
    path.lineTo(tip, mid);
    path.lineTo(neck, mid + head);
    path.lineTo(neck, mid + shaft);
    path.lineTo(0.5, mid + shaft);
    path.closeSubpath();
    if (!right)
        g.setTransform(QTransform(-1, 0, 0, 1, w, 0));
    g.fillPath(path, colour);
    return img;
}

// The ribbon controller seen from above: a dark strip, lighter along its top, cut in three.
QImage ribbon()
{
    constexpr int w = 380, h = 20;
    QImage img = shadedDown(w, h, QColor(0x4A, 0x4E, 0x60), QColor(0x1A, 0x1C, 0x22));
    QPainter p(&img);
    p.setPen(QColor(0x0A, 0x0A, 0x0C));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(0xBB, 0xF3, 0xFD));
    for (int k = 1; k < 3; ++k)
        p.drawLine(k * w / 3, 3, k * w / 3, h - 4);
    return img;
}

constexpr std::array<const char *, 8> kPatterns = { "AlgBlock1111", "AlgBlock211", "AlgBlock121",
    "AlgBlock31", "AlgBlock112", "AlgBlock22", "AlgBlock13", "AlgBlock4" };

}  // namespace

QString PatternName(int structure)
{
    return structure >= 0 && structure < int(kPatterns.size()) ? QLatin1String(kPatterns[size_t(structure)])
                                                               : QString();
}

QImage Draw(const QString &name)
{
    for (const char *patternName : kPatterns)
        if (name == QLatin1String(patternName))
            return pattern(QStringView(name).mid(int(qstrlen("AlgBlock"))));
    const QColor light(0xE2, 0xE2, 0xE2);
    if (name == QLatin1String("AlgBlockUp"))
        return slot(false);
    if (name == QLatin1String("AlgBlockDn"))
        return slot(true);
    if (name == QLatin1String("PipeH"))
        return pipe(true);
    if (name == QLatin1String("PipeV"))
        return pipe(false);
    if (name == QLatin1String("AlgBoxLeft"))
        return boxPiece(4, true, false);
    if (name == QLatin1String("AlgBoxMid"))
        return boxPiece(70, false, false);
    if (name == QLatin1String("AlgBoxRight"))
        return boxPiece(4, false, true);
    if (name == QLatin1String("Arrowright_Lib"))
        return arrow(12, 11, light, 5, 1.5, true);
    if (name == QLatin1String("ArrowRedLeft"))
        return arrow(24, 10, QColor(0xE0, 0x40, 0x40), 5, 1.5, false);
    if (name == QLatin1String("Arrowright"))
        return arrow(28, 22, light, 11, 3, true);
    if (name == QLatin1String("Arrowleft"))
        return arrow(28, 22, light, 11, 3, false);
    if (name == QLatin1String("Arrowright_X"))
        return arrow(40, 12, QColor(0xEE, 0xEE, 0xEE), 6, 2, true);
    if (name == QLatin1String("RibbonPic"))
        return ribbon();
    return {};
}

}  // namespace SkinPicturesWindows
