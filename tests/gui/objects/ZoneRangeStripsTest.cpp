#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "../controls/PointerEvents.h"

#include "controls/Visual_Par_Module.h"
#include "objects/ZoneKeyClass.h"
#include "objects/ZoneVelClass.h"
#include "shell/Win_Manage_Module.h"

namespace {

using namespace PointerEvents;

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
// lights nothing; keys outside 0-127 are drawn where their columns fall, cut by the strip's ends.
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
    // left = 25 x (low div 12) + left offset, right = 25 x (high div 12) + right offset + 1,
    // exclusive; the strip has columns 0-268.
    for (const Case c : { Case { 60, 72, 125, 150 }, Case { 61, 61, 128, 129 }, Case { 120, 127, 250, 266 },
             Case { 120, 128, 250, 268 }, Case { 125, 200, 260, 268 } }) {
        k.Set_Zone(c.low, c.high);
        EXPECT_TRUE(lit(c.first) && lit(c.last)) << c.low << "-" << c.high;
        EXPECT_FALSE(lit(c.first - 1) || (c.last < 268 && lit(c.last + 1))) << c.low << "-" << c.high;
    }
    // A range wholly above 127 starts past the strip's last column: nothing is lit.
    for (const qint64 low : { 130, 128 }) {
        k.Set_Zone(low, 140);
        for (int column = 0; column < 269; ++column)
            EXPECT_FALSE(lit(column)) << low << " column " << column;
    }
    // A negative key takes its octave's place with no offset (there is no offset for a negative
    // remainder): -40 lies at 25 x -3 = -75, so the whole strip is lit.
    k.Set_Zone(-40, 900);
    EXPECT_TRUE(lit(0) && lit(268));
    k.Set_Zone(-40, -20);  // wholly left of the strip
    EXPECT_FALSE(lit(0));
    k.grab();
    EXPECT_TRUE(log.isEmpty());
}

// Drag a key per pixel, stopping at the other end and at 0-127; a step onto the key the last drag
// step computed, of an earlier drag too, announces nothing; the wheel moves the plate under the
// pointer.
TEST_F(ZoneRangeStrips, KeyStripDragsAndWheels)
{
    ZoneKeyClass k;
    k.resize(335, 18);
    record(k, &ZoneKeyClass::ValueChangedL, "L", log);
    record(k, &ZoneKeyClass::ValueChangedR, "R", log);
    QSignalSpy clicks(&k, &ZoneKeyClass::Click), pops(&k, &ZoneKeyClass::Pop);
    k.Set_Zone(60, 64);
    Press(k, QPoint(320, 5));
    DragTo(k, QPoint(321, 5));
    DragTo(k, QPoint(310, 5));  // 54: below the low key, dropped
    DragTo(k, QPoint(316, 5));  // 60: meets it
    Release(k, QPoint(316, 5));
    EXPECT_EQ(log, (QStringList { "R 65", "R 60" }));
    EXPECT_EQ(k.KeyR, 60);
    log.clear();
    k.Set_Zone(60, 64);
    Press(k, QPoint(320, 5));  // the last drag ended on 60; this one starts on 64
    DragTo(k, QPoint(316, 5));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(k.KeyR, 64);
    DragTo(k, QPoint(317, 5));
    Release(k, QPoint(317, 5));
    EXPECT_EQ(log, QStringList { "R 61" });
    log.clear();
    Press(k, QPoint(20, 5));
    DragTo(k, QPoint(-200, 5));
    Release(k, QPoint(-200, 5));
    EXPECT_EQ(log, QStringList { "L 0" });
    log.clear();
    Press(k, QPoint(150, 5));
    Press(k, QPoint(10, 5), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(pops.count(), 1);
    // The wheel: one step per event whatever its size, on the rested-on plate only.
    Hover(k, QPoint(320, 5));
    EXPECT_EQ(k.LorR, QStringLiteral("R"));
    Wheel(k, QPoint(320, 5), -360);
    Hover(k, QPoint(150, 5));
    Wheel(k, QPoint(150, 5), -120);
    EXPECT_EQ(log, QStringList { "R 62" });
}

// Hover is a move without a button: after a press no plate took (the Click zone, the contextual
// press) a move with the button still held shows no cursor, names no end and moves nothing, and
// the wheel still acts where the pointer last rested.
TEST_F(ZoneRangeStrips, AHeldButtonThatTookNoPlateDoesNotHover)
{
    ZoneKeyClass k;
    k.resize(335, 18);
    record(k, &ZoneKeyClass::ValueChangedL, "L", log);
    record(k, &ZoneKeyClass::ValueChangedR, "R", log);
    QSignalSpy movesL(&k, &ZoneKeyClass::MoveL), movesR(&k, &ZoneKeyClass::MoveR);
    k.Set_Zone(60, 64);
    Hover(k, QPoint(10, 5));
    EXPECT_EQ(movesL.count(), 1);
    for (const Qt::MouseButton b : { Qt::LeftButton, Qt::MiddleButton, Qt::RightButton }) {
        SCOPED_TRACE(int(b));
        Press(k, QPoint(150, 5), b);
        DragTo(k, QPoint(320, 5), b);
        EXPECT_EQ(k.LorR, QStringLiteral("L"));
        EXPECT_EQ(movesR.count(), 0);
        Release(k, QPoint(320, 5), b);
    }
    Press(k, QPoint(320, 5), Qt::RightButton);
    DragTo(k, QPoint(10, 5), Qt::RightButton);
    Release(k, QPoint(10, 5), Qt::RightButton);
    EXPECT_EQ(movesL.count(), 1);
    EXPECT_EQ(k.LorR, QStringLiteral("L"));
    Wheel(k, QPoint(320, 5), -120);
    EXPECT_EQ(log, QStringList { "L 61" });

    ZoneVelClass v;
    v.resize(55, 150);
    v.Set_Zone(5, 90);
    Press(v, QPoint(30, 5));  // the caption: Click, no plate
    DragTo(v, QPoint(30, 140));
    EXPECT_TRUE(v.BorT.isEmpty());
    EXPECT_FALSE(v.testAttribute(Qt::WA_SetCursor));
    Release(v, QPoint(30, 140));
    Hover(v, QPoint(30, 140));
    EXPECT_EQ(v.BorT, QStringLiteral("B"));
    EXPECT_TRUE(v.testAttribute(Qt::WA_SetCursor));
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
    // The rectangle (1, 128 - top, 18, top - bottom + 1) is drawn from the stored values as they
    // are: past 127 it covers the outline's top row, below 0 its bottom row.
    const QColor outline(116, 116, 116), line(201, 145, 14), fill(49, 39, 11);
    struct Bar
    {
        qint64 low, high;
        int row;
        QColor colour;
    };
    for (const Bar b : { Bar { 100, 127, 0, outline }, Bar { 100, 127, 1, line }, Bar { 100, 128, 0, line },
             Bar { 100, 130, 0, fill }, Bar { 100, 130, 1, fill }, Bar { 0, 10, 129, outline },
             Bar { 0, 10, 128, line }, Bar { -1, 10, 129, line }, Bar { -5, 10, 129, fill } }) {
        v.Set_Zone(b.low, b.high);
        EXPECT_EQ(QColor(v.SetVelZone().pixel(10, b.row)), b.colour) << b.low << "-" << b.high << " row " << b.row;
    }
    EXPECT_TRUE(log.isEmpty());

    v.Set_Zone(5, 90);
    Press(v, QPoint(30, 140));
    DragTo(v, QPoint(30, 160));  // held at 1
    Release(v, QPoint(30, 160));
    EXPECT_EQ(log, QStringList { "B 1" });
    Hover(v, QPoint(30, 140));
    Wheel(v, QPoint(30, 140), 120);  // a step away from the user lowers it
    EXPECT_EQ(v.VelB, 0);
    Press(v, QPoint(30, 25));
    DragTo(v, QPoint(30, 5));
    Release(v, QPoint(30, 5));
    EXPECT_EQ(log.last(), QStringLiteral("T 110"));
    log.clear();
    // A new grab's step onto the value the last drag step computed announces nothing.
    v.Set_Zone(5, 90);
    Press(v, QPoint(30, 25));
    DragTo(v, QPoint(30, 5));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(v.VelT, 90);
    DragTo(v, QPoint(30, 4));
    Release(v, QPoint(30, 4));
    EXPECT_EQ(log, QStringList { "T 111" });
    log.clear();
    Press(v, QPoint(30, 60));  // between the plates: nothing
    DragTo(v, QPoint(30, 10));
    EXPECT_TRUE(log.isEmpty());
}
