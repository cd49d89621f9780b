/*
 * Checks how the preference controls map to stored numbers and back, for combo rows and for check
 * boxes. The two directions are tested apart because reading accepts numbers that storing does not
 * produce.
 */
#include <gtest/gtest.h>

#include "dialogs/Preferences.h"

using Preferences::Box;
using Preferences::Combo;

TEST(Preferences, RowsShowStoredValuesAndStoreTheirOwn)
{
    struct Shown
    {
        Combo combo;
        qint64 stored;
        int row;
    };
    // The wheel shows row 0 for a stored 1 and row 1 for the other numbers tested, whereas the
    // resolution and the knob give -1, no row, for a number they do not know.
    const Shown shown[] = {
        { Combo::Wheel, 1, 0 },
        { Combo::Wheel, -1, 1 },
        { Combo::Wheel, 0, 1 },  // an empty line reads 0
        { Combo::Wheel, 5, 1 },
        { Combo::Resolution, 0, 0 },
        { Combo::Resolution, 4, 4 },
        { Combo::Resolution, 5, -1 },
        { Combo::Knob, 1, 1 },
        { Combo::Knob, -1, -1 },
    };
    for (const Shown &s : shown)
        EXPECT_EQ(Preferences::RowOf(s.combo, s.stored), s.row) << int(s.combo) << " " << s.stored;

    struct Stored
    {
        Combo combo;
        int row;
        // Empty when the row does not exist, so there is no value to store.
        std::optional<qint64> value;
    };
    const Stored stored[] = {
        { Combo::Wheel, 0, 1 },
        { Combo::Wheel, 1, -1 },
        { Combo::Resolution, 4, 4 },  // "5" stores 4
        { Combo::Knob, 1, 1 },
        { Combo::Wheel, -1, std::nullopt },  // typed text that is no row
        { Combo::Resolution, 5, std::nullopt },
    };
    for (const Stored &s : stored)
        EXPECT_EQ(Preferences::ValueOf(s.combo, s.row), s.value) << int(s.combo) << " " << s.row;
}

TEST(Preferences, ThePromptEntryIsKeptTheOtherWayRound)
{
    EXPECT_EQ(Preferences::ValueOf(Box::CheckUsb, true), 1);
    EXPECT_EQ(Preferences::ValueOf(Box::PromptOnExit, true), 0);
    EXPECT_EQ(Preferences::ValueOf(Box::PromptOnExit, false), 1);
    EXPECT_TRUE(Preferences::TickedOf(Box::CheckUsb, 7));
    EXPECT_FALSE(Preferences::TickedOf(Box::CheckUsb, 0));
    EXPECT_TRUE(Preferences::TickedOf(Box::PromptOnExit, 0));
    // Zero and below count as ticked here, while an ordinary box is ticked by 7 and not by 0.
    EXPECT_TRUE(Preferences::TickedOf(Box::PromptOnExit, -3));
    EXPECT_FALSE(Preferences::TickedOf(Box::PromptOnExit, 2));
}
