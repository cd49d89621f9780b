#include "KitPictures.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>

#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"

namespace KitPictures {

namespace {

constexpr int kFrames = 65;
constexpr int kFrame = 50;
constexpr int kPitch = 51;

// A film of 65 frames: a round knob whose pointer sweeps 290 degrees, starting 35 degrees
// clockwise from straight down, as the macro control reads its angle.
QImage makeFilm(QColor body, QColor pointer, bool fromCentre)
{
    QImage film(kPitch * (kFrames - 1) + kFrame, kFrame, QImage::Format_ARGB32_Premultiplied);
    film.fill(Qt::transparent);
    QPainter p(&film);
    p.setRenderHint(QPainter::Antialiasing);
    for (int n = 0; n < kFrames; ++n) {
        const QPointF c(kPitch * n + kFrame / 2.0, kFrame / 2.0);
        QRadialGradient shade(c - QPointF(6, 6), 24);
        shade.setColorAt(0, body.lighter(160));
        shade.setColorAt(1, body.darker(140));
        p.setPen(QPen(QColor(0x0A0A0A), 1.5));
        p.setBrush(shade);
        p.drawEllipse(c, 20, 20);
        // Clockwise on the screen from straight down: (sin a, cos a) turned to the left first.
        const double a = (35.0 + 290.0 * n / (kFrames - 1)) * M_PI / 180.0;
        const QPointF tip = c + QPointF(-std::sin(a) * 17, std::cos(a) * 17);
        const QPointF base = fromCentre ? c : c + QPointF(-std::sin(a) * 6, std::cos(a) * 6);
        p.setPen(QPen(pointer, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, tip);
    }
    return film;
}

QImage filled(int w, int h, QColor fill, QColor edge)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    QPainter p(&img);
    p.setPen(edge);
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}

QImage track(int w, int h)
{
    return filled(w, h, QColor(0x050505), QColor(0x303030));
}
QImage middle(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x050505));
    return img;
}

// The picture the skins folder holds under the name, else the one drawn here in its place; either is
// made on first use and kept for the run (in a map, so a picture handed out stays where it is
// while later ones are added).
std::map<QString, QImage> &kept()
{
    static std::map<QString, QImage> pictures;
    return pictures;
}

const QImage &picture(const char *name, QImage (*standIn)())
{
    const QString key = QString::fromLatin1(name);
    auto it = kept().find(key);
    if (it == kept().end()) {
        const QImage fromFile = SkinPictures::FromFile(key);
        it = kept().emplace(key, fromFile.isNull() ? standIn() : fromFile).first;
    }
    return it->second;
}

}  // namespace

const QImage &KnobFilm(qint64 type)
{
    static const QImage none;
    switch (type) {
    case 0:
        return picture(
            "Knob_Halvorne_Filmstrip", [] { return makeFilm(QColor(0x3A3A3E), QColor(0xF0F0F0), false); });
    case 1:
        return picture("Knob_H_film", [] { return makeFilm(QColor(0x2C3440), QColor(0x9FD8FF), false); });
    case 2:
        return picture("Knob_H_Pan_film", [] { return makeFilm(QColor(0x40362C), QColor(0xFFC070), true); });
    default:
        return none;
    }
}

const QImage &SlidHP_L()
{
    return picture("slidHP_L", [] { return track(5, 5); });
}
const QImage &SlidHP_C()
{
    return picture("slidHP_C", [] { return middle(1, 5); });
}
const QImage &SlidHP_R()
{
    return picture("slidHP_R", [] { return track(5, 5); });
}
const QImage &SlidHPX()
{
    return picture("slidHPX", [] { return filled(40, 17, QColor(0x9A9A9E), QColor(0x202020)); });
}
const QImage &SlidVP_T()
{
    return picture("slidVP_T", [] { return track(5, 5); });
}
const QImage &SlidVP_C()
{
    return picture("slidVP_C", [] { return middle(5, 1); });
}
const QImage &SlidVP_B()
{
    return picture("slidVP_B", [] { return track(5, 5); });
}
const QImage &SlidVPX()
{
    return picture("slidVPX", [] { return filled(17, 40, QColor(0x9A9A9E), QColor(0x202020)); });
}

const QImage &Led(int state)
{
    if (Visual_Par_Module::LedRd[0].isNull())
        Visual_Par_Module::LoadLEDs();
    return Visual_Par_Module::LedRd[size_t(std::clamp(state, 0, 2))];
}

void Reset()
{
    kept().clear();
}

}  // namespace KitPictures
