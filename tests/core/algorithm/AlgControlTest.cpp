/*
 * Checks AlgControl, which turns a block structure, output counts and input sources into boxes and
 * into horizontal and vertical pipe runs. The cases set these public fields on the current
 * instance, let SetAlg or ALGTYPECONFIG make a drawing pass, and compare Boxes, or Runs written as
 * text. Cases for single pieces look only at the runs added after the pass. Coordinates share one
 * grid: input nodes stand at x 25 + 100n, and at a box y 33, 40 and 47 are the A, single and B
 * connections.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"

namespace {

// Writes the runs from the given index on as H(x,y,len) or V(x,y,len), separated by single spaces.
// No runs give an empty string, which the cases use for nothing drawn.
std::string text(const std::vector<AlgRun> &runs, size_t from = 0)
{
    std::string out;
    for (size_t i = from; i < runs.size(); ++i) {
        const AlgRun &r = runs[i];
        if (!out.empty())
            out += ' ';
        out += (r.kind == AlgRun::H ? "H(" : "V(") + std::to_string(r.x) + ',' + std::to_string(r.y) + ','
            + std::to_string(r.len) + ')';
    }
    return out;
}

bool startsWith(const std::string &all, const std::string &prefix)
{
    return all.rfind(prefix, 0) == 0;
}

// The diagram as the current instance, every count and source 0 unless a case says otherwise.
class AlgControlTest : public ::testing::Test
{
protected:
    // Leaves a fresh instance behind, so that counts and sources set here do not reach the next
    // test.
    void TearDown() override { Alg_Fun_Module::NewAlgCnt(); }

    // Runs a drawing pass, then the runs one step adds on its own.
    std::string runsOf(const std::function<void(AlgControl &)> &step)
    {
        // The pass comes first because it places the output points a step starts from. Taking the
        // size after it leaves the pass's own runs out of the result.
        alg.SetAlg();
        const size_t from = alg.Runs.size();
        step(alg);
        return text(alg.Runs, from);
    }

    AlgControl &alg = Alg_Fun_Module::NewAlgCnt();
};

}  // namespace

TEST_F(AlgControlTest, NewObjectHasGeometryOnly)
{
    EXPECT_EQ(AlgControl::Spacer, 100);
    EXPECT_EQ(AlgControl::PointINLeft, (std::array<int, 5> { 25, 125, 225, 325, 425 }));
    EXPECT_EQ(AlgControl::kPictureWidth, 440);
    EXPECT_EQ(AlgControl::kPictureHeight, 82);
    EXPECT_EQ(alg.BOXE, (std::array<bool, 5> {}));
    for (const QString &c : alg.Caption)
        EXPECT_TRUE(c.isEmpty());
    EXPECT_TRUE(alg.Runs.empty());
}

TEST_F(AlgControlTest, DrawingPassLaysOutBoxesAndStubs)
{
    alg.SetAlg();
    // The four values are the first block, the number of further blocks joined to it, the left
    // edge and the width. The width is 70 plus 100 for each joined block, so three more give 370
    // below.
    EXPECT_EQ(alg.Boxes,
        (std::vector<AlgBox> { { 0, 0, 30, 70 }, { 1, 0, 130, 70 }, { 2, 0, 230, 70 }, { 3, 0, 330, 70 } }));
    // Entry stubs, then for each block its input stub and output stub, then the output node.
    EXPECT_PRED2(startsWith, text(alg.Runs),
        "H(0,22,10) H(0,40,10) H(25,40,25) H(80,40,25) H(125,40,25) "
        "H(180,40,25) H(225,40,25) H(280,40,25) H(325,40,25) H(380,40,25) "
        "H(425,40,25)");
    // An output point is where the output stub ends: 80 + 25 = 105, then 100 further for each
    // block.
    EXPECT_EQ(alg.PointOutLeft, (std::array<int, 4> { 105, 205, 305, 405 }));

    // One box over all four blocks with two outputs: the inner blocks lose their counts.
    alg.AlgTypeNo = 7;
    // The counts are one less than the number of outputs, so 1 means two. Their stubs lie 7 pixels
    // above and below y 40, at 33 and 47.
    alg.NoOuts = { 1, 1, 1, 1 };
    alg.SetAlg();
    EXPECT_EQ(alg.Boxes, (std::vector<AlgBox> { { 0, 3, 30, 370 } }));
    EXPECT_PRED2(startsWith, text(alg.Runs),
        "H(0,22,10) H(0,40,10) H(25,40,25) H(380,33,25) H(380,47,25) "
        "H(425,40,25) H(0,22,25)");
    EXPECT_EQ(alg.PointOutLeft[0], 405);
    EXPECT_EQ(alg.NoOuts, (std::array<qint64, 4> { 1, 0, 0, 0 }));
    EXPECT_EQ(alg.BOXE, (std::array<bool, 5> { true, false, false, false, false }));

    alg.AlgTypeNo = 5;
    alg.SetAlg();
    EXPECT_EQ(alg.Boxes, (std::vector<AlgBox> { { 0, 1, 30, 170 }, { 2, 1, 230, 170 } }));
    EXPECT_EQ(alg.PointOutLeft[0], 205);
    EXPECT_EQ(alg.PointOutLeft[2], 405);

    // No structure: no box, but the entry line still reaches the output node.
    alg.AlgTypeNo = 8;
    // Source 0 is the upper entry line: it runs 400 pixels along y 22 from x 25 to node 4 at 425,
    // then 18 down to y 40.
    alg.ConnectIN[4] = { 0, 0 };
    alg.SetAlg();
    EXPECT_TRUE(alg.Boxes.empty());
    EXPECT_NE(text(alg.Runs).find("H(25,22,400) V(425,22,18)"), std::string::npos);
}

// Straight pieces join neighbours, while bridges pass over or under the boxes between. Here and in
// the wiring cases, upper bridges from boxes 0, 1 and 2 run at y 15, 10 and 5, and lower ones from
// boxes 0 and 1 at 65 and 70, so bridges from different boxes keep to separate levels.
TEST_F(AlgControlTest, PipePiecesFollowTheirRoutes)
{
    struct Case
    {
        const char *name;
        qint64 structure;
        std::function<void(AlgControl &)> piece;
        const char *runs;
    };
    // To read a route, take OUTA_INB_Str(1): 10 right from x 205 at y 33, down at x 215, then 10
    // right at y 47 to node 2 at 225. OUT_IN_Str(0) in structure 1 also starts at 205, because
    // block 0 is joined with block 1.
    const Case cases[] = {
        { "OUT_IN_Str(1)", 0, [](AlgControl &a) { a.Con_OUT_IN_Str(1); }, "H(205,40,20)" },
        { "OUT_IN_Str(0) joined", 1, [](AlgControl &a) { a.Con_OUT_IN_Str(0); }, "H(205,40,20)" },
        { "OUTA_INB_Str(1)", 0, [](AlgControl &a) { a.Con_OUTA_INB_Str(1); },
            "H(205,33,10) V(215,33,17) H(215,47,10)" },
        { "OUTB_INA_Str(1)", 0, [](AlgControl &a) { a.Con_OUTB_INA_Str(1); },
            "V(205,40,10) H(205,40,20) V(225,33,10)" },
        { "OUT_INA_Str(1)", 0, [](AlgControl &a) { a.Con_OUT_INA_Str(1); }, "H(205,40,20) V(225,33,10)" },
        { "OUTA_IN_Str(1)", 0, [](AlgControl &a) { a.Con_OUTA_IN_Str(1); }, "H(205,33,20) V(225,33,7)" },
        { "OUT_INB_Str(1)", 0, [](AlgControl &a) { a.Con_OUT_INB_Str(1); },
            "H(205,40,10) V(215,40,10) H(215,47,10)" },
        { "OUTA_INB_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUTA_INB_Bridge(0, 2); },
            "V(105,15,21) H(105,15,110) V(215,15,35) H(215,47,10)" },
        { "OUT_IN_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUT_IN_Bridge(0, 2); },
            "H(105,15,120) V(225,15,25) V(105,15,28)" },
        { "OUTA_IN_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUTA_IN_Bridge(0, 2); },
            "H(105,15,120) V(225,15,25) V(105,15,21)" },
        { "OUT_INA_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUT_INA_Bridge(0, 2); },
            "H(105,15,120) V(225,15,18) V(105,15,28)" },
        { "OUTA_INA_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUTA_INA_Bridge(0, 2); },
            "V(105,15,21) H(105,15,120) V(225,15,18)" },
        { "OUTB_IN_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUTB_IN_Bridge(0, 2); },
            "H(105,65,120) V(225,40,28) V(105,47,18)" },
        { "OUTB_INA_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUTB_INA_Bridge(0, 2); },
            "V(105,47,18) H(105,65,120) V(225,33,35)" },
        { "OUTB_INB_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUTB_INB_Bridge(0, 2); },
            "V(105,47,18) H(105,65,120) V(225,47,21)" },
        { "OUT_INB_Bridge(0,2)", 0, [](AlgControl &a) { a.Con_OUT_INB_Bridge(0, 2); },
            "H(105,65,120) V(105,40,28) V(225,47,21)" },
        { "OUT_IN_Bridge(2,4)", 0, [](AlgControl &a) { a.Con_OUT_IN_Bridge(2, 4); },
            "H(305,5,120) V(425,5,35) V(305,5,38)" },
        { "OUTB_INB_Bridge(1,3)", 0, [](AlgControl &a) { a.Con_OUTB_INB_Bridge(1, 3); },
            "V(205,47,23) H(205,70,120) V(325,47,26)" },
        { "bridge from box 3", 0, [](AlgControl &a) { a.Con_OUT_IN_Bridge(3, 4); }, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        alg.AlgTypeNo = c.structure;
        EXPECT_EQ(runsOf(c.piece), c.runs);
    }
}

TEST_F(AlgControlTest, WiringPicksRouteOrPieceBySource)
{
    struct Case
    {
        const char *name;
        qint64 structure;
        std::array<qint64, 4> outs;
        qint64 node;
        // As with outputs, 0 means one input and 1 means two; with two, sources[0] feeds input A
        // and sources[1] input B.
        qint64 ins;
        std::array<qint64, 2> sources;
        std::function<void(AlgControl &)> wire;
        const char *runs;
    };
    using A = AlgControl;
    // In structure 0, sources 0 and 1 are the entry lines and outputs are numbered from 2 in block
    // order, with two numbers for a block of two outputs. For outs 1, 1, 0, 0, block 0 has 2 and 3
    // and block 1 has 4 and 5, so source 5 is OUTB of block 1. An empty string expects the source
    // to draw nothing, as for -1 or for 7 at node 4.
    const Case cases[] = {
        // Entry lines.
        { "node 4 upper", 0, {}, 4, 0, { 0, 0 }, &A::ConnectIN4S, "H(25,22,400) V(425,22,18) H(10,22,15)" },
        { "node 4 A lower", 0, {}, 4, 1, { 1, 0 }, &A::ConnectIN4DA,
            "H(10,58,415) V(425,33,28) V(10,40,18)" },
        { "node 4 B upper", 0, {}, 4, 1, { 0, 0 }, &A::ConnectIN4DB,
            "H(25,22,390) V(415,22,25) H(415,47,10) H(10,22,15)" },
        { "node 4 B lower", 0, {}, 4, 1, { 0, 1 }, &A::ConnectIN4DB,
            "H(10,58,405) V(415,47,14) V(10,40,18) H(415,47,10)" },
        { "node 3 lower", 0, {}, 3, 0, { 1, 0 }, &A::ConnectIN3S, "H(10,58,315) V(325,40,21) V(10,40,18)" },
        { "node 1 B upper", 0, {}, 1, 1, { 0, 0 }, &A::ConnectIN1DB,
            "H(25,22,90) V(115,22,25) H(115,47,10) H(10,22,15)" },
        { "node 0 A lower, B upper", 0, {}, 0, 1, { 1, 0 }, &A::ConnectIN0,
            "H(10,33,15) V(10,33,10) H(0,22,25) V(25,22,25)" },
        { "node 0 single lower", 0, {}, 0, 0, { 1, 0 }, &A::ConnectIN0, "H(0,40,25)" },
        { "node 0 from an output", 0, {}, 0, 0, { 2, 0 }, &A::ConnectIN0, "" },
        // Outputs of boxes.
        { "node 1 OUTB of one output", 0, {}, 1, 0, { 3, 0 }, &A::ConnectIN1S, "V(105,40,10) H(105,40,20)" },
        { "node 2 over block 1", 0, {}, 2, 0, { 2, 0 }, &A::ConnectIN2S,
            "H(105,15,120) V(225,15,25) V(105,15,28)" },
        { "node 2 next to joined box", 1, {}, 2, 0, { 2, 0 }, &A::ConnectIN2S, "H(205,40,20)" },
        { "node 2 beyond joined box", 1, {}, 2, 0, { 3, 0 }, &A::ConnectIN2S, "" },
        { "node 2 OUTB of block 1", 0, { 1, 1, 0, 0 }, 2, 0, { 5, 0 }, &A::ConnectIN2S,
            "V(205,40,10) H(205,40,20)" },
        { "node 3 block 1 output", 0, {}, 3, 0, { 3, 0 }, &A::ConnectIN3S,
            "H(205,10,120) V(325,10,30) V(205,10,33)" },
        { "node 3 after block 2", 1, {}, 3, 0, { 4, 0 }, &A::ConnectIN3S, "H(305,40,20)" },
        { "node 3 past block 2", 1, {}, 3, 0, { 5, 0 }, &A::ConnectIN3S, "" },
        { "node 3 OUTB bridge", 2, { 1, 1, 0, 0 }, 3, 1, { 3, 0 }, &A::ConnectIN3DA,
            "V(105,47,18) H(105,65,220) V(325,33,35)" },
        { "node 3 inner block 2", 2, { 1, 1, 0, 0 }, 3, 1, { 6, 0 }, &A::ConnectIN3DA, "" },
        { "node 3 inner block 1", 3, {}, 3, 1, { 3, 0 }, &A::ConnectIN3DA, "" },
        { "node 3 structure 3 OUTA", 3, { 1, 0, 0, 0 }, 3, 1, { 0, 2 }, &A::ConnectIN3DB,
            "H(305,33,10) V(315,33,17) H(315,47,10)" },
        { "node 4 OUTB of one output", 0, {}, 4, 0, { 6, 0 }, &A::ConnectIN4S, "V(405,40,10) H(405,40,20)" },
        { "node 4 past the outputs", 0, {}, 4, 0, { 7, 0 }, &A::ConnectIN4S, "" },
        { "node 4 B OUTA bridge", 4, { 1, 0, 0, 0 }, 4, 1, { 0, 2 }, &A::ConnectIN4DB,
            "V(105,15,21) H(105,15,310) V(415,15,35) H(415,47,10)" },
        { "node 4 B box 2", 4, { 1, 0, 0, 0 }, 4, 1, { 0, 5 }, &A::ConnectIN4DB,
            "H(405,40,10) V(415,40,10) H(415,47,10)" },
        { "node 4 one box", 7, {}, 4, 0, { 3, 0 }, &A::ConnectIN4S, "V(405,40,10) H(405,40,20)" },
        { "node 4 no structure", 8, {}, 4, 0, { 2, 0 }, &A::ConnectIN4S, "" },
        { "node 4 negative", 0, {}, 4, 0, { -1, 0 }, &A::ConnectIN4S, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every point of every block set by an earlier pass, as a diagram in use would have them.
        alg = AlgControl();
        // This pass still sees four separate blocks, so all four output points get set; the second
        // pass, in runsOf, uses the case's own structure.
        alg.SetAlg();
        alg.AlgTypeNo = c.structure;
        alg.NoOuts = c.outs;
        alg.NoIns[size_t(c.node)] = c.ins;
        alg.ConnectIN[size_t(c.node)] = c.sources;
        EXPECT_EQ(runsOf(c.wire), c.runs);
    }
}

// The edges do not count as inside: box 0 with left edge 30 and width 70 answers for x 31 to 99,
// and for y 33 to 65. A joined box answers with its first block, so structure 6 gives 1 at x 350;
// -1 means no box.
TEST_F(AlgControlTest, GetBoxNamesTheBoxUnderAPoint)
{
    struct Case
    {
        qint64 structure, x, y, box;
    };
    const Case cases[] = {
        { 0, 30, 40, -1 },
        { 0, 31, 40, 0 },
        { 0, 99, 40, 0 },
        { 0, 100, 40, -1 },
        { 0, 115, 40, -1 },
        { 0, 131, 40, 1 },
        { 0, 399, 40, 3 },
        { 0, 400, 40, -1 },
        { 0, 50, 32, -1 },
        { 0, 50, 33, 0 },
        { 0, 50, 65, 0 },
        { 0, 50, 66, -1 },
        { 3, 150, 40, 0 },
        { 3, 250, 40, 0 },
        { 3, 350, 40, 3 },
        { 6, 350, 40, 1 },
        { 8, 50, 40, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.structure << " " << c.x << "," << c.y);
        alg.AlgTypeNo = c.structure;
        // No drawing pass has run in this test, so the answer has to come from AlgTypeNo and not
        // from the Boxes list.
        EXPECT_EQ(alg.GetBox(c.x, c.y), c.box);
    }
}

TEST_F(AlgControlTest, ConfigureCaptionsTheBoxesAndRedraws)
{
    alg.NoOuts[0] = 1;
    alg.ALGTYPECONFIG(15, 15, 15, 15);
    EXPECT_EQ(alg.Caption[0], "NONE");  // no one-block function has two outputs
    // The test itself does not call SetAlg, so the four boxes show that ALGTYPECONFIG makes the
    // drawing pass.
    EXPECT_EQ(alg.Boxes.size(), 4u);

    alg.AlgTypeNo = 7;
    alg.NoOuts = {};
    alg.ALGTYPECONFIG(15, 15, 15, 15);
    EXPECT_TRUE(alg.Caption[1].isEmpty());
    EXPECT_TRUE(alg.Caption[3].isEmpty());

    // No structure: the captions and the blocks' descriptor rows stay as they were, no box is
    // drawn, but the diagram is still drawn.
    const auto captions = alg.Caption = { "Kept 0", "Kept 1", "Kept 2", "Kept 3" };
    // auto makes a copy of the shared table, so a row changed by the calls below would show in the
    // comparison.
    const auto rows = Alg_Fun_Module::DSPType;
    // The structures with boxes run from 0 to 7; these two values lie just outside at either end.
    for (const qint64 structure : { 8, -1 }) {
        SCOPED_TRACE(structure);
        alg.AlgTypeNo = structure;
        // Emptied so that the runs found afterwards can only come from this call.
        alg.Runs.clear();
        alg.ALGTYPECONFIG(1, 2, 3, 4);
        EXPECT_EQ(alg.Caption, captions);
        EXPECT_EQ(Alg_Fun_Module::DSPType, rows);
        EXPECT_TRUE(alg.Boxes.empty());
        EXPECT_FALSE(alg.Runs.empty());
    }
}
