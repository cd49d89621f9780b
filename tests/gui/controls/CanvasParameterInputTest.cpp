#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "params/ParameterANY.h"
#include "params/ParameterLAY.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "shell/Win_Manage_Module.h"

namespace {

// A host window and the preferences the controls read, restored after each test.
class CanvasInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = Win_Manage_Module::Pref_Control;
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        host.resize(400, 300);
        host.show();
    }
    void TearDown() override { Win_Manage_Module::Pref_Control = saved; }

    QWidget host;
    std::array<qint64, 11> saved{};
};

void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// A layer control of a kind, its value right of its caption (Align 1), set up for 0..max.
ParameterLAY *layerControl(QWidget *parent, QRect at, qint64 kind, qint64 labelWidth, qint64 domain, qint64 max)
{
    auto *control = new ParameterLAY(parent);
    control->setGeometry(at);
    control->CntType = kind;
    control->Align = 1;
    control->ValueLabWidth = labelWidth;
    control->Domain = domain;
    control->Max = max;
    control->Init();
    return control;
}

}  // namespace

TEST_F(CanvasInput, CircularKnobIgnoresJumpsAcrossTheDeadZone)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    auto *knob = new ParameterANY(&host);
    knob->setGeometry(0, 0, 50, 78);
    knob->CntType = CanvasParameter::kKnob;
    knob->Max = 100;
    knob->Init();
    knob->show();
    QSignalSpy changed(knob, &CanvasParameter::ValueChanged);

    knob->SetValue(100);
    drag(knob, QPoint(25, 20), QPoint(0, 25));   // 18: across the dead zone from the top end
    EXPECT_EQ(changed.size(), 0);
    drag(knob, QPoint(25, 20), QPoint(25, 0));   // 50
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 50);

    knob->SetValue(0);
    drag(knob, QPoint(25, 20), QPoint(50, 25));  // 81: too far from the bottom end
    EXPECT_EQ(changed.size(), 1);

    Win_Manage_Module::Pref_Control[2] = 7;     // no known drag mode: presses decline
    drag(knob, QPoint(25, 20), QPoint(25, 0));
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(CanvasInput, KnobValueBandAsksForThePicker)
{
    auto *knob = new ParameterLAY(&host);
    knob->setGeometry(0, 0, 150, 78);
    knob->CntType = CanvasParameter::kKnob;
    knob->Max = 127;
    knob->Init();
    knob->show();
    QSignalSpy pop(knob, &CanvasParameter::Pop_Cnt);
    QSignalSpy changed(knob, &CanvasParameter::ValueChanged);
    drag(knob, QPoint(75, 66), QPoint(75, 30));   // pressed in the band: no drag
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(pop.size(), 0);
    QTest::mouseClick(knob, Qt::LeftButton, {}, QPoint(75, 70));
    EXPECT_EQ(pop.size(), 1);
    QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(75, 70));
    QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(75, 76));
    EXPECT_EQ(pop.size(), 1);
    QTest::mouseClick(knob, Qt::LeftButton, {}, QPoint(20, 30));   // left of the knob
    EXPECT_EQ(pop.size(), 1);
}

TEST_F(CanvasInput, VerticalSliderFollowsThePointerAndItsLabelAsksForThePicker)
{
    auto *slider = new ParameterANY(&host);
    slider->setGeometry(0, 0, 50, 174);
    slider->CntType = CanvasParameter::kSliderV;
    slider->Max = 127;
    slider->HasBevel = true;
    slider->ValueLabWidth = 40;
    slider->Init();
    slider->show();
    QSignalSpy changed(slider, &CanvasParameter::ValueChanged);
    QSignalSpy pop(slider, &CanvasParameter::Pop_Cnt);

    drag(slider, QPoint(25, 60), QPoint(25, slider->KnTop + 21));   // top of the travel
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 127);
    EXPECT_EQ(slider->DownB, 0);
    drag(slider, QPoint(25, 60), QPoint(25, 2000));                  // far below: clamped
    EXPECT_EQ(changed.last()[0].toLongLong(), 0);

    const int count = int(changed.size());
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(25, 165));  // the value-label band
    EXPECT_EQ(pop.size(), 1);
    drag(slider, QPoint(25, 165), QPoint(25, 60));
    EXPECT_EQ(changed.size(), count);
}

TEST_F(CanvasInput, LayerValueWheelSkipsValuesWithoutText)
{
    auto *control = layerControl(&host, { 0, 0, 171, 19 }, CanvasParameter::kText, 170, 0, 10);
    control->ParamType = 40;
    control->show();
    control->layerLabelX = [](qint64, qint64, qint64 v) { return v == 10 || v == 0 ? QString() : QString::number(v); };
    const auto scrollDown = [&](int times) {
        for (int i = 0; i < times; ++i) {
            QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(control, &e);
        }
    };
    control->mValue = 9;
    scrollDown(1);   // 10 has no text, wraps to 0 which has none either, lands on 1
    EXPECT_EQ(control->mValue, 1);
    control->layerLabelX = [](qint64, qint64, qint64 v) { return v == 0 ? QString() : QString::number(v); };
    Win_Manage_Module::Pref_Control[0] = -1;
    control->mValue = 1;
    scrollDown(1);   // down to 0, which has no text: the search stops at the bottom
    EXPECT_EQ(control->mValue, 1);
}

namespace {

// A host that counts the presses and keys its child controls hand on.
class RecordingHost : public QWidget
{
public:
    int presses = 0, keys = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

}  // namespace

// The control is a page of itself, yet to its owner it is the widget it was: a press that starts
// no drag, a wheel turn and a key go on to the widget under it, and taking the focus leaves the
// editor's keyboard target where it was.
TEST_F(CanvasInput, WhatTheControlDoesNotTakeGoesOnToItsHost)
{
    RecordingHost owner;
    owner.resize(200, 100);
    auto *box = layerControl(&owner, { 0, 0, 150, 30 }, CanvasParameter::kValueBox, 50, 1, 127);
    box->setFocusPolicy(Qt::StrongFocus);
    owner.show();
    QSignalSpy right(box, &CanvasParameter::Right_Click);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, 10));   // the caption: no drag
    EXPECT_EQ(owner.presses, 1);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(120, 10));  // the value box: a drag starts
    EXPECT_EQ(owner.presses, 1);
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(120, 10));
    EXPECT_EQ(right.size(), 1);
    EXPECT_EQ(owner.presses, 2);

    QWheelEvent e(QPointF(120, 10), QPointF(box->mapToGlobal(QPoint(120, 10))), QPoint(), QPoint(0, -120),
        Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &e);
    EXPECT_FALSE(e.isAccepted());  // a turn sent by hand goes no further: it comes back untaken

    QmSVirPRGCont target;
    New_ProgramModule::QMSACT = &target;
    box->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    EXPECT_EQ(New_ProgramModule::QMSACT, &target);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(owner.keys, 1);
    New_ProgramModule::QMSACT = nullptr;
}
