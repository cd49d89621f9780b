#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "ControlTestSupport.h"
#include "controls/Visual_Par_Module.h"
#include "params/ParControlRow.h"
#include "shell/Win_Manage_Module.h"

namespace {

// A send row as the aux-FX windows configure theirs: 16 knobs from -1 to 120 with a chain strip.
class ParControlRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preferences = Win_Manage_Module::Pref_Control;
        Win_Manage_Module::Pref_Control[0] = 1;
        row.setGeometry(0, 0, 944, 114);
        row.Caption = QStringLiteral("Send");
        row.CntType = 3;
        row.ParamType = 3;
        row.Min = -1;
        row.Max = 120;
        row.NumbOfControls = 15;
        row.CWidth = 52;
        row.Cwspace = 59;
        row.ValueLabWidth = 50;
        row.ifAux = 13;
        row.HasBottom = row.HadTop = true;
        QObject::connect(&row, &ParControlRow::MakeEraser, &row, [this](qint64 w, qint64 h) {
            row.LabP = QImage(int(w), int(h), QImage::Format_ARGB32);
            row.LabP.fill(QColor(0x14, 0x16, 0x18));
        });
        row.Initialize();
        // The host answers every change by showing it.
        QObject::connect(&row, &ParControlRow::ValueChanged, &row, &ParControlRow::SetValue);
    }
    void TearDown() override { Win_Manage_Module::Pref_Control = preferences; }

    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, at, row.mapToGlobal(at),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&row, &e);
    }
    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void drag(QPoint at) { send(QEvent::MouseMove, at, Qt::LeftButton); }
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void hover(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton); }

    ParControlRow row;
    std::array<qint64, 11> preferences {};
};

}  // namespace

// The texts: "PRG" for -1, decibels above; a value below the minimum is kept but not shown.
TEST_F(ParControlRowTest, SetValueBuildsTheTextOnce)
{
    row.SetValue(0, -1);
    row.SetValue(1, 120);
    EXPECT_EQ(row.ValueLabel[0], QStringLiteral("PRG"));
    EXPECT_EQ(row.ValueLabel[1], QStringLiteral("24 dB"));
    row.SetValue(1, -5);
    EXPECT_EQ(row.mValue[1], -5);
    EXPECT_EQ(row.ValueLabel[1], QStringLiteral("24 dB"));
    // After Initialize every cell builds its text anew.
    row.Initialize();
    EXPECT_EQ(row.nValue[0], -999);
}

// Vertical drag: one unit per pixel up or right; the row reports, the host shows.
TEST_F(ParControlRowTest, VerticalDragRaisesUpwards)
{
    Win_Manage_Module::Pref_Control[2] = 0;
    row.SetValue(3, 10);
    QSignalSpy changed(&row, &ParControlRow::ValueChanged);
    const QPoint at(3 * 59 + 26, 60);
    press(at);
    drag(at + QPoint(0, -5));
    drag(at + QPoint(4, -5));
    release(at + QPoint(4, -5));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0], QVariantList({ qint64(3), qint64(15) }));
    EXPECT_EQ(changed[1], QVariantList({ qint64(3), qint64(19) }));
}

// Circular drag: straight below the pivot is -1, but a knob shown at the top never jumps there.
TEST_F(ParControlRowTest, CircularDragKeepsAKnobAtItsEnd)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    row.SetValue(2, 60);
    row.SetValue(5, 120);
    QSignalSpy changed(&row, &ParControlRow::ValueChanged);
    const QPoint below(2 * 59 + 26, 13 + 50);
    press(below);
    drag(below);
    release(below);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0], QVariantList({ qint64(2), qint64(-1) }));
    const QPoint below5(5 * 59 + 26, 13 + 50);
    press(below5);
    drag(below5);
    release(below5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(row.mValue[5], 120);
}

// The chain strip: a press and a release in it report the cell; either alone reports nothing
// and a press there turns no knob.
TEST_F(ParControlRowTest, ChainStripClick)
{
    Win_Manage_Module::Pref_Control[2] = 0;
    QSignalSpy clicked(&row, &ParControlRow::Click_FX);
    QSignalSpy changed(&row, &ParControlRow::ValueChanged);
    const QPoint strip(7 * 59 + 20, 18);
    press(strip);
    drag(strip + QPoint(0, -10));
    release(strip);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toLongLong(), 7);
    EXPECT_EQ(changed.count(), 0);
    press(strip + QPoint(0, 20));
    release(strip);
    press(strip);
    release(strip + QPoint(0, 20));
    EXPECT_EQ(clicked.count(), 1);
}

// The wheel steps the cell under it one unit per event; the gaps do nothing.
TEST_F(ParControlRowTest, WheelStepsTheCellUnderIt)
{
    row.SetValue(4, 50);
    QSignalSpy changed(&row, &ParControlRow::ValueChanged);
    const auto wheel = [&](QPoint at, int dy) {
        QWheelEvent e(
            at, row.mapToGlobal(at), {}, { 0, dy }, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&row, &e);
    };
    wheel({ 4 * 59 + 20, 50 }, -120);  // scrolling down raises with the default preference
    wheel({ 4 * 59 + 20, 50 }, 120);
    wheel({ 4 * 59 + 3, 50 }, -120);  // the gap
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0], QVariantList({ qint64(4), qint64(51) }));
    EXPECT_EQ(changed[1], QVariantList({ qint64(4), qint64(50) }));
    // At the top the step is refused.
    row.SetValue(4, 120);
    wheel({ 4 * 59 + 20, 50 }, -120);
    EXPECT_EQ(changed.count(), 2);
}

// Left and up lower, right and down raise the last pressed cell by one; a press in a gap stops them.
TEST_F(ParControlRowTest, ArrowKeysStepTheLastPressedCell)
{
    Win_Manage_Module::Pref_Control[2] = 0;
    struct Case
    {
        Qt::Key key;
        qint64 to;
    };
    const Case cases[] = {
        { Qt::Key_Up, 9 },
        { Qt::Key_Left, 9 },
        { Qt::Key_Down, 11 },
        { Qt::Key_Right, 11 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        row.SetValue(6, 10);
        press({ 6 * 59 + 26, 60 });
        release({ 6 * 59 + 26, 60 });
        QSignalSpy changed(&row, &ParControlRow::ValueChanged);
        QTest::keyClick(&row, c.key);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0], QVariantList({ qint64(6), c.to }));
        EXPECT_EQ(row.mValue[6], c.to);
    }
    QSignalSpy changed(&row, &ParControlRow::ValueChanged);
    press({ 6 * 59 + 2, 60 });
    QTest::keyClick(&row, Qt::Key_Up);
    EXPECT_TRUE(changed.isEmpty());
}

// Hovering names the cell under the pointer, never a gap.
TEST_F(ParControlRowTest, HoverNamesTheCell)
{
    QSignalSpy popped(&row, &ParControlRow::Pop_Cnt);
    hover({ 9 * 59 + 30, 40 });
    hover({ 9 * 59 + 2, 40 });
    ASSERT_EQ(popped.count(), 1);
    EXPECT_EQ(popped[0][0].toLongLong(), 9);
}

// The other kinds: a draggable label moves one unit per 2 pixels, a contextual click on a
// slider's track steps towards the pointer, a click on an LED toggles it.
TEST_F(ParControlRowTest, LabelsSlidersAndLeds)
{
    Visual_Par_Module::LoadAllControlSupport();
    QSignalSpy changed(&row, &ParControlRow::ValueChanged);

    row.CntType = 5;
    row.Min = 0;
    row.Max = 127;
    row.Initialize();
    row.SetValue(1, 40);
    press({ 59 + 20, 20 });
    drag({ 59 + 30, 20 });
    release({ 59 + 30, 20 });
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst(), QVariantList({ qint64(1), qint64(45) }));

    row.CntType = 4;
    row.Initialize();
    EXPECT_EQ(row.SliderZone, 114 - 16 - 16);
    row.SetValue(2, 60);
    QMouseEvent context(QEvent::MouseButtonPress, QPointF(2 * 59 + 20, 20),
        row.mapToGlobal(QPointF(2 * 59 + 20, 20)), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &context);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst(), QVariantList({ qint64(2), qint64(61) }));

    row.CntType = 1;
    row.Initialize();
    EXPECT_EQ(row.Max, 1);
    row.SetValue(0, 0);
    row.KnLeft = 8;  // the LED's place, which the host gives
    row.KnTop = 0;
    press({ 10, 2 });
    release({ 10, 2 });
    press({ 10, 2 });
    release({ 10, 2 });
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0], QVariantList({ qint64(0), qint64(1) }));
    EXPECT_EQ(changed[1], QVariantList({ qint64(0), qint64(0) }));
}

// A press on a slider's track paints the control at once, still released; the handle shows
// pressed from the next paint on, and the press itself moves no value.
TEST_F(ParControlRowTest, SliderPressPaintsThenPresses)
{
    Visual_Par_Module::LoadAllControlSupport();
    QSignalSpy changed(&row, &ParControlRow::ValueChanged);
    row.CntType = 4;
    row.Min = 0;
    row.Max = 127;
    row.Initialize();
    row.SetValue(2, 60);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));

    // What each paint of the row draws the handle as.
    struct PaintWatch : QObject
    {
        ParControlRow *watched = nullptr;
        QList<qint64> pressedAtPaint;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == watched && e->type() == QEvent::Paint)
                pressedAtPaint << watched->DownB;
            return false;
        }
    } watch;
    watch.watched = &row;
    row.installEventFilter(&watch);

    press({ 2 * 59 + 20, 40 });
    ASSERT_FALSE(watch.pressedAtPaint.isEmpty());
    EXPECT_EQ(watch.pressedAtPaint.first(), 0);
    EXPECT_EQ(row.DownB, 1);
    EXPECT_EQ(changed.count(), 0);
    row.repaint();
    EXPECT_EQ(watch.pressedAtPaint.last(), 1);
    release({ 2 * 59 + 20, 40 });
    EXPECT_EQ(row.DownB, 0);
    row.removeEventFilter(&watch);
}

// A slider's scale: sixteen steps from KnTop + 23.5 down, short ticks of 3 pixels, long ones of
// 6 at 0, 4, 12 and 15, and an orange long tick in the middle (8).
TEST_F(ParControlRowTest, SliderScaleTicks)
{
    row.setGeometry(0, 0, 944, 136);  // slider zone 136 - 16 - 16 = 104: a step of 4 pixels
    row.CntType = 4;
    row.Min = 0;
    row.Max = 127;
    row.Initialize();
    ASSERT_EQ(row.SliderZone, 104);
    const QImage shot = row.grab().toImage();
    const int s = int(row.KnLeft) + 19;  // 16 + 19: the right edge of cell 0's slider
    const int top = 39;                  // trunc(16 + 23.5)
    const QRgb light = qRgb(0xE0, 0xE0, 0xE0), orange = qRgb(0xFF, 0xA7, 0x4F);
    struct Case { int j; int x; QRgb colour; bool drawn; };
    const Case cases[] = {
        { 1, s + 2, light, true },  { 1, s + 5, light, false }, { 4, s + 5, light, true },
        { 0, s + 6, light, true },  { 15, s + 6, light, true }, { 8, s + 5, orange, true },
        { 8, s + 2, orange, true }, { 14, s + 3, light, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.j);
        SCOPED_TRACE(c.x - s);
        EXPECT_EQ(shot.pixel(c.x, top + 4 * c.j) == c.colour, c.drawn);
    }
}
