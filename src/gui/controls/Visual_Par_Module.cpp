#include "Visual_Par_Module.h"

#include <QPainter>

#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"

namespace Visual_Par_Module {

namespace {

LedSet set(const char *a, const char *b, const char *c)
{
    return {SkinPictures::Get(QLatin1String(a)), SkinPictures::Get(QLatin1String(b)),
            SkinPictures::Get(QLatin1String(c))};
}

QImage bevel(int width, int height, bool bottomLeftTransparent)
{
    using ShadedFace::Line;
    QImage img = ShadedFace::NewPicture(width, height);
    {
        QPainter g(&img);
        for (int r = 10; r <= 20; ++r)
            Line(g, 0, r, width, r, ToQColor(ColourMath::Grey(62 - 3 * r)));
        for (int r = 0; r <= 10; ++r)
            Line(g, 0, r, width, r, ToQColor(ColourMath::Grey(5 + 3 * r)));
        const QColor dark = HexColour(0x463E40), light = HexColour(0x76676B);
        Line(g, 0, 0, width, 0, dark);
        Line(g, 0, 0, 0, height, dark);
        Line(g, 1, 1, 1, 1, dark);
        Line(g, 1, height - 2, 1, height - 2, dark);
        Line(g, 0, height - 1, width, height - 1, light);
        Line(g, width - 1, 0, width - 1, height, light);
        Line(g, width - 2, height - 2, width - 2, height - 2, light);
    }
    ShadedFace::Transparent(img, 0, 0);
    ShadedFace::Transparent(img, width - 1, 0);
    ShadedFace::Transparent(img, width - 1, height - 1);
    if (bottomLeftTransparent)
        ShadedFace::Transparent(img, 0, height - 1);
    return img;
}

}  // namespace

void LoadAllControlSupport()
{
    LoadLEDs();
    LoadValueBack(0);
    LoadValueBack(1);
}

void LoadLEDs()
{
    LedRdm = set("iLedRm0", "iLedRm1", "iLedRm2");
    LedYem = set("iLedYm0", "iLedYm1", "iLedYm2");
    LedRd = set("iLedR0", "iLedR1", "IledR2");
    LedYe = set("IledY0", "IledY1", "IledY2");
    LedGr = set("iLedG0", "iLedG1", "iLedG2");
    LedPi = set("iLedP0", "iLedP1", "iLedP2");
}

void LoadValueBack(qint64 kind)
{
    if (kind != 0)
        return;
    QImage surf = ShadedFace::NewPicture(60, 14);
    QPainter g(&surf);
    const QImage &back = SkinPictures::Get(QStringLiteral("Backgrd1"));
    g.drawImage(0, 0, back);
    g.drawImage(40, 0, back);
    g.end();
    ContrLabSurf[0] = surf;
}

QImage DrawBevelGlobal(int width, int height) { return bevel(width, height, true); }

QImage DrawBevelOpenCorner(int width, int height) { return bevel(width, height, false); }

}  // namespace Visual_Par_Module
