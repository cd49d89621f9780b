#include <gtest/gtest.h>

#include <QDir>

#include "app/Declaration_Module.h"
#include "controls/ZoneSummaryClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/Off_Line_Module.h"
#include "Screenshots.h"

TEST(ZoneSummaryStrips, ShowTheZonesTheCoreShows)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).DATA
        = QByteArray("Grand Piano").leftJustified(200, '\0');
    ZoneSummaryStrips strips;
    strips.resize(700, 400);
    strips.show();
    Off_Line_Module::Show_Zones(2, [](int zone) {
        return std::array<qint64, 5> { 1030 / 256, 1030 % 256, 36 + zone, 60, zone + 1 };
    });
    EXPECT_TRUE(strips.ZoneSum(0)->isVisible());
    EXPECT_TRUE(strips.ZoneSum(1)->isVisible());
    EXPECT_FALSE(strips.ZoneSum(2)->isVisible());
    const QStringList t = strips.ZoneSum(1)->texts();
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(t[0], "2.");
    EXPECT_EQ(t[1], Program_Banks_Module::BankNameSM(8) + ": 006");
    EXPECT_EQ(t[2], "1030");
    EXPECT_EQ(t[3], "Grand Piano");
    EXPECT_EQ(t[5], "Chn: 2");
    EXPECT_EQ(t[6], "C#2");
    EXPECT_EQ(t[7], "C4");
    EXPECT_EQ(strips.ZoneSum(0)->mProgName(), "Grand Piano");
    QDir().mkpath(ScreenshotDir());
    strips.grab().save((ScreenshotDir() + QStringLiteral("/zone_summary_strips.png")));
}

// The category drawn is the one the program had when its zone was shown; a high key above 127
// lights the keyboard from the low key to its end.
TEST(ZoneSummaryStrips, KeepTheCategoryTheyWereShownWithAndLightPastKey127)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    QByteArray data = QByteArray("Grand Piano").leftJustified(200, '\0');
    data[30] = 2;
    Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).DATA = data;
    ZoneSummaryStrips strips;
    Off_Line_Module::Show_Zones(1, [](int) {
        return std::array<qint64, 5> { 1030 / 256, 1030 % 256, 60, 130, 1 };
    });
    const QString shown = Program_Banks_Module::CategoryMainName(2);
    EXPECT_EQ(strips.ZoneSum(0)->texts().value(4), shown);
    Vyx_Program_Setup_Module::VyxOBJ()->Program(1030).DATA[30] = 5;
    EXPECT_EQ(strips.ZoneSum(0)->texts().value(4), shown);

    // Key 130 ends 25 x 10 + 23 + 1 = 274 columns in: keys 60 up light to the keyboard's end.
    EXPECT_EQ(ZoneSummaryClass::LitSpan(60, 130), std::make_pair(125, 274));
    const QImage keys = strips.ZoneSum(0)->SetKeyZone();
    const QImage lit = ZoneSummaryClass::Keyboard(true);
    for (int x : { 125, 200, 268 })
        EXPECT_EQ(keys.pixel(x, 15), lit.pixel(x, 15)) << x;
}
