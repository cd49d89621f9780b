#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <optional>

#include "EditorMenuBarCheck.h"
#include "model/Program_Banks_Module.h"
#include "performance/Key_Piano_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/ParameterLAY.h"
#include "controls/Button_Class.h"
#include "controls/LEDClass.h"
#include "program/LRARR.h"
#include "program/LayMixCell.h"
#include "program/LRMAKE.h"
#include "program/ParameterLAYM.h"
#include "shell/Win_Manage_Module.h"

TEST(ParameterLAYMTest, IncrementSkipsGapsBothWaysAndReportsOnlyWhatMoved)
{
    ParameterLAYM control;
    control.ParamType = 9;
    control.SetMinMax(0, 255);
    QSignalSpy changed(&control, &CanvasParameter::ValueChanged);
    control.setValue(37);
    control.Increment(1);
    EXPECT_EQ(control.mValue, 43);
    control.Increment(-1);
    EXPECT_EQ(control.mValue, 37);
    control.Increment(-100);  // below min: dropped
    EXPECT_EQ(control.mValue, 37);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toLongLong(), 37);

    control.ParamType = 300;
    control.Increment(1);
    EXPECT_EQ(control.mValue, 38);
    EXPECT_EQ(changed.count(), 2) << "Alg ID# stores without a report";
}

TEST(ParameterLAYMTest, GroupChangeStartsEachMoveFromTheSnapshot)
{
    ParameterLAYM control;
    control.ParamType = 76;
    control.SetMinMax(-96, 24);
    control.lmValue[0] = -10;
    control.lmValue[2] = 20;
    control.setValue(0);
    control.SetGroups();
    std::array<qint64, LayerOverviewRules::kLayers> got {};
    QObject::connect(&control, &ParameterLAYM::GroupChanged, [&](const auto &v) { got = v; });
    control.setValue(6);
    control.GroupChange();
    EXPECT_EQ((std::array<qint64, 3> { got[0], got[1], got[2] }), (std::array<qint64, 3> { -4, 6, 24 }));
    control.setValue(0);
    control.GroupChange();
    EXPECT_EQ((std::array<qint64, 3> { got[0], got[1], got[2] }), (std::array<qint64, 3> { -10, 0, 20 }));
}

namespace {

// The overview's master control: 132 x 78, Level -96..24, a knob with its value box.
class OverviewKnob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GEN_StrLayer_Module::LoadKLYRLabels();
        savedPrefs = Win_Manage_Module::Pref_Control;
        control.setGeometry(4, 26, 132, 78);
        control.ParamType = 76;
        control.Min = -96;
        control.Max = 24;
        control.HasBevel = true;
        control.ValueLabWidth = 100;
        control.CntType = 3;
        control.Open();
        control.SetValue(0);
    }
    void TearDown() override { Win_Manage_Module::Pref_Control = savedPrefs; }

    // A press on the knob and one move; the value last reported, if any.
    std::optional<qint64> drag(qint64 mode, QPoint to)
    {
        Win_Manage_Module::Pref_Control[2] = mode;
        QSignalSpy changed(&control, &CanvasParameter::ValueChanged);
        QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(66, 40));
        QTest::mouseMove(&control, to);
        QTest::mouseRelease(&control, Qt::LeftButton, {}, to);
        if (changed.isEmpty())
            return std::nullopt;
        return changed.last().at(0).toLongLong();
    }

    ParameterLAYM control;
    std::array<qint64, 11> savedPrefs {};
};

}  // namespace

TEST_F(OverviewKnob, OpensAsAKnobWithAFiftyPixelBox)
{
    EXPECT_EQ(control.CntType, 3);
    EXPECT_TRUE(control.HasBevel);
    EXPECT_EQ(control.ValueLabWidth, 50);
    EXPECT_EQ(control.KnLeft, 41);
    // The value box's bevel: dark top and left edges, light bottom and right ones, and its four
    // corner pixels white.
    ASSERT_EQ(control.LabP.size(), QSize(50, 14));
    for (const QPoint corner : { QPoint(0, 0), QPoint(49, 0), QPoint(49, 13), QPoint(0, 13) })
        EXPECT_EQ(control.LabP.pixelColor(corner), QColor(0xFFFFFF)) << corner.x() << "," << corner.y();
    EXPECT_EQ(control.LabP.pixelColor(1, 0), QColor(0x463E40));
    EXPECT_EQ(control.LabP.pixelColor(48, 13), QColor(0x76676B));
    // No row for 77: a vertical slider becomes a knob, the rest stays.
    ParameterLAYM other;
    other.ParamType = 77;
    other.CntType = 4;
    other.ValueLabWidth = 33;
    other.SetParLayControl();
    EXPECT_EQ(other.CntType, 3);
    EXPECT_EQ(other.ValueLabWidth, 33);
}

// Vertical: two pixels a unit, up and right raise; circular: the dial's angle from straight down.
TEST_F(OverviewKnob, DragsVerticallyAndRoundTheDial)
{
    struct Case
    {
        const char *what;
        qint64 mode;
        QPoint to;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        { "10 px up", 0, { 66, 30 }, 5 },
        { "10 px right", 0, { 76, 40 }, 5 },
        { "1 px right", 0, { 67, 40 }, std::nullopt },
        { "far up, held at max", 0, { 66, -400 }, 24 },
        { "left", 1, { 0, 66 }, -74 },
        { "up", 1, { 66, 0 }, -36 },
        { "right", 1, { 132, 66 }, 1 },
        { "down", 1, { 66, 132 }, -96 },
        { "the centre itself", 1, { 66, 66 }, -96 },
        { "no drag preference", 2, { 66, 0 }, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        control.SetValue(0);
        control.mValue = 0;
        EXPECT_EQ(drag(c.mode, c.to), c.value);
    }
    // At the top of the range a pointer crossing the dead zone does not jump to the bottom.
    control.SetValue(24);
    control.mValue = 24;
    EXPECT_EQ(drag(1, { 0, 66 }), std::nullopt);
}

// A wheel event with only horizontal movement puts the knob's value again, unchanged (one report),
// where that value has a text; a layer control of the mixer takes no notice of it.
TEST_F(OverviewKnob, AHorizontalOnlyWheelPutsTheValueAgain)
{
    const auto sideways = [](QWidget &w, QPoint at) {
        QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(120, 0), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    ASSERT_EQ(control.Domain, 0);
    control.SetValue(-10);
    control.mValue = -10;
    QSignalSpy changed(&control, &CanvasParameter::ValueChanged);
    sideways(control, QPoint(66, 40));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].at(0).toLongLong(), -10);
    EXPECT_EQ(control.mValue, -10);

    ParameterLAY mixer;
    mixer.setGeometry(0, 0, 150, 78);
    mixer.ParamType = 76;
    mixer.Min = -96;
    mixer.Max = 24;
    mixer.CntType = 3;
    mixer.mValue = -10;
    QSignalSpy mixerChanged(&mixer, &CanvasParameter::ValueChanged);
    sideways(mixer, QPoint(75, 40));
    EXPECT_TRUE(mixerChanged.isEmpty());
}

TEST_F(OverviewKnob, FramesStayInsideTheFilmStrip)
{
    struct Case
    {
        qint64 value, min, max, frame;
    };
    const Case cases[] = {
        { -96, -96, 24, 0 }, { -36, -96, 24, 32 }, { 24, -96, 24, 64 }, { 90, -96, 24, 64 },
        { -200, -96, 24, 0 },  // out of range
        { 5, 5, 5, 0 },  // no range
    };
    for (const Case &c : cases)
        EXPECT_EQ(CanvasParameter::knobFrame(c.value, c.min, float(c.max - c.min)), c.frame) << c.value;
    // A zero-range knob and an LED past its pictures paint without a fault.
    control.SetMinMax(5, 5);
    control.SetValue(90);
    EXPECT_FALSE(control.grab().isNull());
    ParameterLAYM led;
    led.setGeometry(0, 0, 40, 30);
    led.CntType = 1;
    led.ParamType = 6;
    led.Open();
    led.SetValue(5);
    EXPECT_FALSE(led.grab().isNull());
}

// PrepareMix: the range of the last layer that sets one, and a layer whose FX mode closes the
// gate is passed over while the layers after it still count.
TEST_F(OverviewKnob, PrepareMixTakesEveryLayerTheGateLetsThrough)
{
    auto &buffer = Program_Banks_Module::VyxEDIT[3];
    const bool made = !buffer;
    if (made)
        buffer = std::make_unique<VyxProgClass>();
    LayerIntClass &l0 = buffer->LAY_X[0];
    LayerIntClass &l1 = buffer->LAY_X[1];
    l0.SetValue(280, 0);
    l0.SetValue(278, 11);
    l1.SetValue(280, 1);
    l1.SetValue(290, 1);
    l1.SetValue(278, 50);
    l1.SetValue(7, 5);
    control.lmValue[0] = 7;
    control.ParamType = 278;
    control.PrepareMix(3, 1);
    EXPECT_EQ(control.lmValue[0], 7) << "closed gate: nothing taken";
    EXPECT_EQ(control.lmValue[1], 50);
    EXPECT_EQ(control.Min, 0);
    EXPECT_EQ(control.Max, 100);

    control.ParamType = 2;
    control.PrepareMix(3, 1);
    EXPECT_EQ(control.Min, -123);
    EXPECT_EQ(control.Max, 132);
    control.lmValue[0] = 99;
    control.PrepareMix(3, -1);
    EXPECT_EQ(control.lmValue[0], 99) << "no layer: nothing loaded";
    if (made)
        buffer.reset();
    else
        l0 = l1 = LayerIntClass();
}

// The overview and matrix windows: close and minimise boxes but no maximise box; the overview's
// master control takes the focus with a focus ring.
TEST(LayerOverviewWindowTest, FrameAndMasterFocus)
{
    {
        LRARRWindow matrix;
        EXPECT_TRUE(matrix.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(matrix.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(matrix.windowFlags() & Qt::WindowMaximizeButtonHint);
        // A fixed 423 x 746 window under the editor's menu bar, whose keys work there.
        EXPECT_TRUE(CarriesTheEditorMenuBar(matrix, QSize(423, 746)));
        // The value controls and key-map boxes take the focus with a ring; the stereo switch and
        // the LEDs take none.
        for (int row : { 0, 31 }) {
            SCOPED_TRACE(row);
            for (LayMixCell *c : { matrix.ParV(row), matrix.ParK1(row), matrix.ParK2(row) }) {
                EXPECT_EQ(c->focusPolicy(), Qt::StrongFocus);
                EXPECT_TRUE(c->FocusRing);
            }
            EXPECT_EQ(matrix.ParS(row)->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(matrix.MuteL(row)->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(matrix.SoloL(row)->focusPolicy(), Qt::NoFocus);
        }
        // By tab index: every first key map before the second ones; the value controls before
        // the chooser.
        EXPECT_EQ(matrix.ParK1(0)->nextInFocusChain(), matrix.ParK1(1));
        EXPECT_EQ(matrix.ParK1(31)->nextInFocusChain(), matrix.ParK2(0));
        EXPECT_EQ(matrix.ParV(0)->nextInFocusChain(), matrix.ParV(1));
        EXPECT_EQ(matrix.ParV(31)->nextInFocusChain(), matrix.LabP());
        EXPECT_EQ(matrix.LabP()->focusPolicy(), Qt::StrongFocus);
    }
    LRMAKEWindow w;
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // A fixed 561 x 505 window under the editor's menu bar, whose keys work there.
    EXPECT_TRUE(CarriesTheEditorMenuBar(w, QSize(561, 505)));
    ASSERT_NE(w.ParLM(0), nullptr);
    EXPECT_EQ(w.ParLM(0)->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(w.ParLM(0)->FocusRing);
    EXPECT_EQ(w.ButC(0)->focusPolicy(), Qt::NoFocus);
}

// The matrix's value controls and key-map boxes take tabs: with the focus on one, Tab and
// Shift+Tab leave it there and go to the window's keys, which hand them to the piano.
TEST(LayerOverviewWindowTest, TabStaysOnTheMatrixCellsAndReachesTheWindowsKeys)
{
    LRARRWindow matrix;
    matrix.show();
    matrix.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&matrix));
    for (LayMixCell *cell : { matrix.ParK1(0), matrix.ParV(0) }) {
        cell->show();
        cell->setFocus();
        ASSERT_TRUE(cell->hasFocus());
        for (const auto &[key, held] : { std::pair { Qt::Key_Tab, Qt::KeyboardModifiers(Qt::NoModifier) },
                 std::pair { Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier) } }) {
            SCOPED_TRACE(int(key));
            const qint64 played = Key_Piano_Module::KeysPlayed;
            QKeyEvent press(QEvent::KeyPress, key, held, QStringLiteral("\t"));
            QApplication::sendEvent(cell, &press);
            EXPECT_EQ(QApplication::focusWidget(), cell);
            EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
        }
    }
}

// The master control takes tabs: with the focus on it, Tab and Shift+Tab leave the focus there
// and go, like the other keys, to the window's key handling, which hands them to the piano.
TEST(LayerOverviewWindowTest, TabStaysOnTheMasterAndReachesTheWindowsKeys)
{
    LRMAKEWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ParameterLAYM *master = w.ParLM(0);
    ASSERT_NE(master, nullptr);
    master->setFocus();
    ASSERT_TRUE(master->hasFocus());
    // Shift+Tab arrives from the platform as Backtab with Shift held.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers held;
    } tabs[] = { { Qt::Key_Tab, Qt::NoModifier }, { Qt::Key_Backtab, Qt::ShiftModifier } };
    for (const auto &t : tabs) {
        SCOPED_TRACE(int(t.key));
        const qint64 played = Key_Piano_Module::KeysPlayed;
        QKeyEvent press(QEvent::KeyPress, t.key, t.held, QStringLiteral("\t"));
        QApplication::sendEvent(master, &press);
        EXPECT_TRUE(master->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), master);
        EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
        EXPECT_TRUE(w.isVisible());
    }
    // With the focus on the window itself, Tab goes on along the focus chain, to the master.
    w.setFocus();
    ASSERT_TRUE(w.hasFocus());
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_TRUE(master->hasFocus());
}

// A layer-window cell makes no value text of its own at paint: it shows the text of the value its
// owner showed last. An arrow key on "Alg ID#" (300) steps the value without an event, so the
// owner's text stays until the owner shows another value.
TEST(LayMixCellText, TheLabelKeepsTheTextOfTheValueTheOwnerShowed)
{
    LayMixCell cell;
    cell.setGeometry(0, 0, 120, 20);
    cell.CntType = 0;
    cell.ValueLabWidth = 60;
    cell.Min = 1;
    cell.Max = 5120;
    cell.ParamType = 300;
    cell.layerLabelX = [](qint64, qint64, qint64 v) { return QStringLiteral("Alg %1").arg(v); };
    cell.Init();
    QSignalSpy changed(&cell, &ParameterLAY::ValueChanged);
    cell.SetValue(12);
    EXPECT_EQ(cell.ValueLabel, QStringLiteral("Alg 12"));
    cell.Increment(1);
    EXPECT_EQ(cell.Value(), 13);
    EXPECT_EQ(changed.count(), 0);
    (void)cell.grab();
    EXPECT_EQ(cell.ValueLabel, QStringLiteral("Alg 12"));
    cell.SetValue(13);
    EXPECT_EQ(cell.ValueLabel, QStringLiteral("Alg 13"));
}
