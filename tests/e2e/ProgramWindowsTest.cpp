#include <QApplication>
#include <QDir>
#include <QTest>

#include "EditorSession.h"
#include "OpenStandIn.h"
#include "PagePointer.h"
#include "PaintSpy.h"
#include "Screenshots.h"
#include "algorithm/AlgClass.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgControlImage.h"
#include "algorithm/AlgLabel.h"
#include "algorithm/AlgWin.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/FunWinCon.h"
#include "algorithm/ModAlgCon.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "app/OpenViews.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvGraphBase.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/LEDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/PopupMenu.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "dialogs/RenWin.h"
#include "files/Vyx_File_Module.h"
#include "gui/controls/ControlTestSupport.h"
#include "keymaps/KeyZoneClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/HSlider.h"
#include "params/JustCont.h"
#include "params/ParamDomain.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "params/SMSlidVClass.h"
#include "program/LAYR.h"
#include "program/LRC_LevelCon.h"
#include "program/LayMix.h"
#include "program/LayerHandlers.h"
#include "program/LayerPages.h"
#include "program/LayerSumCon.h"
#include "program/Layer_Menu_Module.h"
#include "program/PrgCOMM.h"
#include "program/ProgramCommonValues.h"
#include "program/SharedLayout.h"
#include "protocol/DumpReq_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimLayerMute.h"
#include "vpt/ModEditCont.h"
#include <QMenu>

namespace {

void screenshot(QWidget &w, const char *name)
{
    const QString dir = ScreenshotDir();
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
        GuiState::ScreenRes = 1400;
    }
    void TearDown() override
    {
        GuiState::ScreenRes = 0;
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

    // The program-common window opened on the program of channel 1, its common block answered.
    PrgCOMMWindow *openCommonWindow()
    {
        if (!goOnLine() || !selectProgram(0, 1024))
            return nullptr;
        PrgCOMMWindow *w = open("PROGRAMEDITCommon", &PrgCOMMOpen);
        if (!w || !pumpUntil([this] { return requestsFor(0, 0) > 0; }))
            return nullptr;
        settle();
        return w;
    }

    // The layer window opened on the program of channel 1, its first layer answered.
    LAYRWindow *openLayerWindow()
    {
        if (!goOnLine() || !selectProgram(0, 1024))
            return nullptr;
        LAYRWindow *w = open("PROGRAMEDITLayer", &LAYROpen);
        if (!w || !pumpUntil([this] { return layerRequests(0) > 0; }))
            return nullptr;
        settle();
        return w;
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
    EXPECT_FALSE(WindowOpen<LAYRWindow>());
    GuiState::ScreenRes = 1399;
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
    New_ProgramModule::PRGGLB_SET_L();
    EXPECT_TRUE(w->GLASR()->isVisible());
    EXPECT_TRUE(w->GLLFO()->isVisible());
    EXPECT_FALSE(w->ASRCap(2)->isVisible());
    EXPECT_TRUE(w->ASRCap(1)->isVisible());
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

namespace {

bool change(int domain, int layer, int number, qint64 value)
{
    return ParamDomain::Find(domain)->Change({ .channel = 0, .layer = layer }, number, value);
}

bool shown(ParamPageCanvas *page, int number)
{
    const QmSVirPRGCont *c = page->Control(number);
    return c && c->Visible;
}

}  // namespace

// The form's sizes; "Prog FX" and "Common" swap the sections; the mono switch hides its
// controls; each activation asks for the common block, but not right after NoDump; the
// modulation editor covers and restores the header, strip and section.
TEST_F(ProgramWindows, CommonWindowSectionsRulesAndRequests)
{
    PrgCOMMWindow *w = openCommonWindow();
    ASSERT_NE(w, nullptr);
    // The form's sizes are the contents'; the window's menu bar stands above them.
    const int bar = WindowMenuBar::Height(*w);
    EXPECT_EQ(WindowMenuBar::ContentsSize(*w), QSize(955, 600));
    EXPECT_TRUE(w->Dreq().isSingleShot());
    EXPECT_EQ(w->Dreq().interval(), 50);
    EXPECT_EQ(w->minimumSize(), QSize(935, 250 + bar));

    QTest::mouseClick(w->ButC(2), Qt::LeftButton);
    EXPECT_EQ(w->CMN_FX()->geometry(), QRect(12, 60, 820, 100));
    EXPECT_TRUE(w->CMN_FX()->isVisible());
    EXPECT_EQ(w->CMN_Com()->geometry(), QRect(-30, -200, 10, 100));
    EXPECT_FALSE(w->CMN_Com()->isVisible());
    QTest::mouseClick(w->ButC(3), Qt::LeftButton);
    EXPECT_EQ(w->CMN_Com()->geometry(), QRect(12, 60, 900, 100));
    EXPECT_EQ(w->CMN_FX()->geometry(), QRect(-40, -200, 10, 100));

    // Mono off hides legato, portamento, its rate and attack and the crossfade; mono on shows
    // three, portamento the other two. Each switch has the common block read back.
    ParamPageCanvas *com = w->CMN_Com();
    const int mono[] = { 103, 104, 105, 199, 38 };
    ASSERT_TRUE(change(701, 0, 102, 0));
    for (int p : mono)
        EXPECT_FALSE(shown(com, p)) << p;
    ASSERT_TRUE(change(701, 0, 104, 0));
    ASSERT_TRUE(change(701, 0, 102, 1));
    EXPECT_TRUE(shown(com, 103) && shown(com, 104) && shown(com, 199));
    EXPECT_FALSE(shown(com, 105) || shown(com, 38));
    ASSERT_TRUE(change(701, 0, 104, 1));
    EXPECT_TRUE(shown(com, 105) && shown(com, 38));
    settle();
    sim->received.clear();
    QTest::qWait(PrgCOMMWindow::kRequestDelay_ms + 30);
    settle();
    EXPECT_EQ(requestsFor(0, 0), 1);

    // The File menu's NoDump spares one activation.
    sim->received.clear();
    w->NoDump = true;
    reactivate(*w);
    QTest::qWait(PrgCOMMWindow::kRequestDelay_ms + 30);
    settle();
    EXPECT_EQ(requestsFor(0, 0), 0);
    EXPECT_FALSE(w->NoDump);
    reactivate(*w);
    EXPECT_TRUE(pumpUntil([this] { return requestsFor(0, 0) > 0; }));

    w->resize(935, 250);
    settle();
    EXPECT_EQ(w->LSUM()->height(), 91);
    EXPECT_EQ(w->CMN_Com()->geometry(), QRect(12, 60, 900, 100));

    w->ButMod_Click();
    EXPECT_FALSE(w->MoonC()->isVisible());
    EXPECT_FALSE(w->LSUM()->isVisible());
    EXPECT_EQ(w->CMN_Com()->x(), -2000);
    w->resize(1000, 400);  // the editor follows the window and keeps the places from before
    settle();
    // Each activation repaints the shown editor's layer grid: its assignments may have changed
    // in another window meanwhile.
    {
        w->ModEdit()->DisplayMods(17);
        ASSERT_TRUE(w->ModEdit()->ParGrid->isVisible());
        settle();
        PaintSpy grid(*w->ModEdit()->ParGrid);
        reactivate(*w);
        settle();
        EXPECT_GT(grid.paints, 0);
        QTest::qWait(PrgCOMMWindow::kRequestDelay_ms + 30);  // the common block it asks for
        settle();
    }
    w->ModEdit()->HideMe();
    EXPECT_TRUE(w->MoonC()->isVisible());
    EXPECT_EQ(w->MoonC()->x(), 12);
    EXPECT_EQ(w->CMN_Com()->x(), 12);
    EXPECT_EQ(w->CMN_FX()->x(), -40);

    // An organ program on the channel: the window goes away and asks nothing.
    sim->received.clear();
    Declaration_Module::Qrn_MODE[0] = true;
    reactivate(*w);
    QTest::qWait(PrgCOMMWindow::kRequestDelay_ms + 30);
    settle();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(requestsFor(0, 0), 0);
    Declaration_Module::Qrn_MODE[0] = false;
}

// The remove and duplicate lists name the strip's four layers with codes 100-103; the layer
// mixer gets the last layer's number.
TEST_F(ProgramWindows, LayerListsAndTheLayerMixer)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    PrgCOMMWindow *w = open("PROGRAMEDITCommon", &PrgCOMMOpen);
    ASSERT_NE(w, nullptr);
    settle();
    QStringList texts;
    QList<int> codes;
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions()) {
            texts << a->text();
            codes << a->data().toInt();
        }
        return nullptr;
    };
    QTest::mouseClick(w->ButC(10), Qt::LeftButton);
    QTest::mouseClick(w->ButC(13), Qt::LeftButton);
    PopupMenu::Runner = nullptr;
    ASSERT_EQ(texts.size(), 8);
    EXPECT_EQ(texts[0], QStringLiteral("Remove 1 ") + w->LSUM()->LYR(0)->CapName);
    EXPECT_EQ(texts[7], QStringLiteral("Duplicate 4 ") + w->LSUM()->LYR(3)->CapName);
    EXPECT_EQ(codes, (QList<int> { 100, 101, 102, 103, 100, 101, 102, 103 }));

    QTest::mouseClick(w->ButC(8), Qt::LeftButton);
    EXPECT_EQ(LayMix().LastRow, 3);
    EXPECT_TRUE(WindowOpen<LayMixWindow>());
    w->close();
    EXPECT_FALSE(WindowOpen<LayMixWindow>());
    EXPECT_FALSE(WindowOpen<PrgCOMMWindow>());
}

namespace {

// The last command the instrument received; the data requests the open windows make as they
// refresh may come after it at any time and are passed over.
QString lastSent(const SimInstrument &sim)
{
    for (qsizetype i = sim.received.size() - 1; i >= 0; --i) {
        const QByteArray &m = sim.received.at(i);
        if (m.size() > 4 && m.at(4) == 0x02)
            continue;
        return QString::fromLatin1(m.toHex(' ').toUpper());
    }
    return QString();
}

std::array<qint64, 4> lights(const LayerSumCon &strip, bool solo)
{
    std::array<qint64, 4> out {};
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = solo ? strip.LYR(i)->Solo : strip.LYR(i)->Mute;
    return out;
}

}  // namespace

// The program-common window's strip shows what the layer window does to a layer: its mute and
// solo lights, and a Level turned on the OUTPUT page; the strip's own lights send their commands.
// Another program on the channel leaves the lights and the instrument's state as they were.
TEST_F(ProgramWindows, CommonWindowStripFollowsTheLayerWindow)
{
    programs->programs[1030] = SimProgramStore::factoryProgram(1030, 4);
    PrgCOMMWindow *common = openCommonWindow();
    ASSERT_NE(common, nullptr);
    LayerSumCon &strip = *common->LSUM();
    LAYRWindow *layer = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(layer, nullptr);
    settle();

    QTest::mouseClick(layer->MuteL(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(lastSent(*sim), "F0 07 0F 00 21 00 00 02 F7");
    EXPECT_EQ(lights(strip, false), (std::array<qint64, 4> { 1, 0, 0, 0 }));

    QTest::mouseClick(strip.LYR(2), Qt::LeftButton, {}, QPoint(50, 25));  // the solo area
    settle();
    EXPECT_EQ(lastSent(*sim), "F0 07 0F 00 22 00 02 01 F7");
    EXPECT_EQ(lights(strip, true), (std::array<qint64, 4> { 0, 0, 1, 0 }));
    QTest::mouseClick(layer->SoloL(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(lastSent(*sim), "F0 07 0F 00 22 00 00 01 F7");
    EXPECT_EQ(lights(strip, true), (std::array<qint64, 4> { 1, 0, 0, 0 }));
    EXPECT_TRUE(mutes->solo[0][0]);
    EXPECT_FALSE(mutes->solo[0][2]);
    QTest::mouseClick(strip.LYR(3), Qt::LeftButton, {}, QPoint(25, 25));  // the mute area
    settle();
    EXPECT_EQ(lastSent(*sim), "F0 07 0F 00 21 00 03 02 F7");
    EXPECT_EQ(lights(strip, false), (std::array<qint64, 4> { 1, 0, 0, 1 }));

    // One notch raises the level slider of the OUTPUT page by one.
    ParamPageCanvas &out = *layer->LayerPage(LayerPageId::Out);
    const qint64 level = Program_Banks_Module::VyxEDIT[0]->LAY_X[0].Value(76);
    const QmSVirPRGCont &slider = *out.Control(302);
    const QPoint onSlider(int(slider.Left + slider.width / 2), int(slider.Top + slider.Height / 2));
    PagePointer::hover(out, onSlider);
    PagePointer::wheel(out, onSlider, -120);
    settle();
    EXPECT_EQ(parameters->layerValue(0, 0, 76), level + 1);
    EXPECT_EQ(strip.LYR(0)->CapGain, QStringLiteral("%1 dB").arg(level + 1));
    screenshot(*common, "program_common_strip_lights");

    ASSERT_TRUE(selectProgram(0, 1030));
    settle();
    EXPECT_EQ(Layer_Module::SoloL_ON[0][0], 1);
    EXPECT_EQ(Layer_Module::MuteL_ON[0][3], 1);
    reactivate(*common);
    settle();
    EXPECT_EQ(lights(strip, true), (std::array<qint64, 4> { 1, 0, 0, 0 }));
    EXPECT_EQ(lights(strip, false), (std::array<qint64, 4> { 1, 0, 0, 1 }));
}

// Changed layer values reach their control and graph point; the switches show and hide their
// controls; the page buttons switch the page sets.
TEST_F(ProgramWindows, LayerWindowRoutesValuesAndSwitchesPages)
{
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);

    // A number without a control has nothing to show, and shows nothing.
    w->Par_SetValueL(999);
    w->Par_SetVisibleL(999, false);
    w->Par_SetValueC(199);
    ASSERT_TRUE(change(709, 0, 53, -40));
    EXPECT_EQ(w->Env(1)->ValueY[3], 60);
    ASSERT_TRUE(change(709, 0, 144, 70));
    EXPECT_EQ(w->EnvA(0)->ValueY[7], 70);
    ASSERT_TRUE(change(709, 0, 30, 99));
    EXPECT_EQ(w->EnvA(0)->ValueX[3], 99);
    settle();
    EXPECT_EQ(parameters->layerValue(0, 0, 53), -40);

    auto *amp = w->LayerPage(LayerPageId::ENV1P);
    ASSERT_TRUE(change(709, 0, 41, 1));
    for (int p : { 28, 34, 35, 40, 42, 43 })
        EXPECT_FALSE(shown(amp, p)) << p;
    EXPECT_FALSE(w->EnvA(0)->isVisible());
    EXPECT_TRUE(shown(amp, 41));
    ASSERT_TRUE(change(709, 0, 41, 0));
    EXPECT_TRUE(shown(amp, 28) && shown(amp, 43));
    EXPECT_TRUE(w->EnvA(0)->isVisible());

    ASSERT_TRUE(change(709, 0, 6, 0));
    EXPECT_FALSE(shown(w->LayerPage(LayerPageId::Key), 1));
    EXPECT_FALSE(shown(w->LayerPage(LayerPageId::Out), 80));
    ASSERT_TRUE(change(709, 0, 280, 2));
    EXPECT_TRUE(shown(w->LayerPage(LayerPageId::FX), 281));
    EXPECT_FALSE(shown(w->LayerPage(LayerPageId::FX), 277));

    // The program's own ASR 2 on the graph: the layer's ASR 2 leaves it alone.
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = true;
    const qint64 before = w->EnvASR(1)->ValueX[2];
    ASSERT_TRUE(change(709, 0, 94, before + 7));
    EXPECT_EQ(w->EnvASR(1)->ValueX[2], before);
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = false;

    // The page sets, by their buttons.
    QTest::mouseClick(w->ButCT(4), Qt::LeftButton);
    EXPECT_EQ(w->LayerPage(LayerPageId::ECNT)->geometry(), QRect(364, 113, 584, 210));
    EXPECT_EQ(w->LayerPage(LayerPageId::Com)->x(), -6500);
    QTest::mouseClick(w->ButCT(2), Qt::LeftButton);
    EXPECT_EQ(w->LayerPage(LayerPageId::ECNT)->x(), -4500);
    QTest::mouseClick(w->ButCT(1), Qt::LeftButton);
    EXPECT_EQ(w->LayerPage(LayerPageId::FX)->x(), -6000);
    EXPECT_TRUE(w->LRC_Fun()->Initialized);
    QTest::mouseClick(w->ButCT(5), Qt::LeftButton);
    EXPECT_EQ(w->LRC_Fun()->x(), -5000);
    const QRect out = w->LayerPage(LayerPageId::Out)->geometry();
    QTest::mouseClick(w->ButCT(0), Qt::LeftButton);
    EXPECT_EQ(w->ButCT(0)->Caption, QStringLiteral("ASR and AMP"));
    EXPECT_EQ(w->LRC_MODALG()->geometry(), QRect(4, 331, 944, 363));
    screenshot(*w, "layer_window_dsp");
    // A new "Output" redraws the OUTPUT page's "Level" and the level page's fader.
    {
        settle();
        PaintSpy level(*w->LRC_Level());
        const QmSVirPRGCont &fader = *w->LRC_Level()->At(0);
        ASSERT_TRUE(change(709, 0, 76, -12));
        settle();
        EXPECT_TRUE(level.region.contains(
            QRect(int(fader.Left), int(fader.Top), int(fader.width), int(fader.Height))));
    }
    QTest::mouseClick(w->ButCT(0), Qt::LeftButton);
    EXPECT_EQ(w->ButCT(0)->Caption, QStringLiteral("DSP Controls"));
    EXPECT_EQ(w->LayerPage(LayerPageId::Out)->geometry(), out);
    EXPECT_FALSE(w->LRC_MODALG()->isVisible());

    // NoDump spares an activation the requests, not the rest of its work.
    sim->received.clear();
    w->NoDump = true;
    Declaration_Module::CUR_LAYER = 3;
    reactivate(*w);
    settle();
    EXPECT_EQ(layerRequests(3), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Layer 4"));
    w->NoDump = false;  // whoever set it clears it

    // While the algorithm window edits the layer, an activation leaves everything as it was.
    {
        OpenStandIn<AlgWindow> algorithmWindow;
        Declaration_Module::CUR_LAYER = 1;
        reactivate(*w);
        settle();
        EXPECT_EQ(layerRequests(1), 0);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Layer 4"));
    }

    // An organ program on the channel: the window goes away and asks nothing.
    Declaration_Module::Qrn_MODE[0] = true;
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    EXPECT_TRUE(pumpUntil([w] { return !w->isVisible(); }));
    settle();
    EXPECT_EQ(layerRequests(1), 0);
    Declaration_Module::Qrn_MODE[0] = false;
    Declaration_Module::CUR_LAYER = 0;
}

// A layer window made while the organ layout stands (an organ program came before) shows "Sus
// Pedal" and "Sos Pedal" in the LEDs' column at x 434; the normal program's common block arriving
// keeps them there, at their start-up places: a press on its LED switches the layer's pedal and
// sends it to the instrument.
TEST_F(ProgramWindows, OpenLayerWindowKeepsThePedalsAsANormalProgramComes)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    New_ProgramModule::Initialize_QMSLAY_Qrn();
    LAYRWindow *w = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return layerRequests(0) > 0; }));
    settle();
    auto *page = static_cast<LayerPageCanvas *>(w->LayerPage(LayerPageId::Com));
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->Control(22)->Left, 434);

    DumpReq_Module::ASK_PROGRAM_COMM(0, 0);
    ASSERT_TRUE(pumpUntil([] { return New_ProgramModule::Initialize_QMSLAY_STD_OK; }));
    settle();
    EXPECT_EQ(page->FindControl(420, 65), -1);
    EXPECT_EQ(page->FindControl(442, 65), 22);
    EXPECT_EQ(page->FindControl(442, 87), 23);
    struct Place
    {
        int number, left, top;
    };
    for (const Place &p : { Place { 22, 434, 58 }, Place { 23, 434, 80 }, Place { 24, 434, 101 } }) {
        SCOPED_TRACE(p.number);
        const QmSVirPRGCont &c = *page->Control(p.number);
        EXPECT_EQ(QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height)), QRect(p.left, p.top, 84, 16));
    }
    screenshot(*w, "layer_window_pedals_normal");

    // A press on the LED switches the layer's pedal and sends it.
    const QmSVirPRGCont &sus = *page->Control(22);
    const QPoint led(434 + int(sus.KnLeft) + 5, 58 + int(sus.KnTop) + 4);
    const auto pedal = [] { return ParamDomain::Find(709)->Value({ .channel = 0, .layer = 0 }, 22); };
    const std::optional<qint64> before = pedal();
    ASSERT_TRUE(before.has_value());
    const int sent = parameters->applied;
    QTest::mouseClick(page, Qt::LeftButton, {}, led);
    EXPECT_EQ(pedal(), 1 - *before);
    EXPECT_TRUE(pumpUntil([&] { return parameters->applied > sent; }));
}

// The linked sliders: ENVELOPE 2's time slider raised by 5 moves every time by 5, each within its
// own range (200 becomes 205); ENVELOPE 3's level slider runs 0..100, yet a level below 0 moves
// within its own range -100..100.
TEST_F(ProgramWindows, LinkedSlidersMoveEachMemberWithinItsRange)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    LAYRWindow *w = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(w, nullptr);
    settle();
    const qint64 times[] = { 10, 20, 30, 40, 50, 60, 200 };
    for (int j = 0; j < 7; ++j)
        ASSERT_TRUE(change(709, 0, 44 + j, times[j]));
    SMSlidVClass *s = w->EnvSlid(1);
    emit s->SetGroups();
    s->mValue += 5;
    s->GroupChange();
    settle();
    const qint64 moved[] = { 15, 25, 35, 45, 55, 65, 205 };
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(parameters->layerValue(0, 0, 44 + j), moved[j]) << 44 + j;
    EXPECT_EQ(w->Env(1)->ValueX[7], 205);

    EXPECT_EQ(w->EnvSlidV(2)->Min, 0);
    EXPECT_EQ(w->EnvSlidV(1)->Min, -100);
    EXPECT_EQ(w->EnvSlidV(0)->Min, 0);
    ASSERT_TRUE(change(709, 0, 67, -40));
    SMSlidVClass *v = w->EnvSlidV(2);
    emit v->SetGroups();
    v->mValue += 10;
    v->GroupChange();
    settle();
    EXPECT_EQ(parameters->layerValue(0, 0, 67), -30);
}

// The bar's handlers: the key range writes 106 (left) and 107 (right); the selector switches the
// window to another layer and asks for it; the sync button takes its colour from the sync state
// after its menu closed, chosen or not; line 0 of the name display opens the rename field with
// the name trimmed; a click on a block of the diagram opens the DSP set after its menu.
TEST_F(ProgramWindows, BarHandlersActOnTheCurrentLayer)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    LAYRWindow *w = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(w, nullptr);
    settle();

    w->KeyZone()->ValueL[0] = 36;  // one end moved at a time, as a drag does
    w->KeyZone_ValueChangedL(0);
    w->KeyZone()->ValueR[0] = 84;
    w->KeyZone_ValueChangedR(0);
    settle();
    EXPECT_EQ(w->KeyZone()->ValueL[0], 36);  // the ends stay where they were put
    EXPECT_EQ(w->KeyZone()->ValueR[0], 84);
    EXPECT_EQ(parameters->layerValue(0, 0, 106), 36);
    EXPECT_EQ(parameters->layerValue(0, 0, 107), 84);

    sim->received.clear();
    w->SwLayer_ValueChanged(2);
    ASSERT_TRUE(pumpUntil([this] { return layerRequests(2) > 0; }));
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Layer 3"));

    Layer_Menu_Module::SyncLayer = false;
    LAYRWindow::PopSync = [](qint64, qint64) { Layer_Menu_Module::SyncLayer = true; };
    w->ButSync_Click();
    EXPECT_EQ(w->ButSync()->TextColor, QColor(0x9F, 0xFF, 0xFF));
    LAYRWindow::PopSync = [](qint64, qint64) {};
    Layer_Menu_Module::SyncLayer = false;
    w->ButSync_Click();
    EXPECT_EQ(w->ButSync()->TextColor, QColor(0xDD, 0xDD, 0xDD));
    LAYRWindow::PopSync = nullptr;

    w->LCD()->nameCap = QStringLiteral("  Strings  ");
    w->LCD_Click(1);
    EXPECT_FALSE(RenWin().isVisible());
    w->LCD_Click(0);
    EXPECT_EQ(RenWin().FunctionX, QStringLiteral("LayerEdit"));
    EXPECT_EQ(RenWin().NameX, QStringLiteral("Strings"));
    EXPECT_EQ(RenWin().PrNo, 2);
    RenWin().hide();

    PopupMenu::Runner = [](QMenu &, const QPoint &) -> QAction * { return nullptr; };
    w->AlgC_ShowMenu(30, 0);
    EXPECT_TRUE(w->Hide_Mod());
    EXPECT_EQ(w->ButCT(0)->Caption, QStringLiteral("ASR and AMP"));
    w->AlgC_ShowMenu(30, 0);  // an open DSP set stays open
    EXPECT_TRUE(w->Hide_Mod());
    PopupMenu::Runner = nullptr;
    Declaration_Module::CUR_LAYER = 0;
}

// The FUNCTIONS page edits the layer the window shows: after a change of layer its controls and
// sliders show that layer, and a slider reaches that layer on the instrument.
TEST_F(ProgramWindows, FunctionsPageFollowsTheLayerShown)
{
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ButCT(1), Qt::LeftButton);
    FunWinCon *fun = w->LRC_Fun();
    ASSERT_TRUE(fun->Initialized);
    ASSERT_TRUE(change(709, 0, 112, 140));
    ASSERT_TRUE(change(709, 1, 112, 150));
    const qint64 layer0Input = parameters->layerValue(0, 0, 116);

    w->SwLayer_ValueChanged(1);
    ASSERT_EQ(Declaration_Module::CUR_LAYER, 1);
    EXPECT_EQ(fun->Page()->second(), 1);
    EXPECT_EQ(fun->Page()->Control(112)->mValue, 150);
    EXPECT_EQ(fun->SliD(112)->Value(), 150);

    ControlTestSupport::DragSlider(fun->SliD(116), 0);
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(0, 1, 116) == 133; }));
    EXPECT_EQ(parameters->layerValue(0, 0, 116), layer0Input);
    EXPECT_EQ(fun->Page()->Control(116)->mValue, 133);
}

// "Edit Alg Wiring" opens the algorithm window on the layer shown and enters algorithm editing;
// while it is open the layer window neither asks again when it comes to the front nor moves to
// another layer; closing it leaves algorithm editing and frees the layer window.
TEST_F(ProgramWindows, EditAlgWiringHoldsTheLayerWindowUntilClosed)
{
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ButCT(3), Qt::LeftButton);
    AlgWindow *alg = AlgWindow::Open();
    ASSERT_NE(alg, nullptr);
    EXPECT_TRUE(WindowOpen<AlgWindow>());
    ASSERT_TRUE(pumpUntil([this] { return !parameters->algorithmMessages.isEmpty(); }));
    EXPECT_EQ(parameters->algorithmMessages.first(), QStringLiteral("LAY 0 INS 0 PAG 6 = 0"));

    settle();
    const int asked = layerRequests(0);
    reactivate(*w);
    settle();
    EXPECT_EQ(layerRequests(0), asked);
    w->SwLayer_ValueChanged(2);
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 0);

    alg->close();
    ASSERT_TRUE(pumpUntil([this] { return parameters->algorithmMessages.size() >= 2; }));
    EXPECT_EQ(parameters->algorithmMessages.last(), QStringLiteral("LAY 0 INS 0 PAG 8 = 0"));
    EXPECT_FALSE(WindowOpen<AlgWindow>());
    w->SwLayer_ValueChanged(2);
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 2);
    Declaration_Module::CUR_LAYER = 0;
}

// The "Globals" switch rebinds the layer window's FUNCTIONS page: rows 2 and 4 become the
// program's, titled "GLB FUN 2" and "GLB FUN 4", their sliders showing and editing the program's
// inputs; switched off, the layer's rows are back under their own titles.
TEST_F(ProgramWindows, GlobalsSwitchRebindsTheFunctionsPage)
{
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ButCT(1), Qt::LeftButton);
    FunWinCon *fun = w->LRC_Fun();
    ASSERT_TRUE(change(701, 0, 78, 240));
    ASSERT_TRUE(change(709, 0, 115, 140));

    ASSERT_TRUE(change(701, 0, 100, 1));
    EXPECT_TRUE(fun->GlobalsBound());
    EXPECT_EQ(fun->ST(1)->Text(), QStringLiteral("GLB FUN 2"));
    EXPECT_EQ(fun->ST(3)->Text(), QStringLiteral("GLB FUN 4"));
    EXPECT_EQ(fun->Page()->Control(78, 701)->mValue, 240);
    EXPECT_EQ(fun->SliD(115)->Value(), 240);
    ControlTestSupport::DragSlider(fun->SliD(113), 130);
    EXPECT_EQ(New_ProgramModule::PRG_COM[0][68], 251);
    EXPECT_EQ(fun->Page()->Control(68, 701)->mValue, 251);
    ASSERT_TRUE(change(701, 0, 79, 150));
    EXPECT_EQ(fun->SliD(119)->Value(), 150);

    ASSERT_TRUE(change(701, 0, 100, 0));
    EXPECT_FALSE(fun->GlobalsBound());
    EXPECT_EQ(fun->ST(1)->Text(), QStringLiteral("FUNCTION 2"));
    EXPECT_EQ(fun->Page()->Control(115)->mValue, 140);
    EXPECT_EQ(fun->SliD(115)->Value(), 140);
}

// "Add" on a fresh data folder: the shipped template program gives the new last layer, which
// goes to the instrument with the common block's new count, and the import window opens on it.
TEST_F(ProgramWindows, AddMakesANewLastLayerAndOpensItsImportWindow)
{
    Vyx_File_Module::PreLoad_Vyx();  // the splash's load of the empty data folder: the shipped objects
    ASSERT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Program(999).OK());
    PrgCOMMWindow *w = openCommonWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo, 4);
    sim->writes.clear();

    QTest::mouseClick(w->ButC(6), Qt::LeftButton);  // "Add"
    settle();
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo, 5);
    int layerWrites = 0;
    for (const QByteArray &m : sim->writes)
        layerWrites += uchar(m[4]) == 2 && uchar(m[7]) == 0 && uchar(m[8]) == 1 && uchar(m[9]) == 4;
    EXPECT_EQ(layerWrites, 1);
    EXPECT_EQ(w->LSUM()->L_Count, 4);
    EXPECT_TRUE(VIEWS().IsOpen(OpenViews::WinCopyLayer));
}

// The layer window's diagram shows the layer's algorithm as soon as the window has opened on it,
// before anything is changed, also when no algorithm comes from the instrument (this one answers
// the request with no data, as off line nothing answers).
TEST_F(ProgramWindows, LayerWindowDrawsItsAlgorithmOnOpening)
{
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);
    const AlgControl *alg = &Alg_Fun_Module::AlgCnt();
    EXPECT_FALSE(alg->Boxes.empty());
    QImage blank(AlgControl::kPictureWidth, AlgControl::kPictureHeight, QImage::Format_ARGB32);
    blank.fill(AlgControlImage::Of(*alg).pixel(0, 0));
    EXPECT_NE(AlgControlImage::Of(*alg), blank);
    const QImage shown = w->AlgC()->grab().toImage();
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 10; x < shown.width() - 10; ++x)
            lit += qGray(shown.pixel(x, y)) > 0x60;
    EXPECT_GT(lit, 50);
    screenshot(*w->AlgC(), "layer_window_algorithm_on_opening");
}

// "Out Gain" of the common window turns with the wheel by the preference: with "Scroll Down to
// Increase values" two notches down take it from 0 to 2 dB, two notches up back to 0; with
// "Scroll Up to Increase values" the other way round. Each notch reaches the instrument.
TEST_F(ProgramWindows, CommonOutGainTurnsWithTheWheelByThePreference)
{
    PrgCOMMWindow *w = openCommonWindow();
    ASSERT_NE(w, nullptr);
    ParamPageCanvas *page = w->CMN_Com()->Control(55) ? static_cast<ParamPageCanvas *>(w->CMN_Com())
                                                      : static_cast<ParamPageCanvas *>(w->CMN_FX());
    QmSVirPRGCont *gain = page->Control(55);
    ASSERT_NE(gain, nullptr);
    ASSERT_TRUE(gain->Visible);
    const auto preferences = Win_Manage_Module::Pref_Control;
    struct Case
    {
        qint64 preference;
        int notches;  // Qt's sign: positive away from the user (up)
        qint64 to;
    };
    const Case cases[] = { { 1, -2, 2 }, { 1, 2, 0 }, { -1, 2, 2 }, { -1, -2, 0 } };
    const QPoint at(int(gain->Left + gain->width / 2), int(gain->Top + gain->Height / 2));
    ASSERT_TRUE(change(701, 0, 55, 0));
    settle();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "preference " << c.preference << ", notches " << c.notches);
        Win_Manage_Module::Pref_Control[0] = c.preference;
        const int applied = parameters->applied;
        ControlTestSupport::MovePointer(page, at);
        for (int i = 0; i < std::abs(c.notches); ++i)
            ControlTestSupport::TurnWheel(page, at, c.notches > 0 ? 120 : -120);
        EXPECT_EQ(New_ProgramModule::PRG_COM[0][55], c.to);
        EXPECT_TRUE(pumpUntil([&] { return parameters->applied == applied + std::abs(c.notches); }, 3000));
    }
    Win_Manage_Module::Pref_Control = preferences;
    EXPECT_EQ(gain->ValueLabel, QByteArray("0 dB"));
}
