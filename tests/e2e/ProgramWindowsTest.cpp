#include <QApplication>
#include <QDir>
#include <QTest>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "controls/Button_Class.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvGraphBase.h"
#include "controls/JustCont.h"
#include "controls/LCDClass.h"
#include "controls/LEDClass.h"
#include "model/Program_Banks_Module.h"
#include "program/LAYR.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "sim/SimLayerMute.h"

namespace {

void screenshot(QWidget &w, const char *name)
{
    const QString dir = QStringLiteral(VYX_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A program of four layers in channel 1's edit buffer of the instrument, opened from the Mode
// menu's PROGRAM EDIT items.
class ProgramWindows : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
        mutes = std::make_unique<SimLayerMute>(*sim);
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::ScreenRes = 1400;
    }
    void TearDown() override
    {
        Declaration_Module::ScreenRes = 0;
        EditorSession::TearDown();
        mutes.reset();
    }

    // Opens a window from its menu item and waits until it is at the front.
    template <class W> W *open(const char *item, W *(*openWindow)())
    {
        EXPECT_TRUE(app->MenuCommand(QString::fromLatin1(item)));
        W *w = openWindow();
        if (!w)
            return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // Requests for layer `layer` of channel 1's edit buffer (type 2 sub 1) and its algorithm.
    int layerRequests(int layer) const
    {
        int n = 0;
        for (const QByteArray &m : sim->received)
            n += m.size() == 12 && uchar(m[4]) == 2 && uchar(m[7]) == 0 && uchar(m[8]) == 1
                && uchar(m[9]) == layer;
        return n;
    }

    std::unique_ptr<SimLayerMute> mutes;
};

}  // namespace

// "Common": the program-common window over the program, its strip of four layers, the common
// block asked 50 ms after it came to the front and answered.
TEST_F(ProgramWindows, CommonWindowOpensOnTheProgram)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    sim->received.clear();
    PrgCOMMWindow *w = open("PROGRAMEDITCommon", &PrgCOMMOpen);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Program Common"));
    ASSERT_TRUE(pumpUntil([this] { return requestsFor(0, 0) > 0; }));
    settle();
    EXPECT_EQ(w->LSUM()->L_Count, 3);
    EXPECT_EQ(w->LSUM()->geometry(), QRect(-4, 159, 955, 600 - 159));
    EXPECT_EQ(w->LCD()->Caption[3], QStringLiteral("Layers:4"));
    EXPECT_EQ(w->CMN_Com()->geometry(), QRect(12, 60, 900, 100));
    EXPECT_TRUE(w->CMN_Com()->isVisible());
    EXPECT_FALSE(w->CMN_FX()->isVisible());
    screenshot(*w, "program_common");
    w->HideFX(true);
    screenshot(*w, "program_common_fx");
}

// "Layer": the layer window titled after the layer, wide on a 1400-pixel screen and narrow on a
// 1399 one, asking the instrument for the layer and its algorithm; the selector offers the four
// layers.
TEST_F(ProgramWindows, LayerWindowOpensWideAndNarrow)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    sim->received.clear();
    LAYRWindow *w = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return layerRequests(0) > 0; }));
    settle();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Layer 1"));
    EXPECT_EQ(w->width(), 1428);
    EXPECT_TRUE(w->HiRes);
    EXPECT_FALSE(w->ButCT(6)->isVisible());
    EXPECT_EQ(w->SwLayer()->Min, 0);
    EXPECT_EQ(w->SwLayer()->Max, 3);
    screenshot(*w, "layer_window_wide");

    QPointer<LAYRWindow> gone(w);
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(gone.isNull());
    EXPECT_EQ(Declaration_Module::LAYR_Win, 0);
    Declaration_Module::ScreenRes = 1399;
    Declaration_Module::CUR_LAYER = 2;
    w = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return layerRequests(2) > 0; }));
    settle();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Layer 3"));
    EXPECT_EQ(w->width(), 952);
    EXPECT_FALSE(w->HiRes);
    EXPECT_TRUE(w->ButCT(6)->isVisible());
    EXPECT_EQ(w->ButCT(6)->Caption, QStringLiteral("LFO and ENV"));
    screenshot(*w, "layer_window_narrow");
}

// Graph and light edits reach the instrument's edit buffer: ENVELOPE 3 point 2 dragged to graph
// level 60 is level -40 (parameter 68); ASR 2 point 3 is the layer's 95, or the program's 65
// while the program uses its global generators; the mute light sends mode 2 then 1, solo 1 then 0.
TEST_F(ProgramWindows, GraphAndLightEditsReachTheInstrument)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    LAYRWindow *w = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(w, nullptr);
    settle();

    Program_Banks_Module::VyxEDIT[0]->GlobalsON = false;  // the factory program has them on
    w->Env_ValueChangedY(2, 2, 60);
    w->EnvA_ValueChangedY(7, 80);
    w->EnvASR_ValueChangedX(1, 3, 50);
    settle();
    EXPECT_EQ(parameters->layerValue(0, 0, 68), -40);
    EXPECT_EQ(parameters->layerValue(0, 0, 144), 80);
    EXPECT_EQ(parameters->layerValue(0, 0, 95), 50);
    EXPECT_EQ(w->Env(2)->ValueY[2], 60);

    Program_Banks_Module::VyxEDIT[0]->GlobalsON = true;
    w->EnvASR_ValueChangedX(1, 3, 70);
    settle();
    EXPECT_EQ(parameters->layerValue(0, 0, 95), 50);
    EXPECT_EQ(uchar(parameters->common[0].at(65)), 70);

    QTest::mouseClick(w->MuteL(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_TRUE(mutes->mute[0][0]);
    QTest::mouseClick(w->MuteL(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w->SoloL(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(mutes->mute[0][0]);
    EXPECT_TRUE(mutes->solo[0][0]);
    EXPECT_EQ(mutes->unknown, 0);
}
