/*
 * Exercises the knob, slider, value box, LED and text kinds of ParameterANY and ParameterLAY, from
 * their static arithmetic up to the pixels they paint. Most tests take a control from place(), set
 * further fields, call Init() so the layout is worked out from them, then drive it by method calls
 * or synthetic mouse and wheel events. Results are read from public fields, from signal spies and
 * from images rendered off screen. The wheel and drag preferences, the layer labels and the value
 * popup are shared by the whole program, so tests that change preferences or labels put them back.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "app/MacModule.h"
#include "params/ParameterANY.h"
#include "params/ParameterLAY.h"
#include "controls/ValuePopup.h"
#include "controls/Visual_Par_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "shell/Win_Manage_Module.h"

using namespace ControlTestSupport;

namespace {

// The preferences the controls read, restored after each test.
class CanvasControls : public ::testing::Test
{
protected:
    // Entry 0 is the step the wheel and Increase() apply, and entry 2 picks how a knob is dragged.
    // Both are pinned here so that no result depends on what an earlier test or a settings file
    // left behind.
    void SetUp() override
    {
        saved = Win_Manage_Module::Pref_Control;
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        host.resize(400, 300);
        host.show();
    }
    // GoogleTest runs this even after a failed ASSERT has left the test body early, so a test may
    // change the preferences freely without restoring them itself.
    void TearDown() override { Win_Manage_Module::Pref_Control = saved; }

    // The control is a child of host and is deleted with it. Init() is deliberately left to the
    // caller: it derives positions and Range from the geometry, Min, Max and fields such as
    // ValueLabWidth or Align, which a test sets in between.
    template <typename Control>
    Control *place(qint64 kind, QRect rect, qint64 min, qint64 max)
    {
        auto *c = new Control(&host);
        c->setGeometry(rect);
        c->CntType = kind;
        c->Min = min;
        c->Max = max;
        c->show();
        return c;
    }

    QWidget host;
    std::array<qint64, 11> saved{};
};

}  // namespace

TEST(CanvasParameterMaths, KnobFramesAnglesAndSliderSteps)
{
    struct Frame { qint64 value, min; float range; qint64 frame; };
    // A frame is (value - min) * 64 / range with the fraction dropped: 63 of 127 gives 31.7, so
    // 31, and 64 gives 32.3, so 32. Values outside the range stay on the end frames 0 and 64, and
    // a range of 0 gives frame 0 instead of a division by zero.
    const Frame frames[] = {
        {0, 0, 127, 0}, {63, 0, 127, 31}, {64, 0, 127, 32}, {126, 0, 127, 63}, {127, 0, 127, 64},
        {200, 0, 127, 64}, {-5, 0, 127, 0}, {-1, -64, 127, 31}, {0, -64, 127, 32}, {0, 0, 1, 0}, {1, 0, 1, 64},
        {5, 5, 0, 0},
    };
    for (const Frame &f : frames)
        EXPECT_EQ(CanvasParameter::knobFrame(f.value, f.min, f.range), f.frame) << f.value << " from " << f.min;

    struct Angle { qint64 x, y, value; };
    // The value grows clockwise from the bottom of a circle of radius 25 centred at (25, 25): left
    // 18, top 50, right 81. Along the bottom edge one pixel decides between the ends, x 24 giving
    // 0 and x 26 giving 100. The centre has no direction and gives 0.
    const Angle angles[] = {{0, 25, 18}, {25, 0, 50}, {50, 25, 81}, {25, 50, 0}, {24, 50, 0}, {26, 50, 100}, {25, 25, 0}};
    for (const Angle &a : angles)
        EXPECT_EQ(CanvasParameter::knobAngleValue(a.x, a.y, 25, 100), a.value) << a.x << "," << a.y;

    // Positions 20 and 21 both give step 0 and 19 gives -1, so the zero step covers two pixels.
    EXPECT_EQ(CanvasParameter::sliderSteps(20, 1.0f), 0);
    EXPECT_EQ(CanvasParameter::sliderSteps(21, 1.0f), 0);
    EXPECT_EQ(CanvasParameter::sliderSteps(19, 1.0f), -1);
}

TEST(CanvasParameterMaths, BevelPicture)
{
    const QImage bevel = CanvasParameter::DrawBevel(40, 14);
    EXPECT_EQ(bevel.size(), QSize(40, 14));
    // pixel() returns alpha in the top byte, which is masked off to compare colours alone. The
    // corners are tested separately through that alpha.
    const auto grey = [&](int x, int y) { return bevel.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(grey(5, 1), 0x080808u);
    EXPECT_EQ(grey(5, 10), 0x232323u);
    EXPECT_EQ(grey(5, 11), 0x1D1D1Du);
    EXPECT_EQ(grey(5, 12), 0x1A1A1Au);
    EXPECT_EQ(grey(5, 0), 0x463E40u);
    EXPECT_EQ(grey(0, 5), 0x463E40u);
    EXPECT_EQ(grey(5, 13), 0x76676Bu);
    EXPECT_EQ(grey(39, 5), 0x76676Bu);
    // The pixels diagonally inside the corners carry the edge colours, not the fill: with the
    // transparent corners they round off the frame. The two on the left are dark like the top and
    // left edges, the lower right one light like the bottom and right edges.
    EXPECT_EQ(grey(1, 1), 0x463E40u);
    EXPECT_EQ(grey(1, 12), 0x463E40u);
    EXPECT_EQ(grey(38, 12), 0x76676Bu);
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(39, 13), QPoint(0, 13)})
        EXPECT_EQ(qAlpha(bevel.pixel(corner)), 0);
}

TEST_F(CanvasControls, SetUpPlacesBodiesAndRanges)
{
    // The flag is global, so it is switched on for this one Init() and off again before the other
    // controls are set up.
    MacModule::MACX = true;
    auto *knob = place<ParameterLAY>(CanvasParameter::kKnob, {0, 0, 150, 78}, 0, 127);
    knob->ValueLabWidth = 100;
    knob->Init();
    MacModule::MACX = false;
    EXPECT_EQ(knob->KnLeft, 50);
    // The value label, 100 wide, is centred in the 150 of the control: (150 - 100) / 2 = 25.
    EXPECT_EQ(knob->Offset, 25);
    EXPECT_EQ(knob->Range, 127.0f);
    EXPECT_EQ(knob->nValue, -999);
    EXPECT_EQ(knob->LayParCntFontSize, 10);
    EXPECT_EQ(knob->LayParCntColor, QColor(0xE8, 0xE8, 0xE8));
    EXPECT_EQ(knob->LayParLabColor, QColor(0xBB, 0xF3, 0xFD));
    EXPECT_EQ(knob->LayParCaptionColor, QColor(0xCB, 0xCB, 0xCB));

    auto *slider = place<ParameterANY>(CanvasParameter::kSliderV, {0, 0, 50, 174}, 0, 127);
    slider->Caption = QStringLiteral("Mod");
    slider->HasBevel = true;
    slider->ValueLabWidth = 40;
    slider->Init();
    EXPECT_EQ(slider->KnLeft, 15);
    EXPECT_EQ(slider->CapLeft, 17);
    // With a caption and a bevel the track is 144 of the 174 pixels. The thumb travels 43 less
    // than the track, so 144 - 43 = 101 pixels cover the 127 values.
    EXPECT_EQ(slider->SliderZone, 144);
    EXPECT_FLOAT_EQ(slider->Range, 127.0f / 101.0f);

    auto *led = place<ParameterLAY>(CanvasParameter::kLed, {0, 0, 81, 14}, 0, 999);
    led->Init();
    // Init() overrides the Max of 999 given above: a LED has only off and on.
    EXPECT_EQ(led->Max, 1);
    const int ledWidth = Visual_Par_Module::LedRd[0].width();
    // Both halves are integer divisions, so the lamp's left edge, not its middle, falls at the
    // control's centre: 40 for an even lamp width, 41 for an odd one. With Align 1 the lamp ends
    // flush with the right edge instead, and calling Init() again is enough to move it.
    EXPECT_EQ(led->KnLeft, (81 + ledWidth) / 2 - ledWidth / 2);
    led->Align = 1;
    led->Init();
    EXPECT_EQ(led->KnLeft, 81 - ledWidth);
    EXPECT_EQ(led->KnTop, 4);
}

TEST_F(CanvasControls, ShowingTakingAndSteppingValues)
{
    auto *knob = place<ParameterLAY>(CanvasParameter::kKnob, {0, 0, 150, 78}, 0, 127);
    knob->Init();
    QSignalSpy changed(knob, &CanvasParameter::ValueChanged);
    knob->SetValue(0);
    EXPECT_EQ(knob->nValue, 0);
    // A value below Min is still stored in mValue, but nValue does not follow it. Above Max, as
    // with 200, both take the value.
    knob->SetValue(-5);
    EXPECT_EQ(knob->mValue, -5);
    EXPECT_EQ(knob->nValue, 0);
    knob->SetValue(200);
    EXPECT_EQ(knob->nValue, 200);
    // PutValue() refuses 128, which is beyond Max, without a signal; 100 is stored and reported,
    // hence one signal for the two calls. Of the next two setters only setValueQ() reports.
    knob->PutValue(128);
    knob->PutValue(100);
    EXPECT_EQ(knob->mValue, 100);
    ASSERT_EQ(changed.size(), 1);
    knob->setValue(5);
    EXPECT_EQ(changed.size(), 1);
    knob->setValueQ(5);
    EXPECT_EQ(changed.size(), 2);

    auto *any = place<ParameterANY>(CanvasParameter::kSliderV, {0, 0, 50, 174}, 0, 127);
    any->Init();
    QSignalSpy anyChanged(any, &CanvasParameter::ValueChanged);
    // Unlike ParameterLAY, ParameterANY only announces the value here and leaves mValue as it was,
    // so whoever listens has to hand it back for the control to show it.
    any->PutValue(100);
    EXPECT_EQ(any->mValue, 0);
    EXPECT_EQ(anyChanged.size(), 1);

    struct Step { qint64 paramType, from, step, to; };
    // Type 9 has gaps in its values: 37 steps up to 43, 127 to 129, and 255 wraps to 0. Stepping
    // down from 43 ends on 43 again, yet still raises one signal. Type 20 simply counts, 37 to 38.
    const Step steps[] = {{9, 37, 1, 43}, {9, 43, -1, 43}, {9, 127, 1, 129}, {9, 255, 1, 0}, {20, 37, 1, 38}};
    for (const Step &s : steps) {
        knob->Domain = 0;
        knob->ParamType = s.paramType;
        // Max is raised well above 255 so that the jumps and the wrap come from the parameter
        // type, not from the end of the control's range.
        knob->Max = 998;
        knob->mValue = s.from;
        changed.clear();
        knob->Increment(s.step);
        EXPECT_EQ(knob->mValue, s.to) << s.paramType << " from " << s.from;
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed[0][0].toLongLong(), s.to);
    }
    // For this type Increment() raises no signal at all.
    knob->ParamType = 300;
    changed.clear();
    knob->Increment(1);
    EXPECT_EQ(changed.size(), 0);

    knob->ParamType = 20;
    knob->mValue = 10;
    // Increase() applies the wheel preference to its step, so with an entry of -1 a step of 1
    // takes 10 down to 9.
    Win_Manage_Module::Pref_Control[0] = -1;
    knob->Increase(1);
    EXPECT_EQ(knob->mValue, 9);
}

TEST_F(CanvasControls, ColumnChooserSkipsUnnamedParameters)
{
    // The labels are global and are copied back on the last line of the test. The checks in
    // between are EXPECTs, which carry on after a failure; an ASSERT could return before that line
    // and leave the labels blank for later tests.
    const auto savedLabels = GEN_StrLayer_Module::LR_Label;
    GEN_StrLayer_Module::LR_Label.fill(QString());
    GEN_StrLayer_Module::LR_Label[2] = QStringLiteral("Two");
    GEN_StrLayer_Module::LR_Label[7] = QStringLiteral("Seven");
    auto *chooser = place<ParameterLAY>(CanvasParameter::kText, {0, 0, 130, 19}, 0, 500);
    chooser->Domain = 99;
    // From 499 the search finds no name up to the top, carries on from the bottom and stops at 2,
    // the first named entry.
    chooser->mValue = 499;
    chooser->Increase(1);
    EXPECT_EQ(chooser->mValue, 2);
    chooser->Increase(1);
    EXPECT_EQ(chooser->mValue, 7);
    // Standing on Max itself, the chooser does not wrap but stays where it is.
    chooser->mValue = 500;
    chooser->Increase(1);
    EXPECT_EQ(chooser->mValue, 500);
    GEN_StrLayer_Module::LR_Label.fill(QString());
    chooser->mValue = 10;
    chooser->Increase(1);   // nothing named anywhere: the search gives up
    EXPECT_EQ(chooser->mValue, 10);
    GEN_StrLayer_Module::LR_Label = savedLabels;
}

TEST_F(CanvasControls, KnobDragsByPixelsPerStep)
{
    struct Case { qint64 max; int dx, dy; qint64 gain; };
    // Pixels per step depend on the range: 1 for 127, 2 for 40, 15 for 10. Moving right and moving
    // up both add, and each direction is divided on its own: with Max 40, 3 right and 3 up give 1
    // + 1 = 2, not 6 / 2 = 3.
    const Case cases[] = {{127, 0, -10, 10}, {127, 10, -10, 20}, {40, 0, -10, 5}, {40, 3, -3, 2}, {10, 0, -14, 0}, {10, 0, -15, 1}};
    for (const Case &c : cases) {
        auto *knob = place<ParameterLAY>(CanvasParameter::kKnob, {0, 0, 150, 78}, 0, c.max);
        knob->Init();
        // Starting at a quarter of the range leaves room above for the largest gain, 31 + 20 of
        // 127, so the upper limit cannot hide a wrong step.
        knob->SetValue(c.max / 4);
        const qint64 start = knob->mValue;
        QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(75, 40));
        QTest::mouseMove(knob, QPoint(75 + c.dx, 40 + c.dy));
        QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(75 + c.dx, 40 + c.dy));
        EXPECT_EQ(knob->mValue - start, c.gain) << c.max << " " << c.dx << "," << c.dy;
        // Each case places its knob on the same spot, so the old one goes before the next is
        // created.
        delete knob;
    }
}

TEST_F(CanvasControls, ValueBoxClickAsksForThePickerAndDragReportsTheRelease)
{
    auto *box = place<ParameterANY>(CanvasParameter::kValueBox, {0, 0, 53, 18}, 0, 127);
    box->Align = 1;
    box->HasBevel = true;
    box->ValueLabWidth = 53;
    box->Init();
    box->SetValue(20);
    QSignalSpy pop(box, &CanvasParameter::Pop_Cnt);
    QSignalSpy up(box, &CanvasParameter::Mouse_UP);
    QSignalSpy changed(box, &CanvasParameter::ValueChanged);
    // Press and release on one spot count as a click and ask for the picker. The spies are already
    // listening, so the single Mouse_UP and ValueChanged found after the drag also show that the
    // click raised neither.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(pop.size(), 1);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 8));
    // Five pixels to the right at one value per pixel take 20 to 25. Having moved, the release
    // reports the final value through Mouse_UP and asks for no picker.
    QTest::mouseMove(box, QPoint(15, 8));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(15, 8));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 25);
    ASSERT_EQ(up.size(), 1);
    EXPECT_EQ(up[0][0].toLongLong(), 25);
    EXPECT_EQ(pop.size(), 1);

    QSignalSpy right(box, &CanvasParameter::Right_Click);
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(30, 9));
    EXPECT_EQ(right.size(), 1);
    EXPECT_EQ(box->Cur_X, 10000);
}

TEST_F(CanvasControls, WheelStepsByThePreference)
{
    auto *slider = place<ParameterANY>(CanvasParameter::kSliderV, {0, 0, 50, 174}, 0, 127);
    // The wheel works only with an Index that is not negative; the end of the test sets -1 to show
    // the turn being ignored.
    slider->Index = 0;
    slider->Init();
    slider->SetValue(64);
    const auto scroll = [&](int angle) {
        QWheelEvent e(QPointF(25, 80), QPointF(25, 80), QPoint(), QPoint(0, angle), Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(slider, &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(scroll(-120));   // scrolling down
    EXPECT_EQ(slider->mValue, 65);
    // The step is the preference's entry: plus it for a turn down, minus it for a turn up, one
    // step per turn whatever its size; an entry of 0 (an empty settings line) does nothing.
    struct Case
    {
        qint64 entry;
        int angle;  // Qt counts a turn up as positive
        qint64 value;
    };
    // A step that would leave the range is dropped, not cut to fit: 64 + 100 exceeds 127, so the
    // value stays 64. An angle of 360 is three notches but still one step, 64 - 5 = 59.
    const Case cases[] = {
        { 1, -120, 65 }, { 1, 120, 63 },   { -1, -120, 63 }, { -1, 120, 65 }, { 5, -120, 69 },
        { 5, 360, 59 },  { 0, -120, 64 },  { 0, 120, 64 },   { 1, 0, 64 },    { 100, -120, 64 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << ", angle " << c.angle);
        Win_Manage_Module::Pref_Control[0] = c.entry;
        // Written straight into the field so that each case starts from 64, whatever the one
        // before it did.
        slider->mValue = 64;
        scroll(c.angle);
        EXPECT_EQ(slider->mValue, c.value);
    }
    Win_Manage_Module::Pref_Control[0] = -1;
    slider->mValue = 64;
    scroll(-120);
    EXPECT_EQ(slider->mValue, 63);
    // The preference is still -1, so a working wheel would give 62; staying at 63 comes from Index
    // alone.
    slider->Index = -1;
    scroll(-120);
    EXPECT_EQ(slider->mValue, 63);
}

TEST_F(CanvasControls, LedTogglesAndValuesOutsideThePicturesAreClamped)
{
    auto *led = place<ParameterLAY>(CanvasParameter::kLed, {0, 0, 81, 20}, 0, 1);
    led->Init();
    QSignalSpy changed(led, &CanvasParameter::ValueChanged);
    // The click has to land on the lamp, so its position is taken from where Init() placed it.
    const QPoint inside(int(led->KnLeft) + 2, int(led->KnTop) + 2);
    QTest::mouseClick(led, Qt::LeftButton, {}, inside);
    EXPECT_EQ(led->mValue, 1);
    QTest::mouseClick(led, Qt::LeftButton, {}, inside);
    EXPECT_EQ(led->mValue, 0);
    EXPECT_EQ(changed.size(), 2);

    // Values above Max reach the painting code unchanged: 2 still has a picture of its own, and 7
    // is drawn as 2.
    led->SetValue(2);
    const QImage two = Rendered(*led);
    led->SetValue(7);
    EXPECT_EQ(Rendered(*led), two);
    led->SetValue(-3);
    // The image is not compared; painting a negative value only has to get through without
    // indexing outside the pictures.
    Rendered(*led);
}

TEST_F(CanvasControls, LayerKnobOpensThePickerBesideItself)
{
    auto *knob = place<ParameterLAY>(CanvasParameter::kKnob, {10, 30, 150, 78}, 0, 10);
    knob->ValueLabWidth = 60;
    knob->ParamType = 35;   // a percent parameter
    knob->Init();
    QSignalSpy changed(knob, &CanvasParameter::ValueChanged);
    // ParameterLAY fills and shows the one popup that CntCnt() returns, so the test can look at it
    // through that call.
    knob->PopCnt(200, 100, &host);
    ValuePopup &popup = ValuePopup::CntCnt();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.geometry().topLeft(), QPoint(250, 130));
    EXPECT_EQ(popup.width(), 100);
    // One row for each value from 0 to 10, so with Min 0 the row number is the value. This is an
    // ASSERT because row 7 is read next.
    ASSERT_EQ(popup.Combo()->count(), 11);
    EXPECT_EQ(popup.Combo()->itemText(7), "7 %");
    emit popup.Combo()->activated(7);  // a chosen row waits for Return
    EXPECT_EQ(changed.size(), 0);
    QTest::keyClick(popup.Combo()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 7);
    EXPECT_FALSE(popup.isVisible());
}

// Checks nothing by itself: it saves a picture of three dressed-up controls for a person to judge.
TEST_F(CanvasControls, Screenshot)
{
    host.resize(360, 190);
    auto *knob = place<ParameterLAY>(CanvasParameter::kKnob, {0, 0, 150, 78}, 0, 127);
    knob->ValueLabWidth = 100;
    knob->HasBevel = true;
    knob->Init();
    knob->SetValue(90);
    knob->ValueLabel = QStringLiteral("90 %");
    auto *slider = place<ParameterANY>(CanvasParameter::kSliderV, {160, 0, 50, 174}, 0, 127);
    slider->Caption = QStringLiteral("Mod");
    slider->HasBevel = true;
    slider->ValueLabWidth = 40;
    slider->Init();
    slider->SetValue(100);
    auto *box = place<ParameterANY>(CanvasParameter::kValueBox, {0, 100, 150, 18}, 0, 127);
    box->Align = 1;
    box->HasBevel = true;
    box->ValueLabWidth = 53;
    box->Caption = QStringLiteral("Key");
    box->Init();
    box->SetValue(60);
    host.setStyleSheet(QStringLiteral("background: #202226"));
    SaveScreenshot(host, QStringLiteral("canvas_parameter_controls"));
}

namespace {

// The first pixel along a row (or down a column) that is not `skip`, from `from` on; -1 for none.
int FirstOther(const QImage &img, QPoint from, QPoint step, quint32 skip)
{
    // Returns a coordinate of the whole image, x when the step goes sideways and y otherwise, so
    // callers subtract the control's own offset where they need a distance. The step must not be
    // zero, or a matching pixel would keep the loop running for ever.
    for (QPoint p = from; img.rect().contains(p); p += step)
        if (Pixel(img, p.x(), p.y()) != skip)
            return step.x() ? p.x() : p.y();
    return -1;
}

// The reverse search, for the first pixel that has the colour. Pixel() drops alpha, so the colour
// is given as plain 0xRRGGBB.
int FirstOf(const QImage &img, QPoint from, QPoint step, quint32 colour)
{
    for (QPoint p = from; img.rect().contains(p); p += step)
        if (Pixel(img, p.x(), p.y()) == colour)
            return step.x() ? p.x() : p.y();
    return -1;
}

}  // namespace

// A thumb stands at the integer part of its place along the track, never rounded up: on a track
// of 158 over 0-127, (127 - value) / (127 / 115) + 1 is 1.9055 for 126, drawn at row 1; 127 puts
// it at row 1 and 0 at row 116; held down, it stands a row lower. The horizontal thumb likewise,
// (value - 0) / (127 / 115) + 1 from the left. A bevelled value label centred in an odd leftover
// width stands at the half pixel's left: (151 - 100) / 2 = 25.5 under a knob puts it at 25.
TEST_F(CanvasControls, ThumbsAndLabelsStandAtTheIntegerPartOfTheirPlace)
{
    auto *vertical = place<ParameterLAY>(CanvasParameter::kSliderV, { 0, 0, 50, 174 }, 0, 127);
    vertical->Init();
    vertical->SetMinMax(0, 127);
    ASSERT_EQ(vertical->SliderZone, 158);
    ASSERT_EQ(vertical->KnTop, 0);
    auto *horizontal = place<ParameterLAY>(CanvasParameter::kSliderH, { 0, 180, 200, 30 }, 0, 127);
    // A horizontal slider takes its track length from SliderSize, set before Init() so that both
    // sliders have the same 158 pixels and can share one table.
    horizontal->SliderSize = 158;
    horizontal->Init();
    horizontal->SetMinMax(0, 127);
    ASSERT_EQ(horizontal->SliderZone, 158);
    const quint32 track = vertical->SliderColor.rgb() & 0xFFFFFF;

    // The horizontal slider at 127 - value stands as far from its left as the vertical one from its top.
    struct Case
    {
        qint64 value, down, place;
    };
    // For 64 the place is 63 / 1.1043 + 1 = 58.05, drawn at 58; for 125 it is 2.81, drawn at 2,
    // where rounding would give 3.
    const Case cases[] = { { 127, 0, 1 }, { 126, 0, 1 }, { 125, 0, 2 }, { 64, 0, 58 }, { 1, 0, 115 },
        { 0, 0, 116 }, { 126, 1, 2 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        vertical->mValue = c.value;
        // Setting DownB stands in for a held mouse button, so no press event can shift the value
        // under test.
        vertical->DownB = c.down;
        const QImage v = Rendered(*vertical);
        // A column inside the thumb, clear of the groove: only the thumb is drawn over the fill.
        EXPECT_EQ(FirstOther(v, QPoint(int(vertical->KnLeft) + 3, 0), QPoint(0, 1), track), c.place);

        horizontal->mValue = 127 - c.value;
        horizontal->DownB = c.down;
        const QImage h = Rendered(*horizontal);
        const int left = int(horizontal->KnLeft), top = int(horizontal->KnTop);
        EXPECT_EQ(FirstOther(h, QPoint(left, top + 3), QPoint(1, 0), track) - left, c.place);
    }

    auto *knob = place<ParameterLAY>(CanvasParameter::kKnob, { 0, 0, 151, 78 }, 0, 127);
    knob->HasBevel = true;
    knob->ValueLabWidth = 100;
    knob->Init();
    // The bevel's dark left edge, on its second row.
    EXPECT_EQ(FirstOf(Rendered(*knob), QPoint(0, 64), QPoint(1, 0), 0x463E40), 25);

    auto *slider = place<ParameterANY>(CanvasParameter::kSliderV, { 0, 0, 51, 174 }, 0, 127);
    slider->HasBevel = true;
    slider->ValueLabWidth = 40;
    slider->Init();
    // The same rule for a label 40 wide in a slider of 51: (51 - 40) / 2 = 5.5 stands at 5.
    EXPECT_EQ(FirstOf(Rendered(*slider), QPoint(0, 174 - 13), QPoint(1, 0), 0x463E40), 5);
}
