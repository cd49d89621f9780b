#include "Graphics_Module.h"

#include <QPainter>

#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"

namespace Graphics_Module {

namespace {

enum Sides { kLeft = 1, kRight = 2, kBoth = 3 };

const QImage &piece(const char *name) { return SkinPictures::Get(QLatin1String(name)); }

void frame(QImage &target, int sides)
{
    if (target.isNull())
        return;
    const int W = target.width(), H = target.height();
    QPainter g(&target);
    for (int x = 0; x <= W; x += 50)
        for (int y = 0; y <= H; y += 50)
            g.drawImage(x, y, piece("MVPanelM"));
    for (int x = 0; x <= W; x += 50) {
        g.drawImage(x, 0, piece("MVPanelT"));
        g.drawImage(x, H - 7, piece("MVPanelB"));
    }
    for (int y = 0; y <= H; y += 50) {
        if (sides & kLeft)
            g.drawImage(0, y, piece("MVPanelL"));
        if (sides & kRight)
            g.drawImage(W - 7, y, piece("MVPanelR"));
    }
    const QColor back = HexColour(0x141618);
    if (sides & kLeft)
        g.fillRect(0, 0, 32, 32, back);
    if (sides & kRight)
        g.fillRect(W - 32, 0, 32, 32, back);
    if (sides & kLeft)
        g.fillRect(0, H - 32, 32, 32, back);
    if (sides & kRight)
        g.fillRect(W - 32, H - 32, 32, 32, back);
    if (sides & kLeft)
        g.drawImage(0, 0, piece("MVPanelTL"));
    if (sides & kRight)
        g.drawImage(W - 32, 0, piece("MVPanelTR"));
    if (sides & kLeft)
        g.drawImage(0, H - 32, piece("MVPanelBL"));
    if (sides & kRight)
        g.drawImage(W - 32, H - 32, piece("MVPanelBR"));
}

}  // namespace

void PunchSkin_PB(QImage &target) { frame(target, kBoth); }

void PunchGroupSkin(QImage &target, qint64, qint64) { frame(target, kBoth); }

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
