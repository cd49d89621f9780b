/*
 * Checks the info lines shown for a layer, whose index counts from zero, so 11 reads "Layer 12".
 */
#include <gtest/gtest.h>

#include "listmode/LayerInfoLines.h"

TEST(LayerInfoLinesTest, FiveLinesForALayerOneEmptyLineForAnOrgan)
{
    struct Case
    {
        int layer;
        LayerInfoLines::Captions captions;
        bool organ;
        QStringList lines;
    };
    // An empty second keymap caption gives "Stereo No " with its closing blank and leaves an empty
    // line in the KeyMap 2 place, so the count stays five.
    const Case cases[] = {
        { 0, { "name", "12 Piano L", "", "C2", "C7" }, false,
            { " Layer 1 name", "Stereo No ", "KeyMap 1 12 Piano L", "", "Key Zone C2 to C7" } },
        { 11, { "Pad", "12 Piano L", "13 Piano R", "C-1", "G9" }, false,
            { " Layer 12 Pad", "Stereo Yes", "KeyMap 1 12 Piano L", "KeyMap 2 13 Piano R",
                "Key Zone C-1 to G9" } },
        { 3, { "Pad", "12 Piano L", "13 Piano R", "C-1", "G9" }, true, { QString() } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(LayerInfoLines::Lines(c.layer, c.captions, c.organ), c.lines);
    }
}
