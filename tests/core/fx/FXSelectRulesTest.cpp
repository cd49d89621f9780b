#include <gtest/gtest.h>

#include "core/model/FXChainFixtures.h"
#include "core/model/FXChainTestBase.h"
#include "fx/FXChainMapLayout.h"
#include "fx/FXSelectRules.h"

using namespace FXChainFixtures;

// Each place gives its title; a code that names no place gives the plain one.
TEST(FXSelectRules, TitlesByPlace)
{
    struct Case
    {
        qint64 context, channel, layer;
        const char *title;
    };
    const Case cases[] = {
        { 501, 2, 0, "Program Chn: 3  Select FX Chain for Aux 1" },
        { 502, 0, 0, "Program Chn: 1  Select FX Chain for Aux 2" },
        { 503, 15, 7, "Program Chn: 16  Select FX Chain for Insert" },
        { 504, 2, 4, "Layer: 5  Select FX Chain for Insert" },
        { 601, 0, 0, "Multi AUX 1 Override" },
        { 602, 0, 0, "Multi AUX 2 Override" },
        { 701, 0, 0, "Master AUX 1 Override" },
        { 702, 3, 3, "Master AUX 2 Override" },
        { 0, 0, 0, "Select FX Chain" },
        { 505, 1, 1, "Select FX Chain" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(FXSelectRules::Title(c.context, c.channel, c.layer), QLatin1String(c.title));
    }
    EXPECT_EQ(FXSelectRules::SendKnobParameter(501), 86);
    EXPECT_EQ(FXSelectRules::SendKnobParameter(502), 87);
    EXPECT_EQ(FXSelectRules::SendKnobParameter(503), 0);
}

// The view button cycles "Found:", "Sorted A...Z:", "All FX:" and back, its caption naming the
// view it leads to.
TEST(FXSelectRules, ViewsCycle)
{
    qint64 mode = 0;
    QStringList seen;
    for (int press = 0; press < 4; ++press) {
        const auto view = FXSelectRules::View(mode);
        ASSERT_TRUE(view);
        seen << QLatin1String(view->heading) + QLatin1Char('/') + QLatin1String(view->button);
        mode = view->next;
    }
    EXPECT_EQ(
        seen, (QStringList { "Found:/A...Z", "Sorted A...Z:/All FX", "All FX:/Found", "Found:/A...Z" }));
    EXPECT_FALSE(FXSelectRules::View(3));
    EXPECT_EQ(FXSelectRules::AllChains(), 7000);
}

// The list shows whole rows at any height; the box column and the usage panel keep their rules.
TEST(FXSelectRules, LayoutAtAHeight)
{
    struct Case
    {
        int h, list, exit;
    };
    for (const Case c : { Case { 464, 404, 428 }, Case { 469, 404, 433 }, Case { 470, 424, 434 },
             Case { 120, 64, 84 }, Case { 1000, 944, 964 } }) {
        SCOPED_TRACE(c.h);
        const FXSelectRules::Layout l = FXSelectRules::ResizeMe(c.h);
        EXPECT_EQ(l.listHeight, c.list);
        EXPECT_EQ(l.exitTop, c.exit);
        EXPECT_EQ(l.usageHeight, c.h);
    }
    QList<int> tops;
    for (int i = 0; i < 16; ++i)
        tops << FXSelectRules::BoxButtonTop(i);
    EXPECT_EQ(tops,
        (QList<int> { 108, 130, 152, 174, 196, 218, 240, 262, 285, 307, 329, 351, 373, 395, 417, 439 }));

    const FXSelectRules::UsageLayout form = FXSelectRules::UsageResize(470);
    EXPECT_EQ(form.buttonTop, 434);
    EXPECT_EQ(form.barTop, 416);
    EXPECT_EQ(form.textHeight, 381);
    const FXSelectRules::UsageLayout low = FXSelectRules::UsageResize(300);
    EXPECT_EQ(low.buttonTop, 264);
    EXPECT_EQ(low.barTop, 246);
    EXPECT_EQ(low.textHeight, 211);
}

class FXSelectStoredChains : public FXChainTestBase
{
};

// The stored views list the chains the store holds from ID 1 to 5120, by ID or by name; a chain
// stored above 5120 is left out of them. The display line names the chain.
TEST_F(FXSelectStoredChains, ListTheChainsUpTo5120)
{
    store().FXXChain(7000).CopyFrom(image("Alpha", {}));
    store().FXXChain(5121).CopyFrom(image("Zeta", {}));
    store().FXXChain(5120).CopyFrom(image("Beta", {}));
    store().FXXChain(3).CopyFrom(image("Mid", {}));
    store().FXXChain(4).CopyFrom(image("Alpha", {}));
    EXPECT_EQ(FXSelectRules::StoredChains(false), (QList<qint64> { 3, 4, 5120 }));
    EXPECT_EQ(FXSelectRules::StoredChains(true), (QList<qint64> { 4, 5120, 3 }));
    EXPECT_EQ(FXSelectRules::ChainLine(5121), QStringLiteral("5121   Zeta"));
    EXPECT_EQ(FXSelectRules::ChainLine(8), QStringLiteral("8   "));
    EXPECT_EQ(FXSelectRules::ChainName(7001), QString());
}

// One row up to eight boxes, two from nine; hits strictly inside a slot.
TEST(FXChainMapLayout, SlotsLinesAndHits)
{
    using namespace FXChainMapLayout;
    EXPECT_EQ(Lines(0), QList<QRect> {});
    EXPECT_EQ(Lines(8), (QList<QRect> { QRect(0, 16, 500, 2) }));
    EXPECT_EQ(Lines(9),
        (QList<QRect> { QRect(0, 16, 580, 2), QRect(578, 16, 2, 15), QRect(0, 31, 580, 2),
            QRect(0, 31, 2, 16), QRect(0, 47, 80, 2) }));
    EXPECT_EQ(Lines(16).last(), QRect(0, 47, 500, 2));
    // The two-row routing runs to x 580, so the chain window's 513-pixel panel cuts off its
    // right-hand drop.
    EXPECT_FALSE(QRect(0, 0, 513, 60).intersects(Lines(9)[1]));
    EXPECT_EQ(SlotOrigin(8), QPoint(20, 38));
    EXPECT_EQ(SlotOrigin(7), QPoint(440, 8));
    EXPECT_EQ(CaptionAt(9), QPoint(90, 50));

    struct Case
    {
        int count, x, y, box;
    };
    const Case cases[] = {
        { 8, 21, 9, 0 },  // just inside slot 0
        { 8, 20, 15, -1 },  // its left border
        { 8, 80, 15, -1 },  // between slots 0 and 1
        { 8, 81, 15, 1 },
        { 8, 30, 8, -1 },
        { 8, 30, 26, -1 },
        { 8, 335, 15, 5 },
        { 5, 335, 15, -1 },  // slot 5 is not shown
        { 9, 30, 45, 8 },
        { 8, 30, 45, -1 },
        { 16, 479, 55, 15 },
        { 0, 30, 15, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " boxes at " << c.x << "," << c.y);
        EXPECT_EQ(FindBev(c.count, c.x, c.y), c.box);
    }
}
