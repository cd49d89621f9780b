#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "controls/Visual_Par_Module.h"
#include "objects/ZoneKeyClass.h"
#include "objects/ZoneVelClass.h"
#include "shell/Win_Manage_Module.h"

namespace {

void send(QWidget &w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
void press(QWidget &w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, at, b, b);
}
void dragTo(QWidget &w, QPoint at)
{
    send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}
void release(QWidget &w, QPoint at)
{
    send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
void hover(QWidget &w, QPoint at)
{
    send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}
void wheel(QWidget &w, QPoint at, int angle)
{
    QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

// Each announced value, "L 60" or "T 90", in order.
template <typename Control, typename Signal>
void record(Control &c, Signal s, const char *tag, QStringList &log)
{
    QObject::connect(
        &c, s, [&log, tag](qint64 v) { log << QStringLiteral("%1 %2").arg(QLatin1String(tag)).arg(v); });
}

class ZoneRangeStrips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;
    }
    QStringList log;
};

}  // namespace

// Set_Zone shows without a word; the strip lights the columns of its keys, and a reversed range
// lights nothing; keys outside 0-127 are drawn at the strip's ends.
TEST_F(ZoneRangeStrips, KeyStripLightsItsColumns)
{
    ZoneKeyClass k;
    k.resize(335, 18);
    record(k, &ZoneKeyClass::ValueChangedL, "L", log);
    k.Set_Zone(61, 60);
    const QImage dark = k.SetKeyZone();
    const auto lit = [&](int column) { return k.SetKeyZone().pixel(column, 15) != dark.pixel(column, 15); };
    EXPECT_FALSE(lit(128));
    struct Case
    {
        qint64 low, high;
        int first, last;
    };
    for (const Case c : { Case { 60, 72, 125, 150 }, Case { 61, 61, 128, 129 } }) {
        k.Set_Zone(c.low, c.high);
        EXPECT_TRUE(lit(c.first) && lit(c.last)) << c.low;
        EXPECT_FALSE(lit(c.first - 1) || lit(c.last + 1)) << c.low;
    }
    k.Set_Zone(-40, 900);  // drawn clamped, nothing read out of range
    EXPECT_TRUE(lit(0) && lit(266));
    k.grab();
    EXPECT_TRUE(log.isEmpty());
}

// Drag a key per pixel, stopping at the other end and at 0-127; a new grab announces its first
// key even where the last drag ended; the wheel moves the plate under the pointer.
TEST_F(ZoneRangeStrips, KeyStripDragsAndWheels)
{
    ZoneKeyClass k;
    k.resize(335, 18);
    record(k, &ZoneKeyClass::ValueChangedL, "L", log);
    record(k, &ZoneKeyClass::ValueChangedR, "R", log);
    QSignalSpy clicks(&k, &ZoneKeyClass::Click), pops(&k, &ZoneKeyClass::Pop);
    k.Set_Zone(60, 64);
    press(k, QPoint(320, 5));
    dragTo(k, QPoint(321, 5));
    dragTo(k, QPoint(310, 5));  // 54: below the low key, dropped
    dragTo(k, QPoint(316, 5));  // 60: meets it
    release(k, QPoint(316, 5));
    EXPECT_EQ(log, (QStringList { "R 65", "R 60" }));
    EXPECT_EQ(k.KeyR, 60);
    log.clear();
    k.Set_Zone(60, 64);
    press(k, QPoint(320, 5));  // the last drag ended on 60; this one starts on 64
    dragTo(k, QPoint(316, 5));
    EXPECT_EQ(log, QStringList { "R 60" });
    log.clear();
    press(k, QPoint(20, 5));
    dragTo(k, QPoint(-200, 5));
    release(k, QPoint(-200, 5));
    EXPECT_EQ(log, QStringList { "L 0" });
    log.clear();
    press(k, QPoint(150, 5));
    press(k, QPoint(10, 5), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(pops.count(), 1);
    // The wheel: one step per event whatever its size, on the rested-on plate only.
    hover(k, QPoint(320, 5));
    EXPECT_EQ(k.LorR, QStringLiteral("R"));
    wheel(k, QPoint(320, 5), -360);
    hover(k, QPoint(150, 5));
    wheel(k, QPoint(150, 5), -120);
    EXPECT_EQ(log, QStringList { "R 61" });
}

// The velocity bar: v on bar row 128 - v, the plates' numbers centred by their length; drag 1-127
// a velocity per pixel upwards, wheel 0-127.
TEST_F(ZoneRangeStrips, VelocityBarRowsDragAndWheel)
{
    ZoneVelClass v;
    v.resize(55, 150);
    v.Caption = QStringLiteral("Vel Zone");
    record(v, &ZoneVelClass::ValueChangedB, "B", log);
    record(v, &ZoneVelClass::ValueChangedT, "T", log);
    v.Set_Zone(64, 64);
    const QImage one = v.SetVelZone();
    EXPECT_NE(one.pixel(10, 64), one.pixel(10, 63));
    EXPECT_NE(one.pixel(10, 64), one.pixel(10, 65));
    v.Set_Zone(1, 127);
    const QImage all = v.SetVelZone();
    EXPECT_EQ(all.pixel(10, 1), all.pixel(10, 127));
    EXPECT_NE(all.pixel(10, 1), one.pixel(10, 10));
    v.Set_Zone(300, -20);  // reversed and out of range: drawn, nothing lit
    v.grab();
    EXPECT_TRUE(log.isEmpty());

    v.Set_Zone(5, 90);
    press(v, QPoint(30, 140));
    dragTo(v, QPoint(30, 160));  // held at 1
    release(v, QPoint(30, 160));
    EXPECT_EQ(log, QStringList { "B 1" });
    hover(v, QPoint(30, 140));
    wheel(v, QPoint(30, 140), 120);  // a step away from the user lowers it
    EXPECT_EQ(v.VelB, 0);
    press(v, QPoint(30, 25));
    dragTo(v, QPoint(30, 5));
    EXPECT_EQ(log.last(), QStringLiteral("T 110"));
    log.clear();
    press(v, QPoint(30, 60));  // between the plates: nothing
    dragTo(v, QPoint(30, 10));
    EXPECT_TRUE(log.isEmpty());
}
