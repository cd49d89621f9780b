#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "LayerPageFixture.h"
#include "PaintSpy.h"
#include "PumpEvents.h"
#include "PagePointer.h"

#include "Screenshots.h"
#include "app/Declaration_Module.h"
#include "controls/Cnt_POP.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "params/SMSlidVClass.h"
#include "program/LRC_LevelCon.h"
#include "program/LayerDomain.h"
#include "program/LayerDomainHandler.h"
#include "program/LayerEnvelopeSliders.h"
#include "shell/Win_Manage_Module.h"

using namespace New_ProgramModule;

namespace {

using namespace PagePointer;

void screenshot(QWidget &w, const char *name)
{
    QDir().mkpath(ScreenshotDir());
    w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
}

// A time slider of an envelope page: 424 x 10, 0 to 103, shown so its scale is taken.
struct TimeSlider
{
    SMSlidVClass slider;
    QSignalSpy changes { &slider, &SMSlidVClass::Change };
    QSignalSpy groups { &slider, &SMSlidVClass::GroupChanged };
    TimeSlider()
    {
        slider.CntType = 1;
        slider.resize(424, 10);
        slider.Min = 0;
        slider.Max = 103;
        slider.show();
    }
    QList<qint64> lastGroup() const { return groups.last().at(0).value<QList<qint64>>(); }
};

}  // namespace

// Steps move one unit within the range and report it; writes are limited and silent; a press on
// the thumb grabs it, beside it steps towards the pointer.
TEST(EnvelopeSlider, StepsPressesAndKeys)
{
    TimeSlider t;
    SMSlidVClass &s = t.slider;
    EXPECT_FLOAT_EQ(s.Range, 103.0F / 416.0F);
    s.setValue(200);
    EXPECT_EQ(s.Value(), 103);
    s.Increment(1);
    s.setValue(-5);
    EXPECT_EQ(s.Value(), 0);
    s.Increment(-1);
    EXPECT_EQ(t.changes.count(), 0);

    // At 0 the thumb's edge is at 1: presses at 1 and 7 grab it, 8 steps up.
    for (int x : { 1, 7 }) {
        press(s, { x, 5 });
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, { x, 5 });
    }
    EXPECT_EQ(t.changes.count(), 0);
    press(s, { 8, 5 });
    EXPECT_EQ(s.Value(), 1);
    QTest::keyClick(&s, Qt::Key_Right);
    QTest::keyClick(&s, Qt::Key_Left);
    QTest::keyClick(&s, Qt::Key_Left);
    EXPECT_EQ(s.Value(), 0);
    EXPECT_EQ(t.changes.count(), 4);
    // The wheel moves only a slider that has a place in its host's array.
    wheel(s, { 50, 5 }, -120);
    EXPECT_EQ(s.Value(), 0);
    s.Index = 0;
    wheel(s, { 50, 5 }, -120);
    EXPECT_EQ(s.Value(), 1);
    // The wheel preference neither turns it round nor sizes the step: towards the user still
    // raises the value by one.
    const qint64 preference = Win_Manage_Module::Pref_Control[0];
    for (const qint64 entry : { -1, 0, 5 }) {
        SCOPED_TRACE(entry);
        Win_Manage_Module::Pref_Control[0] = entry;
        wheel(s, { 50, 5 }, -120);
        EXPECT_EQ(s.Value(), 2);
        wheel(s, { 50, 5 }, 120);
        EXPECT_EQ(s.Value(), 1);
    }
    Win_Manage_Module::Pref_Control[0] = preference;
    s.setValue(0);

    // Vertical: the top is the maximum; the up arrow lowers the value.
    SMSlidVClass v;
    v.resize(9, 100);
    v.Min = -100;
    v.Max = 100;
    v.show();
    v.setValue(0);
    QTest::keyClick(&v, Qt::Key_Up);
    EXPECT_EQ(v.Value(), -1);
    press(v, { 4, 2 });  // above the thumb: towards the maximum
    EXPECT_EQ(v.Value(), 0);
    screenshot(s, "envelope-slider");
}

// The track is laid from its skin pieces (caps 10 long, middle tiles every 40) under the grey
// thumb, which sits 1 pixel in at the value's place.
TEST(EnvelopeSlider, DrawnFromItsSkinPieces)
{
    // Skin files of three colours of their own, so each piece shows where it is laid.
    const QString skins = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources/skins"));
    ASSERT_TRUE(QDir().mkpath(skins));
    const auto save = [&](const char *name, int w, int h, QRgb colour) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        img.save(skins + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".bmp"));
    };
    save("EnvSuvHL", 10, 10, 0x102030);
    save("EnvSuvHM", 40, 10, 0x405060);
    save("EnvSuvHR", 10, 10, 0x708090);
    SkinPictures::Reset();
    {
        TimeSlider t;
        const QImage shown = t.slider.grab().toImage();
        const auto rgb = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };
        EXPECT_EQ(rgb(8, 5), 0x102030u);
        EXPECT_EQ(rgb(200, 5), 0x405060u);
        EXPECT_EQ(rgb(420, 5), 0x708090u);
        for (int x : { 1, 6 })
            EXPECT_EQ(rgb(x, 1), 0x9D9D9Du) << x;  // value 0: the thumb from x 1, 6 wide
        EXPECT_EQ(rgb(1, 0), 0x102030u);           // and from row 1 down
        EXPECT_EQ(rgb(7, 1), 0x102030u);
        // Elsewhere its edge stands at the integer part of value / Range + 1, where a press finds
        // it: 13 at 53.50 from 53, 100 at 404.88 from 404, 103 at 416.99999 from 416.
        const qint64 edges[][2] = { { 13, 53 }, { 100, 404 }, { 103, 416 } };
        for (const auto &e : edges) {
            SCOPED_TRACE(e[0]);
            t.slider.setValue(e[0]);
            const QImage moved = t.slider.grab().toImage();
            int edge = -1;
            for (int x = 0; x < moved.width() && edge < 0; ++x)
                if ((moved.pixel(x, 5) & 0xFFFFFF) == 0x9D9D9D)
                    edge = x;
            EXPECT_EQ(edge, e[1]);
        }
    }
    QDir(QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources"))).removeRecursively();
    SkinPictures::Reset();
}

// A grouped drag moves every member by the slider's travel since the press; a member is kept
// within its own range, or the slider's when the host gives none; dragging back restores it.
TEST(EnvelopeSlider, GroupDragMovesEveryMember)
{
    struct Case
    {
        std::vector<std::pair<qint64, qint64>> ranges;
        std::vector<qint64> members;
        QList<qint64> at20;
    };
    const Case cases[] = {
        { {}, { 10, 50, 100 }, { 30, 70, 103 } },
        { { { 0, 255 }, { 0, 255 }, { 0, 255 } }, { 10, 50, 200 }, { 30, 70, 220 } },
        { { { 0, 255 }, { 0, 255 }, { 0, 255 } }, { 10, 50, 250 }, { 30, 70, 255 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.members.back());
        TimeSlider t;
        SMSlidVClass &s = t.slider;
        s.GroupON = true;
        QObject::connect(&s, &SMSlidVClass::SetGroups, [&] {
            s.HSMem = c.members;
            s.HSMemRange = c.ranges;
            s.HSMemX = s.mValue;
        });
        press(s, { 3, 5 });
        drag(s, { 84, 5 });  // floor(81 x 103 / 416) = 20
        EXPECT_EQ(s.Value(), 20);
        ASSERT_EQ(t.groups.count(), 1);
        EXPECT_EQ(t.lastGroup(), c.at20);
        drag(s, { 84, 5 });  // the same value again raises nothing
        EXPECT_EQ(t.groups.count(), 1);
        drag(s, { 3, 5 });
        EXPECT_EQ(t.lastGroup(), QList<qint64>(c.members.begin(), c.members.end()));
    }
}

namespace {

// The real layer controls and handler over a fresh model.
class LevelPage : public LayerPageFixture
{
protected:
    static qint64 level() { return LayerValue(0, 0, 76); }
};

}  // namespace

// The fader's edges hit nothing; the wheel turns what the pointer last moved over.
TEST_F(LevelPage, FaderEdgesAndTheWheel)
{
    LRC_LevelCon page;
    page.show();
    for (QPoint edge : { QPoint(24, 100), QPoint(84, 100), QPoint(50, 10), QPoint(50, 193) }) {
        SCOPED_TRACE(edge.x() * 1000 + edge.y());
        press(page, edge);
        EXPECT_EQ(page.Cur_Cnt, -1);
    }
    EXPECT_EQ(page.FindControl(25, 11), 76);

    hover(page, { 50, 100 });
    EXPECT_TRUE(ACT_READY);
    EXPECT_EQ(QMSACT, QMSLAY[76].get());
    hover(page, { 5, 5 });
    EXPECT_FALSE(ACT_READY);
    wheel(page, { 50, 100 }, -120);  // the last move was outside the fader
    EXPECT_EQ(level(), 0);
    hover(page, { 50, 100 });
    wheel(page, { 5, 5 }, -120);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(LayerValue(0, 0, 302), 1);
    screenshot(page, "level-page");

    page.Par_SetVisibleL(76, false);
    press(page, { 50, 100 });
    EXPECT_EQ(page.Cur_Cnt, -1);
    page.Par_SetValueL(76);  // a hidden fader is not drawn
}

// A right-click on the fader goes to the layer's right-click handling, which does nothing: the
// press is not taken, so the cap is not drawn pressed, a drag moves nothing and a release on the
// value row opens no value entry, as the left button's click there does.
TEST_F(LevelPage, ARightClickOnTheFaderIsNotTaken)
{
    const auto saved = Cnt_POP::Show_Me;
    int entries = 0;
    Cnt_POP::Show_Me = [&](QmSVirPRGCont &, qint64, qint64, qint64, qint64, qint64, qint64) { ++entries; };
    LRC_LevelCon page;
    page.show();
    const QPoint onSlider(50, 100), valueRow(50, 186);
    QTest::mousePress(&page, Qt::RightButton, {}, onSlider);
    EXPECT_EQ(QMSLAY[76]->DownB, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), QPointF(page.mapToGlobal(QPoint(50, 30))),
        Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&page, &move);
    QTest::mouseRelease(&page, Qt::RightButton, {}, QPoint(50, 30));
    EXPECT_EQ(level(), 0);
    QTest::mouseClick(&page, Qt::RightButton, {}, valueRow);
    EXPECT_EQ(entries, 0);
    QTest::mouseClick(&page, Qt::LeftButton, {}, valueRow);
    EXPECT_EQ(entries, 1);
    Cnt_POP::Show_Me = saved;
}

// The envelope sliders of the layer window hand every time of the envelope to its control, each
// within its own range.
TEST_F(LevelPage, EnvelopeTimesMoveTogether)
{
    PRG_LAY_SET(0, 0, 44, 200);
    PRG_LAY_SET(0, 0, 50, 5);
    TimeSlider t;
    SMSlidVClass &s = t.slider;
    s.GroupON = true;
    QObject::connect(&s, &SMSlidVClass::SetGroups, [&] { LayerEnvelopeSliders::SetGroups(s, 1, false); });
    QObject::connect(&s, &SMSlidVClass::GroupChanged,
        [](const QList<qint64> &values) { LayerEnvelopeSliders::GroupChanged(1, false, values); });
    press(s, { 3, 5 });
    drag(s, { 84, 5 });
    EXPECT_EQ(LayerValue(0, 0, 44), 220);
    EXPECT_EQ(LayerValue(0, 0, 45), 20);
    EXPECT_EQ(LayerValue(0, 0, 50), 25);
    EXPECT_EQ(LayerEnvelopeSliders::Members(0, true).size(), 6u);
}

// A press on the fader draws nothing by itself: only a switch shows its pressed look at once, and
// the fader changes on screen when its value does.
TEST_F(LevelPage, APressOnTheFaderDrawsOnlyWhenTheValueMoves)
{
    LRC_LevelCon page;
    page.show();
    PumpEvents::settle();
    PaintSpy spy(page);
    const qint64 before = level();
    press(page, { 50, 100 });
    PumpEvents::settle();
    ASSERT_EQ(page.Cur_Cnt, 76);
    EXPECT_EQ(level(), before);
    EXPECT_EQ(spy.paints, 0);
    drag(page, { 50, 60 });
    PumpEvents::settle();
    EXPECT_NE(level(), before);
    EXPECT_GT(spy.paints, 0);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, QPoint(50, 60));
}
