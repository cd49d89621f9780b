#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

#include "AlgSmControlGolden.h"
#include "algorithm/AlgSmControl.h"
#include "app/Diagnostics.h"
#include "Screenshots.h"

namespace {

constexpr QRgb kBackground = 0xFF0B0B0B;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kBlack = 0xFF000000;

// The picture as text, one line per row: '.' background, '#' pipe, 'o' box, 'x' box frame.
QString mask(const QImage &img)
{
    QStringList rows;
    for (int y = 0; y < img.height(); ++y) {
        QString row;
        for (int x = 0; x < img.width(); ++x) {
            switch (img.pixel(x, y)) {
            case kBackground:
                row += QLatin1Char('.');
                break;
            case kWhite:
                row += QLatin1Char('#');
                break;
            case kGrey:
                row += QLatin1Char('o');
                break;
            case kBlack:
                row += QLatin1Char('x');
                break;
            default:
                row += QLatin1Char('?');
                break;
            }
        }
        rows << row;
    }
    return rows.join(QLatin1Char('\n'));
}

// Join bytes of structures 0-7, and 0, 0, 4 for structure 8.
void setStructure(QByteArray &img, int s)
{
    img[1] = char(s == 8 ? 0 : (s & 1) * 2);
    img[2] = char(s == 8 ? 0 : (s >> 1 & 1) * 2);
    img[3] = char(s == 8 ? 4 : (s >> 2 & 1) * 2);
}

bool begins(int s, int k)
{
    return k == 0 || (s < 8 && !((s >> (k - 1)) & 1));
}
int lastStage(int s, int k)
{
    int j = k;
    while (s < 8 && j < 3 && !begins(s, j + 1))
        ++j;
    return j;
}

// One golden case: every block fed from the block before it (dual outputs: its A leg, and leg
// B from the first block's B leg); node 0 from the upper input line (and the lower one on leg B
// in dual output mode); the output from the last block, and in dual output mode its leg B from
// the first block.
QByteArray goldenImage(int s, bool dualOuts, bool dualMode)
{
    QByteArray img(24, '\0');
    setStructure(img, s);
    for (int k = 0; k < 4; ++k)
        img[20 + k] = char(dualOuts ? 1 : 0);
    img[5] = 10;
    if (dualMode)
        img[6] = 1;
    const int first = lastStage(s, 0);
    int previous = 0;
    for (int n = 1; n < 4; ++n) {
        if (!begins(s, n))
            continue;
        const int from = lastStage(s, previous);
        img[5 + 2 * n] = char(2 + 2 * from);
        if (dualOuts)
            img[6 + 2 * n] = char(3 + 2 * first);
        previous = n;
    }
    img[13] = 8;
    if (dualMode)
        img[14] = char(first == 3 ? 9 : 2 + 2 * first);
    return img;
}

QString caseName(int s, bool dualOuts, bool dualMode)
{
    return QStringLiteral("structure %1, %2 outputs, %3 output mode")
        .arg(s)
        .arg(dualOuts ? "dual" : "single")
        .arg(dualMode ? "dual" : "single");
}

// The golden masks by case name.
QMap<QString, QString> goldenMasks()
{
    QMap<QString, QString> masks;
    const QStringList blocks
        = QString::fromLatin1(kAlgSmGoldenMasks).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString &untrimmed : blocks) {
        const QString block = untrimmed.trimmed();
        const qsizetype eol = block.indexOf(QLatin1Char('\n'));
        masks.insert(block.left(eol).trimmed(), block.mid(eol + 1).trimmed());
    }
    return masks;
}

QImage pictureOf(const QByteArray &image)
{
    AlgSmControl control;
    control.SetMe(image);
    return control.GG;
}

}  // namespace

TEST(AlgSmControl, StructureZeroOnTheGrid)
{
    QByteArray img(24, '\0');
    img[5] = 10;  // node 0 from the upper input line
    img[7] = 2;  // node 1 from stage 0
    const QImage gg = pictureOf(img);
    ASSERT_EQ(gg.size(), QSize(110, 22));
    EXPECT_EQ(gg.pixel(60, 20), kBackground);
    for (const int left : { 13, 38, 63, 88 }) {
        SCOPED_TRACE(left);
        for (int y = 9; y <= 15; ++y) {
            EXPECT_EQ(gg.pixel(left, y), kBlack);
            EXPECT_EQ(gg.pixel(left + 16, y), kBlack);
            // Nodes 0, 2 and 3 are fed from the upper input line, which comes down onto their stubs.
            EXPECT_EQ(gg.pixel(left - 1, y), y == 12 || (left != 38 && y < 12) ? kWhite : kBackground);
            EXPECT_EQ(gg.pixel(left + 17, y), y == 12 ? kWhite : kBackground);
        }
        for (int x = left + 1; x < left + 16; ++x) {
            EXPECT_EQ(gg.pixel(x, 9), kBlack);
            EXPECT_EQ(gg.pixel(x, 15), kBlack);
            EXPECT_EQ(gg.pixel(x, 12), kGrey);
        }
        EXPECT_EQ(gg.pixel(left, 8), kBackground);
        EXPECT_EQ(gg.pixel(left, 16), kBackground);
    }
    // Stage 0's output straight into node 1: row 12 white from box to box, columns 30-37.
    for (int x = 30; x <= 37; ++x)
        EXPECT_EQ(gg.pixel(x, 12), kWhite) << x;
    for (int x = 0; x <= 2; ++x) {
        EXPECT_EQ(gg.pixel(x, 7), kWhite);
        EXPECT_EQ(gg.pixel(x, 12), kWhite);
    }
}

// An image shorter than its structure needs (a 16-23-byte bank-file record) draws nothing of
// itself and nothing of the image before it; an empty one leaves the picture as it was.
TEST(AlgSmControl, RefusedImagesLeaveNoPictureOfAnotherAlgorithm)
{
    AlgSmControl control;
    control.SetMe(goldenImage(5, true, true));
    const QImage drawn = control.GG;
    control.SetMe(QByteArray());
    EXPECT_EQ(control.GG, drawn);
    for (const int size : { 3, 16, 20, 23 }) {
        SCOPED_TRACE(size);
        control.SetMe(goldenImage(5, true, true));
        Diagnostics::clear();
        control.SetMe(goldenImage(2, false, false).left(size));
        EXPECT_EQ(control.GG, AlgSmControl().GG);
        EXPECT_FALSE(Diagnostics::lines().isEmpty());
    }
}

TEST(AlgSmControl, GoldenMasksOfEveryStructure)
{
    const QMap<QString, QString> golden = goldenMasks();
    QString all;
    QList<QImage> sheet;
    for (int s = 0; s <= 8; ++s) {
        for (const bool dualOuts : { false, true }) {
            for (const bool dualMode : { false, true }) {
                const QString name = caseName(s, dualOuts, dualMode);
                SCOPED_TRACE(name.toStdString());
                AlgSmControl control;
                control.SetMe(goldenImage(s, dualOuts, dualMode));
                const QString got = mask(control.GG);
                all += name + QLatin1Char('\n') + got + QStringLiteral("\n\n");
                sheet << control.GG;
                EXPECT_EQ(got.toStdString(), golden.value(name).toStdString());
            }
        }
    }
    QDir().mkpath(ScreenshotDir());
    if (qEnvironmentVariableIsSet("VYX_WRITE_GOLDEN")) {
        QFile out((ScreenshotDir() + QStringLiteral("/algorithm_thumbnails.txt")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(all.toLatin1());
    }
    // Four thumbnails per structure in a row, each four times its size, for a person to look at.
    constexpr int kScale = 4, kGap = 8;
    QImage page(4 * (110 * kScale + kGap), 9 * (22 * kScale + kGap), QImage::Format_ARGB32);
    page.fill(Qt::darkGray);
    QPainter p(&page);
    for (int i = 0; i < sheet.size(); ++i)
        p.drawImage(QPoint(i % 4 * (110 * kScale + kGap), i / 4 * (22 * kScale + kGap)),
            sheet[i].scaled(110 * kScale, 22 * kScale));
    p.end();
    EXPECT_TRUE(page.save((ScreenshotDir() + QStringLiteral("/algorithm_thumbnails.png"))));
}
