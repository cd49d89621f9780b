#include <QSignalSpy>
#include <gtest/gtest.h>

#include "program/ParameterLAYM.h"

TEST(ParameterLAYMTest, IncrementSkipsGapsBothWaysAndReportsOnlyWhatMoved)
{
    ParameterLAYM control;
    control.ParamType = 9;
    control.SetMinMax(0, 255);
    QSignalSpy changed(&control, &CanvasParameter::ValueChanged);
    control.setValue(37);
    control.Increment(1);
    EXPECT_EQ(control.mValue, 43);
    control.Increment(-1);
    EXPECT_EQ(control.mValue, 37);
    control.Increment(-100);  // below min: dropped
    EXPECT_EQ(control.mValue, 37);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toLongLong(), 37);

    control.ParamType = 300;
    control.Increment(1);
    EXPECT_EQ(control.mValue, 38);
    EXPECT_EQ(changed.count(), 2) << "Alg ID# stores without a report";
}

TEST(ParameterLAYMTest, GroupChangeStartsEachMoveFromTheSnapshot)
{
    ParameterLAYM control;
    control.ParamType = 76;
    control.SetMinMax(-96, 24);
    control.lmValue[0] = -10;
    control.lmValue[2] = 20;
    control.setValue(0);
    control.SetGroups();
    std::array<qint64, LayerOverviewRules::kLayers> got {};
    QObject::connect(&control, &ParameterLAYM::GroupChanged, [&](const auto &v) { got = v; });
    control.setValue(6);
    control.GroupChange();
    EXPECT_EQ((std::array<qint64, 3> { got[0], got[1], got[2] }), (std::array<qint64, 3> { -4, 6, 24 }));
    control.setValue(0);
    control.GroupChange();
    EXPECT_EQ((std::array<qint64, 3> { got[0], got[1], got[2] }), (std::array<qint64, 3> { -10, 0, 20 }));
}
