/*
 * Checks that Current.Reset() sets the current selection back to zero, both for the plain names
 * and for the members of Current behind them.
 */
#include <gtest/gtest.h>

#include "app/Declaration_Module.h"

TEST(CurrentSelection, OneResetPutsEveryChoiceBackToTheStart)
{
    using namespace Declaration_Module;
    CUR_CHANNEL = 5;
    CUR_LAYER = 3;
    CUR_Zone = 2;
    CUR_Prg[4] = 77;
    CUR_SetNo = 12;
    Cur_FXChain = 30;
    Cur_FXChannel = 2;
    Cur_LayerPlus = 504;
    // The names the code reads are the selection's own members.
    EXPECT_EQ(Current.CUR_CHANNEL, 5);
    EXPECT_EQ(Current.CUR_Prg[4], 77);
    EXPECT_EQ(Current.Cur_LayerPlus, 504);

    Current.Reset();
    EXPECT_EQ(CUR_CHANNEL, 0);
    EXPECT_EQ(CUR_LAYER, 0);
    EXPECT_EQ(CUR_Zone, 0);
    // The whole array is compared, so the 77 put in entry 4 must be gone too.
    EXPECT_EQ(CUR_Prg, (std::array<int, 17> {}));
    EXPECT_EQ(CUR_SetNo, 0);
    EXPECT_EQ(Cur_FXChain, 0);
    EXPECT_EQ(Cur_FXChannel, 0);
    EXPECT_EQ(Cur_LayerPlus, 0);
}
