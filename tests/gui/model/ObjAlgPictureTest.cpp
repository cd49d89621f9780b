/*
 * Checks the pictures drawn from 24-byte algorithm images: a default-made algorithm gives one flat
 * colour, while the eight settings of three of its bytes give pictures that each have more than
 * one colour and all differ from one another.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "model/ObjAlgClass.h"
#include "model/ObjAlgPicture.h"
#include "Screenshots.h"

namespace {

int colours(const QImage &img)
{
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

QImage pictureOf(int b1, int b2, int b3)
{
    QByteArray image(24, '\0');
    image[1] = char(b1);
    image[2] = char(b2);
    image[3] = char(b3);
    for (int i = 5; i < 15; ++i)
        image[i] = 1;
    for (int i = 20; i < 24; ++i)
        image[i] = 1;
    ObjAlgClass alg;
    alg.CopyFrom(image);
    return ObjAlgPicture::MakeImg(alg);
}

}  // namespace

TEST(ObjAlgPicture, EmptyImageIsThePlainBackground)
{
    const QImage img = ObjAlgPicture::MakeImg(ObjAlgClass());
    EXPECT_EQ(img.size(), QSize(110, 22));
    EXPECT_EQ(colours(img), 1);
    EXPECT_EQ(img.pixel(0, 0), 0xFF0B0B0Bu);
}

TEST(ObjAlgPicture, EachStructureDrawsItsOwnPicture)
{
    QList<QImage> pictures;
    for (int s = 0; s < 8; ++s) {
        // Each bit of s sets one of the three bytes to 2 instead of 0: s = 5, binary 101, gives 2,
        // 0, 2.
        pictures.append(pictureOf((s & 1) * 2, (s >> 1 & 1) * 2, (s >> 2 & 1) * 2));
        EXPECT_EQ(pictures.last().size(), QSize(110, 22));
        EXPECT_GT(colours(pictures.last()), 1);
    }
    // Starting b at a + 1 compares each pair once and no picture with itself.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
    QDir().mkpath(ScreenshotDir());
    pictures[5].scaled(440, 88).save((ScreenshotDir() + QStringLiteral("/algorithm_structure5.png")));
}
