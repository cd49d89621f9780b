#include <gtest/gtest.h>

#include "RecordingDspPage.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/ViewRegistry.h"

using namespace Alg_Fun_Module;

// The range and use of a control under a unit code, by block: codes of the four-stage functions
// count only in the blocks those functions give them.
TEST(DspControlRanges, FollowTheUnitCodeOfTheControl)
{
    struct Case
    {
        qint64 block;
        const char *code;
        qint64 control;
        bool inUse;
        qint64 minimum, maximum;  // both 0: no range of its own
    };
    const Case cases[] = {
        { 0, "st", 0, true, -120, 60 },
        { 0, "frq", 0, true, -48, 79 },
        { 0, "Frq", 0, true, -48, 79 },
        { 0, "k-f", 0, true, -48, 79 },
        { 0, "sha", 0, true, -128, 127 },
        { 0, "db", 0, true, -122, 48 },
        { 0, "%b", 0, true, 127, 127 },
        { 0, "Pan", 0, true, -64, 64 },
        { 0, "boct", 0, true, 0, 150 },
        { 0, "ct50", 0, false, 0, 0 },
        { 1, "ct50", 0, true, 0, 50 },
        { 2, "ct50", 0, false, 0, 0 },
        { 0, "Nss", 0, false, 0, 0 },
        { 1, "Nss", 0, false, 0, 0 },
        { 2, "Nss", 0, true, 1, 99 },
        { 3, "Nss", 0, true, 1, 99 },
        { 0, "", 0, false, 0, 0 },
        { 0, "Tune", 1, true, -100, 100 },
        { 0, "Kstart", 1, true, -128, 127 },
        { 0, "dbg", 1, false, 0, 0 },
        { 0, "db", 2, true, -100, 100 },
        { 0, "db", 3, false, 0, 0 },
        { 0, "db", 5, true, -96, 96 },
        { 0, "db", 7, true, -96, 96 },
        { 0, "db", 8, true, -96, 96 },
        { 0, "dbd", 3, true, -96, 96 },
        { 0, "dbt", 8, true, -96, 96 },
        { 0, "ct", 2, true, -120, 120 },
        { 0, "ct", 3, true, -123, 123 },
        { 0, "%x", 3, true, 0, 100 },
        { 0, "%x", 5, true, -100, 100 },
        { 0, "ndb", 3, true, -60, 60 },
        { 0, "pan", 2, true, -125, 125 },
        { 0, "boct", 3, true, -105, 105 },
        { 1, "50co", 3, true, -50, 50 },
        { 0, "50co", 3, false, 0, 0 },
        { 2, "Nss", 5, true, -100, 100 },
        { 0, "18", 10, true, 0, 3 },
        { 3, "36", 10, true, 0, 3 },
        { 0, "", 10, false, 0, 0 },
        { 0, "Hz", 13, true, -100, 100 },
        { 0, "nu", 13, false, 0, 0 },
        { 0, "", 4, true, 0, 0 },
        { 2, "st", 6, true, 0, 0 },
        { 3, "", 9, true, 0, 0 },
        { 0, "st", 11, false, 0, 0 },
        { 0, "st", 14, false, 0, 0 },
        { 0, "st", 15, false, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("block %1 code %2 control %3")
                         .arg(c.block)
                         .arg(c.code)
                         .arg(c.control)
                         .toStdString());
        const DspRange r = ControlRange(c.block, c.control, QLatin1String(c.code));
        EXPECT_EQ(r.inUse, c.inUse);
        EXPECT_EQ(r.ranged, c.minimum != 0 || c.maximum != 0);
        EXPECT_EQ(r.minimum, c.minimum);
        EXPECT_EQ(r.maximum, c.maximum);
    }
}

// Configuring the blocks captions them and leaves the layer page's ranges alone; setting the
// ranges, as the DSP page does when it shows the functions, gives the controls 400-713 the ranges
// of the blocks' functions and flags the controls they use; a control a new function does not use
// keeps its range.
TEST(DspControlRanges, ReachTheLayerPageWhenTheDspPageSetsThem)
{
    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
    diagram.AlgTypeNo = 7;
    RecordingDspPage page;
    ViewRegistry::Register<DspControlPage>(page);

    diagram.ALGTYPECONFIG(111, 0, 0, 0);  // SYNC SQUARE (master) >>
    EXPECT_TRUE(page.ranges.isEmpty());
    SetControlRanges();
    EXPECT_EQ(page.ranges.value(400), qMakePair(qint64(-120), qint64(60)));
    EXPECT_EQ(page.ranges.value(413), qMakePair(qint64(-100), qint64(100)));
    EXPECT_EQ(page.ranges.value(502), qMakePair(qint64(-125), qint64(125)));
    EXPECT_EQ(page.ranges.value(600), qMakePair(qint64(1), qint64(99)));
    EXPECT_EQ(page.ranges.value(705), qMakePair(qint64(-100), qint64(100)));
    EXPECT_FALSE(page.ranges.contains(404));
    EXPECT_FALSE(page.ranges.contains(410));
    EXPECT_TRUE(DSPCntOn[0][4]);
    EXPECT_TRUE(DSPCntOn[1][10]);
    EXPECT_FALSE(DSPCntOn[0][10]);
    EXPECT_FALSE(DSPCntOn[2][1]);

    diagram.AlgTypeNo = 0;
    diagram.ALGTYPECONFIG(88, 0, 0, 0);  // NOISE: no second control
    SetControlRanges();
    EXPECT_FALSE(DSPCntOn[0][0] && DSPCntOn[0][1]);
    EXPECT_EQ(page.ranges.value(400), qMakePair(qint64(-96), qint64(24)));
    EXPECT_EQ(page.ranges.value(413), qMakePair(qint64(-100), qint64(100)));
    EXPECT_FALSE(DSPCntOn[0][13]);

    ViewRegistry::Withdraw<DspControlPage>(page);
    Alg_Fun_Module::NewAlgCnt();
}
