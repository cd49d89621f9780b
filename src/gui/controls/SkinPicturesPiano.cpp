/*
 * Builds piano key and wheel strip pictures from the shared key geometry, painting afresh on every
 * call and keeping nothing. The name is taken apart first: a key name yields a pitch class and an
 * up or down state, and other names are compared whole. White keys are painted as full rectangles
 * and then have their black neighbours' areas cut away, while all black keys share one picture.
 */
#include "SkinPicturesPiano.h"

#include <QLinearGradient>
#include <QPainter>

#include "performance/PianoKeyGeometry.h"

namespace SkinPicturesPiano {

namespace {

using PianoKeyGeometry::kBlackBandHeight;
using PianoKeyGeometry::kBlackWidth;
using PianoKeyGeometry::kKeysHeight;
using PianoKeyGeometry::kWhiteWidth;

// A white key covers only what its black neighbours leave visible, so redrawing one key never
// paints over another.
QImage whiteKey(int pitchClass, bool down)
{
    QImage img(kWhiteWidth, kKeysHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QLinearGradient face(0, 0, 0, kKeysHeight);
    face.setColorAt(0, down ? QColor(0xC8, 0xD8, 0xE8) : QColor(0xF4, 0xF2, 0xEC));
    face.setColorAt(1, down ? QColor(0x9C, 0xB4, 0xCC) : QColor(0xDA, 0xD6, 0xCC));
    p.fillRect(0, 0, kWhiteWidth - 1, kKeysHeight - 1, face);
    p.fillRect(kWhiteWidth - 1, 0, 1, kKeysHeight, QColor(0x50, 0x50, 0x50));
    p.fillRect(0, kKeysHeight - 1, kWhiteWidth, 1, QColor(0x50, 0x50, 0x50));
    const int left = PianoKeyGeometry::kLeft[pitchClass];
    // Clear mode erases whatever the rectangle covers; painting a transparent colour in the normal
    // mode would change nothing. It has to follow the face and edge fills, or they would cover the
    // notches again.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int j = 0; j < 12; ++j) {
        if (!PianoKeyGeometry::IsBlack(j))
            continue;
        // Black key's left edge relative to this white key. With widths 18 and 11, an offset of 12
        // clears columns 12 to 17 and the painter clips the rest; offsets of -11 or 18 only touch
        // the key and are skipped.
        const int from = PianoKeyGeometry::kLeft[j] - left;
        if (from + kBlackWidth > 0 && from < kWhiteWidth)
            p.fillRect(from, 0, kBlackWidth, kBlackBandHeight, Qt::transparent);
    }
    return img;
}

QImage blackKey(bool down)
{
    // Needs no clearing first, since the gradient covers every pixel.
    QImage img(kBlackWidth, kBlackBandHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient face(0, 0, kBlackWidth, 0);
    face.setColorAt(0, down ? QColor(0x50, 0x64, 0x78) : QColor(0x10, 0x10, 0x12));
    face.setColorAt(0.5, down ? QColor(0x70, 0x88, 0xA0) : QColor(0x2C, 0x2C, 0x30));
    face.setColorAt(1, down ? QColor(0x50, 0x64, 0x78) : QColor(0x10, 0x10, 0x12));
    p.fillRect(img.rect(), face);
    p.fillRect(1, kBlackBandHeight - 6, kBlackWidth - 2, 5,
        down ? QColor(0x88, 0x9C, 0xB0) : QColor(0x3A, 0x3A, 0x40));
    return img;
}

QImage track()
{
    QImage img(18, 90, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x0B, 0x13, 0x1A));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x2A, 0x46, 0x66));
    p.setBrush(QColor(0x10, 0x22, 0x36));
    p.drawRoundedRect(QRectF(2.5, 0.5, 13, 89), 3, 3);
    // The groove takes columns 8 and 9 of 18 and rows 6 to 83 of 90, so it sits centred with six
    // rows free at each end.
    p.fillRect(8, 6, 2, 78, QColor(0x04, 0x0A, 0x10));
    return img;
}

QImage thumb()
{
    QImage img(10, 14, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 14);
    face.setColorAt(0, QColor(0x9C, 0xC8, 0xFF));
    face.setColorAt(1, QColor(0x3A, 0x6E, 0xB0));
    p.setPen(QColor(0x1A, 0x30, 0x50));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, 9, 13), 2, 2);
    p.fillRect(2, 6, 6, 2, QColor(0xE8, 0xF2, 0xFF));
    return img;
}

}  // namespace

QImage Draw(const QString &name)
{
    // The index is the pitch class from C, with S at each black key: "key_Fd" finds F at 5 and
    // gives whiteKey(5, true).
    static const char kLetters[] = "CSDSEFSGSASB";
    if (name.size() == 6 && name.startsWith(QLatin1String("key_"))
        && (name[5] == QLatin1Char('u') || name[5] == QLatin1Char('d'))) {
        const bool down = name[5] == QLatin1Char('d');
        const char letter = name[4].toLatin1();
        // Must come before the search, which would find S at index 1 and draw a white key there.
        if (letter == 'S')
            return blackKey(down);
        for (int j = 0; j < 12; ++j)
            if (kLetters[j] == letter)
                return whiteKey(j, down);
    }
    if (name == QLatin1String("SliderVBlue"))
        return track();
    if (name == QLatin1String("ThumbBlue"))
        return thumb();
    return {};
}

}  // namespace SkinPicturesPiano
