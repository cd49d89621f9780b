/*
 * Drives a ButtonLayerClass strip with simulated mouse events and direct setter calls, then checks
 * its signals, its public fields and single pixels of its pictures. The fixture loads the shared
 * program state and the LED artwork, names key map 12 and places the strip in a host widget that
 * is not yet shown. Clicks and state run in opposite directions: a click is reported by signal,
 * and the host answers through the setters. Pixel checks read BUFF or the images the drawing
 * methods return, so their numbers follow the strip's fixed layout.
 */
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "OpenStandIn.h"
#include "ControlTestSupport.h"
#include "app/Declaration_Module.h"
#include "controls/ButtonLayerClass.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/WinCopyLayer.h"

using namespace ControlTestSupport;

namespace {

// Google Test builds this fixture anew for each test, so strip and host never carry over. The host
// stays unshown here because one test starts from the hidden state.
class LayerSummary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Visual_Par_Module::LoadAllControlSupport();
        // The name takes 14 bytes and 30 zero bytes follow, 44 in all. The label expected later is
        // "12 Piano Stereo L", so the zeros must not reach the name.
        QByteArray image("Piano Stereo L");
        image.append(QByteArray(30, '\0'));
        Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(12).DATA = image;
        host.resize(900, 60);
        // The host is the parent and deletes the strip, so no test frees it.
        strip = new ButtonLayerClass(&host);
        strip->ControlIndex = 0;
        strip->RC = 10;
        strip->GC = 10;
        strip->BC = 28;
        strip->setGeometry(0, 10, 854, 34);
    }

    // Gives the name, level, key range and envelope something to draw. It leaves Mute alone, so an
    // LED lit beforehand must still be lit afterwards.
    void fill()
    {
        strip->Set_NameCap(QStringLiteral("Concert Grand"));
        strip->Set_KeyMap(0, 12);
        strip->Set_KeyMap(1, 0);
        strip->Set_Gain(QStringLiteral("0 dB"));
        strip->Set_KeyZone(21, 108);
        strip->Set_ASR(10, 60, 200, 0, 120, 80);
    }

    QWidget host;
    ButtonLayerClass *strip = nullptr;
};

}  // namespace

TEST_F(LayerSummary, MuteAndSoloLedsToggleAndReport)
{
    host.show();
    QSignalSpy mute(strip, &ButtonLayerClass::PopMute), solo(strip, &ButtonLayerClass::PopSolo),
        clicks(strip, &ButtonLayerClass::Click);
    struct Case { QPoint at; int mutes; int solos; };
    // The points lie on and just outside the LED edges. Mute takes x 20 to 32 and y 21 to 29, so
    // (32, 29) reports and (33, 25) does not; solo ends at x 56.
    const Case cases[] = {
        {{20, 21}, 1, 0}, {{32, 29}, 1, 0}, {{19, 25}, 0, 0}, {{33, 25}, 0, 0}, {{26, 20}, 0, 0}, {{26, 30}, 0, 0},
        {{45, 21}, 0, 1}, {{56, 29}, 0, 1}, {{57, 25}, 0, 0},
    };
    for (const Case &c : cases) {
        mute.clear();
        solo.clear();
        QTest::mouseClick(strip, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(mute.count(), c.mutes) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(solo.count(), c.solos) << c.at.x() << "," << c.at.y();
    }
    EXPECT_EQ(clicks.count(), 0);
    // The field is written directly, without Set_Mute, to test a state other than 0 and 1. The
    // click must then ask for 0, so 2 counts as muted.
    strip->Mute = 2;
    mute.clear();
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(26, 25));
    ASSERT_EQ(mute.count(), 1);
    EXPECT_EQ(mute[0][0].toLongLong(), 0);

    // The host answers with the state; the LED shows it.
    strip->Set_Mute(1);
    // The LED picture has its corner at (20, 20) in the strip: 27 - 20 = 7 and 25 - 20 = 5.
    EXPECT_EQ(strip->BUFF.pixel(27, 25), Visual_Par_Module::LedRdm[1].pixel(7, 5));
    // A contextual click, by the secondary button or (on macOS) the primary one with Control, asks
    // for the menu on the LED and on the body alike, and leaves the LED alone.
    QSignalSpy pops(strip, &ButtonLayerClass::Pop);
    QSignalSpy opened(strip, &ButtonLayerClass::Click);
    // Qt reports the Control key of macOS as MetaModifier, hence the second pair there.
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> presses[] = {
        { Qt::RightButton, Qt::NoModifier },
#ifdef Q_OS_MACOS
        { Qt::LeftButton, Qt::MetaModifier },
#endif
    };
    for (const auto &[button, modifiers] : presses)
        for (const QPoint at : { QPoint(26, 25), QPoint(200, 10) }) {
            pops.clear();
            mute.clear();
            QTest::mouseClick(strip, button, modifiers, at);
            EXPECT_EQ(pops.count(), 1) << int(button) << " at " << at.x();
            EXPECT_EQ(mute.count(), 0);
            EXPECT_EQ(strip->Mute, 1);
        }
    EXPECT_EQ(opened.count(), 0);
}

TEST_F(LayerSummary, BodyPressOpensTheLayerOnReleaseInTheClickablePart)
{
    host.show();
    QSignalSpy clicks(strip, &ButtonLayerClass::Click);
    // Column 69 is one short of where a body press starts; the cases below press at 70, which does
    // set MDown.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(69, 5));
    EXPECT_FALSE(strip->MDown);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(69, 5));
    struct Case { QPoint release; int clicks; };
    // The release is judged by its own place. (30, 5) counts although it is left of column 70,
    // (60, 25) beside the LEDs does not, and (834, 5) is refused although the strip is 854 wide.
    const Case cases[] = {
        {{100, 25}, 1}, {{60, 25}, 0}, {{15, 5}, 0}, {{834, 5}, 0}, {{855, 5}, 0}, {{100, -1}, 0}, {{30, 5}, 1},
    };
    for (const Case &c : cases) {
        clicks.clear();
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(70, 5));
        EXPECT_TRUE(strip->MDown);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(clicks.count(), c.clicks) << c.release.x() << "," << c.release.y();
    }
    // A second press while the body is held ends that press: neither release opens the layer.
    clicks.clear();
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mousePress(strip, Qt::MiddleButton, {}, QPoint(40, 5));
    EXPECT_FALSE(strip->MDown);
    QTest::mouseRelease(strip, Qt::MiddleButton, {}, QPoint(40, 5));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(clicks.count(), 0);
    // While the layer copy window is open the strip takes no press at all.
    OpenStandIn<WinCopyLayerWindow> copyWindow;
    QSignalSpy mute(strip, &ButtonLayerClass::PopMute), pops(strip, &ButtonLayerClass::Pop);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(26, 25));
    QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(200, 10));
    clicks.clear();
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(200, 10));
    // Counts cannot be negative, so a sum of zero means that each of the three spies stayed empty.
    EXPECT_EQ(mute.count() + pops.count() + clicks.count(), 0);
}

TEST_F(LayerSummary, NamesAndKeyMapsFromTheStore)
{
    host.show();
    // No key map is set yet, so a blank name has nothing to fall back on.
    strip->Set_NameCap(QStringLiteral("   "));
    EXPECT_TRUE(strip->CapName.isEmpty());
    strip->Set_KeyMap(0, 12);
    EXPECT_EQ(strip->CapKeyMap[0], QStringLiteral("12 Piano Stereo L"));
    EXPECT_EQ(strip->mCapName, QStringLiteral("Piano Stereo L"));
    // Three leading spaces make the name count as blank, whatever follows, and the name of key map
    // slot 0 takes its place. With two spaces the name is kept, spaces included.
    strip->Set_NameCap(QStringLiteral("   blank"));
    EXPECT_EQ(strip->CapName, QStringLiteral("Piano Stereo L"));
    strip->Set_NameCap(QStringLiteral("  Two"));
    EXPECT_EQ(strip->CapName, QStringLiteral("  Two"));
    strip->Set_KeyMap(1, 12);
    // ID 0 empties slot 0 and the fallback name with it. Slot 1 still holds a key map but does not
    // supply one.
    strip->Set_KeyMap(0, 0);
    EXPECT_TRUE(strip->CapKeyMap[0].isEmpty());
    EXPECT_TRUE(strip->mCapName.isEmpty());
    EXPECT_EQ(strip->CapKeyMap[1], QStringLiteral("12 Piano Stereo L"));
    // A key-map ID from layer data that the store does not hold changes nothing.
    strip->Set_KeyMap(1, 5121);
    strip->Set_KeyMap(1, 99999);
    EXPECT_EQ(strip->CapKeyMap[1], QStringLiteral("12 Piano Stereo L"));
    strip->Set_KeyMap(1, 13);   // a key map without an image has an empty name
    EXPECT_EQ(strip->CapKeyMap[1], QStringLiteral("13 "));
}

TEST_F(LayerSummary, AreaPictures)
{
    host.show();
    strip->Set_ASR(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(strip->AX1, (std::array<qint64, 15>{0, 1, 16, 1, 12, 1, 12, 1, 1, 1, 12, 68, 12, 68, 16}));
    EXPECT_EQ(strip->AX2[8], 0);

    // The key range shows bright over the dark keyboard.
    const QImage &bright = SkinPictures::Get(QStringLiteral("uOct127"));
    const QImage &dark = SkinPictures::Get(QStringLiteral("uOct127drk"));
    struct Case { qint64 low, high; int brightFrom, brightTo; };
    // Both ends are inclusive columns: key 60 lights column 125 alone, key 71 lights 150 and 151.
    // For the reversed range 72 to 60, no x is both >= 1 and <= 0, so the whole keyboard must be
    // dark.
    const Case cases[] = {{0, 127, 0, 266}, {60, 60, 125, 125}, {71, 71, 150, 151}, {72, 60, 1, 0}};
    for (const Case &c : cases) {
        strip->Set_KeyZone(c.low, c.high);
        const QImage zone = strip->SetKeyZone();
        for (int x = 0; x < 269; ++x) {
            const bool lit = x >= c.brightFrom && x <= c.brightTo;
            EXPECT_EQ(zone.pixel(x, 15), (lit ? bright : dark).pixel(x, 15)) << c.low << "-" << c.high << " x " << x;
        }
    }

    // The level field's bevel keeps its bottom-left corner; the level picture drops all four.
    strip->DrawBevel(0, 50, 14);
    const QImage &bevel = strip->LabP[0];
    EXPECT_EQ(qAlpha(bevel.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(bevel.pixel(49, 13)), 0);
    EXPECT_EQ(Pixel(bevel, 0, 13), 0x76676Bu);
    EXPECT_EQ(Pixel(bevel, 1, 1), 0x463E40u);
    EXPECT_EQ(Pixel(bevel, 48, 12), 0x76676Bu);
    EXPECT_EQ(Pixel(bevel, 20, 10), 0x232323u);
    EXPECT_EQ(Pixel(bevel, 20, 11), 0x1D1D1Du);
    const QImage gain = strip->SetGain();
    for (const QPoint &c : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 13), QPoint(49, 13)})
        EXPECT_EQ(qAlpha(gain.pixel(c)), 0);

    // The caption follows the place in the strip; a button on its own has none.
    const QImage numbered = strip->MakeLayer();
    // Only the place changes between the two pictures. The top left 60 by 16 pixels must differ,
    // while the part from x 65 on must stay identical.
    strip->ControlIndex = -1;
    const QImage single = strip->MakeLayer();
    EXPECT_NE(numbered.copy(0, 0, 60, 16), single.copy(0, 0, 60, 16));
    EXPECT_EQ(numbered.copy(65, 0, 700, 34), single.copy(65, 0, 700, 34));
}

TEST_F(LayerSummary, HiddenStripKeepsStateAndShowsItWhenShown)
{
    strip->HideMe();
    strip->Set_Mute(1);
    EXPECT_EQ(strip->Mute, 1);
    host.show();
    strip->ShowMe();
    EXPECT_EQ(strip->width(), 854);
    // SetUp placed the strip at x 0; after ShowMe it stands at 30 with its width unchanged.
    EXPECT_EQ(strip->x(), 30);
    fill();
    // Grabbing renders the strip, so BUFF holds the filled-in state before its pixels are read.
    strip->grab();
    EXPECT_EQ(strip->BUFF.pixel(27, 25), Visual_Par_Module::LedRdm[1].pixel(7, 5));
    EXPECT_EQ(Pixel(strip->BUFF, 5, 10), 0x141618u);
    EXPECT_EQ(Pixel(strip->BUFF, 850, 10), 0x141618u);
    SaveScreenshot(*strip, QStringLiteral("layer_summary"));
}
