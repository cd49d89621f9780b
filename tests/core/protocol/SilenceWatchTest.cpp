#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "protocol/SilenceWatch.h"

// A watch re-armed by every message tells of silence once, a whole period after the last re-arm,
// however often it was re-armed before; a stop keeps it quiet, and a shorter period than the one
// its timer is running for is kept.
TEST(SilenceWatch, TellsOnceAWholePeriodAfterTheLastReArm)
{
    int told = 0;
    qint64 toldAfter = -1;
    QElapsedTimer clock;
    SilenceWatch watch([&] {
        ++told;
        toldAfter = clock.elapsed();
    });

    clock.start();
    // A period far longer than the gaps between messages, so that a slow machine cannot make one
    // gap a silence.
    watch.start(250);
    for (int i = 0; i < 8; ++i) {  // a message every 15 ms for 120 ms
        QTest::qWait(15);
        watch.start();
    }
    const qint64 lastArm = clock.elapsed();
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(watch.isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 2000));
    EXPECT_GE(toldAfter, lastArm + 250);
    EXPECT_FALSE(watch.isActive());
    QTest::qWait(100);
    EXPECT_EQ(told, 1);

    watch.start(40);
    watch.stop();
    QTest::qWait(100);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(watch.isActive());

    // Stopped with its timer still set for 10 s, then armed for 30 ms: it tells within the 30 ms.
    watch.start(10000);
    watch.stop();
    clock.restart();
    watch.start(30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return told == 2; }, 2000));
    EXPECT_GE(toldAfter, 30);
    EXPECT_LT(toldAfter, 2000);
}
