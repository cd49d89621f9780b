#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "algorithm/ButtonInOutClass.h"

// A click toggles between 0 and 1 and tells the host; a release outside, or on no edge, keeps
// the value; a value set from outside is shown without telling, and any odd value clicks to 0.
TEST(ButtonInOutTest, ClicksToggleAndSetValueStaysQuiet)
{
    ButtonInOutClass b;
    b.resize(17, 12);
    QSignalSpy changes(&b, &ButtonInOutClass::ChangeValue);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b.mDown);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(17, 12));  // the corner counts
    EXPECT_FALSE(b.mDown);
    EXPECT_EQ(b.Value, 1);
    EXPECT_EQ(b.Face(), "2");
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(18, 5));
    EXPECT_EQ(b.Value, 1);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toLongLong(), 1);

    b.SetValue(5);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(b.Face().isEmpty());
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b.Value, 0);
    EXPECT_EQ(changes.last()[0].toLongLong(), 0);

    b.OutMod = true;
    EXPECT_EQ(b.Face(), "N");
    b.SetValue(1);
    EXPECT_EQ(b.Face(), "S");
}
