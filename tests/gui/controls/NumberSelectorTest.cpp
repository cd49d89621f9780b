/*
 * Tests JustCont as a selector for layers and zones, and briefly as an LED and a slider. Each test
 * places a control in the fixture's host, sets its range and feeds it clicks, wheel events or
 * setter calls. Values count from 0 while labels count from 1. A choice from the list is merely
 * reported by ValueChanged and leaves the value to the host, whereas a wheel step changes the
 * value itself and reports it too. PopupMenu::Runner is a shared hook that lets a test answer the
 * menu without a user.
 */
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "app/Declaration_Module.h"
#include "params/JustCont.h"
#include "controls/PopupMenu.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "shell/Win_Manage_Module.h"

using namespace ControlTestSupport;

namespace {

class NumberSelector : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These settings are global and outlive a test, so each one is set again here. The wheel
        // test, for one, leaves Pref_Control[0] at -1.
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Declaration_Module::CUR_CHANNEL = 0;
        Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 4;
        Program_Banks_Module::VyxSET->NoOfZones = 3;
        Win_Manage_Module::Pref_Control[0] = 1;
        host.resize(200, 60);
    }
    // The hook may hold a lambda that refers to local variables of the finished test, so it must
    // not survive into the next one.
    void TearDown() override { PopupMenu::Runner = nullptr; }

    // The field is right-aligned in the control: with w 106 and labWidth 100 it starts at x 6. The
    // host owns the control.
    JustCont *place(qint64 commandType, int w, qint64 labWidth)
    {
        auto *s = new JustCont(&host);
        s->CommandType = commandType;
        s->Align = 1;
        s->ValueLabWidth = labWidth;
        s->SliderSize = 100;
        s->setGeometry(10, 10, w, 20);
        return s;
    }

    // A delta of 120 is one wheel notch, and negative means scrolling down. sendEvent delivers at
    // once, so the result can be checked on the next line.
    void wheel(QWidget *w, int qtDelta)
    {
        QWheelEvent e(QPointF(50, 10), w->mapToGlobal(QPointF(50, 10)), QPoint(), QPoint(0, qtDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    }

    QWidget host;
};

}  // namespace

TEST_F(NumberSelector, ListOfLayersOpensUnderTheFieldAndReportsTheChoice)
{
    JustCont *sw = place(1, 106, 100);
    host.show();
    sw->SetMinMax(0, 3);
    sw->SetValue(2);
    EXPECT_EQ(sw->ValueLabel, QStringLiteral("Layer 3"));
    QSignalSpy changed(sw, &JustCont::ValueChanged);

    QStringList offered;
    QPoint openedAt;
    int choose = 0;
    // Returning an action stands for choosing it and nullptr for dismissing the menu. The lambda
    // refers to choose, so changing that variable later changes the answer.
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &at) -> QAction * {
        offered.clear();
        for (QAction *a : menu.actions())
            offered << a->text();
        openedAt = at;
        return choose >= 0 ? menu.actions().value(choose) : nullptr;
    };
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(5, 10));   // left of the field
    EXPECT_TRUE(offered.isEmpty());
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(offered, (QStringList{"Layer 1", "Layer 2", "Layer 3", "Layer 4"}));
    // The click at (50, 10) plus (-44, 8) gives (6, 18) in the control, and 6 is the field's left
    // edge, 106 - 100.
    EXPECT_EQ(openedAt, sw->mapToGlobal(QPoint(50, 10)) + QPoint(-44, 8));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 0);
    EXPECT_EQ(sw->Value(), 2);   // the host sets the new value

    choose = -1;   // dismissed
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(changed.count(), 1);
    QTest::mouseClick(sw, Qt::RightButton, {}, QPoint(50, 10));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(NumberSelector, ZonesByListAndByWheel)
{
    JustCont *sw = place(2, 70, 70);
    host.show();
    sw->SetMinMax(0, 2);
    sw->SetValue(0);
    PopupMenu::Runner = [](QMenu &menu, const QPoint &) { return menu.actions().value(2); };
    QSignalSpy changed(sw, &JustCont::ValueChanged);
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(30, 10));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 2);

    // The selector is placed on its own and still answers the wheel; scrolling down steps up.
    changed.clear();
    wheel(sw, -120);
    // The list reported 2 above, yet the value was still 0, so one step gives 1.
    EXPECT_EQ(sw->Value(), 1);
    wheel(sw, -120);
    wheel(sw, -120);   // at the top: nothing
    EXPECT_EQ(sw->Value(), 2);
    EXPECT_EQ(changed.count(), 2);
    wheel(sw, 120);
    EXPECT_EQ(sw->Value(), 1);
    // The preference reverses the wheel: the same delta of 120 that just stepped down from 2 to 1
    // now steps up again.
    Win_Manage_Module::Pref_Control[0] = -1;
    wheel(sw, 120);
    EXPECT_EQ(sw->Value(), 2);
    // Four of the five wheel events changed the value; the one at the upper limit sent no signal.
    EXPECT_EQ(changed.count(), 4);
    sw->grab();
    EXPECT_EQ(sw->ValueLabel, QStringLiteral("Zone 3"));
}

TEST_F(NumberSelector, ValueSettersAndLabels)
{
    JustCont *sw = place(1, 106, 100);
    host.show();
    sw->SetMinMax(0, 3);
    QSignalSpy changed(sw, &JustCont::ValueChanged);
    // setValue updates the label silently, while setValueQ below also sends ValueChanged.
    sw->setValue(3);
    EXPECT_EQ(sw->ValueLabel, QStringLiteral("Layer 4"));
    EXPECT_EQ(changed.count(), 0);
    sw->setValueQ(1);
    EXPECT_EQ(sw->ValueLabel, QStringLiteral("Layer 2"));
    EXPECT_EQ(changed.count(), 1);
    sw->SetValue(-1);   // below the range: stored, not labelled
    EXPECT_EQ(sw->Value(), -1);
    EXPECT_EQ(sw->ValueLabel, QStringLiteral("Layer 2"));
    // A value above the range sends no signal either, so the count is still the one from
    // setValueQ.
    sw->PutValue(7);
    EXPECT_EQ(changed.count(), 1);

    JustCont *led = place(0, 60, 40);
    led->CntType = 1;
    led->SetMinMax(0, 127);
    // With CntType 1 the upper limit asked for, 127, is replaced by 1.
    EXPECT_EQ(led->Max, 1);
    JustCont *slider = place(0, 60, 40);
    slider->Max = 127;
    // Range is written by hand for this conversion; SetMinMax below works it out again and
    // overwrites the 0.5.
    slider->Range = 0.5f;
    EXPECT_EQ(slider->GetValueV(30), 123);
    slider->CntType = 2;
    slider->SliderSize = 43;   // no travel: no division by zero
    slider->SetMinMax(0, 127);
    EXPECT_EQ(slider->Range, 0.0f);
}
