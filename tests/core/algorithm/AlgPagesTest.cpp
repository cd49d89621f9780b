#include <gtest/gtest.h>

#include <QList>
#include <QPoint>

#include "algorithm/AlgPageDefinitions.h"

namespace {

QList<int> numbers(std::span<const ParamPlace> places)
{
    QList<int> out;
    for (const ParamPlace &p : places)
        out << p.number;
    return out;
}

}  // namespace

// The DSP page lists pitch and level, then each block's controls 0-10 and 13; the FUNCTIONS page
// with global generators takes rows 2 and 4 from the program, at the layer rows' places.
TEST(AlgPagesTest, PagesListTheirControlsInPageOrder)
{
    const QList<int> dsp = numbers(AlgPages::kDspControlPageDef.places);
    ASSERT_EQ(dsp.size(), 67);
    EXPECT_EQ(dsp.mid(19, 12), (QList<int> { 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 413 }));
    EXPECT_EQ(dsp.last(), 713);
    EXPECT_EQ(numbers(AlgPages::kFunctionsGlobalsPageDef.places),
        (QList<int> { 112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77 }));
    for (std::size_t i = 0; i < 12; ++i) {
        const ParamPlace &layer = AlgPages::kFunctionsLayerPageDef.places[i];
        const ParamPlace &global = AlgPages::kFunctionsGlobalsPageDef.places[i];
        EXPECT_EQ(global.domain, AlgPages::GlobalOf(layer.number) ? 701 : 0) << i;
        EXPECT_EQ(QPoint(global.left, global.top), QPoint(layer.left, layer.top)) << i;
    }
}
