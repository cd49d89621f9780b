/*
 * Paints a caption centred on a background strip. SetCatCap stores the text and schedules a
 * repaint; paintEvent then composes picture and text in PicBuf and copies the result to the
 * widget. The picture is loaded once and shared by all instances, with a drawn strip when the file
 * cannot be read.
 */
#include "MixCatClass.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include "app/Folders.h"

namespace {

QImage drawnStrip()
{
    QImage img(58, 17, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient shade(0, 0, 0, 17);
    shade.setColorAt(0, QColor(0x4A, 0x4E, 0x55));
    shade.setColorAt(1, QColor(0x26, 0x29, 0x2E));
    p.fillRect(img.rect(), shade);
    p.setPen(QColor(0x16, 0x18, 0x1B));
    // A one-pixel outline reaches x = 57 and y = 16, the last column and row of the 58 by 17
    // image.
    p.drawRect(0, 0, 57, 16);
    return img;
}

}  // namespace

MixCatClass::MixCatClass(QWidget *parent) : QWidget(parent)
{
    PicBuf = QImage(Background().size(), QImage::Format_ARGB32_Premultiplied);
}

const QImage &MixCatClass::Background()
{
    static const QImage picture = [] {
        QImage fromFile(Folders::resources() + QStringLiteral("/skins/MixCat.png"));
        return fromFile.isNull() ? drawnStrip() : fromFile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return picture;
}

void MixCatClass::SetCatCap(const QString &text)
{
    CatCap = text;
    reDraw(false);
}

void MixCatClass::reDraw(bool)
{
    update();
}

QFont MixCatClass::CaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    return font;
}

QPoint MixCatClass::CaptionOrigin() const
{
    const int textWidth = QFontMetrics(CaptionFont()).horizontalAdvance(CatCap);
    // In a 58-pixel widget, a 30-pixel text starts at x = 14; a wider text gets a negative x and
    // overhangs both sides. 11 is the baseline, not the top.
    return QPoint((width() - textWidth) / 2, 11);
}

void MixCatClass::paintEvent(QPaintEvent *)
{
    {
        QPainter b(&PicBuf);
        // Source mode overwrites alpha too, so the previous caption cannot show through
        // transparent parts of the picture.
        b.setCompositionMode(QPainter::CompositionMode_Source);
        b.drawImage(0, 0, Background());
        b.setCompositionMode(QPainter::CompositionMode_SourceOver);
        b.setFont(CaptionFont());
        b.setPen(QColor(0xEA, 0xEA, 0xEA));
        b.drawText(CaptionOrigin(), CatCap);
    }
    QPainter p(this);
    p.drawImage(0, 0, PicBuf);
}
