#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgWin.h"
#include "algorithm/Alg_Fun_Module.h"
#include "controls/SingleWindows.h"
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
