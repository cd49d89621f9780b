#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgWin.h"
#include "algorithm/Alg_Fun_Module.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "files/Preset_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// The algorithm window with a damaged template in a resources folder of the test's own.
class AlgWinTemplate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        ASSERT_TRUE(QDir().mkpath(resources.path()));
        QFile f(resources.absoluteFilePath(QStringLiteral("algtempN3.vag")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Alg**Data>" + QByteArray(30, '\x01') + "<Alg**Data");
        f.close();
        Preset_Module::ForgetResources();
    }
    void TearDown() override
    {
        SingleWindows::Reset();
        QFile::remove(resources.absoluteFilePath(QStringLiteral("algtempN3.vag")));
        // An empty folder of its own would stand for the bundle's resources in later tests.
        QDir().rmdir(resources.path());
        Preset_Module::ForgetResources();
    }

    const QDir resources {
        QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources"))
    };
    RecordingUserInterface ui;
};

}  // namespace

// A click on a structure whose template is damaged says so and changes nothing on the diagram.
TEST_F(AlgWinTemplate, ADamagedTemplateIsToldWhenItsStructureIsClicked)
{
    AlgWindow &w = AlgWin();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    PumpEvents::settle();
    Alg_Fun_Module::AlgCnt().NoIns[4] = 0;
    ui.messages.clear();
    QTest::mouseClick(w.AlgB(3), Qt::LeftButton);
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("Algorithm template algtempN3.vag is missing or damaged; nothing sent") });
}

// The strip has one pressed flag: while a press on one slot lasts, another slot drawn again is
// drawn pressed too; after the release both are drawn released.
TEST_F(AlgWinTemplate, TheStripHasOnePressedFlagForAllItsSlots)
{
    AlgWindow &w = AlgWin();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    PumpEvents::settle();
    const QColor released = w.AlgB(5)->grab().toImage().pixelColor(1, 1);
    QTest::mousePress(w.AlgB(3), Qt::LeftButton);
    EXPECT_TRUE(w.bDown);
    const QColor pressed = w.AlgB(5)->grab().toImage().pixelColor(1, 1);
    EXPECT_NE(pressed, released);
    EXPECT_EQ(w.AlgB(3)->grab().toImage().pixelColor(1, 1), pressed);
    // Released outside the slot: no template, the flag down again.
    QTest::mouseRelease(w.AlgB(3), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(w.bDown);
    EXPECT_EQ(w.AlgB(5)->grab().toImage().pixelColor(1, 1), released);
    EXPECT_EQ(w.AlgB(3)->grab().toImage().pixelColor(1, 1), released);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Each slot is its background picture, AlgBlockUp released or AlgBlockDn while a press on the strip
// lasts, with its structure's pattern picture over it at (2, 2), both taken from the skin pictures
// by name; no slot looks like another.
TEST(AlgWinStrip, EachSlotIsDrawnFromItsBackgroundAndPatternPictures)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    const char *const patterns[] = { "AlgBlock1111", "AlgBlock211", "AlgBlock121", "AlgBlock31",
        "AlgBlock112", "AlgBlock22", "AlgBlock13", "AlgBlock4" };
    AlgWindow &w = AlgWin();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    PumpEvents::settle();
    const auto rendered = [](QWidget &slot) {
        QImage img(slot.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        slot.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    };
    const auto composed = [](const char *background, const char *pattern) {
        QImage img(50, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter g(&img);
        g.drawImage(0, 0, SkinPictures::Get(QLatin1String(background)));
        g.drawImage(2, 2, SkinPictures::Get(QLatin1String(pattern)));
        return img;
    };
    QList<QImage> seen;
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(patterns[n]);
        QWidget &slot = *w.AlgB(n);
        ASSERT_EQ(slot.size(), QSize(50, 16));
        const QImage released = composed("AlgBlockUp", patterns[n]);
        EXPECT_EQ(rendered(slot), released);
        EXPECT_FALSE(seen.contains(released));
        seen << released;
    }
    QTest::mousePress(w.AlgB(3), Qt::LeftButton);
    for (int n : { 3, 6 })
        EXPECT_EQ(rendered(*w.AlgB(n)), composed("AlgBlockDn", patterns[n])) << n;
    QTest::mouseRelease(w.AlgB(3), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(rendered(*w.AlgB(3)), composed("AlgBlockUp", patterns[3]));
    SingleWindows::Reset();
}
