#include <QSignalSpy>

#include "SetupPagesFixture.h"
#include "controls/ValuePopup.h"
#include "params/CanvasParameter.h"
#include "params/QmSVirPRGCont.h"
#include "setup/ParameterSTP.h"
#include "setup/SetupPageCon.h"

namespace {

std::unique_ptr<ParameterSTP> widget(qint64 type, qint64 min, qint64 max, QSize size, qint64 sliderSize = 100)
{
    auto p = std::make_unique<ParameterSTP>();
    p->resize(size);
    p->CntType = type;
    p->Min = min;
    p->Max = max;
    p->Align = 1;
    p->HasBevel = true;
    p->ValueLabWidth = 50;
    p->SliderSize = sliderSize;
    p->Caption = QStringLiteral("Test");
    p->Init();
    return p;
}

qint64 lastReported(QSignalSpy &spy)
{
    return spy.isEmpty() ? -99999 : spy.last().at(0).toLongLong();
}

}  // namespace

using ParameterSTPTest = SetupPagesTest;

// Knob frames: the minimum paints frame 0, the maximum 64, one frame per 4.5 degrees.
TEST_F(ParameterSTPTest, KnobFrames)
{
    struct Case
    {
        qint64 value, frame;
    };
    const Case cases[] = { { 0, 0 }, { 1, 0 }, { 63, 31 }, { 64, 32 }, { 126, 63 }, { 127, 64 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CanvasParameter::knobFrame(c.value, 0, 127.0f), c.frame);
    }
    auto knob = widget(3, 0, 127, QSize(60, 78));
    knob->SetValue(63);
    knob->grab();
    EXPECT_EQ(knob->KnobIndex, 31);
}

// A vertical knob drag needs 15 pixels a step below Max 15, 2 up to 59, 1 from 60.
TEST_F(ParameterSTPTest, KnobDragStepFollowsMax)
{
    Win_Manage_Module::Pref_Control[2] = 0;
    struct Case
    {
        qint64 max;
        int up;
        qint64 expected;
    };
    const Case cases[]
        = { { 10, 15, 1 }, { 10, 14, 0 }, { 59, 2, 1 }, { 59, 4, 2 }, { 60, 1, 1 }, { 60, 5, 5 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max);
        auto knob = widget(3, 0, c.max, QSize(60, 78));
        QSignalSpy changed(knob.get(), &CanvasParameter::ValueChanged);
        const QPoint at(30, 40);
        press(*knob, at);
        move(*knob, at - QPoint(0, c.up));
        release(*knob, at - QPoint(0, c.up));
        EXPECT_EQ(changed.isEmpty() ? 0 : lastReported(changed), c.expected);
    }
}

// A horizontal slider of 280 pixels over 20..400: about 1.6 values a pixel from 20 pixels in.
TEST_F(ParameterSTPTest, HorizontalSliderTrack)
{
    struct Case
    {
        int x;
        qint64 value;
    };
    const Case cases[] = { { 21, 20 }, { 22, 21 }, { 257, 398 }, { 258, 400 }, { 275, 400 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        auto slider = widget(2, 20, 400, QSize(400, 22), 280);
        slider->SetValue(200);
        QSignalSpy changed(slider.get(), &CanvasParameter::ValueChanged);
        const int left = int(slider->KnLeft);
        press(*slider, QPoint(left + 100, 5));
        move(*slider, QPoint(left + c.x, 5));
        release(*slider, QPoint(left + c.x, 5));
        EXPECT_EQ(lastReported(changed), c.value);
    }
}

// Degenerate ranges and tracks never divide by zero; the slider simply keeps its Min.
TEST_F(ParameterSTPTest, DegenerateRangesDoNotDivideByZero)
{
    for (qint64 type : { 2, 3, 4 }) {
        SCOPED_TRACE(type);
        auto p = widget(type, 5, 5, type == 4 ? QSize(40, 50) : QSize(60, 40), 30);
        p->SetValue(5);
        p->grab();
        press(*p, QPoint(int(p->KnLeft) + 25, int(p->KnTop) + 20));
        move(*p, QPoint(int(p->KnLeft) + 29, int(p->KnTop) + 10));
        release(*p, QPoint(int(p->KnLeft) + 29, int(p->KnTop) + 10));
        EXPECT_EQ(p->Value(), 5);
    }
}

// The drag box: a click without movement asks for value entry, a drag reports each pixel.
TEST_F(ParameterSTPTest, DragBoxClickAndDrag)
{
    auto box = widget(5, 0, 127, QSize(128, 22));
    box->SetValue(10);
    QSignalSpy changed(box.get(), &CanvasParameter::ValueChanged);
    QSignalSpy pop(box.get(), &CanvasParameter::Pop_Cnt);
    const QPoint at(int(box->KnLeft) + 10, 8);
    press(*box, at);
    release(*box, at);
    EXPECT_EQ(pop.count(), 1);
    press(*box, at);
    for (int dx = 1; dx <= 7; ++dx)
        move(*box, at + QPoint(dx, 0));
    release(*box, at + QPoint(7, 0));
    EXPECT_EQ(changed.count(), 7);  // unanswered, every new pixel is reported
    EXPECT_EQ(lastReported(changed), 17);
    EXPECT_EQ(pop.count(), 1);
    press(*box, at);
    move(*box, at - QPoint(50, 0));
    release(*box, at - QPoint(50, 0));
    EXPECT_EQ(lastReported(changed), 0);
}

// The value list stands where the widget's place in its parent, the point given and 40 put it,
// as wide as the value box and 40.
TEST_F(ParameterSTPTest, ValueListCountsFromThePlaceInTheParent)
{
    QWidget host;
    host.resize(400, 300);
    auto box = widget(5, 0, 127, QSize(128, 22));
    box->setParent(&host);
    box->move(30, 50);
    box->PopCnt(5, 7, &host);
    ValuePopup &popup = ValuePopup::CntCnt();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.geometry(), QRect(75, 57, 90, 20));
    popup.hide();
}

// PutValue reports any value in range, even the current one; SetValue never reports; an LED
// names its value; the wheel steps only a widget of a group.
TEST_F(ParameterSTPTest, PutSetAndWheel)
{
    auto box = widget(0, -1, 177, QSize(180, 22));
    QSignalSpy changed(box.get(), &CanvasParameter::ValueChanged);
    box->PutValue(178);
    box->PutValue(-2);
    EXPECT_TRUE(changed.isEmpty());
    box->SetValue(5);
    box->PutValue(5);
    EXPECT_EQ(changed.count(), 1);
    box->SetValue(40);
    EXPECT_EQ(changed.count(), 1);

    auto led = widget(1, 0, 1, QSize(85, 17));
    led->SetValue(1);
    EXPECT_EQ(led->ValueLabel, QStringLiteral("ON"));
    led->SetValue(0);
    EXPECT_EQ(led->ValueLabel, QStringLiteral("OFF"));

    auto lone = widget(5, 0, 127, QSize(128, 22));
    lone->SetValue(3);
    QSignalSpy wheeled(lone.get(), &CanvasParameter::ValueChanged);
    wheel(*lone, QPoint(100, 8), 120);
    EXPECT_TRUE(wheeled.isEmpty());
    lone->Index = 0;
    wheel(*lone, QPoint(100, 8), -120);
    EXPECT_EQ(lastReported(wheeled), 4);
}

// --- the frame

namespace {

// Two overlapping value boxes and a hidden one over both.
// clang-format off
constexpr ParamPlace kOverlap[] = {
    {.number = 21, .left = 10, .top = 10, .width = 100, .height = 20, .look = {.kind = 5, .labelWidth = 40, .align = 1, .bevel = true}},
    {.number = 33, .left = 50, .top = 15, .width = 100, .height = 20, .look = {.kind = 5, .labelWidth = 40, .align = 1, .bevel = true}},
    {.number = 31, .left = 0, .top = 0, .width = 200, .height = 60, .look = {.kind = 5, .labelWidth = 40, .align = 1, .bevel = true}, .visible = false},
};
// clang-format on

}  // namespace

TEST_F(ParameterSTPTest, FrameHitTestIsStrictAndFirstListedWins)
{
    SetupPageCon page(713, kOverlap);
    page.resize(220, 70);
    page.SetContext(0, 2);
    struct Case
    {
        int x, y, found;
    };
    const Case cases[] = {
        { 10, 20, -1 },
        { 11, 20, 21 },
        { 109, 20, 21 },
        { 110, 25, 33 },
        { 60, 10, -1 },
        { 60, 11, 21 },
        { 60, 29, 21 },
        { 60, 30, 33 },
        { 60, 20, 21 },
        { 149, 20, 33 },
        { 150, 20, -1 },
        { 60, 35, -1 },
        { 5, 5, -1 },
        { 190, 50, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(page.FindControl(c.x, c.y), c.found);
    }
    // The hidden control is not drawn either: its rectangle shows the background.
    const QImage shot = page.grab().toImage();
    EXPECT_EQ(shot.pixelColor(190, 50), QColor(0x14, 0x16, 0x18));
}

// The wheel acts at the last pointer move, at (0, 0) before any: there, on nothing.
TEST_F(ParameterSTPTest, FrameWheelActsAtTheLastMove)
{
    SetupPageCon page(713, kOverlap);
    page.resize(220, 70);
    page.SetContext(0, 2);
    const QmSVirPRGCont &first = *page.Control(21);
    const QPoint over(int(first.Left + first.width - 10), int(first.Top + 5));
    wheel(page, over, -120);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][21], 0);
    move(page, over, Qt::NoButton);
    wheel(page, QPoint(300, 300), -120);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][21], 1);
    wheel(page, over, 0);  // a turn with no vertical part changes nothing
    EXPECT_EQ(New_SetupModule::STP_PAR[2][21], 1);
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 18 = 1" });
    // A move over no control ends keyboard stepping.
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    move(page, QPoint(5, 45), Qt::NoButton);
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
}
