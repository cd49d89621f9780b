#include "Global_Module_Theme.h"

#include <QHash>
#include <QPainter>

#include "controls/QtColours.h"
#include "controls/SkinPictures.h"

namespace Global_Module {

QColor GetColor_EDIT() { return HexColour(ThemeColours::kEdit); }
QColor GetGrpCaptionColor() { return HexColour(ThemeColours::kGroupCaption); }
QColor GetColor_Envelope_Back() { return HexColour(ThemeColours::kEnvelopeBack); }
QColor GetColor_Envelope_Grid() { return HexColour(ThemeColours::kEnvelopeGrid); }
QColor GetColor_Envelope_Fill() { return HexColour(ThemeColours::kEnvelopeFill); }
QColor GetColor_Envelope_Draw() { return HexColour(ThemeColours::kEnvelopeDraw); }
QColor GetColor_Envelope_Fill_Alt() { return HexColour(ThemeColours::kEnvelopeFillAlt); }
QColor GetColor_Envelope_Draw_Alt() { return HexColour(ThemeColours::kEnvelopeDrawAlt); }
QColor GetColor_Envelope_Grid_Alt() { return HexColour(ThemeColours::kEnvelopeGridAlt); }

void PaintBackground_MAIN(QPainter &g, int width, int height) { PaintBackground_EDIT(g, 0, 0, width, height); }

void PaintBackground_EDIT(QPainter &g, int left, int top, int width, int height)
{
    g.fillRect(left, top, width, height, HexColour(0x141618));
}

namespace {

// The sheen of one size and grey: the skin's glass mask scaled to the size, as see-through as the
// mask is light. Envelope graphs lay it over every picture they draw, always at the same few
// sizes, so each is made once.
const QImage &glassSheen(int width, int height, int level)
{
    static QHash<quint64, QImage> made;
    const quint64 key = (quint64(quint32(width)) << 32) | (quint64(quint16(height)) << 16) | quint64(level);
    if (const auto it = made.constFind(key); it != made.constEnd())
        return it.value();
    // A bound on what is kept, should a window be resized through many sizes.
    if (made.size() >= 64)
        made.clear();
    // The mask's part that is scaled, in the premultiplied form the smooth scaling works in: it
    // is converted once, not copied and converted again for every size.
    static const QImage part = [] {
        const QImage &skin = SkinPictures::Get(QStringLiteral("Glass_1_Mask"));
        return (skin.size() == QSize(607, 260) ? skin : skin.copy(0, 0, 607, 260))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    const QImage mask = part.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage sheen(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(sheen.scanLine(y));
        // The grey of the mask as it stands, not premultiplied; white leaves the picture untouched.
        for (int x = 0; x < width; ++x)
            out[x] = qRgba(level, level, level, 255 - qGray(qUnpremultiply(in[x])));
    }
    return made.insert(key, sheen).value();
}

}  // namespace

void SetGlass_1(QPainter &g, int left, int top, int width, int height, int grey)
{
    if (width < 1 || height < 1)
        return;
    g.drawImage(left, top, glassSheen(width, height, qBound(0, grey, 255)));
}

QImage MakeDimmer(int width, int height, int grey)
{
    QImage p(qMax(1, width), qMax(1, height), QImage::Format_ARGB32);
    const QColor back = HexColour(0x141618);
    p.fill(QColor(back.red(), back.green(), back.blue(), 255 - qBound(0, grey, 255)));
    return p;
}

GridColours SetGridColors_VYK(qint64 scheme)
{
    GridColours out;
    const ThemeColours::GridScheme hex = ThemeColours::GridColours(scheme);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = HexColour(hex[i]);
    return out;
}

GridColours SetGridColors(qint64 scheme) { return SetGridColors_VYK(scheme); }

}  // namespace Global_Module
