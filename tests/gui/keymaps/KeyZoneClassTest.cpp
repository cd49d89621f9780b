#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "../controls/PointerEvents.h"

#include "controls/SkinPictures.h"
#include "keymaps/KeyZoneClass.h"
#include "shell/Win_Manage_Module.h"

namespace {

using namespace PointerEvents;

// x of a key's handle in the control, and a point on row r.
int xOf(qint64 key)
{
    return int(KeyZoneClass::GetPos(key) + 35 + 1);
}
QPoint on(qint64 row, qint64 key)
{
    return QPoint(xOf(key), int(40 + 17 * row + 8));
}

class KeyZoneClassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;
        QObject::connect(&zone, &KeyZoneClass::ValueChangedL,
            [this](qint64 i) { log << QStringLiteral("L%1 %2").arg(i).arg(zone.ValueL[size_t(i)]); });
        QObject::connect(&zone, &KeyZoneClass::ValueChangedR,
            [this](qint64 i) { log << QStringLiteral("R%1 %2").arg(i).arg(zone.ValueR[size_t(i)]); });
    }
    KeyZoneClass zone;
    QStringList log;
};

}  // namespace

TEST_F(KeyZoneClassTest, SizedForItsRowsAndFilledWithoutEvents)
{
    EXPECT_EQ(zone.size(), QSize(596, 59));
    EXPECT_EQ(zone.ValueR[0], 127);
    zone.ChannelCount = 32;
    zone.Initialize();
    EXPECT_EQ(zone.size(), QSize(596, 17 * 32 + 42));
    zone.SetValueLR(3, 72, 60);
    EXPECT_EQ(zone.ValueL[3], 60);
    EXPECT_EQ(zone.ValueR[3], 72);
    zone.SetValueLR(4, 130, -9);  // below 0 at the left end, a stored high key past 127's place
    zone.SetValueLR(40, 1, 1);  // no such row
    zone.grab();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(zone.PoLValue[4], 35);
    EXPECT_EQ(zone.PoRValue[4], 35 + 532);  // 49 x 10 + 42
}

// A handle follows the key under the pointer, stops at the other end, and a step within a key's
// band raises nothing more; equal ends take the right handle.
TEST_F(KeyZoneClassTest, DraggingAHandle)
{
    zone.SetValueLR(0, 72, 60);
    Press(zone, on(0, 72));
    DragTo(zone, on(0, 74));
    DragTo(zone, QPoint(xOf(74) + 1, 48));
    DragTo(zone, on(0, 50));  // below the low key: refused
    DragTo(zone, on(0, 60));
    Release(zone, on(0, 60));
    EXPECT_EQ(log, (QStringList { "R0 74", "R0 60" }));
    log.clear();
    Press(zone, QPoint(400, 48));  // equal ends: anywhere in the row takes the right handle
    DragTo(zone, QPoint(5000, 48));
    EXPECT_EQ(log, QStringList { "R0 127" });
    log.clear();
    Press(zone, QPoint(400, 20));  // over the piano: not taken
    DragTo(zone, on(0, 30));
    EXPECT_TRUE(log.isEmpty());
}

// Equal ends take the right handle wherever the row is pressed, but for both at 127, where only the
// low key can still move; a stored pair above 127 takes the right one, so no drag lowers the low key.
TEST_F(KeyZoneClassTest, EqualEndsTakeTheRightHandleButAt127)
{
    struct Case
    {
        qint64 key;
        qint64 handle;
        QStringList dragged;
    };
    const Case cases[] = {
        { 60, 1, { "R0 72" } },
        { 127, 0, { "L0 50" } },
        { 200, 1, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        log.clear();
        zone.SetValueLR(0, c.key, c.key);
        Press(zone, QPoint(300, 48));
        EXPECT_EQ(zone.HL, c.handle);
        DragTo(zone, on(0, c.key == 60 ? 72 : 50));
        Release(zone, on(0, 50));
        EXPECT_EQ(log, c.dragged);
    }
}

// The wheel acts on the row last hovered: the left half moves the low key, pushing the high key
// up first; the right half the high key.
TEST_F(KeyZoneClassTest, WheelOnEitherHalf)
{
    zone.ChannelCount = 2;
    zone.Initialize();
    zone.SetValueLR(1, 60, 60);
    Hover(zone, QPoint(100, 40 + 17 + 5));
    EXPECT_EQ(zone.CurIndex, 1);
    Wheel(zone, QPoint(100, 62), -120);  // toward the user: up one
    EXPECT_EQ(log, (QStringList { "R1 61", "L1 61" }));
    log.clear();
    Wheel(zone, QPoint(500, 62), 120);  // down one, pushing the low key down first
    EXPECT_EQ(log, (QStringList { "L1 60", "R1 60" }));
    log.clear();
    Hover(zone, QPoint(100, 10));  // over the piano: nothing
    Wheel(zone, QPoint(100, 10), -120);
    EXPECT_TRUE(log.isEmpty());
}
