#include "FXPresetNamesPainting.h"

#include <QLinearGradient>
#include <QPainter>

#include "app/Folders.h"

namespace FXPresetNamesModule {

namespace {

constexpr int kWidth = 185;
constexpr int kHeight = 20;

const QImage &nRack()
{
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

void paint(QPainter &g, const QString &name, const QString &type, bool down)
{
    g.drawImage(0, 0, nRack());
    const QColor light(0xB0, 0xB4, 0xBA);
    const QColor dark(0x18, 0x1A, 0x1D);
    g.setPen(QColor(0, 0, 0));
    g.drawRect(0, 0, kWidth - 1, kHeight - 1);
    g.setPen(down ? dark : light);
    g.drawLine(1, 1, kWidth - 2, 1);
    g.drawLine(1, 1, 1, kHeight - 2);
    g.setPen(down ? light : dark);
    g.drawLine(1, kHeight - 2, kWidth - 2, kHeight - 2);
    g.drawLine(kWidth - 2, 1, kWidth - 2, kHeight - 2);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    const int shift = down ? 1 : 0;
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.drawText(QPoint(65 + shift, 13 + shift), name);
    g.setPen(QColor(0, 0, 0));
    g.drawText(QPoint(17 + shift, 13 + shift), type);
}

}  // namespace

void FXP_PicUp(QPainter &g, const QString &name, const QString &type)
{
    paint(g, name, type, false);
}

void FXP_PicDn(QPainter &g, const QString &name, const QString &type)
{
    paint(g, name, type, true);
}

}  // namespace FXPresetNamesModule
