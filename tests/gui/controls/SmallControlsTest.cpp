/*
 * Drives the LED, slider, note strip, label and sample grid through real Qt events and checks
 * their values, signals and painted pixels. Most tests place the control on a plain host widget,
 * show it, attach a signal spy and then compare what the control reports with what it draws. The
 * expected numbers pin down rounding and edge rules, so a change of one pixel in a hit test or of
 * one cast in the slider's arithmetic shows up here. Some tests rely on global state: the LED
 * pictures must be loaded first, and the slider's wheel direction comes from a shared preference.
 */
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "params/HSlider.h"
#include "controls/LEDClass.h"
#include "controls/LabelClass.h"
#include "controls/NoteIndClass.h"
#include "controls/SamplesGrid.h"
#include "controls/Visual_Par_Module.h"
#include "shell/Win_Manage_Module.h"

using namespace ControlTestSupport;

namespace {

// Sends one vertical wheel turn straight to the widget, handled before the call returns. A
// positive qtDelta is a turn up, and 120 is one notch in Qt's units.
void wheel(QWidget *w, int qtDelta)
{
    QWheelEvent e(QPointF(10, 5), w->mapToGlobal(QPointF(10, 5)), QPoint(), QPoint(0, qtDelta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

TEST(LEDClass, ClickFlipsAndReportsAndShowsItsPressedPicture)
{
    Visual_Par_Module::LoadAllControlSupport();
    QWidget host;
    auto *led = new LEDClass(&host);
    led->Typex = 5;
    led->setGeometry(0, 0, 14, 10);
    host.show();
    QSignalSpy clicks(led, &LEDClass::Click);

    QTest::mousePress(led, Qt::LeftButton, {}, QPoint(7, 5));
    // Held: the mute set's pressed picture, whatever the state.
    EXPECT_EQ(Rendered(*led).pixel(7, 5), Visual_Par_Module::LedRdm[2].pixel(7, 5));
    QTest::mouseRelease(led, Qt::LeftButton, {}, QPoint(7, 5));
    ASSERT_EQ(clicks.count(), 1);
    // The signal carries the value after the flip, here 1 from a start of 0.
    EXPECT_EQ(clicks[0][0].toLongLong(), 1);
    EXPECT_EQ(Rendered(*led).pixel(7, 5), Visual_Par_Module::LedRdm[1].pixel(7, 5));

    struct Case { QPoint release; qint64 start; qint64 after; int clicks; };
    // On an LED of 14 by 10 a release at x 14 still clicks, while y 10 and negative positions do
    // not. A start value of 2 flips to 0, so the flip treats every non-zero value tried here as
    // on.
    const Case cases[] = {
        {{14, 5}, 1, 0, 1}, {{5, 5}, 2, 0, 1}, {{5, 10}, 0, 0, 0}, {{-1, 5}, 0, 0, 0}, {{5, -1}, 1, 1, 0},
    };
    for (const Case &c : cases) {
        clicks.clear();
        // Setting the value from code must stay silent; otherwise the counts after the release
        // would include it.
        led->SetValue(c.start);
        EXPECT_EQ(clicks.count(), 0);
        QTest::mousePress(led, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(led, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(led->Value, c.after) << c.release.x() << "," << c.release.y();
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_FALSE(led->mDown);
    }
}

TEST(HSlider, HostValuesClampWithoutEvents)
{
    QWidget host;
    auto *s = new HSlider(&host);
    s->setGeometry(0, 0, 130, 12);
    s->setMax(251);
    s->setMin(133);
    host.show();
    QSignalSpy changes(s, &HSlider::Change);
    s->setValue(300);
    EXPECT_EQ(s->Value(), 251);
    s->setValue(0);
    EXPECT_EQ(s->Value(), 133);
    EXPECT_EQ(changes.count(), 0);
    // Range is the value change per pixel of travel: 251 - 133 = 118 values over 130 - 14 = 116
    // pixels.
    EXPECT_EQ(s->Range(), float(118.0 / 116.0));
    // The result is (x - 6) x Range + Min with the fraction cut off. Range as a float lies a hair
    // below 118 / 116, so x 122 gives just under 251 and becomes 250. x 123 gives 252, above Max:
    // this function does not clamp.
    const qint64 xs[][2] = {{6, 133}, {122, 250}, {123, 252}};
    for (const auto &x : xs)
        EXPECT_EQ(s->GetValueS(x[0]), x[1]) << x[0];

    // The thumb's left edge stands at (value - Min) / Range + 1 with the fraction cut off, never
    // rounded up: 134 gives 1.98 and is drawn at column 1, 251 gives 117.00 (and a little).
    const qint64 columns[][2] = { { 133, 1 }, { 134, 1 }, { 135, 2 }, { 190, 57 }, { 251, 117 } };
    for (const auto &c : columns) {
        SCOPED_TRACE(c[0]);
        s->setValue(c[0]);
        EXPECT_EQ(s->ThumbX(), c[1]);
        // Row 5 holds only the bar's fill (241F1C) inside its frame, but where the thumb stands.
        const QImage shown = Rendered(*s);
        // Finds the first column that differs from the bar's fill, leaving out the frame columns
        // at both ends; -1 means no thumb was found.
        int drawn = -1;
        for (int x = 1; x < s->width() - 1 && drawn < 0; ++x)
            if (Pixel(shown, x, 5) != 0x241F1Cu)
                drawn = x;
        EXPECT_EQ(drawn, c[1]);
    }
}

TEST(HSlider, DragWheelAndContextualSteps)
{
    Win_Manage_Module::Pref_Control[0] = 1;
    QWidget host;
    auto *s = new HSlider(&host);
    s->setGeometry(0, 0, 130, 12);
    s->setMax(251);
    s->setMin(133);
    s->setValue(133);
    host.show();
    QSignalSpy changes(s, &HSlider::Change);

    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(30, 6));
    // The move is built by hand with the left button held, as a drag needs. x 200 would give a
    // value far above Max, so the reported 251 also shows that dragging clamps. The count of 1
    // shows that the press itself raised nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 6), s->mapToGlobal(QPointF(200, 6)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s, &move);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toLongLong(), 251);
    QCoreApplication::sendEvent(s, &move);   // the same value again raises nothing
    EXPECT_EQ(changes.count(), 1);
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(200, 6));

    // Scrolling down raises the value; at the top it does nothing.
    changes.clear();
    wheel(s, 120);    // up
    EXPECT_EQ(s->Value(), 250);
    wheel(s, -120);   // down
    EXPECT_EQ(s->Value(), 251);
    wheel(s, -120);
    EXPECT_EQ(s->Value(), 251);
    EXPECT_EQ(changes.count(), 2);
    // The preference's sign turns the wheel round: at -1 a turn up tries to raise the value and
    // stops at Max. It is set back to 1 afterwards because other code shares it.
    Win_Manage_Module::Pref_Control[0] = -1;
    wheel(s, 120);
    EXPECT_EQ(s->Value(), 251);
    wheel(s, -120);
    EXPECT_EQ(s->Value(), 250);
    Win_Manage_Module::Pref_Control[0] = 1;

    // A contextual click left of the thumb steps down, at or right of it up.
    s->setValue(190);
    // 57 / 1.01724 = 56.03 is cut to 56, and 1 more gives column 57, so the clicks land at x 62
    // and 63. The first moves the value to 189 and the thumb to column 56, and the second is
    // judged against that new place.
    const qint64 pos = qint64(double(190 - 133) / double(s->Range())) + 1;
    QTest::mouseClick(s, Qt::RightButton, {}, QPoint(int(pos + 5), 6));
    EXPECT_EQ(s->Value(), 189);
    QTest::mouseClick(s, Qt::RightButton, {}, QPoint(int(pos + 6), 6));
    EXPECT_EQ(s->Value(), 190);
}

TEST(HSlider, NoTravelOrNoRangeDividesByNothing)
{
    QWidget host;
    auto *s = new HSlider(&host);
    // A width of 14 leaves no pixels of travel, and Max equals Min, so both parts of the Range
    // division are 0. Range must then be 0, every position must give Min, and painting must still
    // get through.
    s->setGeometry(0, 0, 14, 12);
    s->setMax(10);
    s->setMin(10);
    host.show();
    EXPECT_EQ(s->Range(), 0.0f);
    EXPECT_EQ(s->GetValueS(100), 10);
    EXPECT_EQ(s->ThumbX(), 1);
    Rendered(*s);
}

TEST(NoteIndClass, MarksKeysAndClears)
{
    QWidget host;
    auto *strip = new NoteIndClass(&host);
    strip->setGeometry(0, 0, 307, 5);
    host.show();
    struct Case { qint64 note; int x; };
    // An octave takes 25 pixels: note 60 is five octaves up, at 5 x 25 = 125, and note 127 is ten
    // octaves and seven keys, at 250 + 15 = 265. Each mark is two columns wide over all five rows.
    // Note 4 has to stay last, as the check after Reset expects it in Key_Left.
    const Case cases[] = {{60, 125}, {0, 0}, {11, 25}, {127, 265}, {4, 9}};
    for (const Case &c : cases) {
        strip->set_Left(c.note);
        for (int y = 0; y < 5; ++y) {
            EXPECT_EQ(Pixel(strip->BUFF, c.x, y), 0x00FFFFu) << c.note;
            EXPECT_EQ(Pixel(strip->BUFF, c.x + 1, y), 0x00FFFFu) << c.note;
        }
    }
    EXPECT_EQ(Pixel(strip->BUFF, 200, 2), 0x1A1A1Au);
    strip->Reset();
    EXPECT_EQ(Pixel(strip->BUFF, 125, 2), 0x1A1A1Au);
    // Reset wipes the picture but leaves the last note in Key_Left.
    EXPECT_EQ(strip->Key_Left, 4);
}

TEST(LabelClass, CentringEstimatesAndClicks)
{
    QWidget host;
    auto *label = new LabelClass(&host);
    label->setGeometry(0, 0, 74, 16);
    label->Centered = true;
    label->setCaption(QStringLiteral("NONE"));
    host.show();
    // (74 - 4 x 7.5) / 2 = 22 for the caption set before showing; the same text set again gives
    // (74 - 4 x 5.5) / 2 = 26.
    EXPECT_EQ(label->CaptionLeft(), 22);   // the opening estimate, 7.5 a byte
    label->setCaption(QStringLiteral("NONE"));
    EXPECT_EQ(label->CaptionLeft(), 26);   // later captions, 5.5 a byte
    QSignalSpy clicks(label, &LabelClass::Click), painted(label, &LabelClass::PaintMore);
    // The far edges count as inside, so (74, 16) clicks a label of 74 by 16 and a release at x 75
    // does not.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(74, 16));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(75, 5));
    EXPECT_EQ(clicks.count(), 1);
    label->grab();
    EXPECT_GE(painted.count(), 1);

    label->HasBorder = true;
    label->BackColor = QColor(0x20, 0x30, 0x40);
    const QImage bordered = Rendered(*label);
    EXPECT_EQ(Pixel(bordered, 0, 5), 0x000000u);
    EXPECT_EQ(Pixel(bordered, 0, 0), 0x141618u);   // clipped corner
    label->ClearBack = true;                        // wins over the border
    EXPECT_EQ(Pixel(Rendered(*label), 0, 5), 0x141618u);
}

// The sample grid's scroll strip is outlined in RGB(56, 58, 65), 16 wide from W - 18 and down to
// the bottom edge, with corners of 2 by 2 pixels: each corner pixel shows the strip, the outline
// starts one pixel from it along both edges.
TEST(SamplesGrid, TheScrollStripOutlineHasSmallCorners)
{
    SamplesGrid g;
    g.resize(260, 200);
    g.Initialize(40, 200, 2);
    for (int id = 1; id <= 40; ++id)
        g.AddRow(id, QStringLiteral("Sample %1").arg(id));
    // Everything after this reads the strip's pixels, so the test stops here if 40 rows do not
    // bring it up.
    ASSERT_TRUE(g.ScrollStripShown());
    const QImage shown = g.grab().toImage();
    // At a width of 260 the strip covers columns 242 to 257, which leaves column 258 free of the
    // outline.
    const int left = g.width() - 18, right = left + 15, top = int(g.HeadHeight), bottom = g.height() - 1;
    const QColor outline(56, 58, 65);
    for (const QPoint p : { QPoint(left + 1, top), QPoint(left, top + 1), QPoint(right - 1, top),
             QPoint(right, top + 1), QPoint(left + 1, bottom), QPoint(left, bottom - 1),
             QPoint(right - 1, bottom), QPoint(right, bottom - 1) })
        EXPECT_EQ(shown.pixelColor(p), outline) << p.x() << "," << p.y();
    for (const QPoint p : { QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom) })
        EXPECT_NE(shown.pixelColor(p), outline) << p.x() << "," << p.y();
    EXPECT_NE(shown.pixelColor(right + 1, top + 5), outline);
}
