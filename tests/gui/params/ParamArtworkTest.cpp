#include <QImage>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../controls/SkinFolder.h"
#include "controls/SkinPictures.h"
#include "params/ParamArtwork.h"

// The parameter controls' pictures are the skins folder's files of their names, read once; a knob
// film is see-through where its mask picture is white (the pan film takes the plain film's mask),
// and a picture the folder does not hold is drawn to the size its painter expects.
TEST(ParamArtwork, PicturesAreTheSkinFilesOfTheirNames)
{
    const SkinFolder folder;
    const auto forget = qScopeGuard([] { ParamArtwork::Reset(); });
    ASSERT_TRUE(folder.Save(QStringLiteral("Knob_H_film.bmp"), 3314, 50, 0x203040));
    ASSERT_TRUE(folder.Save(QStringLiteral("Knob_H_Pan_film.bmp"), 3314, 50, 0x104070));
    ASSERT_TRUE(folder.Save(QStringLiteral("slidVPX.bmp"), 17, 40, 0x506070));
    QImage mask(10, 10, QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setPixel(0, 0, 0xFFFFFF);
    ASSERT_TRUE(folder.Save(QStringLiteral("Knob_H_film_Mask.bmp"), mask));
    SkinPictures::Reset();
    ParamArtwork::Reset();

    for (const char *film : { "Knob_H_film", "Knob_H_Pan_film" }) {
        SCOPED_TRACE(film);
        const QImage &strip = ParamArtwork::Picture(QLatin1String(film));
        ASSERT_EQ(strip.size(), QSize(3314, 50));
        EXPECT_EQ(qAlpha(strip.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(strip.pixel(1, 0)), 255);
        EXPECT_EQ(qAlpha(strip.pixel(20, 20)), 255);
        EXPECT_EQ(qAlpha(strip.pixel(3000, 0)), 255);  // beyond the mask's reach
    }
    EXPECT_EQ(ParamArtwork::Picture(QStringLiteral("Knob_H_film")).pixel(20, 20) & 0xFFFFFF, 0x203040u);
    EXPECT_EQ(ParamArtwork::Picture(QStringLiteral("slidVPX")).pixel(5, 5) & 0xFFFFFF, 0x506070u);
    // No file of its own: the film is drawn, wide enough for 65 frames of 50 x 50 at a pitch of 51.
    const QImage &drawn = ParamArtwork::Picture(QStringLiteral("Knob_Halvorne_Filmstrip"));
    EXPECT_GE(drawn.width(), 3314);
    EXPECT_EQ(drawn.height(), 50);
}
