#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "RecordingWindowRequests.h"
#include "app/Declaration_Module.h"
#include "controls/ButtonLayerClass.h"
#include "controls/LscrollClass.h"
#include "controls/NoteIndClass.h"
#include "app/Notify.h"
#include "gui/params/MenuPicker.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/LayerSumCon.h"
#include "model/Model_Module.h"
#include "program/Layer_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimLayerControls.h"
#include "Screenshots.h"

namespace {

class LayerStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::Qrn_MODE = {};
        Model_Module::Model_ID = 15;
        Model_Module::Device_ID = 0;
        Layer_Module::SoloL_ON = {};
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        controls = std::make_unique<SimLayerControls>(*sim);
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimLayerControls> controls;
};

}  // namespace

// The scroll bar shows when the last button does not fit, with (L_Count x 40 - height) div 40 + 2
// steps, which bring it wholly into view.
TEST_F(LayerStrip, ScrollBarFollowsTheLayersAndTheHeight)
{
    struct Case
    {
        int layers, height;
        bool shown;
        qint64 max;
    };
    const Case cases[] = {
        { 32, 324, true, 24 },
        { 32, 320, true, 25 },
        { 32, 91, true, 30 },
        { 20, 300, true, 13 },
        { 9, 320, true, 2 },  // the ninth button's bottom lies below the strip
        { 8, 320, false, 0 },
        { 1, 324, false, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers in " << c.height);
        LayerSumCon strip;
        strip.resize(955, c.height);
        strip.Set_BLayers(c.layers - 1);
        EXPECT_EQ(strip.ScrollMe()->isVisibleTo(&strip), c.shown);
        if (c.shown) {
            EXPECT_EQ(strip.ScrollMe()->Max, c.max);
        }
        for (int i = 0; i < LayerSumCon::kButtons; ++i)
            EXPECT_EQ(strip.LYR(i)->isVisibleTo(&strip), i < c.layers) << i;
    }
}

// Scrolling moves the buttons; a new layer count starts again at the first layer.
TEST_F(LayerStrip, ScrollsAndResetsWithANewProgram)
{
    LayerSumCon strip;
    strip.Set_BLayers(19);
    strip.ScrollMe()->SetPosition(3, false);
    EXPECT_EQ(strip.LYR(2)->y(), -1000);
    EXPECT_EQ(strip.LYR(3)->y(), 0);
    EXPECT_EQ(strip.LYR(4)->y(), 40);
    strip.ScrollMe()->SetPosition(strip.ScrollMe()->Max, false);
    EXPECT_LE(strip.LYR(19)->y() + LayerSumCon::kButtonHeight, strip.height());  // the last one whole
    Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 5;
    Program_Banks_Module::VyxEDIT[0]->Display_Common(0);
    EXPECT_EQ(strip.L_Count, 4);
    EXPECT_EQ(strip.ScrollMe()->Value, 0);
    EXPECT_EQ(strip.LYR(0)->y(), 0);
    EXPECT_EQ(strip.LYR(4)->y(), 160);
    EXPECT_FALSE(strip.LYR(5)->isVisibleTo(&strip));
}

// The mute and solo areas of a button mute and solo its layer on the instrument.
TEST_F(LayerStrip, MuteAndSoloReachTheInstrument)
{
    LayerSumCon strip;
    strip.Set_BLayers(7);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const QPoint mute(25, 25), solo(50, 25);
    QTest::mouseClick(strip.LYR(2), Qt::LeftButton, {}, mute);
    PumpEvents::settle();
    EXPECT_EQ(controls->mute[0][2], 2);
    QTest::mouseClick(strip.LYR(2), Qt::LeftButton, {}, mute);
    PumpEvents::settle();
    EXPECT_EQ(controls->mute[0][2], 1);
    QTest::mouseClick(strip.LYR(4), Qt::LeftButton, {}, solo);
    QTest::mouseClick(strip.LYR(6), Qt::LeftButton, {}, solo);
    PumpEvents::settle();
    EXPECT_EQ(controls->solo[0][4], 1);
    EXPECT_EQ(controls->solo[0][6], 1);
    EXPECT_EQ(strip.LYR(4)->Solo, 0);
    EXPECT_EQ(strip.LYR(6)->Solo, 1);
    EXPECT_EQ(Layer_Module::SoloL_ON[0][4], 0);
    EXPECT_EQ(QString::fromLatin1(sim->received.last().toHex(' ').toUpper()), "F0 07 0F 00 22 00 06 01 F7");
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    strip.grab().save(dir + QStringLiteral("/layer_summary_strip.png"));
}

// A right click on a layer button opens that layer's one-layer menu, whose choice works on the
// layer of the current channel's program.
TEST_F(LayerStrip, RightClickOpensTheLayersMenu)
{
    Declaration_Module::CUR_CHANNEL = 1;
    Program_Banks_Module::VyxEDIT[1]->ProgramLayerNo = 4;
    RecordingWindowRequests windows;
    MenuPicker picker;
    picker.picks = { [](QMenu &m) {
        for (QAction *a : m.actions())
            if (a->text() == QStringLiteral("Remove Layer 3"))
                return a;
        return static_cast<QAction *>(nullptr);
    } };
    LayerSumCon strip;
    strip.Set_BLayers(3);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QTest::mouseClick(strip.LYR(2), Qt::RightButton, {}, QPoint(100, 15));
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_EQ(picker.shown[0].first(), QStringLiteral("Copy Layer 3"));
    EXPECT_EQ(windows.calls, QStringList { "M_BAR_PN.ShowRecR 340 205 1 2 0" });
}

// Notes the program common window takes (note view 1) mark their keys on the strip above the
// layers' key ranges; the setup window's notes do not, and the note timer's reset clears it.
TEST_F(LayerStrip, TheNoteStripShowsTheProgramWindowsNotes)
{
    LayerSumCon strip;
    strip.show();
    NoteIndClass *notes = strip.NoteInd();
    ASSERT_EQ(notes->geometry(), QRect(494, 36, 378, 5));
    const auto lit = [&](int x) { return (notes->BUFF.pixel(x, 2) & 0xFFFFFF) == 0x00FFFFu; };
    emit NOTIFY().noteIndicatorMark(2, 0, 60);
    EXPECT_FALSE(lit(125));
    emit NOTIFY().noteIndicatorMark(1, 0, 60);   // C4: 25 x 5
    EXPECT_TRUE(lit(125));
    EXPECT_TRUE(lit(126));
    EXPECT_EQ(notes->Key_Left, 60);
    emit NOTIFY().noteIndicatorReset(2);
    EXPECT_TRUE(lit(125));
    emit NOTIFY().noteIndicatorReset(1);
    EXPECT_FALSE(lit(125));
}
