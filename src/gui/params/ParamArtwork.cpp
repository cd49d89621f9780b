/*
 * Serves pictures by name and keeps them in one process-wide map. Picture passes the shared skin
 * names to SkinPictures::Get; for any other name it looks in the map, then tries
 * SkinPictures::FromFile, and at last lets Make choose one of the painters by name. Whatever was
 * read or drawn stays in the map until Reset, so a reference handed out from it holds until then.
 * MakeCommon fills the map ahead of time through the same path.
 */
#include "ParamArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <map>

#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"

namespace ParamArtwork {

namespace {

constexpr double kPi = 3.14159265358979323846;

QImage Blank(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed even when the picture is to be
    // transparent.
    img.fill(fill);
    return img;
}

// A point at angle a (degrees clockwise on the screen from straight down) and radius r round c.
QPointF Around(QPointF c, double a, double r)
{
    // Screen y grows downward, so angle 0 gives (c.x, c.y + r). At 90 degrees the sine is 1 and
    // the point lies r to the left of the centre, which is clockwise from the bottom.
    const double rad = a * kPi / 180.0;
    return {c.x() - std::sin(rad) * r, c.y() + std::cos(rad) * r};
}

// 65 knob frames of 50 x 50 at a pitch of 51: the pointer turns from 35 degrees past straight
// down over the top to 325 degrees, with a lit arc behind it.
QImage KnobFilm(QColor arc, bool pan)
{
    // The strip is 51 * 65 = 3315 pixels wide: each frame takes 50 and leaves one transparent
    // column after it.
    QImage img = Blank(51 * 65, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 65; ++f) {
        const QPointF c(51 * f + 25, 25);
        // The 64 steps share 290 degrees, about 4.53 each: frame 0 points to 35, frame 32 to 180
        // (straight up) and frame 64 to 325.
        const double a = 35 + f * 290.0 / 64.0;
        // the scale ring
        const QRectF ring(c.x() - 22, c.y() - 22, 44, 44);
        // A pen 4 wide on radius 22 reaches 24 from the centre, so the ring stays inside its own
        // frame and does not run into the next.
        p.setPen(QPen(QColor(0x15, 0x16, 0x18), 4, Qt::SolidLine, Qt::FlatCap));
        // Qt counts in sixteenths of a degree and a negative span runs clockwise: the start is
        // -125 * 16 = -2000 at the lower left, the span -4640.
        p.drawArc(ring, int((-90 - 35) * 16), int(-290 * 16));
        p.setPen(QPen(arc, 4, Qt::SolidLine, Qt::FlatCap));
        // A pan knob lights from the top instead of from the left stop. In frame 0, a - from is 35
        // - 180 = -145, so the span turns positive and the arc runs to the left; past frame 32 it
        // runs to the right.
        const double from = pan ? 180 : 35;
        // Qt angles: 0 at three o'clock, counter-clockwise; ours run clockwise from six o'clock
        p.drawArc(ring, int((-90 - from) * 16), int(-(a - from) * 16));
        // the body
        QRadialGradient body(c.x() - 6, c.y() - 8, 22);
        // The gradient's centre lies 6 left of and 8 above the knob's, so the body looks lit from
        // the upper left.
        body.setColorAt(0, QColor(0x6A, 0x6E, 0x75));
        body.setColorAt(1, QColor(0x1E, 0x20, 0x23));
        p.setPen(QPen(QColor(0x0C, 0x0C, 0x0E), 1));
        p.setBrush(body);
        p.drawEllipse(c, 17, 17);
        p.setPen(QPen(QColor(0xF2, 0xF2, 0xF2), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Around(c, a, 5), Around(c, a, 15));
    }
    return img;
}

// Paints one LED for the number at the end of its name: 1 is the bright red, 2 a duller one, and
// any other number, 0 included, the dark one.
QImage Led(int state)
{
    QImage img = Blank(20, 13);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x0A, 0x0A, 0x0A));
    p.setBrush(QColor(0x18, 0x19, 0x1B));
    // Starting at 0.5 centres the one-pixel outline on whole pixels; on whole coordinates
    // antialiasing would smear it over two. The other rounded faces here do the same.
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 12), 3, 3);
    const QColor lit = state == 1 ? QColor(0xFF, 0x3B, 0x2F) : state == 2 ? QColor(0xB0, 0x4A, 0x40)
                                                                          : QColor(0x4A, 0x18, 0x16);
    QLinearGradient g(0, 2, 0, 11);
    g.setColorAt(0, lit.lighter(state == 1 ? 140 : 115));
    g.setColorAt(1, lit);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(state == 2 ? 3.5 : 3, state == 2 ? 3.5 : 3, 14, 7), 2, 2);
    return img;
}

QImage Track(int w, int h)
{
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0x0B, 0x0B, 0x0C));
    p.setPen(QColor(0x3C, 0x3E, 0x44));
    if (w == 5) {   // vertical piece: light right edge
        p.drawLine(4, 0, 4, h - 1);
    } else {        // horizontal piece: light bottom edge
        p.drawLine(0, 4, w - 1, 4);
    }
    return img;
}

QImage Cap(bool vertical)
{
    const int w = vertical ? 17 : 41, h = vertical ? 41 : 17;
    QImage img = Blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shading runs along the cap's 41-pixel side, whichever way the cap lies.
    QLinearGradient g(0, 0, vertical ? 0 : w, vertical ? h : 0);
    g.setColorAt(0, QColor(0x9A, 0x9D, 0xA3));
    g.setColorAt(0.5, QColor(0x5B, 0x5E, 0x64));
    g.setColorAt(1, QColor(0x3A, 0x3C, 0x40));
    p.setPen(QColor(0x10, 0x10, 0x12));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    // The mark crosses the cap at 20.5, the middle of the 41-pixel side.
    p.setPen(QPen(QColor(0xFF, 0xA7, 0x4F), 2));
    if (vertical)
        p.drawLine(QPointF(3, 20.5), QPointF(w - 3, 20.5));
    else
        p.drawLine(QPointF(20.5, 3), QPointF(20.5, h - 3));
    return img;
}

// A drawbar: the shaft with its eight marks comes down from the top, the handle at its foot.
QImage Drawbar(QColor handle, QColor text)
{
    QImage img = Blank(28, 170);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shaft(0, 0, 28, 0);
    shaft.setColorAt(0, QColor(0x8C, 0x8C, 0x8C));
    shaft.setColorAt(0.5, QColor(0xE6, 0xE6, 0xE6));
    shaft.setColorAt(1, QColor(0x7A, 0x7A, 0x7A));
    // The shaft runs to 130 while the handle, painted later, starts at 128.5, so the overlap
    // leaves no gap between them.
    p.fillRect(QRectF(7, 0, 14, 130), shaft);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    for (int k = 1; k <= 8; ++k) {
        // The marks are counted upward from the handle: k = 1 gives y = 119 with an 8 below it, k
        // = 8 gives y = 42 with a 1. The text box is 10 high and so fits between marks 11 apart.
        const int y = 130 - k * 11;
        p.drawLine(8, y, 20, y);
        p.drawText(QRectF(7, y + 1, 14, 10), Qt::AlignCenter, QString::number(9 - k));
    }
    QLinearGradient g(0, 128, 0, 170);
    g.setColorAt(0, handle.lighter(150));
    g.setColorAt(1, handle.darker(140));
    p.setPen(QColor(0x0C, 0x0C, 0x0C));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 128.5, 27, 41), 5, 5);
    p.setPen(text);
    f.setPixelSize(10);
    // The painter keeps its own copy of the font, so the new size takes effect only when the font
    // is set again.
    p.setFont(f);
    p.drawText(QRectF(0, 140, 28, 16), Qt::AlignCenter, QStringLiteral("|||"));
    return img;
}

QImage Face(const QString &text, bool down)
{
    QImage img = Blank(34, 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 11);
    g.setColorAt(0, down ? QColor(0x1E, 0x3A, 0x4A) : QColor(0x58, 0x5C, 0x63));
    g.setColorAt(1, down ? QColor(0x10, 0x22, 0x2C) : QColor(0x30, 0x33, 0x38));
    p.setPen(down ? QColor(0x6F, 0xD4, 0xF4) : QColor(0x12, 0x13, 0x15));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 33, 10), 2.5, 2.5);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(down ? QColor(0xBB, 0xF3, 0xFD) : QColor(0xE8, 0xE8, 0xE8));
    // The text of a pressed face moves one pixel right and down, as if the button had sunk.
    p.drawText(QRectF(down ? 1 : 0, down ? 1 : 0, 34, 11), Qt::AlignCenter, text);
    return img;
}

QImage ModBadge()
{
    QImage img = Blank(50, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xE1, 0xAC, 0x48));
    p.setBrush(QColor(0x3A, 0x2A, 0x10));
    p.drawRoundedRect(QRectF(0.5, 0.5, 49, 21), 5, 5);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 50, 22), Qt::AlignCenter, QStringLiteral("MOD"));
    return img;
}

QImage Make(const QString &name)
{
    if (name == QLatin1String("Knob_Halvorne_Filmstrip"))
        return KnobFilm(QColor(0xFF, 0xA7, 0x4F), false);
    if (name == QLatin1String("Knob_H_film"))
        return KnobFilm(QColor(0x6F, 0xD4, 0xF4), false);
    if (name == QLatin1String("Knob_H_Pan_film"))
        return KnobFilm(QColor(0x9C, 0xE0, 0x6A), true);
    // Only the last character counts, and toInt gives 0 for anything but a digit, which is the
    // dark LED.
    if (name.startsWith(QLatin1String("iLedR_")))
        return Led(name.right(1).toInt());
    if (name == QLatin1String("slidVP_T") || name == QLatin1String("slidVP_B"))
        return Track(5, 5);
    if (name == QLatin1String("slidVP_C"))
        return Track(5, 1);
    if (name == QLatin1String("slidHP_L") || name == QLatin1String("slidHP_R"))
        return Track(5, 5);
    if (name == QLatin1String("slidHP_C"))
        return Track(1, 5);
    if (name == QLatin1String("slidVPX"))
        return Cap(true);
    if (name == QLatin1String("slidHPX"))
        return Cap(false);
    if (name == QLatin1String("Drawbar_Brown"))
        return Drawbar(QColor(0x6B, 0x3A, 0x1E), QColor(0xF0, 0xE0, 0xC8));
    if (name == QLatin1String("Drawbar_White"))
        return Drawbar(QColor(0xE8, 0xE4, 0xDA), QColor(0x20, 0x20, 0x20));
    if (name == QLatin1String("Drawbar_Black"))
        return Drawbar(QColor(0x1A, 0x1A, 0x1A), QColor(0xF0, 0xF0, 0xF0));
    // The text between "Com" and the two-letter ending goes on the face: "ComSubup" has 8
    // characters, so mid(3, 3) gives "Sub". The two affixes cannot overlap, so the length is never
    // negative.
    if (name.startsWith(QLatin1String("Com")) && (name.endsWith(QLatin1String("up")) || name.endsWith(QLatin1String("dn"))))
        return Face(name.mid(3, name.size() - 5), name.endsWith(QLatin1String("dn")));
    if (name == QLatin1String("FXModup"))
        return ModBadge();
    return Blank(8, 8, QColor(0x80, 0x80, 0x80));
}

// A map, so a picture handed out stays where it is while later ones are added.
std::map<QString, QImage> &made()
{
    static std::map<QString, QImage> pictures;
    return pictures;
}

}  // namespace

const QImage &Picture(const QString &name)
{
    // the panel tiles, the value-box arrow and the value background are the shared skin's
    if (name.startsWith(QLatin1String("MVPanelM")) || name == QLatin1String("SmallArr")
        || name == QLatin1String("Backgrd1"))
        return SkinPictures::Get(name);
    auto it = made().find(name);
    if (it == made().end()) {
        QImage fromFile = SkinPictures::FromFile(name);
        it = made().emplace(name, fromFile.isNull() ? Make(name) : fromFile).first;
    }
    return it->second;
}

// References that Picture returned from the map dangle after this, so none may be held across the
// call. Pictures that came from SkinPictures::Get are not in the map and are not dropped here.
void Reset()
{
    made().clear();
}

void MakeCommon()
{
    // The calls are made only for their effect on the map; a name already in it costs just a
    // lookup.
    for (const char *name : { "Knob_Halvorne_Filmstrip", "Knob_H_film", "Knob_H_Pan_film", "iLedR_0",
             "iLedR_1", "slidVP_T", "slidVP_B", "slidVP_C", "slidHP_L", "slidHP_R", "slidHP_C", "slidVPX",
             "slidHPX", "Drawbar_Brown", "Drawbar_White", "Drawbar_Black", "FXModup" })
        Picture(QString::fromLatin1(name));
}

const QImage &ValueBackground(qint64 index)
{
    // Static because the function returns a reference, which must outlive the call.
    static const QImage empty;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < qint64(Visual_Par_Module::ContrLabSurf.size())
               ? Visual_Par_Module::ContrLabSurf[size_t(index)]
               : empty;
}

}  // namespace ParamArtwork
