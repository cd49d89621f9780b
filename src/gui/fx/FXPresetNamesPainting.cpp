/*
 * Paints an FX name button in its released or pressed look, layer by layer: the rack picture, then
 * the edge lines, then the texts on top. Both looks share the same helpers and differ in edge
 * colours and in the text shift. The picture is the only state kept between calls.
 */
#include "FXPresetNamesPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <initializer_list>

#include "app/Folders.h"

namespace FXPresetNamesModule {

namespace {

constexpr int kWidth = 185;
constexpr int kHeight = 20;

const QImage &nRack()
{
    // The lambda runs once, on first use, so a skin file changed later is not picked up. A missing
    // or unreadable file gives a null image, and a gradient with a type plate is drawn instead.
    static const QImage picture = [] {
        QImage fromFile(Folders::resources() + QStringLiteral("/skins/nRack.bmp"));
        if (!fromFile.isNull())
            return fromFile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient shade(0, 0, 0, kHeight);
        shade.setColorAt(0, QColor(0x5A, 0x5E, 0x66));
        shade.setColorAt(1, QColor(0x33, 0x36, 0x3C));
        p.fillRect(img.rect(), shade);
        // The light type plate at the left end, where the type text stands.
        p.fillRect(QRect(14, 3, 46, 14), QColor(0xC8, 0xCC, 0xD0));
        return img;
    }();
    return picture;
}

// The button's base tint, each component moved by the same amount; a component below 0 is 0.
QColor shade(int amount)
{
    // With 64, the tint becomes 75, 92, 98; with -64 all three components fall below 0 and are
    // clamped, which gives black.
    constexpr int kBase[3] = { 11, 28, 34 };
    return QColor(qBound(0, kBase[0] + amount, 255), qBound(0, kBase[1] + amount, 255),
        qBound(0, kBase[2] + amount, 255));
}

struct Line
{
    int x1, y1, x2, y2;
};

void lines(QPainter &g, const QColor &colour, std::initializer_list<Line> list)
{
    g.setPen(colour);
    for (const Line &l : list)
        g.drawLine(l.x1, l.y1, l.x2, l.y2);
}

// The points are baselines, not top corners. The name starts at x 65, clear of the drawn type
// plate, which ends at 60.
void texts(QPainter &g, const QString &name, const QString &type, int shift)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.drawText(QPoint(65 + shift, 13 + shift), name);
    g.setPen(QColor(0, 0, 0));
    g.drawText(QPoint(17 + shift, 13 + shift), type);
}

}  // namespace

void FXP_PicUp(QPainter &g, const QString &name, const QString &type)
{
    g.drawImage(0, 0, nRack());
    lines(g, shade(-64), { { 0, 18, 183, 18 }, { 183, 1, 183, 18 } });
    // Drawn after the darker lines, so this grey wins at the pixel they share, 0, 18.
    lines(g, QColor(39, 39, 39), { { 1, 19, 183, 19 }, { 184, 1, 184, 18 }, { 0, 1, 0, 18 } });
    lines(g, shade(64), { { 1, 1, 1, 17 }, { 1, 1, 182, 1 } });
    lines(g, shade(96), { { 1, 0, 183, 0 } });
    texts(g, name, type, 0);
}

void FXP_PicDn(QPainter &g, const QString &name, const QString &type)
{
    g.drawImage(0, 0, nRack());
    // Light edges at the bottom and right with black ones at the top and left reverse the released
    // look, so the button appears sunken.
    lines(g, shade(96), { { 1, 19, 183, 19 }, { 184, 1, 184, 18 } });
    lines(g, shade(-96), { { 0, 1, 0, 18 }, { 1, 0, 183, 0 } });
    texts(g, name, type, 1);
}

}  // namespace FXPresetNamesModule
