/*
 * Paints the mixer's pictures in code from fixed sizes and colours. Draw looks a name up among the
 * plain makers first and the knob films second, and paints the picture afresh on every call.
 * DrawKnobFrame paints one cell of a film without the other 64; it shares knobCap and
 * drawKnobFrame with the film, so a change to either shows in both.
 */
#include "MixerPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <iterator>

namespace MixerPictures {

namespace {

// The fill is needed even for a clear picture: QImage leaves the pixels of a new image
// uninitialised.
QImage blank(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QImage strip()
{
    QImage img = blank(58, 536, QColor(0x1C, 0x1F, 0x24));
    QPainter p(&img);
    p.setPen(QColor(0x3A, 0x3E, 0x46));
    // A one-pixel pen strokes one pixel beyond the given size, so 57 × 535 outlines the full 58 ×
    // 536 picture.
    p.drawRect(0, 0, 57, 535);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(QColor(0x9A, 0xA0, 0xA8));
    const struct
    {
        int y;
        const char *text;
    } labels[] = {
        { 10, "GLB" },
        { 25, "INSERT" },
        { 74, "AUX 1" },
        { 186, "AUX 2" },
        { 298, "PAN" },
        { 370, "GAIN" },
    };
    // The y values are text baselines, so "GLB" stands above row 10 rather than starting there.
    for (const auto &l : labels)
        p.drawText(4, l.y, QString::fromLatin1(l.text));
    return img;
}

// State 1 is lit and 2 is pressed; 0, like any other number, gives the dark LED.
QImage led(int state)
{
    QImage img = blank(14, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor on(0xFF, 0x30, 0x20), off(0x50, 0x18, 0x14), down(0xA0, 0x60, 0x50);
    p.setBrush(state == 1 ? on : state == 2 ? down : off);
    p.setPen(QColor(0x10, 0x10, 0x10));
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 7), 2, 2);
    return img;
}

// The two flags are independent: down darkens the face and its top and left edges, while lit only
// turns the text amber. The text is centred in the whole 17 × 11 face, so "PRE" and "M" need no
// positions of their own.
QImage outButton(const char *text, bool lit, bool down)
{
    QImage img = blank(17, 11, down ? QColor(0x18, 0x18, 0x18) : QColor(0x3C, 0x40, 0x46));
    QPainter p(&img);
    p.setPen(down ? Qt::black : QColor(0x70, 0x74, 0x7A));
    p.drawLine(0, 0, 16, 0);
    p.drawLine(0, 0, 0, 10);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(lit ? QColor(0xFF, 0xC2, 0x00) : QColor(0xC8, 0xC8, 0xC8));
    p.drawText(QRect(0, 0, 17, 11), Qt::AlignCenter, QString::fromLatin1(text));
    return img;
}

struct KnobColours
{
    QColor cap, pointer;
};

// The cap every frame of a knob shows, drawn once for its whole film.
QImage knobCap(QColor cap)
{
    QImage capPicture = blank(51, 50);
    QPainter c(&capPicture);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QColor(0x0A, 0x0A, 0x0A));
    c.setBrush(cap);
    // The cap spans x 9 to 41 and y 6 to 38 of its cell. drawKnobFrame turns the pointer about the
    // same centre (25, 22), so the two must move together.
    c.drawEllipse(QPointF(25, 22), 16, 16);
    return capPicture;
}

// Frame f of a knob drawn into p with its cell's left edge at x: the cap, then the pointer.
void drawKnobFrame(QPainter &p, int x, const QImage &cap, QColor pointer, int f)
{
    const QPointF c(x + 25, 22);
    p.drawImage(x, 0, cap);
    // Frame 0 points to 235 degrees (lower left), frame 32 to 90 (straight up) and frame 64 to -55
    // (lower right), counted anticlockwise from the right.
    const double angle = qDegreesToRadians(235.0 - 290.0 * f / 64.0);
    p.setPen(QPen(pointer, 2.5, Qt::SolidLine, Qt::RoundCap));
    // The sine is negated because y grows downward on the screen. The pointer runs from 5 to 14
    // pixels off the centre, inside the cap's radius of 16.
    p.drawLine(c + QPointF(5 * std::cos(angle), -5 * std::sin(angle)),
        c + QPointF(14 * std::cos(angle), -14 * std::sin(angle)));
}

// 65 frames of a knob turning through 290 degrees, 51 pixels apart.
QImage knobFilm(KnobColours colours)
{
    // Every frame has the same cap at the same place in its cell: it is drawn once and copied into
    // each cell (whole pixels apart, onto a clear picture, so each copy is the cap as drawn there).
    const QImage cap = knobCap(colours.cap);
    // The film is 3315 pixels wide, and its last frame starts at x 3264.
    QImage img = blank(51 * 65, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 65; ++f)
        drawKnobFrame(p, 51 * f, cap, colours.pointer, f);
    return img;
}

struct Knob
{
    const char *name;
    KnobColours colours;
};
// Adding a film here is enough for both Draw and DrawKnobFrame to know it.
const Knob kKnobs[] = {
    { "Knob_Halvorne_Filmstrip", { QColor(0x50, 0x54, 0x5A), QColor(0xF0, 0xF0, 0xF0) } },
    { "Knob_H_film", { QColor(0x2E, 0x46, 0x5A), QColor(0xFF, 0xC2, 0x00) } },
    { "Knob_H_Pan_film", { QColor(0x46, 0x3A, 0x2E), QColor(0xDD, 0xF8, 0xF8) } },
};

// The match is exact, case included. The result points into the static table, so it stays valid
// and its distance from kKnobs is the film's index; DrawKnobFrame relies on that.
const Knob *knobNamed(const QString &name)
{
    for (const Knob &k : kKnobs)
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

QImage sliderArea()
{
    QImage img = blank(19, 156);
    QPainter p(&img);
    p.fillRect(8, 2, 3, 152, QColor(0x08, 0x08, 0x08));
    p.setPen(QColor(0x50, 0x54, 0x5A));
    // Eleven ticks, at y 20, 32 and so on up to 140.
    for (int y = 20; y < 150; y += 12)
        p.drawLine(2, y, 5, y);
    return img;
}

QImage sliderThumb()
{
    QImage img = blank(19, 41);
    QPainter p(&img);
    // The gradient runs over the whole 41 rows, but the body fills only rows 14 to 26, so it shows
    // just the middle third of the shading. The black line at row 20 marks the body's centre.
    QLinearGradient g(0, 0, 0, 41);
    g.setColorAt(0, QColor(0xD8, 0xD8, 0xD8));
    g.setColorAt(1, QColor(0x70, 0x70, 0x70));
    p.fillRect(1, 14, 17, 13, g);
    p.setPen(Qt::black);
    p.drawLine(1, 20, 17, 20);
    return img;
}

QImage programLabel()
{
    QImage img = blank(58, 44, QColor(0x22, 0x2A, 0x30));
    QPainter p(&img);
    p.setPen(QColor(0x40, 0x4A, 0x52));
    p.drawRect(0, 0, 57, 43);
    return img;
}

QImage editButton()
{
    QImage img = blank(15, 16, QColor(0x3C, 0x40, 0x46));
    QPainter p(&img);
    p.setPen(QColor(0xFF, 0xC2, 0x00));
    p.drawLine(4, 11, 10, 5);
    p.drawLine(4, 11, 4, 9);
    return img;
}

QImage logo()
{
    QImage img = blank(120, 28);
    QPainter p(&img);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x77, 0x77, 0x77));
    p.drawText(0, 21, QStringLiteral("VYX MIXER"));
    return img;
}

}  // namespace

QImage Draw(const QString &name)
{
    struct Maker
    {
        const char *name;
        QImage (*make)();
    };
    // Names are compared with case, so a caller must spell them as here: "ILedR1m" has a capital L
    // where "IledR0m" and "IledR2m" have a small one. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    static const Maker kMakers[] = {
        { "MixChan", strip },
        { "MixChanFX", [] { return blank(54, 12, QColor(0xC8, 0xCC, 0xD0)); } },
        { "IledR0m", [] { return led(0); } },
        { "ILedR1m", [] { return led(1); } },
        { "IledR2m", [] { return led(2); } },
        { "MixerOUTMup", [] { return outButton("M", false, false); } },
        { "MixerOUTSup", [] { return outButton("S", true, false); } },
        { "MixerOUTMdn", [] { return outButton("M", false, true); } },
        { "MixerOUTSdn", [] { return outButton("S", true, true); } },
        { "MixerOUTP0", [] { return outButton("PRE", false, false); } },
        { "MixerOUTP1", [] { return outButton("PST", true, false); } },
        { "MixerOUTP2", [] { return outButton("P", false, true); } },
        { "Suv_Area", sliderArea },
        { "Suv_Thumb", sliderThumb },
        { "MixLab", programLabel },
        { "Edsmbut", editButton },
        { "halvlogoM", logo },
    };
    for (const Maker &m : kMakers)
        if (name == QLatin1String(m.name))
            return m.make();
    if (const Knob *k = knobNamed(name))
        return knobFilm(k->colours);
    return {};
}

QImage DrawKnobFrame(const QString &film, int frame)
{
    const Knob *k = knobNamed(film);
    if (!k || frame < 0 || frame >= kKnobFrames)
        return {};
    // The cap of a film is the same in every frame: one cap a film serves every frame drawn alone.
    static QImage caps[std::size(kKnobs)];
    // The film's place in kKnobs picks its slot, and the array takes its size from that table, so
    // it grows with it. A slot is filled at the first request for its film and kept for the rest
    // of the run.
    QImage &cap = caps[k - kKnobs];
    if (cap.isNull())
        cap = knobCap(k->colours.cap);
    QImage img = blank(51, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawKnobFrame(p, 0, cap, k->colours.pointer, frame);
    return img;
}

}  // namespace MixerPictures
