/*
 * Supplies the pixels and the value arithmetic that knob, slider and value-label painting relies
 * on. A picture is looked up by name in a cache, then in the skins folder, and is drawn in code
 * when no file loads. Names with no drawing here are passed on to SkinPictures. Bevels have a
 * cache of their own, keyed by size, and the value and angle conversions are handed to
 * ParControlRowMath unchanged.
 */
#include "CanvasParameterArt.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "app/Folders.h"
#include "controls/ParControlRowMath.h"
#include "controls/SkinPictures.h"

namespace {

// A knob film strip: 65 frames of 50 × 50 at a pitch of 51, the pointer turning through 290
// degrees clockwise from 35 degrees past straight down.
QImage knobStrip(const QColor &body)
{
    constexpr int pitch = CanvasParameterArt::kKnobPitch;
    QImage img(pitch * CanvasParameterArt::kKnobFrames, CanvasParameterArt::kKnobSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < CanvasParameterArt::kKnobFrames; ++k) {
        // Frame k starts at x = 51k, so frame 2 starts at 102 and has its centre at 127. The
        // radius of 21 plus half the pen stays inside the 50 pixels, so no frame bleeds into its
        // neighbour.
        const QPointF centre(k * pitch + 25.0, 25.0);
        QRadialGradient shade(centre - QPointF(6, 6), 26);
        shade.setColorAt(0, body.lighter(160));
        shade.setColorAt(1, body.darker(180));
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.5));
        p.setBrush(shade);
        p.drawEllipse(centre, 21, 21);
        // Zero degrees points straight down and the angle grows clockwise on screen, because y
        // runs downward. Frame 0 stands at 35 degrees (lower left), frame 32 at 179 (almost
        // straight up) and frame 64 at 323 (lower right).
        const double theta = (35.0 + k * 4.5) * M_PI / 180.0;
        const QPointF dir(-std::sin(theta), std::cos(theta));
        p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * 7, centre + dir * 18);
    }
    return img;
}

// The edge lines go down the left and right columns only, so a piece can be repeated vertically
// without a seam. At width 1 both lines fall on the same column and cover the fill, which is why
// slidHP_C passes the groove colour as its edge.
QImage piece(int w, int h, const QColor &colour, const QColor &edge)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour);
    QPainter p(&img);
    p.setPen(edge);
    p.drawLine(0, 0, 0, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    return img;
}

QImage sliderThumb(bool vertical)
{
    const int w = vertical ? 17 : 42;
    const int h = vertical ? 42 : 17;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient shade(0, 0, vertical ? 0 : w, vertical ? h : 0);
    shade.setColorAt(0, QColor(0xD0, 0xD0, 0xD0));
    shade.setColorAt(0.5, QColor(0x90, 0x90, 0x90));
    shade.setColorAt(1, QColor(0x60, 0x60, 0x60));
    // The image starts with undefined pixels; this opaque fill covers every one of them, so no
    // separate clearing is needed.
    p.fillRect(img.rect(), shade);
    p.setPen(QColor(0x20, 0x20, 0x20));
    // A one-pixel pen draws a rectangle's right and bottom lines at x + width and y + height,
    // hence the minus one to keep them inside the image.
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    if (vertical)
        p.drawLine(2, h / 2, w - 3, h / 2);
    else
        p.drawLine(w / 2, 2, w / 2, h - 3);
    return img;
}

QImage drawnPicture(const QString &name)
{
    const QColor groove(0x08, 0x08, 0x0A);
    const QColor edge(0x50, 0x50, 0x55);
    if (name == QLatin1String("Knob_Halvorne_Filmstrip"))
        return knobStrip(QColor(0x55, 0x58, 0x60));
    if (name == QLatin1String("Knob_H_film"))
        return knobStrip(QColor(0x40, 0x50, 0x68));
    if (name == QLatin1String("Knob_H_Pan_film"))
        return knobStrip(QColor(0x68, 0x50, 0x40));
    if (name == QLatin1String("slidVP_C"))
        return piece(5, 1, groove, edge);
    if (name == QLatin1String("slidVP_T") || name == QLatin1String("slidVP_B"))
        return piece(5, 5, groove, edge);
    if (name == QLatin1String("slidHP_C"))
        return piece(1, 5, groove, groove);
    if (name == QLatin1String("slidHP_L") || name == QLatin1String("slidHP_R"))
        return piece(5, 5, groove, edge);
    if (name == QLatin1String("slidVPX"))
        return sliderThumb(true);
    if (name == QLatin1String("slidHPX"))
        return sliderThumb(false);
    return SkinPictures::Get(name);
}

// The extension is part of the lookup: a skin file saved under the other one is not found, and the
// drawn picture appears instead.
QString fileOf(const QString &name)
{
    return name == QLatin1String("Knob_Halvorne_Filmstrip") ? name + QStringLiteral(".png") : name + QStringLiteral(".bmp");
}

}  // namespace

const QImage &CanvasParameterArt::Picture(const QString &name)
{
    static QHash<QString, QImage> pictures;
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        QImage fromFile(Folders::resources() + QStringLiteral("/skins/") + fileOf(name));
        // The result is kept for the rest of the run, whichever source it came from, so a skin
        // file added or changed later is not picked up.
        it = pictures.insert(name, fromFile.isNull() ? drawnPicture(name)
                                                     : fromFile.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return *it;
}

QImage CanvasParameterArt::DrawBevel(qint64 w, qint64 h)
{
    // A bevel depends on its size alone, and a window has many controls of a few sizes: each size
    // is drawn once and shared (a control that draws on its copy gets a copy of its own).
    static QHash<QPair<qint64, qint64>, QImage> drawn;
    const QPair<qint64, qint64> key(w, h);
    if (const auto kept = drawn.constFind(key); kept != drawn.constEnd())
        return *kept;
    // Bounds the cache: a new size arriving when 64 are held empties it first. Images already
    // returned stay valid, since QImage shares its pixels by reference count.
    if (drawn.size() >= 64)
        drawn.clear();
    return drawn.insert(key, drawBevelPicture(w, h)).value();
}

QImage CanvasParameterArt::drawBevelPicture(qint64 w, qint64 h)
{
    QImage img(int(qMax<qint64>(w, 1)), int(qMax<qint64>(h, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    int g = 35;
    const auto row = [&](int y) { p.setPen(QColor(g, g, g)); p.drawLine(0, y, int(w), y); };
    // The grey is stepped before each row: 32 at y 10 down to 2 at y 20. The second loop carries
    // on from there, 5 at y 0 up to 35 at y 10, repainting row 10. The loops must therefore keep
    // this order. Rows below 20 get no gradient and stay transparent between the edges.
    for (int y = 10; y <= 20; ++y) {
        g -= 3;
        row(y);
    }
    for (int y = 0; y <= 10; ++y) {
        g += 3;
        row(y);
    }
    const QColor dark(0x46, 0x3E, 0x40);
    const QColor light(0x76, 0x67, 0x6B);
    p.setPen(dark);
    p.drawLine(0, 0, int(w), 0);
    p.drawLine(0, 0, 0, int(h));
    p.drawPoint(1, 1);
    p.drawPoint(1, int(h - 2));
    p.setPen(light);
    p.drawLine(0, int(h - 1), int(w), int(h - 1));
    p.drawLine(int(w - 1), 0, int(w - 1), int(h));
    p.drawPoint(int(w - 2), int(h - 2));
    p.end();
    // Runs after the painter has ended, because the pixels are written directly. The bounds test
    // matters for a width or height of 0, where the image is still 1 pixel but a corner falls at
    // -1.
    for (const QPoint corner : {QPoint(0, 0), QPoint(int(w - 1), 0), QPoint(int(w - 1), int(h - 1)), QPoint(0, int(h - 1))})
        if (img.rect().contains(corner))
            img.setPixelColor(corner, Qt::transparent);
    return img;
}

qint64 CanvasParameterArt::knobFrame(qint64 value, qint64 min, float range)
{
    return ParControlRowMath::KnobFrame(value, min, range);
}

qint64 CanvasParameterArt::knobAngleValue(qint64 x, qint64 y, qint64 c, float range)
{
    return ParControlRowMath::KnobOffset(x, y, c, range);
}

qint64 CanvasParameterArt::sliderSteps(qint64 p, float range)
{
    return ParControlRowMath::SliderSteps(p, range);
}
