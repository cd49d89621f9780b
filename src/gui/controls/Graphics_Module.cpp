#include "Graphics_Module.h"

#include <QPainter>

#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"

namespace Graphics_Module {

namespace {

enum Sides { kLeft = 1, kRight = 2, kBoth = 3 };

const QImage &piece(const char *name) { return SkinPictures::Get(QLatin1String(name)); }

// Lays the frame of a size on a painter; a piece that does not meet the area is left out, which
// changes no pixel of the area.
void frame(QPainter &g, QSize size, QRect area, int sides)
{
    const int W = size.width(), H = size.height();
    // Each piece is looked up once a frame, not once for every place it is laid.
    enum { kM, kT, kB, kL, kR, kTL, kTR, kBL, kBR, kPieces };
    static const char *const names[kPieces] = { "MVPanelM", "MVPanelT", "MVPanelB", "MVPanelL", "MVPanelR",
        "MVPanelTL", "MVPanelTR", "MVPanelBL", "MVPanelBR" };
    QImage pieces[kPieces];
    bool found[kPieces] = {};
    const auto lay = [&](int x, int y, int which) {
        if (!found[which]) {
            pieces[which] = piece(names[which]);
            found[which] = true;
        }
        const QImage &p = pieces[which];
        if (area.intersects(QRect(QPoint(x, y), p.size())))
            g.drawImage(x, y, p);
    };
    const auto fill = [&](int x, int y, const QColor &c) {
        if (area.intersects(QRect(x, y, 32, 32)))
            g.fillRect(x, y, 32, 32, c);
    };
    for (int x = 0; x <= W; x += 50)
        for (int y = 0; y <= H; y += 50)
            lay(x, y, kM);
    for (int x = 0; x <= W; x += 50) {
        lay(x, 0, kT);
        lay(x, H - 7, kB);
    }
    for (int y = 0; y <= H; y += 50) {
        if (sides & kLeft)
            lay(0, y, kL);
        if (sides & kRight)
            lay(W - 7, y, kR);
    }
    const QColor back = HexColour(0x141618);
    if (sides & kLeft)
        fill(0, 0, back);
    if (sides & kRight)
        fill(W - 32, 0, back);
    if (sides & kLeft)
        fill(0, H - 32, back);
    if (sides & kRight)
        fill(W - 32, H - 32, back);
    if (sides & kLeft)
        lay(0, 0, kTL);
    if (sides & kRight)
        lay(W - 32, 0, kTR);
    if (sides & kLeft)
        lay(0, H - 32, kBL);
    if (sides & kRight)
        lay(W - 32, H - 32, kBR);
}

void frame(QImage &target, int sides)
{
    if (target.isNull())
        return;
    QPainter g(&target);
    frame(g, target.size(), target.rect(), sides);
}

}  // namespace

void PunchSkin_PB(QImage &target) { frame(target, kBoth); }

void PunchGroupSkin(QImage &target, qint64, qint64) { frame(target, kBoth); }

void PaintGroupSkin(QPainter &g, QSize size, QRect area) { frame(g, size, area, kBoth); }

bool GroupSkinOpaque()
{
    // The edges and corners are drawn over the tiles and the corners over an opaque fill: what
    // the tiles cover stays opaque. They are laid 50 pixels apart.
    static const bool opaque = [] {
        const QImage &tile = piece("MVPanelM");
        if (tile.width() < 50 || tile.height() < 50)
            return false;
        if (!tile.hasAlphaChannel())
            return true;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                if (qAlpha(tile.pixel(x, y)) != 255)
                    return false;
        return true;
    }();
    return opaque;
}

void PunchSkinPBL(QImage &target) { frame(target, kLeft); }

void PunchSkinPBR(QImage &target) { frame(target, kRight); }

void PunchFxcSkin(QImage &target)
{
    if (target.isNull())
        return;
    using ShadedFace::Line;
    const int W = target.width(), H = target.height();
    QPainter g(&target);
    for (int x = 0; x <= W; x += 100)
        for (int y = 0; y <= H; y += 100)
            g.drawImage(x, y, piece("MVPanelM_100"));
    Line(g, 1, 1, 0, H, HexColour(0x2A2A2A));
    Line(g, 0, H - 1, W - 1, H - 1, HexColour(0x000000));
    Line(g, W - 1, 0, W - 1, H, HexColour(0x000000));
    Line(g, 0, 0, W, 0, HexColour(0x575C63));
    Line(g, 0, 0, 0, H, HexColour(0x575C63));
}

}  // namespace Graphics_Module
