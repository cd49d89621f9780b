#include <gtest/gtest.h>

#include "VisibilityText.h"

#include <QString>
#include <QStringList>

#include "program/LayerRouting.h"

using namespace LayerRouting;

namespace {

const char *name(Page p)
{
    static const char *const names[] = { "-", "LAYER", "KEYMAP", "OUTPUT", "ALGORITHM", "AMP ENV", "ENV 2",
        "ENV 3", "ENV CTL", "LFO 1", "LFO 2", "LAYER FX", "ASR", "BAR", "LEVEL", "FUNCTIONS", "DSP" };
    return names[int(p)];
}

const char *name(Graph g)
{
    static const char *const names[] = { "-", "amp", "env2", "env3", "asr1", "asr2" };
    return names[int(g)];
}

// A route written as the pages and graph point it reaches: "OUTPUT 302, LEVEL 76" or
// "ENV 2 53; env2 y3 +100".
QString text(const Route &r)
{
    QStringList parts;
    for (const Redraw &d : r.redraws)
        if (d.page != Page::None)
            parts << QStringLiteral("%1 %2").arg(QLatin1String(name(d.page))).arg(d.entry);
    QString s = parts.join(QStringLiteral(", "));
    if (r.graph != Graph::None)
        s += QStringLiteral("; %1 %2%3").arg(QLatin1String(name(r.graph)), r.level ? "y" : "x").arg(r.point)
            + (r.offset ? QStringLiteral(" +%1").arg(r.offset) : QString());
    if (r.keyZone)
        s += QStringLiteral("key range");
    return s;
}

}  // namespace

// Each group reaches its page, and the graphs' groups their point: times and levels counted from
// the group's first parameter, envelope 2 and 3 levels shifted onto the graph's 0..200 scale.
TEST(LayerRouting, LayerParametersReachTheirPageAndGraphPoint)
{
    struct Case
    {
        int group, parameter;
        const char *route;
    };
    const Case cases[] = {
        { 301, 300, "ALGORITHM 300" },
        { 317, 92, "ASR 92" },
        { 319, 89, "ASR 89; asr1 x2" },
        { 321, 95, "ASR 95; asr2 x3" },
        { 323, 12, "LAYER 12" },
        { 327, 30, "AMP ENV 30; amp x3" },
        { 329, 40, "AMP ENV 40; amp y6" },
        { 331, 144, "AMP ENV 144; amp y7" },
        { 333, 41, "AMP ENV 41" },
        { 337, 44, "ENV 2 44; env2 x1" },
        { 339, 53, "ENV 2 53; env2 y3 +100" },
        { 343, 66, "ENV 3 66; env3 x7" },
        { 345, 67, "ENV 3 67; env3 y1 +100" },
        { 347, 124, "ENV CTL 124" },
        { 351, 113, "FUNCTIONS 113" },
        { 353, 280, "LAYER FX 280" },
        { 355, 0, "KEYMAP 0" },
        { 359, 96, "LFO 1 96" },
        { 362, 104, "LFO 2 104" },
        { 363, 277, "LAYER FX 277" },
        { 365, 76, "OUTPUT 302, LEVEL 76" },
        { 365, 214, "DSP 214" },
        { 367, 302, "OUTPUT 302" },
        { 369, 6, "KEYMAP 6" },
        { 375, 107, "key range" },
        { 377, 10, "BAR 10" },
        { 379, 513, "DSP 513" },
        // Organ groups and groups without a control go nowhere.
        { 315, 94, "" },
        { 357, 96, "" },
        { 252, 76, "" },
        { 0, 999, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.parameter);
        EXPECT_EQ(text(ForLayer(c.group, c.parameter)), QString::fromLatin1(c.route));
    }
}

// The worked example: ENVELOPE 2 level 3 at -40 is graph level 60.
TEST(LayerRouting, EnvelopeTwoLevelMinusFortyIsGraphSixty)
{
    const Route r = ForLayer(339, 53);
    EXPECT_EQ(r.point, 3);
    EXPECT_EQ(-40 + r.offset, 60);
}

// While the program's own ASR 2 is on the graph, the layer's ASR 2 times leave it alone; the
// common ASR 2 moves it.
TEST(LayerRouting, LayerAsrTwoDoesNotMoveTheGlobalGraph)
{
    EXPECT_EQ(text(ForLayer(321, 94, true)), "ASR 94");
    EXPECT_EQ(text(ForLayer(319, 88, true)), "ASR 88; asr1 x1");
    EXPECT_EQ(text(ForCommon(118, 65)), "ASR 65; asr2 x3");
    EXPECT_EQ(text(ForCommon(117, 61)), "ASR 61");
    EXPECT_EQ(text(ForCommon(120, 77)), "FUNCTIONS 77");
    EXPECT_EQ(text(ForCommon(124, 71)), "LFO 2 71");
    EXPECT_EQ(text(ForCommon(119, 67)), "");  // the organ's functions
}

TEST(LayerRouting, VisibilityGoesToThePageThatHoldsTheControl)
{
    struct Case
    {
        int group;
        Page page;
        bool redrawOnly;
        Graph graph;
    };
    const Case cases[] = {
        { 301, Page::ALGP, true, Graph::None },
        { 325, Page::ENV1P, false, Graph::None },
        { 327, Page::ENV1P, false, Graph::None },
        { 329, Page::ENV1P, false, Graph::None },
        { 331, Page::None, false, Graph::Amp },
        { 355, Page::Key, false, Graph::None },
        { 363, Page::FX, false, Graph::None },
        { 367, Page::Out, false, Graph::None },
        { 379, Page::MODALG, false, Graph::None },
        { 321, Page::None, false, Graph::None },
        { 359, Page::None, false, Graph::None },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        const VisibilityTarget t = ForVisibility(c.group);
        EXPECT_EQ(t.page, c.page);
        EXPECT_EQ(t.redrawOnly, c.redrawOnly);
        EXPECT_EQ(t.graph, c.graph);
    }
}

// "Natural" hides the times, levels, the graph (level 7) and the loops; "Stereo" 0 the second
// key map and pan; the FX mode lists; other values change nothing.
TEST(LayerRouting, SwitchesShowAndHideTheirControls)
{
    const QString fx = QStringLiteral("277 275 290 291 278 292 279 293 282 283 323 326 325");
    const auto all = [&](const char *sign) {
        QStringList out;
        for (const QString &p : fx.split(QLatin1Char(' ')))
            out << QLatin1String(sign) + p;
        return out.join(QLatin1Char(' '));
    };
    struct Case
    {
        int group;
        qint64 value;
        QString calls;
    };
    const Case cases[] = {
        { 333, 1, "-28 -29 -30 -31 -32 -33 -34 -35 -36 -37 -38 -39 -40 -144 -42 -43" },
        { 333, 0, "+28 +29 +30 +31 +32 +33 +34 +35 +36 +37 +38 +39 +40 +144 +42 +43" },
        { 333, 2, "" },
        { 369, 0, "-1 -80" },
        { 369, 1, "+1 +80" },
        { 353, 0, "-281 " + all("-") },
        { 353, 1, "-281 " + all("+") },
        { 353, 2, "+281 " + all("-") },
        { 353, 3, "" },
        { 323, 1, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " = " << c.value);
        EXPECT_EQ(VisibilityText(Dependents(c.group, c.value)), c.calls);
    }
}
