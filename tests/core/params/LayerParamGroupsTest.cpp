/*
 * Checks the fixed table that sorts layer parameters into menu groups against the names in the
 * catalogue. The catalogue has to be loaded first, because the test looks up a name for each
 * number that members() yields. Titles and some member lists are compared in order, so moving an
 * entry counts as a change.
 */
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

#include "params/GEN_StrLayer_Module.h"
#include "params/LayerParamGroups.h"

using namespace GEN_StrLayer_Module;

// The grouped layer-parameter menus offer 164 catalogued numbers, each once, in 19 groups.
TEST(LayerParamGroups, OfferEveryNamedParameterOnceInItsGroup)
{
    LoadKLYRLabels();
    QStringList titles;
    std::set<int> offered;
    int total = 0;
    for (const LayerParamGroup &g : kLayerParamGroups) {
        titles << QString::fromLatin1(g.title);
        for (const int n : g.members()) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(LR_Label[size_t(n)].isEmpty());
            offered.insert(n);
            ++total;
        }
    }
    EXPECT_EQ(titles,
        QStringList({ "KEYMAP", "LAYER", "PITCH", "AMP", "ALG", "OUTPUT", "LFO 1", "LFO 2", "ASR 1", "ASR 2",
            "FUNCTION 1", "FUNCTION 2", "FUNCTION 3", "FUNCTION 4", "AMP ENV", "ENV 2", "ENV 3",
            "ENV CONTROLS", "LAYER FX" }));
    EXPECT_EQ(total, 164);
    // The set drops repeats while the running total does not, so equal counts prove that no number
    // is offered twice.
    EXPECT_EQ(offered.size(), 164u);
    // Named in the catalogue, never offered.
    for (const int n : { 0, 1, 6, 323, 325, 326 }) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(LR_Label[size_t(n)].isEmpty());
        EXPECT_EQ(offered.count(n), 0u);
    }
    const auto fx = kLayerParamGroups[18].members();
    EXPECT_EQ(std::vector<int>(fx.begin(), fx.end()),
        (std::vector<int> { 280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293 }));
    // Function k holds its inputs a and b and its function.
    for (int k = 1; k <= 4; ++k) {
        // FUNCTION 1 is at index 10, hence 9 + k. For k = 1 the members are 112, 116 and 120: the
        // four functions' a inputs are numbered in a row, then their b inputs, then their
        // functions.
        const auto f = kLayerParamGroups[9 + k].members();
        EXPECT_EQ(std::vector<int>(f.begin(), f.end()), (std::vector<int> { 111 + k, 115 + k, 119 + k }));
    }
}
