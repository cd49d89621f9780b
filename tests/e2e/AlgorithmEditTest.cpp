#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "EditorSession.h"
#include "HexBytes.h"
#include "RecordingWindowRequests.h"
#include "algorithm/AlgClass.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgGridClass.h"
#include "algorithm/AlgWin.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/ButtonInOutClass.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "files/Preset_Module.h"
#include "gui/controls/ControlTestSupport.h"
#include "model/LayerIntClass.h"
#include "model/MIDI_codec_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

// Four one-block stages, one input and one output each, output mode N.
const QByteArray kFourStages
    = bytes("00 00 00 00 00 00 0A 00 0A 00 0A 00 0A 00 0A 00 00 00 00 00 00 00 00 00");

// The algorithm window on layer 0 of channel 2's program, against the instrument, which applies
// algorithm-editing steps to the layer's algorithm and answers requests for it.
class AlgorithmEdit : public EditorSession
{
protected:
    static constexpr int kChannel = 1;

    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        NRPN_Module::Reset();
        parameters->algorithms[kChannel][0] = kFourStages;
        parameters->algorithms[kChannel][1] = kFourStages;
        Declaration_Module::CUR_CHANNEL = kChannel;
        Declaration_Module::CUR_LAYER = 0;
        Key_Piano_Module::KeysPlayed = 0;
        // The edit buffers answer requests for what was written to them: they follow the steps.
        parameters->algorithmStepped = [this](int channel, int layer, const QByteArray &packed) {
            editBuffers->algorithm[channel][{ 1, layer }] = packed;
        };
        AlgWindow::PopMenu = [this](qint64 block, qint64 x, qint64 y) {
            menus << QPoint(int(x), int(y)) << QPoint(int(block), 0);
        };
    }
    void TearDown() override
    {
        AlgWindow::PopMenu = nullptr;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        EditorSession::TearDown();
    }

    int asks() const
    {
        int n = 0;
        for (const QByteArray &m : sim->received)
            n += m == bytes("F0 07 0F 00 05 00 00 01 01 00 00 F7");
        return n;
    }
    AlgWindow &openWindow()
    {
        AlgWindow &w = AlgWindow::ShowMe();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(pumpUntil([] { return WindowOpen<AlgWindow>(); }));
        return w;
    }
    // The layer's algorithm as the instrument now holds it, as the diagram reads it.
    LayerIntClass instrumentAlgorithm(int layer = 0) const
    {
        LayerIntClass l;
        l.UnPackAlg(parameters->algorithms[kChannel][layer]);
        return l;
    }
    static std::array<int, 5> maxima(AlgWindow &w)
    {
        std::array<int, 5> m {};
        for (int n = 0; n < 5; ++n)
            m[size_t(n)] = w.CSS0(n)->maximum();
        return m;
    }

    QList<QPoint> menus;
};

}  // namespace

// Opening enters algorithm editing, then asks for the layer's algorithm; showing it again asks
// once more without entering again; closing leaves once the open flag is down.
TEST_F(AlgorithmEdit, OpenAsksAgainAndCloseLeaves)
{
    ASSERT_TRUE(goOnLine());
    sim->received.clear();
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([this] { return asks() >= 1; }));
    EXPECT_EQ(parameters->algorithmMessages, QStringList { "LAY 0 INS 0 PAG 6 = 0" });
    // The enter message (controllers) arrived before the request.
    int enterAt = -1, askAt = -1;
    for (int i = 0; i < sim->received.size(); ++i) {
        const QByteArray &m = sim->received[i];
        if (enterAt < 0 && m.size() == 3 && uchar(m[1]) == 114 && uchar(m[2]) == 6)
            enterAt = i;
        if (askAt < 0 && m == bytes("F0 07 0F 00 05 00 00 01 01 00 00 F7"))
            askAt = i;
    }
    EXPECT_LT(enterAt, askAt);
    EXPECT_EQ(w.windowTitle(), "Algorithm Edit");
    EXPECT_EQ(Win_Manage_Module::FRMcur, 103);  // the Edit menu acts on the algorithm
    // What the window keeps but never uses lies out of sight, switched off.
    for (int n = 0; n < 5; ++n)
        EXPECT_FALSE(w.ButA(n)->isVisible()) << n;
    EXPECT_FALSE(w.Timer1()->isActive());
    EXPECT_GE(w.StatA()->x(), w.width());
    EXPECT_GE(w.AlgGrid()->x(), w.width());

    const int before = asks();
    w.clearFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(&AlgWindow::ShowMe(), &w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(pumpUntil([&] { return asks() == before + 1; }));
    EXPECT_EQ(parameters->algorithmMessages.size(), 1);

    RecordingWindowRequests windows;
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([this] { return parameters->algorithmMessages.size() == 2; }));
    EXPECT_EQ(parameters->algorithmMessages.last(), "LAY 0 INS 0 PAG 8 = 0");
    EXPECT_FALSE(WindowOpen<AlgWindow>());
    EXPECT_TRUE(windows.calls.isEmpty());  // nothing was edited: no write dialog
    EXPECT_EQ(AlgWindow::Open(), nullptr);
}

// Until the first algorithm is displayed the window shows three connection sliders: the first
// of stage 0 (0-1) and both of the output (0-3).
TEST_F(AlgorithmEdit, BeforeTheFirstDisplayThreeSlidersShow)
{
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = AlgWindow::ShowMe();
    struct Case
    {
        int row, n;
        bool shown;
        int maximum;
    };
    const Case cases[] = {
        { 0, 0, true, 1 },
        { 0, 1, false, 3 },
        { 0, 2, false, 3 },
        { 0, 3, false, 3 },
        { 0, 4, true, 3 },
        { 1, 0, false, 1 },
        { 1, 1, false, 3 },
        { 1, 2, false, 3 },
        { 1, 3, false, 3 },
        { 1, 4, true, 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "CSS" << c.row << " " << c.n);
        const QSlider *s = c.row == 0 ? w.CSS0(c.n) : w.CSS1(c.n);
        EXPECT_EQ(!s->isHidden(), c.shown);
        EXPECT_EQ(s->minimum(), 0);
        EXPECT_EQ(s->maximum(), c.maximum);
    }
    // The reply of the four one-block stages shows the first sliders of every stage.
    ASSERT_TRUE(pumpUntil([&] { return w.CSS0(3)->isVisible(); }));
    EXPECT_FALSE(w.CSS1(4)->isVisible());
    w.close();
}

// The stage buttons step the instrument's algorithm and the reply sets them; a second output on
// stage 0 lets every slider to its right reach one source further.
TEST_F(AlgorithmEdit, StageButtonsStepTheInstrumentAndTheReplySetsThem)
{
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([&] { return w.CSS0(3)->isVisible(); }));
    EXPECT_EQ(maxima(w), (std::array<int, 5> { 1, 1, 2, 3, 4 }));
    ControlTestSupport::SaveScreenshot(w, QStringLiteral("alg_window_structure0"));

    QTest::mouseClick(w.OUTNO(0), Qt::LeftButton);
    EXPECT_EQ(maxima(w), (std::array<int, 5> { 1, 2, 3, 4, 5 }));
    ASSERT_TRUE(pumpUntil([this] { return instrumentAlgorithm().NoOuts[0] == 1; }));
    EXPECT_EQ(parameters->algorithmMessages.last(), "LAY 0 INS 1 PAG 3 = 1");

    QTest::mouseClick(w.INNO(2), Qt::LeftButton);
    EXPECT_TRUE(w.CSS1(2)->isVisible());
    ASSERT_TRUE(pumpUntil([this] { return instrumentAlgorithm().NoIns[2] == 1; }));
    EXPECT_EQ(parameters->algorithmMessages.last(), "LAY 0 INS 3 PAG 1 = 1");

    QTest::mouseClick(w.INNO(4), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([this] { return instrumentAlgorithm().NoIns[4] == 1; }));
    EXPECT_EQ(parameters->algorithmMessages.last(), "LAY 0 INS 0 PAG 4 = 1");
    EXPECT_TRUE(w.CSS1(4)->isVisible());

    // The instrument's own change comes back through the reply and sets the button.
    parameters->algorithms[kChannel][0][15 + 1] = 1;
    QTest::mouseClick(w.OUTNO(3), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return w.INNO(1)->Value == 1; }));
    EXPECT_TRUE(w.CSS1(1)->isVisible());
    EXPECT_TRUE(w.Session().Edited);
}

// A block function chosen while a stage click has not come back redraws the diagram and leaves
// the stage buttons as the user set them.
TEST_F(AlgorithmEdit, ANewBlockFunctionKeepsTheStageButtonsAsClicked)
{
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([&] { return w.CSS0(3)->isVisible(); }));
    QTest::mouseClick(w.INNO(2), Qt::LeftButton);
    ASSERT_EQ(w.INNO(2)->Value, 1);
    Alg_Fun_Module::LAY_Mod_Parameter(3, 14, kChannel, 0, 88);
    EXPECT_EQ(w.INNO(2)->Value, 1);
    EXPECT_TRUE(w.CSS1(2)->isVisible());
}

// Blocks 1 and 2 joined, block 2 with two outputs: the diagram keeps no outputs for the second
// block of the group, but its output button takes the received setting (and the first block's the
// group's), so that splitting the group shows what the instrument holds.
TEST_F(AlgorithmEdit, AJoinedBlocksOutputButtonShowsTheReceivedSetting)
{
    parameters->algorithms[kChannel][0]
        = bytes("00 02 00 00 00 00 0A 00 0A 00 0A 00 0A 00 0A 00 00 00 00 00 00 01 00 00");
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([] { return Alg_Fun_Module::AlgCnt().AlgTypeNo == 1; }));
    settle();
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().NoOuts[1], 0);
    EXPECT_EQ(w.OUTNO(0)->Value, 1);
    EXPECT_EQ(w.OUTNO(1)->Value, 1);
    EXPECT_EQ(w.OUTNO(2)->Value, 0);
}

// A slider moved several places sends one step and the diagram takes that one step.
TEST_F(AlgorithmEdit, ConnectionSliderSendsOneStep)
{
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([&] { return w.CSS0(3)->isVisible(); }));
    const int sent = parameters->algorithmMessages.size();
    w.CSS0(3)->setValue(3);
    EXPECT_EQ(parameters->algorithmMessages.size(), sent + 1);
    EXPECT_EQ(parameters->algorithmMessages.last(), "LAY 0 INS 4 PAG 5 = 1");
    ASSERT_TRUE(pumpUntil([this] { return instrumentAlgorithm().ConnectIN[3][0] == 1; }));
}

// The strip sends the template of the structure by the output mode, with local echo; columns
// follow the structure.
TEST_F(AlgorithmEdit, StripAppliesTheTemplateOfTheOutputMode)
{
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([&] { return w.CSS0(3)->isVisible(); }));
    sim->received.clear();

    // A press released outside sends nothing but counts as an edit.
    QTest::mousePress(w.AlgB(3), Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(w.AlgB(3), Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_TRUE(w.Session().Edited);
    EXPECT_TRUE(sim->writes.isEmpty());

    // A release on the bottom-right corner counts.
    QTest::mousePress(w.AlgB(5), Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(w.AlgB(5), Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().AlgTypeNo, 5);  // the echo, at once
    ASSERT_TRUE(pumpUntil([this] { return instrumentAlgorithm().AlgType == 5; }));
    EXPECT_EQ(instrumentAlgorithm().NoIns[4], 0);
    EXPECT_TRUE(w.CSS0(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.CSS0(1)->isVisibleTo(&w));
    EXPECT_FALSE(w.CSS0(3)->isVisibleTo(&w));
    EXPECT_FALSE(w.INNO(3)->isVisibleTo(&w));
    EXPECT_EQ(maxima(w), (std::array<int, 5> { 1, 1, 1, 2, 2 }));
    ControlTestSupport::SaveScreenshot(w, QStringLiteral("alg_window_structure5"));

    QTest::mouseClick(w.INNO(4), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([this] { return instrumentAlgorithm().NoIns[4] == 1; }));
    QTest::mouseClick(w.AlgB(7), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([this] { return instrumentAlgorithm().AlgType == 7; }));
    EXPECT_EQ(instrumentAlgorithm().NoIns[4], 1);  // the S template
    EXPECT_FALSE(w.CSS0(2)->isVisibleTo(&w));
    ControlTestSupport::SaveScreenshot(w, QStringLiteral("alg_window_structure7"));

    RecordingWindowRequests windows;
    w.close();
    EXPECT_EQ(windows.calls, QStringList { "WriteAlg.ShowMe 0" });
}

// A reply for the edited layer reaches the controls, whatever channel it is for (the shared
// diagram shows it all the same); a reply for another layer leaves them alone.
TEST_F(AlgorithmEdit, RepliesForTheEditedLayerReachTheWindowFromAnyChannel)
{
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([&] { return w.CSS0(3)->isVisible(); }));
    QByteArray twoInputs = kFourStages;
    twoInputs[15] = 1;
    struct Case
    {
        int channel, layer;
        QByteArray algorithm;
        qint64 shown;  // the first stage's input button afterwards
    };
    const Case cases[] = {
        { kChannel, 1, twoInputs, 0 },
        { kChannel + 1, 0, twoInputs, 1 },
        { kChannel, 0, kFourStages, 0 },
        { kChannel, 0, twoInputs, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " layer " << c.layer);
        Vyx_MIDI_Declarations_Module::FIFO->Receive_Edit_Alg(
            c.channel, c.layer, MIDI_codec_Module::Data_Pack(c.algorithm));
        EXPECT_EQ(w.INNO(0)->Value, c.shown);
    }
}

// A click on a box of the diagram opens its function menu 20 pixels below the diagram's top and
// then asks for the layer and its algorithm; the keys Escape, arrows and letters.
TEST_F(AlgorithmEdit, DiagramClickOpensTheBlockMenuAndKeysPlay)
{
    ASSERT_TRUE(goOnLine());
    AlgWindow &w = openWindow();
    ASSERT_TRUE(pumpUntil([&] { return w.CSS0(3)->isVisible(); }));
    const QPoint origin = w.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(w.MenuPoint(150) - origin, QPoint(183, 36));
    sim->received.clear();
    QTest::mouseClick(w.AlgC(), Qt::LeftButton, {}, QPoint(150, 40));
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0] - origin, QPoint(183, 36));
    EXPECT_EQ(menus[1].x(), 1);
    ASSERT_TRUE(pumpUntil([this] { return asks() == 1; }));
    // The click is tested in the view's own coordinates against the boxes' band (y 33-65) and
    // columns (block 1: x 130-200, both ends outside), not shifted by the picture's offset.
    struct Click
    {
        QPoint at;
        int block;  // -1: no menu
    };
    const Click clicks[] = {
        { { 131, 40 }, 1 },
        { { 130, 40 }, -1 },
        { { 199, 40 }, 1 },
        { { 200, 40 }, -1 },
        { { 50, 32 }, -1 },
        { { 50, 33 }, 0 },
        { { 50, 65 }, 0 },
        { { 50, 66 }, -1 },
    };
    for (const Click &c : clicks) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        menus.clear();
        QTest::mouseClick(w.AlgC(), Qt::LeftButton, {}, c.at);
        if (c.block < 0) {
            EXPECT_TRUE(menus.isEmpty());
        } else {
            ASSERT_EQ(menus.size(), 2);
            EXPECT_EQ(menus[1].x(), c.block);
        }
    }

    QTest::keyClick(&w, Qt::Key_Left);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, 0);
    QTest::keyClick(&w, Qt::Key_Z);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, 1);
}
