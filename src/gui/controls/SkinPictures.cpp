#include "SkinPictures.h"

#include <QDir>
#include <QHash>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSet>
#include <algorithm>

#include "app/Folders.h"
#include "controls/KeyStrip.h"
#include "controls/MixerPictures.h"
#include "controls/SkinPicturesFX.h"
#include "controls/SkinPicturesPiano.h"
#include "controls/SkinPicturesWindows.h"

namespace SkinPictures {

namespace {

QImage blank(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// An image filled from top to bottom with a gradient through the stops.
QImage shadedDown(int w, int h, const QGradientStops &stops)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setStops(stops);
    p.fillRect(img.rect(), g);
    return img;
}

// --- panel pieces: brushed dark steel with a lighter rim
const QColor kPanel(0x26, 0x29, 0x2E);

QImage panelMiddle(int size)
{
    QImage img = blank(size, size, kPanel);
    QPainter p(&img);
    for (int y = 0; y < size; ++y) {
        // fine horizontal brushing, repeating every tile so the seams do not show
        const int shade = ((y * 7) % 5) - 2;
        p.setPen(QColor(0x26 + shade, 0x29 + shade, 0x2E + shade));
        p.drawLine(0, y, size - 1, y);
    }
    return img;
}

QImage panelEdge(int w, int h, Qt::Edge edge)
{
    QImage img = blank(w, h, kPanel);
    QPainter p(&img);
    const int depth = (edge == Qt::TopEdge || edge == Qt::BottomEdge) ? h : w;
    for (int i = 0; i < depth; ++i) {
        // light rim on the outside fading into the panel
        const int lift = qMax(0, 40 - i * 9);
        const QColor c(0x26 + lift, 0x29 + lift, 0x2E + lift);
        p.setPen(i == 0 ? QColor(0x0C, 0x0C, 0x0E) : c);
        switch (edge) {
        case Qt::TopEdge: p.drawLine(0, i, w - 1, i); break;
        case Qt::LeftEdge: p.drawLine(i, 0, i, h - 1); break;
        case Qt::BottomEdge: p.drawLine(0, h - 1 - i, w - 1, h - 1 - i); break;
        case Qt::RightEdge: p.drawLine(w - 1 - i, 0, w - 1 - i, h - 1); break;
        }
    }
    return img;
}

QImage panelCorner(bool right, bool bottom)
{
    // The two edges that meet here, laid over the middle, with the outside corner rounded off.
    QImage img = panelMiddle(32);
    {
        QPainter p(&img);
        p.drawImage(0, bottom ? 25 : 0, panelEdge(32, 7, bottom ? Qt::BottomEdge : Qt::TopEdge));
        p.drawImage(right ? 25 : 0, 0, panelEdge(7, 32, right ? Qt::RightEdge : Qt::LeftEdge));
    }
    const QPointF centre(right ? 31 - 6 : 6, bottom ? 31 - 6 : 6);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool outside = (right ? x > centre.x() : x < centre.x()) && (bottom ? y > centre.y() : y < centre.y());
            if (outside && QLineF(centre, QPointF(x, y)).length() > 6.0)
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    return img;
}

// --- skinned push button pieces
QImage buttonPiece(int w, bool down, bool bold, int part)   // part 0 left, 1 middle, 2 right
{
    QImage img = blank(w, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 20);
    const int base = bold ? 0x3A : 0x30;
    face.setColorAt(0, down ? QColor(base - 12, base - 12, base - 8) : QColor(base + 40, base + 40, base + 44));
    face.setColorAt(0.5, down ? QColor(base - 6, base - 6, base - 2) : QColor(base + 6, base + 6, base + 10));
    face.setColorAt(1, down ? QColor(base + 6, base + 6, base + 10) : QColor(base - 14, base - 14, base - 10));
    QRectF r(part == 0 ? 0.5 : -20, 0.5, part == 1 ? w + 40 : w + 19.5, 19);
    if (part == 2)
        r = QRectF(-20, 0.5, w + 19.5, 19);
    p.setPen(QPen(QColor(0x0E, 0x0E, 0x10), 1));
    p.setBrush(face);
    p.drawRoundedRect(r, 5, 5);
    return img;
}

// --- the MIDI settings window's buttons: a long silver bar and its 10-pixel right end, so one
// pair serves a button of any width; style 18 is a shade cooler
QImage silverPiece(bool rightEnd, bool cool)
{
    const int w = rightEnd ? 10 : 400;
    QImage img = blank(w, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = cool ? QColor(0xB8, 0xC0, 0xC8) : QColor(0xC8, 0xC8, 0xC8);
    QLinearGradient face(0, 0, 0, 16);
    face.setColorAt(0, base.lighter(115));
    face.setColorAt(1, base.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    // The bar's rounded ends: the left on the long piece, the right on the end piece.
    p.drawRoundedRect(rightEnd ? QRectF(-10, 0, 20, 16) : QRectF(0, 0, w + 10, 16), 4, 4);
    return img;
}

// The LED of the MIDI settings window's switch.
QImage switchLed(bool lit)
{
    QImage img = blank(12, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(6, 6), 6);
    glow.setColorAt(0, lit ? QColor(0x9C, 0xFF, 0x7A) : QColor(0x40, 0x50, 0x40));
    glow.setColorAt(1, lit ? QColor(0x2A, 0xA0, 0x1E) : QColor(0x18, 0x20, 0x18));
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setBrush(glow);
    p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    return img;
}

// --- LEDs: a round lamp in a dark bezel; 0 off, 1 lit, 2 held
QImage led(QColor colour, int state)
{
    QImage img = blank(14, 10);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF lamp(2.5, 0.5, 9, 9);
    p.setPen(QPen(QColor(0x08, 0x08, 0x08), 1));
    QColor core = colour;
    if (state == 0)
        core = colour.darker(420);
    else if (state == 2)
        core = colour.darker(180);
    QRadialGradient g(lamp.center() - QPointF(1.2, 1.5), 5.5);
    g.setColorAt(0, state == 1 ? core.lighter(170) : core.lighter(130));
    g.setColorAt(0.6, core);
    g.setColorAt(1, core.darker(200));
    p.setBrush(g);
    p.drawEllipse(lamp);
    return img;
}

// --- small keyboard of keys 0..127, 25 pixels to the octave
QImage keyboard(bool bright)
{
    QImage img = blank(269, 18, bright ? QColor(0xE8, 0xE4, 0xD8) : QColor(0x4A, 0x49, 0x45));
    QPainter p(&img);
    const QColor gap = bright ? QColor(0x80, 0x7C, 0x70) : QColor(0x20, 0x20, 0x1E);
    const QColor black = bright ? QColor(0x18, 0x18, 0x1A) : QColor(0x0C, 0x0C, 0x0D);
    static const int kWhite[] = {0, 2, 4, 5, 7, 9, 11};
    static const int kBlack[] = {1, 3, 6, 8, 10};
    p.setPen(gap);
    for (int oct = 0; oct <= 11; ++oct)
        for (int n : kWhite)
            if (oct * 12 + n <= 128)
                p.drawLine(int(KeyStrip::NoteX(oct * 12 + n)), 0, int(KeyStrip::NoteX(oct * 12 + n)), 17);
    for (int oct = 0; oct <= 10; ++oct)
        for (int n : kBlack)
            if (oct * 12 + n <= 127)
                p.fillRect(int(KeyStrip::NoteX(oct * 12 + n)), 0, 2, 11, black);
    p.fillRect(0, 17, 269, 1, gap);
    return img;
}

// --- one octave of the key-range control's piano, 49 × 36: seven white keys, five black ones
QImage octave(bool inside)
{
    QImage img = blank(49, 36, inside ? QColor(0xF2, 0xEE, 0xE2) : QColor(0x6A, 0x68, 0x62));
    QPainter p(&img);
    p.setPen(inside ? QColor(0x90, 0x8C, 0x80) : QColor(0x30, 0x30, 0x2E));
    for (int k = 0; k <= 7; ++k)
        p.drawLine(k * 7, 0, k * 7, 35);
    p.drawLine(0, 35, 48, 35);
    static const int kBlackX[] = {4, 11, 25, 32, 39};
    for (int x : kBlackX)
        p.fillRect(x, 0, 5, 22, inside ? QColor(0x14, 0x14, 0x16) : QColor(0x08, 0x08, 0x09));
    return img;
}

QImage lcd() { return shadedDown(160, 38, {{0, QColor(0xB9, 0xD0, 0xC8)}, {1, QColor(0x8A, 0xA8, 0x9E)}}); }

QImage glassMask()
{
    // White leaves what lies under the sheen untouched; the sheen lies over the upper part,
    // strongest at the top and fading out towards the middle.
    QImage img(607, 260, QImage::Format_ARGB32);
    for (int y = 0; y < 260; ++y) {
        const int grey = y < 110 ? 150 + (105 * y) / 110 : 255;
        QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        std::fill(row, row + 607, qRgb(grey, grey, grey));
    }
    return img;
}

QImage stripTile()
{
    QImage img = shadedDown(40, 34,
                            {{0, QColor(0x24, 0x26, 0x34)},
                             {0.5, QColor(0x16, 0x17, 0x24)},
                             {1, QColor(0x0E, 0x0E, 0x1A)}});
    QPainter p(&img);
    p.setPen(QColor(0x36, 0x38, 0x48));
    p.drawLine(0, 0, 39, 0);
    p.setPen(QColor(0x06, 0x06, 0x0C));
    p.drawLine(0, 33, 39, 33);
    return img;
}

// The main window's bottom bar tile and the strip under the bank browsers' panel.
QImage barTile(int w, int h)
{
    return shadedDown(w, h, { { 0, QColor(0x30, 0x32, 0x3C) }, { 1, QColor(0x14, 0x15, 0x1A) } });
}

// A maker's or model's name drawn as a logo on a transparent picture.
QImage wordMark(const char *text, int w, int h, QColor colour, int pixelSize)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(img.rect(), Qt::AlignCenter, QLatin1String(text));
    return img;
}

// A routing-mode button face, 34 x 11, with its mode's word: dark when released, light when
// pressed.
QImage routingMode(const char *word, bool down)
{
    QImage img = blank(34, 11, down ? QColor(0x70, 0x78, 0x88) : QColor(0x30, 0x34, 0x3C));
    QPainter p(&img);
    p.setPen(QColor(0x5B, 0x5B, 0x5B));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    p.setFont(font);
    p.setPen(down ? QColor(Qt::black) : QColor(0xE1, 0xE1, 0xE1));
    p.drawText(img.rect(), Qt::AlignCenter, QLatin1String(word));
    return img;
}

QImage valueBack()
{
    return shadedDown(40, 14, {{0, QColor(0x08, 0x09, 0x0A)}, {1, QColor(0x1E, 0x20, 0x22)}});
}

// A thumb: a rounded body shaded from left to right with an edge line, then grooves across it.
QImage thumb(int w, int h, const QRectF &body, qreal radius, const QGradientStops &shade, QColor edge, QColor groove,
             std::initializer_list<QLine> grooves)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, 0);
    g.setStops(shade);
    p.setPen(edge);
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    p.setPen(groove);
    for (const QLine &line : grooves)
        p.drawLine(line);
    return img;
}

QImage sliderThumb()
{
    return thumb(12, 10, QRectF(0.5, 0.5, 11, 9), 2, {{0, QColor(0xD8, 0xD4, 0xCC)}, {1, QColor(0x80, 0x7C, 0x74)}},
                 QColor(0x10, 0x10, 0x10), QColor(0x30, 0x30, 0x30), {QLine(6, 2, 6, 7)});
}

// The learn buttons' faces, 26 x 13: three white keys and two black ones on a raised button, or
// pushed in, the keys a pixel lower and right and greyed.
QImage learnFace(bool down)
{
    constexpr int w = 26, h = 13;
    QImage img = shadedDown(w, h,
        down ? QGradientStops { { 0, QColor(0x22, 0x24, 0x28) }, { 1, QColor(0x3A, 0x3C, 0x42) } }
             : QGradientStops { { 0, QColor(0x5A, 0x5C, 0x62) }, { 1, QColor(0x32, 0x34, 0x38) } });
    QPainter p(&img);
    p.setPen(down ? QColor(0x10, 0x10, 0x12) : QColor(0x7A, 0x7C, 0x82));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(down ? QColor(0x50, 0x52, 0x58) : QColor(0x14, 0x14, 0x16));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    const int shift = down ? 1 : 0;
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setBrush(down ? QColor(0xC0, 0xC0, 0xC0) : Qt::white);
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRect(w / 2 - 9 + k * 6 + shift, 2 + shift, 6, h - 5));
    p.setBrush(Qt::black);
    for (int k = 0; k < 2; ++k)
        p.drawRect(QRect(w / 2 - 5 + k * 6 + shift, 2 + shift, 3, (h - 5) / 2));
    return img;
}

// The algorithm window's input, output and output-mode buttons: the value's text on a raised
// key, sunken while pressed; the second value's text is lit.
QImage inOutFace(const char *text, int w, bool second, bool down)
{
    constexpr int h = 12;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(down ? QColor(0x2A, 0x4A, 0x6A) : QColor(0x44, 0x46, 0x4A));
    QPainter g(&img);
    g.setPen(down ? QColor(0x10, 0x10, 0x10) : QColor(0x80, 0x82, 0x86));
    g.drawRect(0, 0, w - 1, h - 1);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    g.setPen(second ? QColor(0x80, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0xFF));
    g.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QString::fromLatin1(text));
    return img;
}

QImage smallArrow()
{
    QImage img = blank(9, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBB, 0xF3, 0xFD));
    p.drawPolygon(QPolygonF({QPointF(0.5, 1.5), QPointF(8.5, 1.5), QPointF(4.5, 6.5)}));
    return img;
}

// The grid list's scroll thumb: narrower than the strip's 16-pixel track.
QImage scrollThumb()
{
    return thumb(16, 32, QRectF(1.5, 0.5, 13, 31), 4, {{0, QColor(0x8C, 0x90, 0x9C)}, {1, QColor(0x4A, 0x4E, 0x5A)}},
                 QColor(0x20, 0x22, 0x28), QColor(0x2A, 0x2C, 0x34),
                 {QLine(5, 13, 11, 13), QLine(5, 16, 11, 16), QLine(5, 19, 11, 19)});
}

QImage bannerEnd(bool right)
{
    QImage img = blank(22, 56);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0x91, 0x0E, 150));
    p.drawRoundedRect(QRectF(right ? 8 : 10, 14, 4, 28), 2, 2);
    return img;
}

using Maker = QImage (*)();
struct Drawn
{
    const char *name;
    Maker make;
};

const Drawn kDrawn[] = {
    { "MVPanelM", [] { return panelMiddle(50); } },
    { "MVPanelM_100", [] { return panelMiddle(100); } },
    { "MVPanelT", [] { return panelEdge(50, 7, Qt::TopEdge); } },
    { "MVPanelB", [] { return panelEdge(50, 7, Qt::BottomEdge); } },
    { "MVPanelL", [] { return panelEdge(7, 50, Qt::LeftEdge); } },
    { "MVPanelR", [] { return panelEdge(7, 50, Qt::RightEdge); } },
    { "MVPanelTL", [] { return panelCorner(false, false); } },
    { "MVPanelTR", [] { return panelCorner(true, false); } },
    { "MVPanelBL", [] { return panelCorner(false, true); } },
    { "MVPanelBR", [] { return panelCorner(true, true); } },
    { "MVPanel_PCL", [] { return bannerEnd(false); } },
    { "MVPanel_PCR", [] { return bannerEnd(true); } },
    { "gln_but_L", [] { return buttonPiece(20, false, false, 0); } },
    { "gln_but_C", [] { return buttonPiece(200, false, false, 1); } },
    { "gln_but_R", [] { return buttonPiece(20, false, false, 2); } },
    { "gln_but_L_dn", [] { return buttonPiece(20, true, false, 0); } },
    { "gln_but_C_dn", [] { return buttonPiece(200, true, false, 1); } },
    { "gln_but_R_dn", [] { return buttonPiece(20, true, false, 2); } },
    { "gln_b_but_L", [] { return buttonPiece(20, false, true, 0); } },
    { "gln_b_but_C", [] { return buttonPiece(200, false, true, 1); } },
    { "gln_b_but_R", [] { return buttonPiece(20, false, true, 2); } },
    { "gln_b_but_L_dn", [] { return buttonPiece(20, true, true, 0); } },
    { "gln_b_but_C_dn", [] { return buttonPiece(200, true, true, 1); } },
    { "gln_b_but_R_dn", [] { return buttonPiece(20, true, true, 2); } },
    { "msButtSlvL", [] { return silverPiece(false, false); } },
    { "msButtSlvR", [] { return silverPiece(true, false); } },
    { "msButtSlvL18", [] { return silverPiece(false, true); } },
    { "msButtSlvR18", [] { return silverPiece(true, true); } },
    { "msLED_Ch1", [] { return switchLed(true); } },
    { "msLED_Ch0", [] { return switchLed(false); } },
    { "iLedR0", [] { return led(QColor(0xFF, 0x30, 0x20), 0); } },
    { "iLedR1", [] { return led(QColor(0xFF, 0x30, 0x20), 1); } },
    { "IledR2", [] { return led(QColor(0xFF, 0x30, 0x20), 2); } },
    { "IledY0", [] { return led(QColor(0xFF, 0xC8, 0x10), 0); } },
    { "IledY1", [] { return led(QColor(0xFF, 0xC8, 0x10), 1); } },
    { "IledY2", [] { return led(QColor(0xFF, 0xC8, 0x10), 2); } },
    { "iLedG0", [] { return led(QColor(0x30, 0xF0, 0x40), 0); } },
    { "iLedG1", [] { return led(QColor(0x30, 0xF0, 0x40), 1); } },
    { "iLedG2", [] { return led(QColor(0x30, 0xF0, 0x40), 2); } },
    { "iLedP0", [] { return led(QColor(0xFF, 0x60, 0xC0), 0); } },
    { "iLedP1", [] { return led(QColor(0xFF, 0x60, 0xC0), 1); } },
    { "iLedP2", [] { return led(QColor(0xFF, 0x60, 0xC0), 2); } },
    { "iLedRm0", [] { return led(QColor(0xFF, 0x24, 0x24), 0); } },
    { "iLedRm1", [] { return led(QColor(0xFF, 0x24, 0x24), 1); } },
    { "iLedRm2", [] { return led(QColor(0xFF, 0x24, 0x24), 2); } },
    { "iLedYm0", [] { return led(QColor(0xFF, 0xD8, 0x20), 0); } },
    { "iLedYm1", [] { return led(QColor(0xFF, 0xD8, 0x20), 1); } },
    { "iLedYm2", [] { return led(QColor(0xFF, 0xD8, 0x20), 2); } },
    { "Backgrd1", valueBack },
    { "ComMainup", [] { return routingMode("Main", false); } },
    { "ComMaindn", [] { return routingMode("Main", true); } },
    { "ComSubup", [] { return routingMode("Sub", false); } },
    { "ComSubdn", [] { return routingMode("Sub", true); } },
    { "ComPostup", [] { return routingMode("Post", false); } },
    { "ComPostdn", [] { return routingMode("Post", true); } },
    { "ComPreup", [] { return routingMode("Pre", false); } },
    { "ComPredn", [] { return routingMode("Pre", true); } },
    { "ComAutoup", [] { return routingMode("Auto", false); } },
    { "ComAutodn", [] { return routingMode("Auto", true); } },
    { "ComPrgup", [] { return routingMode("Program", false); } },
    { "ComPrgdn", [] { return routingMode("Program", true); } },
    { "slidTinyH", sliderThumb },
    // The envelope group sliders' track: a dark middle tile every 40 pixels and lighter caps.
    { "EnvSuvVM", [] { return blank(10, 40, QColor(0x2A, 0x2A, 0x2A)); } },
    { "EnvSuvVT", [] { return blank(10, 10, QColor(0x45, 0x45, 0x45)); } },
    { "EnvSuvVB", [] { return blank(10, 10, QColor(0x45, 0x45, 0x45)); } },
    { "EnvSuvHM", [] { return blank(40, 10, QColor(0x2A, 0x2A, 0x2A)); } },
    { "EnvSuvHL", [] { return blank(10, 10, QColor(0x45, 0x45, 0x45)); } },
    { "EnvSuvHR", [] { return blank(10, 10, QColor(0x45, 0x45, 0x45)); } },
    { "SmallArr", smallArrow },
    { "AlgInOut1up", [] { return inOutFace("1", 17, false, false); } },
    { "AlgInOut1dn", [] { return inOutFace("1", 17, false, true); } },
    { "AlgInOut2up", [] { return inOutFace("2", 17, true, false); } },
    { "AlgInOut2dn", [] { return inOutFace("2", 17, true, true); } },
    { "AlgInOutModeN", [] { return inOutFace("N mode", 60, false, false); } },
    { "AlgInOutModeNdn", [] { return inOutFace("N mode", 60, false, true); } },
    { "AlgInOutModeS", [] { return inOutFace("S mode", 60, true, false); } },
    { "AlgInOutModeSdn", [] { return inOutFace("S mode", 60, true, true); } },
    { "Set_Img_Up", [] { return learnFace(false); } },
    { "Set_Img_Dn", [] { return learnFace(true); } },
    { "SuvTmb", scrollThumb },
    { "LCD_pic", lcd },
    { "uOct127", [] { return keyboard(true); } },
    { "uOct127drk", [] { return keyboard(false); } },
    { "OctaveSM12", [] { return octave(true); } },
    { "OctaveSM12D", [] { return octave(false); } },
    { "LaySumImg_C", stripTile },
    { "Glass_1_Mask", glassMask },
    { "BankBarPicHB", [] { return barTile(40, 20); } },
    { "main_panel", [] { return barTile(100, 11); } },
    { "halvlogoM", [] { return wordMark("VYX", 120, 40, QColor(0x5A, 0x5E, 0x70), 28); } },
    { "vyxlogokeyBlue", [] { return wordMark("VyxK", 130, 40, QColor(0x3A, 0x6E, 0xB0), 30); } },
    { "Logo_VyxK", [] { return wordMark("EDITOR", 140, 30, QColor(0x70, 0x74, 0x80), 18); } },
};

QHash<QString, QImage> &cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

// The files of the skins folder, listed once a folder: a window's first paint asks for dozens of
// pictures the folder mostly does not hold, and a failed read costs more than a look in the list.
struct SkinFiles
{
    QString folder;
    QSet<QString> names;
    bool listed = false;
};

SkinFiles &skinFiles()
{
    static SkinFiles files;
    return files;
}

// The path of a picture's file in the skins folder, or an empty string when the folder has none.
QString skinFile(const QString &name)
{
    SkinFiles &files = skinFiles();
    const QString folder = Folders::resources() + QStringLiteral("/skins/");
    if (!files.listed || files.folder != folder) {
        const QStringList names = QDir(folder).entryList(QDir::Files);
        files = { folder, QSet<QString>(names.begin(), names.end()), true };
    }
    const QString file = FileName(name);
    return files.names.contains(file) ? folder + file : QString();
}

QImage fromFileAlone(const QString &name)
{
    if (const QString file = skinFile(name); !file.isEmpty())
        if (QImage fromFile(file); !fromFile.isNull())
            return fromFile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return {};
}

// A picture see-through where the mask picture of the name is light (white wholly, a grey in part),
// as far as the mask reaches; the picture as it is when the folder holds no such mask.
QImage masked(const QImage &picture, const QString &maskName)
{
    const QImage mask = fromFileAlone(maskName);
    if (mask.isNull())
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < std::min(out.height(), mask.height()); ++y)
        for (int x = 0; x < std::min(out.width(), mask.width()); ++x) {
            const QRgb c = out.pixel(x, y);
            out.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), 255 - qGray(mask.pixel(x, y))));
        }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The mask picture a knob film gets; none for any other picture.
QString maskOf(const QString &name)
{
    if (name == QLatin1String("Knob_Halvorne_Filmstrip"))
        return QStringLiteral("Knob_Halvorne_Filmstrip_Mask");
    if (name == QLatin1String("Knob_H_film") || name == QLatin1String("Knob_H_Pan_film"))
        return QStringLiteral("Knob_H_film_Mask");
    return {};
}

QImage load(const QString &name)
{
    if (QImage fromFile = FromFile(name); !fromFile.isNull())
        return fromFile;
    for (const Drawn &d : kDrawn)
        if (name == QLatin1String(d.name))
            return d.make();
    if (QImage mixer = MixerPictures::Draw(name); !mixer.isNull())
        return mixer;
    if (QImage piano = SkinPicturesPiano::Draw(name); !piano.isNull())
        return piano;
    if (QImage drawn = SkinPicturesWindows::Draw(name); !drawn.isNull())
        return drawn;
    if (QImage drawn = SkinPicturesFX::Draw(name); !drawn.isNull())
        return drawn;
    return blank(16, 16, QColor(0x40, 0x40, 0x40));
}

}  // namespace

QImage FromFile(const QString &name)
{
    const QImage picture = fromFileAlone(name);
    const QString mask = maskOf(name);
    return picture.isNull() || mask.isEmpty() ? picture : masked(picture, mask);
}

QString FileName(const QString &name)
{
    if (name == QLatin1String("Knob_Halvorne_Filmstrip"))
        return QStringLiteral("Knob_Halvorne_Filmstrip.png");
    return name == QLatin1String("LCD_pic") ? QStringLiteral("LCD_pic.jpg") : name + QStringLiteral(".bmp");
}

QImage ChangeBrightnessAbsolute(const QImage &picture, int amount)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + amount, 0, 255), std::clamp(qGreen(c) + amount, 0, 255),
                            std::clamp(qBlue(c) + amount, 0, 255), qAlpha(c));
        }
    }
    return out;
}

const QImage &Get(const QString &name)
{
    auto it = cache().find(name);
    if (it == cache().end())
        it = cache().insert(name, load(name));
    return *it;
}

const QImage &Frame(const QString &name, int frame, const QRect &cell)
{
    const QString key = name + QLatin1Char('#') + QString::number(frame);
    auto it = cache().find(key);
    if (it != cache().end())
        return *it;
    QImage made;
    // A film already whole, or one a skin file gives, is cut; a drawn one draws the one frame.
    if (!cache().contains(name) && skinFile(name).isEmpty())
        made = MixerPictures::DrawKnobFrame(name, frame).copy(QRect(QPoint(0, 0), cell.size()));
    if (made.isNull())
        made = Get(name).copy(cell);
    return *cache().insert(key, made);
}

void Reset()
{
    cache().clear();
    skinFiles() = {};
}

}  // namespace SkinPictures
