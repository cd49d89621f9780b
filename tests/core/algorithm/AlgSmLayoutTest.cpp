/*
 * Checks how a packed algorithm image becomes layout fields, and how those fields become a small
 * picture made of rectangles. SetMe decodes the image into a structure number, output counts,
 * input counts and source codes; SetAlg then works out the output points and draws the whole
 * picture, while ConnectNode and the Con_ pieces draw single connections. Most tests set up a
 * layout, let SetAlg compute its points, then draw one part on a copy and compare the result as
 * text. The order matters: a piece drawn before SetAlg would have no output point to start from.
 */
#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "algorithm/AlgSmLayout.h"
#include "app/Diagnostics.h"

namespace {

using L = AlgSmLayout;

// Rectangles as "x,y,wxh" in drawing order, boxes marked; the form the pixel tables use.
QString text(const std::vector<AlgSmRect> &rects)
{
    // Turning the rectangles into one string keeps their order and box marks in the comparison, so
    // a change of drawing order fails a test just as a moved pixel does, and the failure message
    // shows both drawings in readable form.
    QStringList out;
    for (const AlgSmRect &r : rects)
        out << QStringLiteral("%1%2,%3,%4x%5").arg(r.box ? "box " : "").arg(r.x).arg(r.y).arg(r.w).arg(r.h);
    return out.join(QStringLiteral("; "));
}

// A 24-byte image, zero but for the bytes given as {index, value}.
QByteArray image(std::initializer_list<std::pair<int, int>> set, int size = 24)
{
    // The byte count is a parameter because a structure above 7 is accepted with 15 bytes, and the
    // refusal tests need images cut at chosen lengths. An index in the set has to be below that
    // size.
    QByteArray b(size, '\0');
    for (const auto &[i, v] : set)
        b[i] = char(v);
    return b;
}

// Builds an image for structures 0-7 by spreading the three bits of s over join bytes 1, 2 and 3,
// each as 0 or 2. Structure 5 is binary 101, so the bytes become 2, 0, 2. The value is 2 and not 1
// because a join byte of 1 counts as not joined.
QByteArray structureImage(int s, std::initializer_list<std::pair<int, int>> more = {})
{
    // The join bytes are written after the extra bytes, so an entry in more for index 1, 2 or 3 is
    // overwritten.
    QByteArray b = image(more);
    b[1] = char((s & 1) * 2);
    b[2] = char((s >> 1 & 1) * 2);
    b[3] = char((s >> 2 & 1) * 2);
    return b;
}

// A layout of the given decoded fields, its points worked out by a drawing.
L prepared(qint64 structure, std::array<qint64, 4> outs, std::array<qint64, 5> ins = {})
{
    // Fields are set directly, without SetMe, so a test can combine counts and codes that no image
    // needs to produce. ConnectIN keeps its initial values here; tests that need a source code set
    // it on the returned layout.
    L l;
    l.AlgTypeNo = structure;
    l.NoOuts = outs;
    l.NoIns = ins;
    // SetAlg is called for its side effect on PointOutLeft and BOXE, which the pieces read. It
    // also sets the count of a stage inside a block to 0, so counts given for such a stage don't
    // survive this call.
    l.SetAlg();
    // The full picture is dropped, leaving the computed points behind.
    l.Drawn.clear();
    return l;
}

// Takes the layout by value, so one prepared layout can serve many cases: whatever a draw function
// adds or changes stays in the copy. The copy still carries the points of the last SetAlg.
QString drawnBy(L l, const std::function<void(L &)> &draw)
{
    // Needed for a layout that comes straight from SetAlg, whose rectangles would otherwise come
    // first in the text.
    l.Drawn.clear();
    draw(l);
    return text(l.Drawn);
}

}  // namespace

// The expected numbers follow b1/2 + 2 * (b2/2) + 4 * (b3/2) with whole-number division. Bytes 3,
// 3, 3 give 1 + 2 + 4 = 7, bytes 1, 1, 1 give 0, and bytes 7, 7, 7 give 3 + 6 + 12 = 21, so values
// of 4 and up lead past the eight known structures.
TEST(AlgSmLayout, JoinBytesGiveTheStructure)
{
    struct Case
    {
        int b1, b2, b3;
        qint64 structure;
        // Structures 21 and 8 are given only 15 bytes, which ends the image at node 4's leg B:
        // with no output counts to read, bytes 20-23 are not required.
        int size;
    };
    const Case cases[] = {
        { 2, 2, 2, 7, 24 },
        { 3, 3, 3, 7, 24 },
        { 0, 2, 0, 2, 24 },
        { 0, 0, 2, 4, 24 },
        { 1, 1, 1, 0, 24 },
        { 4, 0, 0, 2, 24 },
        { 7, 7, 7, 21, 15 },
        { 0, 0, 4, 8, 15 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.structure);
        L l;
        ASSERT_TRUE(l.SetMe(image({ { 1, c.b1 }, { 2, c.b2 }, { 3, c.b3 } }, c.size)));
        EXPECT_EQ(l.AlgTypeNo, c.structure);
    }
}

// Byte 20 + n belongs to stage n, and a block takes the byte of its last stage but keeps the count
// at its first. In structure 6, block 1-3 reads byte 23, which is 0, and stores it in NoOuts[1].
TEST(AlgSmLayout, OutputCountsComeFromTheLastStageOfEachBlock)
{
    struct Case
    {
        int structure;
        // Image bytes 20-23, one for each stage, whether or not the structure uses them.
        std::array<int, 4> bytes;
        std::array<qint64, 4> outs;
    };
    const Case cases[] = {
        { 0, { 2, 3, 0, 1 }, { 0, 1, 0, 1 } },  // only the lowest bit counts
        { 1, { 0, 1, 0, 1 }, { 1, 0, 0, 1 } },  // block 0-1 takes byte 21; stage 1 gets 0
        { 3, { 1, 1, 0, 1 }, { 0, 0, 0, 1 } },
        { 6, { 1, 0, 0, 0 }, { 1, 0, 0, 0 } },
        { 7, { 1, 1, 1, 1 }, { 1, 0, 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.structure);
        L l;
        ASSERT_TRUE(l.SetMe(structureImage(c.structure,
            { { 20, c.bytes[0] }, { 21, c.bytes[1] }, { 22, c.bytes[2] }, { 23, c.bytes[3] } })));
        EXPECT_EQ(l.NoOuts, c.outs);
    }
}

// A stored code numbers outputs by fixed stage, 2 + 2 * stage for the first output and one more
// for the second; a source code counts just the outputs that exist, from 2 up. In structure 0 with
// stage 0 dual, stored 8 is stage 3's first output: codes 2 and 3 go to stage 0, then 4, 5 and 6
// to stages 1, 2 and 3, giving 6. Codes 0 and 10 both mean the upper line, and 1 the lower line.
TEST(AlgSmLayout, StoredCodesBecomeSourceCodes)
{
    struct Case
    {
        const char *what;
        int structure;
        std::array<int, 4> outBytes;
        int node;
        // 0 for leg A, 1 for leg B; used both for the byte offset and as the index into ConnectIN.
        int leg;
        int stored;
        qint64 source;
    };
    const Case cases[] = {
        { "s0 node 4 leg A 8", 0, { 0, 0, 0, 0 }, 4, 0, 8, 5 },
        { "s0 node 4 leg A 9", 0, { 0, 0, 0, 0 }, 4, 0, 9, 6 },
        { "s0 node 3 6", 0, { 0, 0, 0, 0 }, 3, 0, 6, 4 },
        { "s0 dual 0: node 3 stage 0 B", 0, { 1, 0, 0, 0 }, 3, 0, 3, 3 },
        { "s0 dual 0: node 3 stage 1", 0, { 1, 0, 0, 0 }, 3, 0, 4, 4 },
        { "s0 dual 0: node 4 8", 0, { 1, 0, 0, 0 }, 4, 0, 8, 6 },
        { "s2 node 3 block 1-2", 2, { 0, 0, 0, 0 }, 3, 0, 6, 3 },
        { "s2 node 4 8", 2, { 0, 0, 0, 0 }, 4, 0, 8, 4 },
        { "s2 node 4 leg B 9", 2, { 0, 0, 0, 0 }, 4, 1, 9, 5 },
        { "s4 node 4 4", 4, { 1, 1, 0, 0 }, 4, 0, 4, 4 },
        { "s4 node 4 5", 4, { 1, 1, 0, 0 }, 4, 0, 5, 5 },
        { "s4 node 4 8", 4, { 1, 1, 0, 0 }, 4, 0, 8, 6 },
        { "s4 node 4 leg B 9", 4, { 1, 1, 0, 0 }, 4, 1, 9, 7 },
        { "s5 node 2 4", 5, { 0, 1, 0, 0 }, 2, 0, 4, 2 },
        { "s5 node 2 leg B 5", 5, { 0, 1, 0, 0 }, 2, 1, 5, 3 },
        { "s5 node 4 8", 5, { 0, 1, 0, 0 }, 4, 0, 8, 4 },
        { "s7 node 4 8", 7, { 0, 0, 0, 0 }, 4, 0, 8, 2 },
        { "s7 node 4 leg B 9", 7, { 0, 0, 0, 0 }, 4, 1, 9, 3 },
        { "upper line stored 10", 0, { 0, 0, 0, 0 }, 3, 0, 10, 0 },
        { "upper line stored 0", 0, { 0, 0, 0, 0 }, 4, 0, 0, 0 },
        { "lower line", 5, { 0, 0, 0, 0 }, 4, 0, 1, 1 },
        { "node 1 is never renumbered", 0, { 1, 0, 0, 0 }, 1, 1, 3, 3 },
        { "leg B of a single output names nothing", 0, { 0, 0, 0, 0 }, 4, 1, 3, -1 },
        { "a code past every output names nothing", 0, { 0, 0, 0, 0 }, 4, 0, 200, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The input codes lie in pairs from byte 5, leg A before leg B: node 0 has bytes 5 and 6,
        // node 4 has 13 and 14. For node 3, leg B, this gives 5 + 6 + 1 = 12.
        const int at = 5 + 2 * c.node + c.leg;
        QByteArray img = structureImage(c.structure,
            { { 20, c.outBytes[0] }, { 21, c.outBytes[1] }, { 22, c.outBytes[2] }, { 23, c.outBytes[3] },
                { at, c.stored } });
        if (c.leg == 0)
            img[at + 1] = char(c.stored == 1 ? 2 : 1);  // keeps leg B apart from leg A
        L l;
        ASSERT_TRUE(l.SetMe(img));
        EXPECT_EQ(l.ConnectIN[size_t(c.node)][size_t(c.leg)], c.source);
    }
}

// A stored leg B of 0 makes the node single, anything else here makes it dual. That is why the
// upper line has a second code, 10: node 1 has leg B on 10 and so is dual, with both legs decoded
// to source 0, while node 3 with two zero bytes stays single.
TEST(AlgSmLayout, LegBDecidesSingleOrDualInput)
{
    L l;
    ASSERT_TRUE(l.SetMe(image({ { 6, 0 }, { 8, 10 }, { 10, 1 }, { 5, 10 }, { 7, 0 } })));
    EXPECT_EQ(l.NoIns, (std::array<qint64, 5> { 0, 1, 1, 0, 0 }));
    EXPECT_EQ(l.ConnectIN[0][0], 0);
    EXPECT_EQ(l.ConnectIN[1][0], 0);
    EXPECT_EQ(l.ConnectIN[1][1], 0);
    EXPECT_EQ(l.ConnectIN[2][1], 1);
}

// An image writes only what it names: join bytes 7, 7, 7 give structure 21, which has no output
// counts, so the counts of the image before stay, and with them the look of stage 0's output
// stub; a single node keeps its earlier leg B.
TEST(AlgSmLayout, AnImageWritesOnlyTheFieldsItNames)
{
    // Fifteen bytes reach just far enough for the input codes. Byte 5 puts node 0's leg A on the
    // lower line, so there is one field that must change even though the counts do not.
    const QByteArray unknown = image({ { 1, 7 }, { 2, 7 }, { 3, 7 }, { 5, 1 } }, 15);
    // Reads the look of stage 0's output from the drawing itself: its stubs start at column 22 and
    // are 10 wide. A single output gives one stub on row 12, a dual output two on rows 10 and 14.
    // SetAlg works on the caller's object, so its points are updated as well.
    const auto stage0Stubs = [](L &l) {
        QStringList out;
        for (const AlgSmRect &r : l.SetAlg())
            if (r.x == 22 && r.w == 10)
                out << QStringLiteral("%1").arg(r.y);
        return out.join(' ');
    };
    L fresh;
    ASSERT_TRUE(fresh.SetMe(unknown));
    EXPECT_EQ(fresh.AlgTypeNo, 21);
    EXPECT_EQ(fresh.NoOuts, (std::array<qint64, 4> { 0, 0, 0, 0 }));
    EXPECT_EQ(stage0Stubs(fresh), "12");

    L reused;
    // Structure 0, stage 0 with two outputs, node 1 dual with leg B on stored code 6.
    ASSERT_TRUE(reused.SetMe(image({ { 20, 1 }, { 21, 2 }, { 22, 3 }, { 8, 6 } })));
    // Bytes 1, 2, 3 and 0 leave just their lowest bits, 1, 0, 1, 0. These preconditions matter,
    // because with counts of 0 the later check could not tell a kept value from one written as 0.
    ASSERT_EQ(reused.NoOuts, (std::array<qint64, 4> { 1, 0, 1, 0 }));
    ASSERT_EQ(reused.ConnectIN[1][1], 6);
    ASSERT_TRUE(reused.SetMe(unknown));
    EXPECT_EQ(reused.AlgTypeNo, 21);
    EXPECT_EQ(reused.NoOuts, (std::array<qint64, 4> { 1, 0, 1, 0 }));
    // Node 1 turns single because its leg B byte is 0 in the second image, yet the old source code
    // 6 remains in the field. Code that reads leg B therefore has to look at NoIns first.
    EXPECT_EQ(reused.NoIns[1], 0);
    EXPECT_EQ(reused.ConnectIN[1][1], 6);
    EXPECT_EQ(reused.ConnectIN[0][0], 1);
    EXPECT_EQ(stage0Stubs(reused), "10 14");

    // A known structure writes every count: 0 at a stage inside a block.
    ASSERT_TRUE(reused.SetMe(structureImage(7, { { 23, 1 } })));
    // Byte 23 is the last stage of the one block of structure 7, so its 1 lands at index 0, and
    // the old count at stage 2 is replaced by 0.
    EXPECT_EQ(reused.NoOuts, (std::array<qint64, 4> { 1, 0, 0, 0 }));

    // The drawing itself sets the counts of the stages inside a block to 0, and only there.
    L drawn;
    // The counts start at 1 everywhere, so each 0 afterwards was written by the drawing. Structure
    // 7 has stages 1, 2 and 3 inside its block.
    drawn.NoOuts = { 1, 1, 1, 1 };
    drawn.AlgTypeNo = 7;
    drawn.SetAlg();
    EXPECT_EQ(drawn.NoOuts, (std::array<qint64, 4> { 1, 0, 0, 0 }));
    drawn.NoOuts = { 1, 1, 1, 1 };
    // Structure 8 is past the known ones and has no blocks, so there is no inner stage to reset
    // and the four counts stay.
    drawn.AlgTypeNo = 8;
    drawn.SetAlg();
    EXPECT_EQ(drawn.NoOuts, (std::array<qint64, 4> { 1, 1, 1, 1 }));
}

// A bank-file record can hold fewer bytes than its structure needs: the image is refused before
// any field changes, and nothing past its end is read.
TEST(AlgSmLayout, ImagesTooShortForTheirStructureAreRefused)
{
    // The starting layout has a dual block 0-1 and a dual node 4, so its fields differ from those
    // of a zero image and a partly applied refusal would show up below.
    L l;
    ASSERT_TRUE(l.SetMe(structureImage(5, { { 21, 1 }, { 13, 4 }, { 14, 2 } })));
    const L before = l;
    struct Case
    {
        const char *what;
        QByteArray img;
    };
    // In each known structure the last block ends at stage 3 and reads byte 23, hence the need for
    // 24 bytes even when a single byte is lacking. Structure 21 reads no counts but still needs
    // byte 14, so 14 bytes are one too few. With three bytes the structure itself can't be read.
    const Case cases[] = {
        { "empty", QByteArray() },
        { "join bytes cut", QByteArray(3, '\0') },
        { "structure 0 of 20 bytes", image({}, 20) },
        { "structure 7 of 16 bytes", image({ { 1, 2 }, { 2, 2 }, { 3, 2 } }, 16) },
        { "structure 3 of 23 bytes", image({ { 1, 2 }, { 2, 2 } }, 23) },
        { "structure 21 of 14 bytes", image({ { 1, 7 }, { 2, 7 }, { 3, 7 } }, 14) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Diagnostics::clear();
        EXPECT_FALSE(l.SetMe(c.img));
        // Picture takes the image without a layout to keep, so its refusal is an empty optional,
        // where SetMe returns false and leaves the object alone.
        EXPECT_FALSE(L::Picture(c.img).has_value());
        EXPECT_EQ(l.AlgTypeNo, before.AlgTypeNo);
        EXPECT_EQ(l.NoOuts, before.NoOuts);
        EXPECT_EQ(l.NoIns, before.NoIns);
        EXPECT_EQ(l.ConnectIN, before.ConnectIN);
        // An empty image is refused without a diagnostics line; a cut one leaves at least one
        // line. The comparison checks both directions at once.
        EXPECT_EQ(Diagnostics::lines().isEmpty(), c.img.isEmpty());
    }
}

// The row shows the leg: 12 for a single input or output, 10 for leg A and 14 for leg B. A
// straight piece starts at the output point and runs to the next node's input; where the rows
// differ, a taller rectangle joins them, as in OUT_INA, which ends with a 3x3 patch from row 10
// down to row 12.
TEST(AlgSmLayout, StraightPiecesFromTheOutputPoint)
{
    // Structure 0, source stage 0: the output point P is column 32.
    struct Case
    {
        const char *name;
        // Pieces are held as member pointers, so a case names the method it tests and the loop
        // calls it on the copy made by drawnBy.
        void (L::*piece)(int);
        const char *rects;
    };
    const Case cases[] = {
        { "OUT_IN", &L::Con_OUT_IN_Str, "32,12,4x1" },
        { "OUTA_INA", &L::Con_OUTA_INA_Str, "32,10,4x1" },
        { "OUTB_INB", &L::Con_OUTB_INB_Str, "32,14,4x1" },
        { "OUT_INA", &L::Con_OUT_INA_Str, "32,12,4x1; 36,10,3x3" },
        { "OUTA_IN", &L::Con_OUTA_IN_Str, "32,10,4x1; 36,10,3x2" },
        { "OUT_INB", &L::Con_OUT_INB_Str, "32,12,1x1; 33,12,3x3; 33,14,3x1" },
        { "OUTA_INB", &L::Con_OUTA_INB_Str, "32,10,1x1; 33,10,3x5; 33,14,3x1" },
        { "OUTB_IN", &L::Con_OUTB_IN_Str, "32,12,3x3; 32,12,4x1" },
        { "OUTB_INA", &L::Con_OUTB_INA_Str, "32,12,3x3; 32,12,4x1; 36,10,3x3" },
    };
    // The layout has single outputs, yet the OUTA and OUTB pieces draw on it too: a piece checks
    // that its stage has a point, not how many outputs the stage has. Choosing a fitting piece is
    // ConnectNode's work.
    const L l = prepared(0, {});
    for (const Case &c : cases)
        EXPECT_EQ(drawnBy(l, [&](L &x) { (x.*c.piece)(0); }), c.rects) << c.name;
    // A block of two stages starts at its moved output point.
    EXPECT_EQ(drawnBy(prepared(1, {}), [](L &x) { x.Con_OUTB_IN_Str(0); }), "57,12,3x3; 57,12,4x1");
}

// A bridge carries a connection over or under the boxes between source stage n and node m. From
// stage 2 to node 4, OUT_IN rises at column 82 from row 12 to row 1, runs 28 columns to 110 and
// comes down to row 12 again. Stage 1 uses row 3 above; below the boxes stage 0 uses row 19 and
// stage 2 row 23, which keeps pipes from different stages apart.
TEST(AlgSmLayout, BridgePiecesRunOnTheTrackOfTheirSourceStage)
{
    struct Case
    {
        const char *name;
        void (L::*piece)(int, int);
        // n is the source stage, m the node it leads to. Node m's input starts at column 10 + 25 *
        // m, so node 2 is at 60 and node 4 at 110.
        int n, m;
        const char *rects;
    };
    const Case cases[] = {
        { "OUT_IN", &L::Con_OUT_IN_Bridge, 2, 4, "82,1,28x1; 110,1,3x11; 82,1,3x12" },
        { "OUTA_INA", &L::Con_OUTA_INA_Bridge, 2, 4, "82,1,3x10; 82,1,28x1; 110,1,3x9" },
        { "OUTA_IN", &L::Con_OUTA_IN_Bridge, 2, 4, "82,1,28x1; 110,1,3x11; 82,1,3x10" },
        { "OUT_INA", &L::Con_OUT_INA_Bridge, 2, 4, "82,1,28x1; 110,1,3x9; 82,1,3x12" },
        { "OUTA_INB", &L::Con_OUTA_INB_Bridge, 2, 4, "82,1,3x10; 82,1,27x1; 108,1,3x14; 108,14,3x1" },
        { "OUTB_INA", &L::Con_OUTB_INA_Bridge, 0, 2, "32,14,3x5; 32,19,28x1; 60,10,3x10" },
        { "OUTB_INB", &L::Con_OUTB_INB_Bridge, 0, 2, "32,14,3x5; 32,19,28x1; 60,14,3x6" },
        { "OUTB_IN", &L::Con_OUTB_IN_Bridge, 0, 2, "32,19,28x1; 60,12,3x8; 32,14,3x5" },
        { "OUT_INB", &L::Con_OUT_INB_Bridge, 0, 2, "32,19,28x1; 32,12,3x8; 60,14,3x6" },
        { "OUTB_IN lower of stage 2", &L::Con_OUTB_IN_Bridge, 2, 4, "82,23,28x1; 110,12,3x12; 82,14,3x9" },
        { "OUT_IN next to the node", &L::Con_OUT_IN_Bridge, 1, 2, "57,3,3x1; 60,3,3x9; 57,3,3x10" },
        { "OUTA_INB next to the node", &L::Con_OUTA_INB_Bridge, 1, 2,
            "57,3,3x8; 57,3,2x1; 58,3,3x12; 58,14,3x1" },
    };
    const L l = prepared(0, {});
    for (const Case &c : cases)
        EXPECT_EQ(drawnBy(l, [&](L &x) { (x.*c.piece)(c.n, c.m); }), c.rects) << c.name;
    // In structure 1 the point of stage 0 moves to column 57, the end of block 0-1, but the bridge
    // keeps row 19: the track depends on the stage number, not on the column. From 57 to node 3 at
    // 85 the run is 28 wide.
    EXPECT_EQ(drawnBy(prepared(1, {}), [](L &x) { x.Con_OUTB_IN_Bridge(0, 3); }),
        "57,19,28x1; 85,12,3x8; 57,14,3x5");
}

// A stage that begins no block in this drawing has no output point: a piece from it draws
// nothing, whatever an earlier drawing on the same object left.
TEST(AlgSmLayout, PiecesNeverUseAPointOfAnEarlierImage)
{
    // Structure 0 comes first on purpose: it gives stage 1 an output point at column 57. Structure
    // 1 then puts stage 1 inside block 0-1, and the second SetAlg has to take that point back to
    // 0, the value that stops both kinds of piece.
    L l;
    ASSERT_TRUE(l.SetMe(structureImage(0)));
    l.SetAlg();
    ASSERT_TRUE(l.SetMe(structureImage(1)));
    l.SetAlg();
    EXPECT_EQ(l.PointOutLeft[1], 0);
    EXPECT_EQ(drawnBy(l, [](L &x) { x.Con_OUT_IN_Str(1); }), "");
    EXPECT_EQ(drawnBy(l, [](L &x) { x.Con_OUT_IN_Bridge(1, 3); }), "");
    // Structure 1, node 2 on code 3 with a single output of block 0-1 asks for stage 1's piece.
    L s1 = prepared(1, {});
    // The source code is set after prepared has run, as ConnectNode reads it when it draws.
    s1.ConnectIN[2][0] = 3;
    EXPECT_EQ(drawnBy(s1, [](L &x) { x.ConnectNode(2, L::IN); }), "");
}

// Columns repeat every 25 pixels. A block's box starts at 13 + 25 * first stage and widens by 25
// for each further stage, and its output point is 32 + 25 * last stage. In structure 2, block 1-2
// has a box at 38 that is 17 + 25 = 42 wide and a point at 82.
TEST(AlgSmLayout, BoxesStubsAndPointsOfEachStructure)
{
    struct Case
    {
        qint64 structure;
        const char *boxes;
        // Indexed by the first stage of a block; 0 marks a stage without an output point. Block
        // 1-3 of structure 6 thus has its 107 at index 1.
        std::array<int, 4> outLeft;
        // True where a block begins. The fifth entry belongs to the output node, which has no box
        // and stays false. Structure 8 draws no box but still marks stage 0 and gives it point 32.
        std::array<bool, 5> boxe;
    };
    const Case cases[] = {
        { 0, "box 13,9,17x7; box 38,9,17x7; box 63,9,17x7; box 88,9,17x7", { 32, 57, 82, 107 },
            { 1, 1, 1, 1, 0 } },
        { 1, "box 13,9,42x7; box 63,9,17x7; box 88,9,17x7", { 57, 0, 82, 107 }, { 1, 0, 1, 1, 0 } },
        { 2, "box 13,9,17x7; box 38,9,42x7; box 88,9,17x7", { 32, 82, 0, 107 }, { 1, 1, 0, 1, 0 } },
        { 3, "box 13,9,67x7; box 88,9,17x7", { 82, 0, 0, 107 }, { 1, 0, 0, 1, 0 } },
        { 4, "box 13,9,17x7; box 38,9,17x7; box 63,9,42x7", { 32, 57, 107, 0 }, { 1, 1, 1, 0, 0 } },
        { 5, "box 13,9,42x7; box 63,9,42x7", { 57, 0, 107, 0 }, { 1, 0, 1, 0, 0 } },
        { 6, "box 13,9,17x7; box 38,9,67x7", { 32, 107, 0, 0 }, { 1, 1, 0, 0, 0 } },
        { 7, "box 13,9,92x7", { 107, 0, 0, 0 }, { 1, 0, 0, 0, 0 } },
        { 8, "", { 32, 0, 0, 0 }, { 1, 0, 0, 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.structure);
        L l;
        l.AlgTypeNo = c.structure;
        const std::vector<AlgSmRect> all = l.SetAlg();
        std::vector<AlgSmRect> boxes;
        // Boxes are picked out in drawing order, so the same list can be compared with the end of
        // the full drawing.
        for (const AlgSmRect &r : all)
            if (r.box)
                boxes.push_back(r);
        EXPECT_EQ(text(boxes), c.boxes);
        EXPECT_EQ(l.PointOutLeft, c.outLeft);
        EXPECT_EQ(l.BOXE, c.boxe);
        // Boxes come last, over the pipes.
        EXPECT_EQ(std::vector<AlgSmRect>(all.end() - qsizetype(boxes.size()), all.end()), boxes);
    }
    // Structure 0, all single: the two left-edge stubs, then per stage its input and output stub,
    // then the output node's stub, node 0's upper line and node 1-4 fed by the upper line too.
    L l;
    // A default layout is structure 0 with single inputs and outputs and source code 0 in every
    // node, so the text can be checked from its first rectangle. Only the start is compared; the
    // upper-line paths of the later nodes have a test of their own.
    const QString s0 = text(l.SetAlg());
    EXPECT_TRUE(
        s0.startsWith("0,7,3x1; 0,12,3x1; 10,12,10x1; 22,12,10x1; 35,12,10x1; 47,12,10x1; "
                      "60,12,10x1; 72,12,10x1; 85,12,10x1; 97,12,10x1; 110,12,10x1; 0,7,10x1; 10,7,3x5; "))
        << s0.toStdString();
}

// The upper line runs along row 7, above the boxes, and the lower line along row 17, below them.
// Each path then turns to the row of its input: 12 for a single input, 10 for leg A, 14 for leg B.
// For node 1 the upper line runs 25 columns from 10 to 35 and drops five rows from 7 to 12.
TEST(AlgSmLayout, InputLinePaths)
{
    struct Case
    {
        const char *what;
        qint64 structure;
        std::array<qint64, 5> ins;
        int node;
        L::InLeg leg;
        qint64 code;
        const char *rects;
    };
    const Case cases[] = {
        { "node 1 upper single", 0, {}, 1, L::IN, 0, "10,7,25x1; 35,7,3x5; 3,7,7x1" },
        { "node 2 upper leg A", 0, { 0, 0, 1 }, 2, L::INA, 0, "10,7,50x1; 60,7,3x3; 3,7,7x1" },
        { "node 2 lower leg B", 0, { 0, 0, 1 }, 2, L::INB, 1, "3,17,54x1; 57,14,3x4; 3,12,3x5; 57,14,3x1" },
        { "node 3 upper leg B", 0, { 0, 0, 0, 1 }, 3, L::INB, 0, "10,7,72x1; 82,7,3x7; 82,14,3x1; 3,7,7x1" },
        { "node 3 lower leg A", 2, { 0, 0, 0, 1 }, 3, L::INA, 1, "3,17,82x1; 85,10,3x8; 3,12,3x5" },
        { "node 4 upper single", 8, {}, 4, L::IN, 0, "10,7,100x1; 110,7,3x5; 3,7,7x1" },
        { "node 4 upper leg B", 7, { 0, 0, 0, 0, 1 }, 4, L::INB, 0,
            "10,7,97x1; 107,7,3x7; 107,14,3x1; 3,7,7x1" },
        { "node 4 lower leg A", 5, { 0, 0, 0, 0, 1 }, 4, L::INA, 1, "3,17,107x1; 110,10,3x8; 3,12,3x5" },
        { "stage 1 inside a block", 1, {}, 1, L::IN, 0, "" },
    };
    for (const Case &c : cases) {
        L l = prepared(c.structure, {}, c.ins);
        // Sets just the leg being drawn; the other keeps source 0.
        l.ConnectIN[size_t(c.node)][c.leg == L::INB ? 1 : 0] = c.code;
        EXPECT_EQ(drawnBy(l, [&](L &x) { x.ConnectNode(c.node, c.leg); }), c.rects) << c.what;
    }
    // Node 0, dual input: leg A from the lower line, leg B from the upper line.
    L l;
    // Node 0 has its own method because it sits at the left edge, where both lines enter. As a
    // dual node its leg A climbs from the lower line's entry on row 12 to row 10, and leg B comes
    // down from row 7 to row 14.
    l.NoIns[0] = 1;
    l.ConnectIN[0] = { 1, 0 };
    l.SetAlg();
    EXPECT_EQ(drawnBy(l, [](L &x) { x.ConnectIN0(); }), "3,10,7x1; 3,10,3x3; 0,7,10x1; 10,7,3x7");
    // With a single input the code in leg A alone counts, and the lower line goes straight in on
    // row 12. Leg B's entry is still there but draws nothing.
    l.NoIns[0] = 0;
    l.ConnectIN[0] = { 1, 0 };
    l.SetAlg();
    EXPECT_EQ(drawnBy(l, [](L &x) { x.ConnectIN0(); }), "0,12,10x1");
}

// Compares ConnectNode with the piece it should pick, not with pixels, so a change to a piece's
// shape fails in the tests of the pieces and not here. The cases cover the ordinary codes and the
// ones that name no output, where the nodes differ: node 3 draws nothing for code 10, while node 4
// falls back to the bridge from stage 0.
TEST(AlgSmLayout, EachNodeChoosesItsPiece)
{
    using Draw = std::function<void(L &)>;
    struct Case
    {
        const char *what;
        qint64 structure;
        std::array<qint64, 4> outs;
        int node;
        L::InLeg leg;
        qint64 code;
        // The piece that should be drawn, with its stages; nullptr means that nothing may be
        // drawn.
        Draw expected;
    };
    // Codes count the outputs in front of the node, from 2 up. With stages 0, 1 and 2 dual, 2 and
    // 3 are stage 0's outputs, 4 and 5 stage 1's, 6 and 7 stage 2's, so code 5 at node 3 is the
    // bridge from stage 1's OUTB. With single outputs, code 3 already means stage 1.
    const Case cases[] = {
        { "1: single out", 0, { 0, 0, 0, 0 }, 1, L::IN, 2, [](L &x) { x.Con_OUT_IN_Str(0); } },
        { "1: OUTB of a single output", 0, { 0, 0, 0, 0 }, 1, L::IN, 3, [](L &x) { x.Con_OUTB_IN_Str(0); } },
        { "1: dual A to leg A", 2, { 1, 0, 0, 0 }, 1, L::INA, 2, [](L &x) { x.Con_OUTA_INA_Str(0); } },
        { "1: dual A to leg B", 4, { 1, 0, 0, 0 }, 1, L::INB, 2, [](L &x) { x.Con_OUTA_INB_Str(0); } },
        { "1: code 6", 0, { 1, 0, 0, 0 }, 1, L::IN, 6, nullptr },
        { "2: s0 bridged over stage 1", 0, { 0, 0, 0, 0 }, 2, L::IN, 2,
            [](L &x) { x.Con_OUT_IN_Bridge(0, 2); } },
        { "2: s1 block 0-1 straight", 1, { 0, 0, 0, 0 }, 2, L::IN, 2, [](L &x) { x.Con_OUT_IN_Str(0); } },
        { "2: s4 OUTB of stage 0", 4, { 1, 0, 0, 0 }, 2, L::INB, 3,
            [](L &x) { x.Con_OUTB_INB_Bridge(0, 2); } },
        { "2: s5 OUTB of block 0-1", 5, { 1, 0, 0, 0 }, 2, L::INA, 3, [](L &x) { x.Con_OUTB_INA_Str(0); } },
        { "2: stage 1 OUTA", 0, { 0, 1, 0, 0 }, 2, L::IN, 3, [](L &x) { x.Con_OUTA_IN_Str(1); } },
        { "2: code 4 stage 1 OUT", 0, { 1, 0, 0, 0 }, 2, L::IN, 4, [](L &x) { x.Con_OUT_IN_Str(1); } },
        { "2: code 4 bridged past a dual stage 2", 0, { 1, 0, 1, 0 }, 2, L::IN, 4,
            [](L &x) { x.Con_OUT_IN_Bridge(1, 2); } },
        { "2: code 4 leg A past a dual stage 2", 0, { 1, 0, 1, 0 }, 2, L::INA, 4,
            [](L &x) { x.Con_OUT_INA_Bridge(1, 2); } },
        { "2: code 4 leg B stays straight", 0, { 1, 0, 1, 0 }, 2, L::INB, 4,
            [](L &x) { x.Con_OUT_INB_Str(1); } },
        { "2: code 5 OUTB of stage 1", 0, { 1, 1, 1, 0 }, 2, L::IN, 5,
            [](L &x) { x.Con_OUTB_IN_Bridge(1, 2); } },
        { "2: code 5 naming nothing, leg A", 0, { 0, 0, 0, 0 }, 2, L::INA, 5,
            [](L &x) { x.Con_OUTB_INA_Str(1); } },
        { "2: code 5 naming nothing, single", 0, { 0, 0, 0, 0 }, 2, L::IN, 5, nullptr },
        { "3: s0 stage 0", 0, { 0, 0, 0, 0 }, 3, L::IN, 2, [](L &x) { x.Con_OUT_IN_Bridge(0, 3); } },
        { "3: s0 stage 1", 0, { 0, 0, 0, 0 }, 3, L::IN, 3, [](L &x) { x.Con_OUT_IN_Bridge(1, 3); } },
        { "3: s0 stage 2", 0, { 0, 0, 0, 0 }, 3, L::IN, 4, [](L &x) { x.Con_OUT_IN_Str(2); } },
        { "3: s0 past the last", 0, { 0, 0, 0, 0 }, 3, L::IN, 5, nullptr },
        { "3: s0 dual 2", 0, { 1, 1, 1, 0 }, 3, L::IN, 2, [](L &x) { x.Con_OUTA_IN_Bridge(0, 3); } },
        { "3: s0 dual 3", 0, { 1, 1, 1, 0 }, 3, L::IN, 3, [](L &x) { x.Con_OUTB_IN_Bridge(0, 3); } },
        { "3: s0 dual 4", 0, { 1, 1, 1, 0 }, 3, L::IN, 4, [](L &x) { x.Con_OUTA_IN_Bridge(1, 3); } },
        { "3: s0 dual 5", 0, { 1, 1, 1, 0 }, 3, L::IN, 5, [](L &x) { x.Con_OUTB_IN_Bridge(1, 3); } },
        { "3: s0 dual 6", 0, { 1, 1, 1, 0 }, 3, L::IN, 6, [](L &x) { x.Con_OUTA_IN_Str(2); } },
        { "3: s0 dual 7", 0, { 1, 1, 1, 0 }, 3, L::IN, 7, [](L &x) { x.Con_OUTB_IN_Str(2); } },
        { "3: s3 dual A", 3, { 1, 0, 0, 0 }, 3, L::IN, 2, [](L &x) { x.Con_OUTA_IN_Str(0); } },
        { "3: s3 dual A to leg A", 3, { 1, 0, 0, 0 }, 3, L::INA, 2, [](L &x) { x.Con_OUTA_INA_Str(0); } },
        { "3: s3 dual B to leg B", 3, { 1, 0, 0, 0 }, 3, L::INB, 3, [](L &x) { x.Con_OUTB_INB_Str(0); } },
        { "3: s2 stage 0", 2, { 0, 0, 0, 0 }, 3, L::IN, 2, [](L &x) { x.Con_OUT_IN_Bridge(0, 3); } },
        { "3: s2 block 1-2", 2, { 0, 0, 0, 0 }, 3, L::IN, 3, [](L &x) { x.Con_OUT_IN_Str(1); } },
        { "3: s2 past the last", 2, { 0, 0, 0, 0 }, 3, L::IN, 4, [](L &x) { x.Con_OUT_IN_Str(1); } },
        { "3: s1 stage 2 A", 1, { 0, 0, 1, 0 }, 3, L::IN, 3, [](L &x) { x.Con_OUTA_IN_Str(2); } },
        { "3: s1 stage 2 B", 1, { 0, 0, 1, 0 }, 3, L::IN, 4, [](L &x) { x.Con_OUTB_IN_Str(2); } },
        { "3: s1 past the last", 1, { 0, 0, 1, 0 }, 3, L::IN, 5, [](L &x) { x.Con_OUTB_IN_Str(2); } },
        { "3: s3 stage 1 of no block, single", 3, { 0, 0, 0, 0 }, 3, L::IN, 3, nullptr },
        { "3: s3 stage 1 of no block, leg A", 3, { 0, 0, 0, 0 }, 3, L::INA, 3, nullptr },
        { "3: s3 stage 1 of no block, leg B", 3, { 1, 0, 0, 0 }, 3, L::INB, 4, nullptr },
        { "3: code 8", 0, { 1, 1, 1, 0 }, 3, L::IN, 8, nullptr },
        { "3: code 10", 0, { 0, 0, 0, 0 }, 3, L::IN, 10, nullptr },
        { "3: code -1", 0, { 0, 0, 0, 0 }, 3, L::IN, -1, nullptr },
        { "4: s0 stage 0", 0, { 0, 0, 0, 0 }, 4, L::IN, 2, [](L &x) { x.Con_OUT_IN_Bridge(0, 4); } },
        { "4: s0 stage 1", 0, { 0, 0, 0, 0 }, 4, L::IN, 3, [](L &x) { x.Con_OUT_IN_Bridge(1, 4); } },
        { "4: s0 stage 2", 0, { 0, 0, 0, 0 }, 4, L::IN, 4, [](L &x) { x.Con_OUT_IN_Bridge(2, 4); } },
        { "4: s0 last single", 0, { 0, 0, 0, 0 }, 4, L::IN, 5, [](L &x) { x.Con_OUT_IN_Str(3); } },
        { "4: s0 last dual", 0, { 0, 0, 0, 1 }, 4, L::IN, 5, [](L &x) { x.Con_OUTA_IN_Str(3); } },
        { "4: s0 last B", 0, { 0, 0, 0, 0 }, 4, L::IN, 6, [](L &x) { x.Con_OUTB_IN_Str(3); } },
        { "4: s0 past the last", 0, { 0, 0, 0, 0 }, 4, L::IN, 7, [](L &x) { x.Con_OUT_IN_Bridge(0, 4); } },
        { "4: s2 block 1-2 A", 2, { 1, 1, 0, 0 }, 4, L::IN, 4, [](L &x) { x.Con_OUTA_IN_Bridge(1, 4); } },
        { "4: s2 block 1-2 B", 2, { 1, 1, 0, 0 }, 4, L::IN, 5, [](L &x) { x.Con_OUTB_IN_Bridge(1, 4); } },
        { "4: s7 single", 7, { 0, 0, 0, 0 }, 4, L::IN, 2, [](L &x) { x.Con_OUT_IN_Str(0); } },
        { "4: s7 B of a single output", 7, { 0, 0, 0, 0 }, 4, L::IN, 3, [](L &x) { x.Con_OUTB_IN_Str(0); } },
        { "4: s7 dual A", 7, { 1, 0, 0, 0 }, 4, L::INA, 2, [](L &x) { x.Con_OUTA_INA_Str(0); } },
        { "4: s7 dual B", 7, { 1, 0, 0, 0 }, 4, L::INB, 3, [](L &x) { x.Con_OUTB_INB_Str(0); } },
        { "4: s6 stage 0 A", 6, { 1, 0, 0, 0 }, 4, L::IN, 2, [](L &x) { x.Con_OUTA_IN_Bridge(0, 4); } },
        { "4: s6 stage 0 B", 6, { 1, 0, 0, 0 }, 4, L::IN, 3, [](L &x) { x.Con_OUTB_IN_Bridge(0, 4); } },
        { "4: s6 last", 6, { 1, 0, 0, 0 }, 4, L::IN, 4, [](L &x) { x.Con_OUT_IN_Str(1); } },
        { "4: s6 last B", 6, { 1, 0, 0, 0 }, 4, L::IN, 5, [](L &x) { x.Con_OUTB_IN_Str(1); } },
        { "4: structure 8", 8, { 0, 0, 0, 0 }, 4, L::IN, 4, [](L &x) { x.Con_OUT_IN_Bridge(0, 4); } },
        { "4: s3 code 10", 3, { 0, 0, 0, 0 }, 4, L::IN, 10, [](L &x) { x.Con_OUT_IN_Bridge(0, 4); } },
        { "4: s3 code 10 leg B", 3, { 0, 0, 0, 0 }, 4, L::INB, 10, [](L &x) { x.Con_OUT_INB_Bridge(0, 4); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::array<qint64, 5> ins {};
        // IN is the leg of a single input; INA and INB exist on a dual node, so the count must
        // agree with the leg asked for.
        ins[size_t(c.node)] = c.leg == L::IN ? 0 : 1;
        L l = prepared(c.structure, c.outs, ins);
        // Both legs get the code, so a case need not say which entry its leg reads.
        l.ConnectIN[size_t(c.node)] = { c.code, c.code };
        const QString chosen = drawnBy(l, [&](L &x) { x.ConnectNode(c.node, c.leg); });
        if (!c.expected) {
            EXPECT_EQ(chosen, "");
            continue;
        }
        const QString expected = drawnBy(l, c.expected);
        // Without this check, a piece that drew nothing would match a choice that drew nothing and
        // the case would pass without proving anything.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(chosen, expected);
    }
}

// Node 3's decision table, row by row, for every combination of output counts that can occur in
// structures 0-3 (a stage inside a block has a count of 0); a combination no row lists draws
// nothing. Leg A and leg B follow the single input with their own input leg.
TEST(AlgSmLayout, StageThreeFollowsItsDecisionTable)
{
    using Str = void (L::*)(int);
    using Bri = void (L::*)(int, int);
    // By output leg (OUT, OUTA, OUTB), then input leg (IN, INA, INB).
    const Str straight[3][3] = {
        { &L::Con_OUT_IN_Str, &L::Con_OUT_INA_Str, &L::Con_OUT_INB_Str },
        { &L::Con_OUTA_IN_Str, &L::Con_OUTA_INA_Str, &L::Con_OUTA_INB_Str },
        { &L::Con_OUTB_IN_Str, &L::Con_OUTB_INA_Str, &L::Con_OUTB_INB_Str },
    };
    // Laid out like the straight table, so a row's output leg and the tested input leg pick the
    // method in both. The indexes rely on OUT, OUTA, OUTB and IN, INA, INB having the values 0, 1
    // and 2.
    const Bri bridged[3][3] = {
        { &L::Con_OUT_IN_Bridge, &L::Con_OUT_INA_Bridge, &L::Con_OUT_INB_Bridge },
        { &L::Con_OUTA_IN_Bridge, &L::Con_OUTA_INA_Bridge, &L::Con_OUTA_INB_Bridge },
        { &L::Con_OUTB_IN_Bridge, &L::Con_OUTB_INA_Bridge, &L::Con_OUTB_INB_Bridge },
    };
    // any and none share the value -1 but never meet: any is used for counts, none for the output
    // leg.
    constexpr int any = -1;
    constexpr int none = -1;  // draws nothing
    // Only a reminder in the table: a straight row takes its stage from lastBlock, so the stage
    // field is read for bridges alone.
    constexpr int s = -2;  // the source stage of the block that ends at stage 2
    struct Row
    {
        int code;
        int n0, n1, n2;  // 0, 1 or any
        std::initializer_list<int> structures;
        int leg;  // L::OUT, OUTA, OUTB, or none
        bool bridge;
        int stage;  // a bridge's source stage, or s
    };
    constexpr int O = L::OUT, A = L::OUTA, B = L::OUTB;
    // Example: code 5 with counts 0, 1, 0 in structure 0. Stage 0 has code 2, stage 1 has 3 and 4,
    // so 5 is stage 2's single output, a straight OUT. Rows also list codes past the last output:
    // in structure 2 the same counts end at code 4, and 5 still draws OUT from block 1-2.
    const Row rows[] = {
        { 2, 0, any, any, { 0, 1, 2 }, O, true, 0 },
        { 2, 0, any, any, { 3 }, O, false, s },
        { 2, 1, any, any, { 0, 1, 2 }, A, true, 0 },
        { 2, 1, any, any, { 3 }, A, false, s },
        { 3, 0, 0, any, { 0 }, O, true, 1 },
        { 3, 0, 0, 0, { 1, 2 }, O, false, s },
        { 3, 0, 0, 1, { 1 }, A, false, s },
        { 3, 0, 0, 0, { 3 }, none, false, 0 },
        { 3, 0, 1, any, { 0 }, A, true, 1 },
        { 3, 0, 1, 0, { 2 }, A, false, s },
        { 3, 1, any, any, { 0, 1, 2 }, B, true, 0 },
        { 3, 1, 0, 0, { 3 }, B, false, s },
        { 4, 0, 0, 0, { 0, 1, 2, 3 }, O, false, s },
        { 4, 0, 0, 1, { 0 }, A, false, s },
        { 4, 0, 0, 1, { 1 }, B, false, s },
        { 4, 0, 1, any, { 0 }, B, true, 1 },
        { 4, 0, 1, 0, { 2 }, B, false, s },
        { 4, 1, 0, any, { 0 }, O, true, 1 },
        { 4, 1, 0, 0, { 1, 2 }, O, false, s },
        { 4, 1, 0, 1, { 1 }, A, false, s },
        { 4, 1, 0, 0, { 3 }, none, false, 0 },
        { 4, 1, 1, any, { 0 }, A, true, 1 },
        { 4, 1, 1, 0, { 2 }, A, false, s },
        { 5, 0, 0, 0, { 0, 1, 2, 3 }, none, false, 0 },
        { 5, 0, 0, 1, { 0, 1 }, B, false, s },
        { 5, 0, 1, 0, { 0, 2 }, O, false, s },
        { 5, 0, 1, 1, { 0 }, A, false, s },
        { 5, 1, 0, 0, { 0, 1, 2, 3 }, O, false, s },
        { 5, 1, 0, 1, { 0 }, A, false, s },
        { 5, 1, 0, 1, { 1 }, B, false, s },
        { 5, 1, 1, any, { 0 }, B, true, 1 },
        { 5, 1, 1, 0, { 2 }, B, false, s },
        { 6, 0, 1, 1, { 0 }, B, false, s },
        { 6, 1, 0, 1, { 0, 1 }, B, false, s },
        { 6, 1, 1, 0, { 0, 2 }, O, false, s },
        { 6, 1, 1, 1, { 0 }, A, false, s },
        { 7, 1, 1, 1, { 0 }, B, false, s },
    };
    // First stage of the block that ends at stage 2, by structure: stage 2 alone in 0 and 1, block
    // 1-2 in 2, block 0-2 in 3. Output points are stored under the first stage, so this is the
    // number a straight piece needs.
    const int lastBlock[4] = { 2, 2, 1, 0 };
    const auto matches = [](int want, int have) { return want == any || want == have; };
    for (int structure = 0; structure < 4; ++structure)
        for (int n0 = 0; n0 < 2; ++n0)
            for (int n1 = 0; n1 < 2; ++n1)
                for (int n2 = 0; n2 < 2; ++n2) {
                    // SetAlg would set such a count back to 0, so the case would be drawn as
                    // another combination than the one used to find the row. What remains is 8
                    // combinations for structure 0, 4 each for 1 and 2, and 2 for 3.
                    if ((n1 != 0 && (structure == 1 || structure == 3))
                        || (n2 != 0 && (structure == 2 || structure == 3)))
                        continue;  // a count of a stage inside a block
                    // Code 7 is the last that three dual stages can give, 2 + 6 - 1. Codes 8 and 9
                    // have no row and check that nothing is drawn beyond it.
                    for (int code = 2; code <= 9; ++code) {
                        const Row *row = nullptr;
                        for (const Row &r : rows)
                            if (r.code == code && matches(r.n0, n0) && matches(r.n1, n1) && matches(r.n2, n2)
                                && std::find(r.structures.begin(), r.structures.end(), structure)
                                    != r.structures.end()) {
                                // The search goes on after a match to prove that the rows don't
                                // overlap; otherwise the result would depend on their order. This
                                // assertion ends the whole test, since an ambiguous table makes
                                // the later comparisons meaningless.
                                ASSERT_EQ(row, nullptr) << "two rows for one case";
                                row = &r;
                            }
                        // The three input legs share one row: the table fixes the output side, and
                        // the leg only selects the column in the piece tables.
                        for (const L::InLeg in : { L::IN, L::INA, L::INB }) {
                            SCOPED_TRACE(QStringLiteral("structure %1, counts %2 %3 %4, code %5, leg %6")
                                             .arg(structure)
                                             .arg(n0)
                                             .arg(n1)
                                             .arg(n2)
                                             .arg(code)
                                             .arg(int(in))
                                             .toStdString());
                            L l = prepared(structure, { n0, n1, n2, 0 }, { 0, 0, 0, in == L::IN ? 0 : 1, 0 });
                            l.ConnectIN[3] = { code, code };
                            const QString chosen = drawnBy(l, [&](L &x) { x.ConnectNode(3, in); });
                            // A combination without a row and a row marked none expect the same
                            // result, an empty drawing.
                            if (!row || row->leg == none) {
                                EXPECT_EQ(chosen, "");
                                continue;
                            }
                            const QString expected = drawnBy(l, [&](L &x) {
                                if (row->bridge)
                                    (x.*bridged[row->leg][in])(row->stage, 3);
                                else
                                    (x.*straight[row->leg][in])(lastBlock[structure]);
                            });
                            EXPECT_FALSE(expected.isEmpty());
                            EXPECT_EQ(chosen, expected);
                        }
                    }
                }
}

// ConnectIN4Z turns a source code into a fixed tap number. Each stage before the last block has
// three in a row, for single, A and B: 0-2, 3-5, 6-8. The last block has a group set by its first
// stage: 18-20 for stage 3, 15-17 for stage 2, 12-14 for stage 1, and 10 and 11 for a dual block
// from stage 0.
TEST(AlgSmLayout, OutputTapCodes)
{
    struct Case
    {
        qint64 structure;
        std::array<qint64, 4> outs;
        // Expected taps for codes 2 to 9, in that order. With all four stages single, code 5 is
        // the last output's tap 18, code 6 gives 20, the B tap of that block, and later codes give
        // 0.
        std::array<int, 8> taps;
    };
    const Case cases[] = {
        { 0, { 1, 1, 1, 1 }, { 1, 2, 4, 5, 7, 8, 19, 20 } },
        { 0, { 0, 0, 0, 0 }, { 0, 3, 6, 18, 20, 0, 0, 0 } },
        { 1, { 1, 0, 0, 1 }, { 1, 2, 6, 19, 20, 0, 0, 0 } },
        { 4, { 0, 1, 0, 0 }, { 0, 4, 5, 15, 17, 0, 0, 0 } },
        { 5, { 1, 0, 1, 0 }, { 1, 2, 16, 17, 0, 0, 0, 0 } },
        { 6, { 0, 0, 0, 0 }, { 0, 12, 14, 0, 0, 0, 0, 0 } },
        { 7, { 1, 0, 0, 0 }, { 10, 11, 0, 0, 0, 0, 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.structure);
        L l;
        l.AlgTypeNo = c.structure;
        l.NoOuts = c.outs;
        for (int code = 2; code <= 9; ++code)
            EXPECT_EQ(l.ConnectIN4Z(code), c.taps[size_t(code - 2)]) << "code " << code;
        // Codes below 2 name no stage output. They give 0, the same number as the single output of
        // stage 0, so the result alone does not tell the two apart.
        EXPECT_EQ(l.ConnectIN4Z(1), 0);
        EXPECT_EQ(l.ConnectIN4Z(-1), 0);
    }
}

// A layout is drawn again after it has changed, so SetAlg has to return one whole picture and not
// add to the last. The image has two dual blocks, 0 and 1-2, and a dual node 4, whose stored codes
// 8 and 3 become sources 6 and 3, so bridges and both input legs take part.
TEST(AlgSmLayout, DrawingTwiceGivesTheSamePicture)
{
    const QByteArray img
        = structureImage(2, { { 20, 1 }, { 22, 1 }, { 9, 3 }, { 10, 2 }, { 13, 8 }, { 14, 3 } });
    L l;
    ASSERT_TRUE(l.SetMe(img));
    const auto first = l.SetAlg();
    EXPECT_EQ(l.SetAlg(), first);
    // Picture decodes into a layout of its own, and the equality shows that the repeated drawing
    // above left nothing behind that a fresh one would lack.
    EXPECT_EQ(L::Picture(img), first);
}

// Node 2 with source codes 4 and 5, in structures 0 and 4: the single input and leg A read
// NoOuts(2) as well, and some rows draw the bridge from stage 1 in place of the straight piece; the
// rows whose code names no output in front of the node still draw what the tables give.
TEST(AlgSmLayout, StageTwoCodesFourAndFiveFollowTheirTables)
{
    using Str = void (L::*)(int);
    using Bri = void (L::*)(int, int);
    // One expected piece for one input leg. At most one of the two pointers is set; with neither,
    // nothing is drawn.
    struct Cell
    {
        Str straight = nullptr;
        Bri bridge = nullptr;
    };
    const Cell none {};
    // These two helpers keep each table entry to one method name and make it impossible to set
    // both pointers in one cell.
    const auto str = [](Str f) { return Cell { f, nullptr }; };
    const auto bri = [](Bri f) { return Cell { nullptr, f }; };
    struct Row
    {
        int code;
        std::array<qint64, 3> outs;  // NoOuts(0), NoOuts(1), NoOuts(2)
        Cell single, legA, legB;
    };
    // With stages 0 and 1 both dual, codes 2 and 3 are stage 0's and 4 and 5 stage 1's, so code 4
    // is OUTA. With stage 0 single, stage 1 starts at 3 and code 4 is its OUTB. If both are single
    // the last code is 3, yet code 4 still draws a piece from stage 1. Leg B is the same whether
    // the third count is 0 or 1.
    const Row rows[] = {
        { 4, { 0, 0, 0 }, str(&L::Con_OUT_IN_Str), str(&L::Con_OUT_INA_Str), str(&L::Con_OUT_INB_Str) },
        { 4, { 0, 0, 1 }, str(&L::Con_OUTA_IN_Str), str(&L::Con_OUTA_INA_Str), str(&L::Con_OUT_INB_Str) },
        { 4, { 0, 1, 0 }, str(&L::Con_OUTB_IN_Str), str(&L::Con_OUTB_INA_Str), str(&L::Con_OUTB_INB_Str) },
        { 4, { 0, 1, 1 }, bri(&L::Con_OUTB_IN_Bridge), str(&L::Con_OUTB_INA_Str), str(&L::Con_OUTB_INB_Str) },
        { 4, { 1, 0, 0 }, str(&L::Con_OUT_IN_Str), str(&L::Con_OUT_INA_Str), str(&L::Con_OUT_INB_Str) },
        { 4, { 1, 0, 1 }, bri(&L::Con_OUT_IN_Bridge), bri(&L::Con_OUT_INA_Bridge), str(&L::Con_OUT_INB_Str) },
        { 4, { 1, 1, 0 }, str(&L::Con_OUTA_IN_Str), str(&L::Con_OUTA_INA_Str), str(&L::Con_OUTA_INB_Str) },
        { 4, { 1, 1, 1 }, bri(&L::Con_OUTA_IN_Bridge), str(&L::Con_OUTA_INA_Str), str(&L::Con_OUTA_INB_Str) },
        { 5, { 0, 0, 0 }, none, str(&L::Con_OUTB_INA_Str), none },
        { 5, { 0, 0, 1 }, str(&L::Con_OUTB_IN_Str), str(&L::Con_OUTB_INA_Str), none },
        { 5, { 0, 1, 0 }, str(&L::Con_OUT_IN_Str), str(&L::Con_OUT_INA_Str), str(&L::Con_OUT_INB_Str) },
        { 5, { 0, 1, 1 }, str(&L::Con_OUTA_IN_Str), str(&L::Con_OUT_INA_Str), str(&L::Con_OUT_INB_Str) },
        { 5, { 1, 0, 0 }, str(&L::Con_OUT_IN_Str), str(&L::Con_OUT_INA_Str), str(&L::Con_OUT_INB_Str) },
        { 5, { 1, 0, 1 }, str(&L::Con_OUTA_IN_Str), str(&L::Con_OUT_INA_Str), str(&L::Con_OUT_INB_Str) },
        { 5, { 1, 1, 0 }, str(&L::Con_OUTB_IN_Str), str(&L::Con_OUTB_INA_Str), str(&L::Con_OUTB_INB_Str) },
        { 5, { 1, 1, 1 }, bri(&L::Con_OUTB_IN_Bridge), str(&L::Con_OUTB_INA_Str), str(&L::Con_OUTB_INB_Str) },
    };
    // Structures 0 and 4 are the ones in which stages 0, 1 and 2 each begin a block, so stage 1
    // has its own output point and all three counts survive SetAlg.
    for (qint64 structure : { 0, 4 })
        for (const Row &r : rows)
            for (const auto &legCell :
                { std::pair { L::IN, r.single }, { L::INA, r.legA }, { L::INB, r.legB } }) {
                // Named copies, not a structured binding: lambdas below capture them.
                const auto leg = legCell.first;
                const auto &cell = legCell.second;
                SCOPED_TRACE(testing::Message() << "structure " << structure << " code " << r.code << " outs "
                                                << r.outs[0] << r.outs[1] << r.outs[2] << " leg " << leg);
                std::array<qint64, 5> ins {};
                ins[2] = leg == L::IN ? 0 : 1;
                // Structure 4 joins stages 2 and 3: the block of stage 2 keeps its count there.
                L l = prepared(structure, { r.outs[0], r.outs[1], r.outs[2], 0 }, ins);
                // Both legs carry the code, so the single input, leg A and leg B can be drawn from
                // the same row.
                l.ConnectIN[2] = { r.code, r.code };
                const QString chosen = drawnBy(l, [&](L &x) { x.ConnectNode(2, leg); });
                QString expected;
                // Every piece here starts at stage 1; only its way to node 2 differs, directly or
                // along stage 1's track. An empty cell leaves expected as an empty string, which
                // is what a node without a connection gives.
                if (cell.straight)
                    expected = drawnBy(l, [&](L &x) { (x.*cell.straight)(1); });
                else if (cell.bridge)
                    expected = drawnBy(l, [&](L &x) { (x.*cell.bridge)(1, 2); });
                EXPECT_EQ(chosen, expected);
                // Checks the expectation itself: a piece in the table has to draw something, and
                // only an empty cell may compare nothing with nothing.
                EXPECT_EQ(expected.isEmpty(), !cell.straight && !cell.bridge);
            }
}
