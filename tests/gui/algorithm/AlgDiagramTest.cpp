#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "Screenshots.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgControlImage.h"
#include "algorithm/AlgGridClass.h"
#include "algorithm/Alg_Fun_Module.h"
#include "controls/SkinPictures.h"

namespace {

const QColor kBackground(0x0B, 0x0B, 0x0B);

class AlgDiagramPicture : public ::testing::Test
{
protected:
    // The maker is forgotten with the other views at the end of the test.
    void SetUp() override { AlgControlImage::Install(); }
    void TearDown() override { Alg_Fun_Module::NewAlgCnt(); }
};

}  // namespace

// Every drawing pass paints the picture: pipes three pixels thick, boxes over them with their
// captions, nothing outside the runs and boxes.
TEST_F(AlgDiagramPicture, DrawingPassPaintsRunsAndBoxes)
{
    AlgControl &alg = Alg_Fun_Module::NewAlgCnt();
    const QImage &fresh = AlgControlImage::Of(alg);
    EXPECT_EQ(fresh.size(), QSize(440, 82));
    EXPECT_EQ(fresh.pixelColor(200, 40), kBackground);

    // Block 0 with two outputs: A into block 1, B bridged below into block 2; block 3 from the
    // upper entry line; the output node's two inputs from block 3's outputs.
    alg.NoOuts[0] = 1;
    alg.ConnectIN[1] = { 2, 0 };
    alg.ConnectIN[2] = { 3, 0 };
    alg.ConnectIN[3] = { 0, 0 };
    alg.NoIns[4] = 1;
    alg.ConnectIN[4] = { 5, 6 };
    alg.ALGTYPECONFIG(15, 70, 98, 19);
    const QImage &img = AlgControlImage::Of(alg);
    // The bridge's run along y 65 from x 105 to 225: three rows of pipe, background around.
    EXPECT_EQ(img.pixelColor(160, 64), kBackground);
    for (int y = 65; y < 68; ++y)
        EXPECT_NE(img.pixelColor(160, y), kBackground) << y;
    EXPECT_EQ(img.pixelColor(160, 68), kBackground);
    // A box covers the pipes under it.
    EXPECT_NE(img.pixelColor(65, 45), kBackground);
    EXPECT_EQ(img.pixelColor(437, 10), kBackground);

    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    img.save(dir + QStringLiteral("/alg_diagram_bridges.png"));
}

// The algorithm list: a click raises ValueChanged with the row, a contextual click then Pop with
// the column; the wheel scrolls one row per turn and stops at the last full view; a selection
// written beyond the list stops one short of the last row.
TEST(AlgGridClass, ClicksWheelAndSelection)
{
    AlgGridClass grid;
    grid.resize(185, 240);
    grid.Rows = 2560;
    grid.show();
    QSignalSpy changed(&grid, &AlgGridClass::ValueChanged);
    QSignalSpy popped(&grid, &AlgGridClass::Pop);

    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(60, 70));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 3);
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(20, 10));
    ASSERT_EQ(popped.size(), 1);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(popped[0][0].toLongLong(), 1);
    EXPECT_EQ(popped[0][1].toLongLong(), 0);
    // The scroll bar alone selects nothing; a drag of a press there moves the thumb, whichever
    // button made the press.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(180, 70));
    EXPECT_EQ(changed.size(), 2);
    QTest::mousePress(&grid, Qt::MiddleButton, {}, QPoint(180, 70));
    QMouseEvent drag(QEvent::MouseMove, QPointF(180, 120), grid.mapToGlobal(QPointF(180, 120)), Qt::NoButton,
        Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &drag);
    QTest::mouseRelease(&grid, Qt::MiddleButton, {}, QPoint(180, 120));
    EXPECT_GT(grid.Suv_Value, 0);
    grid.TopIndex(0, false);

    const auto wheel = [&grid](int delta) {
        QWheelEvent e(QPointF(60, 60), grid.mapToGlobal(QPointF(60, 60)), {}, QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&grid, &e);
    };
    wheel(120);
    EXPECT_EQ(grid.IndexTop, 0);
    wheel(-120);
    EXPECT_EQ(grid.IndexTop, 1);
    grid.TopIndex(5000, false);
    EXPECT_EQ(grid.IndexTop, 2552);

    grid.setListIndex(5000);
    EXPECT_EQ(grid.Row, 2559);
    grid.setListIndex(-3);
    EXPECT_EQ(grid.Row, -1);
}

// The list's scroll thumb is the skin picture SuvTmb, the one every list uses, and its height is the
// T of the thumb arithmetic: a skin file of that name with a thumb 40 high gives 2560 / (240 - 40)
// rows a pixel, and a drag to y 120 stands for row (120 - 20) x that.
TEST(AlgGridClass, TheScrollThumbIsTheSkinPictureSuvTmb)
{
    EXPECT_EQ(&AlgGridClass::SuvTmb(), &SkinPictures::Get(QStringLiteral("SuvTmb")));
    const QString skins
        = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources/skins"));
    ASSERT_TRUE(QDir().mkpath(skins));
    QImage thumb(16, 40, QImage::Format_RGB32);
    thumb.fill(0x808080);
    ASSERT_TRUE(thumb.save(skins + QStringLiteral("/SuvTmb.bmp")));
    SkinPictures::Reset();
    {
        AlgGridClass grid;
        grid.resize(185, 240);
        grid.Rows = 2560;
        EXPECT_EQ(AlgGridClass::SuvTmb().size(), QSize(16, 40));
        grid.grab();
        EXPECT_EQ(grid.SFactor, float(2560.0 / 200.0));
        grid.SuV_Drag(120);
        EXPECT_EQ(grid.Suv_Value, qint64(100.0 * double(float(2560.0 / 200.0))));
        // The thumb stands HeadHeight + Suv_Value / SFactor down, the fraction cut off: 76 rows
        // at 12.8 a pixel put it at 5.94, drawn from row 5; 1275 at 99.61, from row 99.
        const qint64 tops[][2] = { { 0, 0 }, { 76, 5 }, { 1000, 78 }, { 1275, 99 } };
        for (const auto &t : tops) {
            SCOPED_TRACE(t[0]);
            grid.Suv_Value = t[0];
            const QImage shown = grid.grab().toImage();
            int top = -1;
            for (int y = 0; y < shown.height() && top < 0; ++y)
                if ((shown.pixel(grid.width() - 10, y) & 0xFFFFFF) == 0x808080)
                    top = y;
            EXPECT_EQ(top, t[1]);
        }
    }
    QDir(QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources")))
        .removeRecursively();
    SkinPictures::Reset();
}
