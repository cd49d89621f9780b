#include "AlgSmLayout.h"

#include "app/Diagnostics.h"

namespace {

constexpr int kStructures = 8;
constexpr int kImageSize = 24;  // what structures 0-7 read
constexpr int kUnknownImageSize = 15;  // any other structure reads no output count
constexpr int kJoinBytes = 4;  // bytes 1-3 give the structure
constexpr int kFirstLegA = 5;  // node n: leg A byte 5 + 2n, leg B byte 6 + 2n
constexpr int kFirstOutputCount = 20;  // stage s: byte 20 + s
constexpr qint64 kUpperLineStored = 10;
constexpr qint64 kNoSource = -1;  // a stored code that names no output of the structure

// Stage k begins a block: stage 0 always; in structures 0-7 stage k is joined to the stage before
// while bit k - 1 of the structure is set.
bool beginsBlock(qint64 structure, int k)
{
    if (k == 0)
        return true;
    if (structure < 0 || structure >= kStructures)
        return false;
    return ((structure >> (k - 1)) & 1) == 0;
}

using Piece = AlgSmLayout::Piece;

constexpr Piece none()
{
    return {};
}
constexpr Piece straight(AlgSmLayout::Leg leg, int stage)
{
    return { true, leg, false, stage };
}
constexpr Piece bridge(AlgSmLayout::Leg leg, int stage)
{
    return { true, leg, true, stage };
}

// Node 2, source codes 4 and 5: by NoOuts(0), NoOuts(1), NoOuts(2) (each 0 or not, row = 4 a +
// 2 b + c) the piece for the single input, leg A and leg B; all from source stage 1.
constexpr AlgSmLayout::Leg O = AlgSmLayout::OUT, A = AlgSmLayout::OUTA, B = AlgSmLayout::OUTB;
constexpr Piece kNode2Code4[8][3] = {
    { straight(O, 1), straight(O, 1), straight(O, 1) },
    { straight(A, 1), straight(A, 1), straight(O, 1) },
    { straight(B, 1), straight(B, 1), straight(B, 1) },
    { bridge(B, 1), straight(B, 1), straight(B, 1) },
    { straight(O, 1), straight(O, 1), straight(O, 1) },
    { bridge(O, 1), bridge(O, 1), straight(O, 1) },
    { straight(A, 1), straight(A, 1), straight(A, 1) },
    { bridge(A, 1), straight(A, 1), straight(A, 1) },
};
constexpr Piece kNode2Code5[8][3] = {
    { none(), straight(B, 1), none() },
    { straight(B, 1), straight(B, 1), none() },
    { straight(O, 1), straight(O, 1), straight(O, 1) },
    { straight(A, 1), straight(O, 1), straight(O, 1) },
    { straight(O, 1), straight(O, 1), straight(O, 1) },
    { straight(A, 1), straight(O, 1), straight(O, 1) },
    { straight(B, 1), straight(B, 1), straight(B, 1) },
    { bridge(B, 1), straight(B, 1), straight(B, 1) },
};

struct LegRef
{
    int stage;
    AlgSmLayout::Leg leg;
};

// The output legs of a list of blocks from left to right: one for a single output, A and B for
// two. Returns the number of legs.
template <size_t N> int listLegs(std::array<LegRef, N> &legs, int count, int stage, bool dual)
{
    if (dual) {
        legs[size_t(count++)] = { stage, AlgSmLayout::OUTA };
        legs[size_t(count++)] = { stage, AlgSmLayout::OUTB };
    } else {
        legs[size_t(count++)] = { stage, AlgSmLayout::OUT };
    }
    return count;
}

}  // namespace

int AlgSmLayout::lastStageOf(int k) const
{
    if (!knownStructure())
        return k;
    int j = k;
    while (j < 3 && !beginsBlock(AlgTypeNo, j + 1))
        ++j;
    return j;
}

bool AlgSmLayout::SetMe(const QByteArray &image)
{
    if (image.isEmpty())
        return false;
    const auto byte = [&image](int i) { return qint64(uchar(image[i])); };
    const qint64 structure
        = image.size() < kJoinBytes ? -1 : byte(1) / 2 + 2 * (byte(2) / 2) + 4 * (byte(3) / 2);
    const int needed = structure >= 0 && structure < kStructures ? kImageSize : kUnknownImageSize;
    if (image.size() < needed) {
        Diagnostics::log(QStringLiteral("algorithm image of %1 bytes refused: its structure needs %2")
                             .arg(image.size())
                             .arg(needed));
        return false;
    }
    // Only what the image names is written: a structure outside 0-7 has no output counts, so the
    // counts stay as they were, and a single node keeps whatever leg B it had (nothing reads it).
    AlgTypeNo = structure;
    if (knownStructure())
        for (int k = 0; k < 4; ++k)
            NoOuts[size_t(k)] = beginsBlock(AlgTypeNo, k) ? byte(kFirstOutputCount + lastStageOf(k)) % 2 : 0;
    for (int n = 0; n < 5; ++n) {
        const qint64 a = byte(kFirstLegA + 2 * n);
        ConnectIN[size_t(n)][0] = a == kUpperLineStored ? 0 : a;
        const qint64 b = byte(kFirstLegA + 1 + 2 * n);
        NoIns[size_t(n)] = b == 0 ? 0 : 1;
        if (b != 0)
            ConnectIN[size_t(n)][1] = b == kUpperLineStored ? 0 : b;
    }
    if (!knownStructure())
        return true;
    // The instrument stores a block's outputs under the codes of its last stage (2 + 2j, 3 + 2j);
    // the picture numbers the outputs that exist from 2 up, the last block always taking two.
    std::array<qint64, 10> numbering {};
    numbering.fill(kNoSource);
    qint64 next = 2;
    for (int k = 0; k < 4; ++k) {
        if (!beginsBlock(AlgTypeNo, k))
            continue;
        const int j = lastStageOf(k);
        numbering[size_t(2 + 2 * j)] = next++;
        if (j == 3 || NoOuts[size_t(k)] != 0)
            numbering[size_t(3 + 2 * j)] = next++;
    }
    for (int n = 2; n < 5; ++n)
        for (qint64 &code : ConnectIN[size_t(n)])
            if (code > 1)
                code = code < qint64(numbering.size()) ? numbering[size_t(code)] : kNoSource;
    return true;
}

std::vector<AlgSmRect> AlgSmLayout::SetAlg()
{
    // No point of an earlier drawing is used: a stage that begins no block here has none.
    Drawn.clear();
    BOXE = {};
    PointINTop = {};
    PointOutLeft = {};
    PointOutTop = {};
    pipeH(0, LineTop[0], LineLeft[1]);
    pipeH(0, LineTop[3], LineLeft[1]);
    for (int k = 0; k < 4; ++k)
        SetInputs(k);
    SetOutputMode();
    ConnectIN0();
    if (knownStructure()) {
        // A stage inside a block has no outputs of its own; the wiring reads its count as 0.
        for (int k = 1; k < 4; ++k)
            if (!beginsBlock(AlgTypeNo, k))
                NoOuts[size_t(k)] = 0;
        for (int n = 1; n < 4; ++n) {
            if (!BOXE[size_t(n)])
                continue;
            if (NoIns[size_t(n)] == 0) {
                ConnectNode(n, IN);
            } else {
                ConnectNode(n, INA);
                ConnectNode(n, INB);
            }
        }
    }
    if (NoIns[4] == 0) {
        ConnectNode(4, IN);
    } else {
        ConnectNode(4, INA);
        ConnectNode(4, INB);
    }
    if (knownStructure())
        for (int k = 0; k < 4; ++k)
            if (BOXE[size_t(k)])
                MakeBox(k, lastStageOf(k) - k);
    return Drawn;
}

std::optional<std::vector<AlgSmRect>> AlgSmLayout::Picture(const QByteArray &image)
{
    AlgSmLayout layout;
    if (!layout.SetMe(image))
        return std::nullopt;
    return layout.SetAlg();
}

void AlgSmLayout::pipeH(int x, int y, int w)
{
    Drawn.push_back({ x, y, w, 1, false });
}

void AlgSmLayout::pipeV(int x, int y, int h)
{
    Drawn.push_back({ x, y, 3, h, false });
}

void AlgSmLayout::SetInputs(int k)
{
    const auto K = size_t(k);
    BOXE[K] = beginsBlock(AlgTypeNo, k);
    if (!BOXE[K])
        return;
    if (NoIns[K] == 0) {
        PointINTop[K][0] = LineTop[3];
        pipeH(PointINLeft[K], LineTop[3], LineLeft[2]);
    } else if (NoIns[K] == 1) {
        PointINTop[K][0] = LineTop[2];
        PointINTop[K][1] = LineTop[4];
        pipeH(PointINLeft[K], LineTop[2], LineLeft[2]);
        pipeH(PointINLeft[K], LineTop[4], LineLeft[2]);
    }
    PointOutLeft[K] = LineLeft[5] + lastStageOf(k) * Spacer;
    const int stub = PointOutLeft[K] - LineLeft[2];
    if (NoOuts[K] == 0) {
        pipeH(stub, LineTop[3], LineLeft[2]);
        PointOutTop[K][0] = LineTop[3];
    } else if (NoOuts[K] == 1) {
        pipeH(stub, LineTop[2], LineLeft[2]);
        pipeH(stub, LineTop[4], LineLeft[2]);
        PointOutTop[K][0] = LineTop[2];
        PointOutTop[K][1] = LineTop[4];
    }
}

void AlgSmLayout::SetOutputMode()
{
    if (NoIns[4] == 0) {
        PointINTop[4][0] = LineTop[3];
        pipeH(PointINLeft[4], LineTop[3], LineLeft[2]);
    } else if (NoIns[4] == 1) {
        PointINTop[4][0] = LineTop[2];
        PointINTop[4][1] = LineTop[4];
        pipeH(PointINLeft[4], LineTop[2], LineLeft[2]);
        pipeH(PointINLeft[4], LineTop[4], LineLeft[2]);
    }
}

void AlgSmLayout::ConnectIN0()
{
    if (!BOXE[0])
        return;
    const qint64 a = ConnectIN[0][0];
    if (NoIns[0] == 0) {
        if (a == 0) {
            pipeH(0, LineTop[0], PointINLeft[0]);
            pipeV(PointINLeft[0], LineTop[0], PointINTop[0][0] - LineTop[0]);
        } else if (a == 1) {
            pipeH(0, PointINTop[0][0], PointINLeft[0]);
        }
        return;
    }
    if (NoIns[0] != 1)
        return;
    if (a == 0) {
        pipeH(0, LineTop[0], LineLeft[2]);
        pipeV(LineLeft[2], LineTop[0], PointINTop[0][0] - LineTop[0]);
    } else if (a == 1) {
        pipeH(LineLeft[1], PointINTop[0][0], LineLeft[2] - LineLeft[1]);
        pipeV(LineLeft[1], PointINTop[0][0], LineTop[3] - PointINTop[0][0] + LineWidth);
    }
    const qint64 b = ConnectIN[0][1];
    if (b == 0) {
        pipeH(0, LineTop[0], LineLeft[2]);
        pipeV(LineLeft[2], LineTop[0], PointINTop[0][1] - LineTop[0]);
    } else if (b == 1) {
        pipeH(LineLeft[1], PointINTop[0][1], LineLeft[2] - LineLeft[1]);
        pipeV(LineLeft[1], LineTop[3], PointINTop[0][1] - LineTop[3]);
    }
}

void AlgSmLayout::MakeBox(int s, int e)
{
    Drawn.push_back({ LineLeft[3] + Spacer * s, 9, (LineLeft[4] - LineLeft[3]) + Spacer * e, 7, true });
}

void AlgSmLayout::upperLine(int node, InLeg leg)
{
    const int left = PointINLeft[size_t(node)];
    if (leg != INB) {
        pipeH(LineLeft[2], LineTop[0], left - LineLeft[2]);
        pipeV(left, LineTop[0], PointINTop[size_t(node)][0] - LineTop[0]);
        pipeH(LineLeft[1], LineTop[0], LineLeft[2] - LineLeft[1]);
        return;
    }
    const int d = LineLeft[7] - LineLeft[6];
    const int row = PointINTop[size_t(node)][1];
    pipeH(LineLeft[2], LineTop[0], left - LineLeft[2] - d);
    pipeV(left - d, LineTop[0], row - LineTop[0]);
    pipeH(left - d, row, d);
    pipeH(LineLeft[1], LineTop[0], LineLeft[2] - LineLeft[1]);
}

void AlgSmLayout::lowerLine(int node, InLeg leg)
{
    const int left = PointINLeft[size_t(node)];
    if (leg != INB) {
        const int row = PointINTop[size_t(node)][0];
        pipeH(LineLeft[1], LineTop[6], left - LineLeft[1]);
        pipeV(left, row, LineTop[6] - row + LineWidth);
        pipeV(LineLeft[1], LineTop[3], LineTop[6] - LineTop[3]);
        return;
    }
    const int d = LineLeft[7] - LineLeft[6];
    const int row = PointINTop[size_t(node)][1];
    pipeH(LineLeft[1], LineTop[6], left - LineLeft[1] - d);
    pipeV(left - d, row, LineTop[6] - row + LineWidth);
    pipeV(LineLeft[1], LineTop[3], LineTop[6] - LineTop[3]);
    pipeH(left - d, row, d);
}

void AlgSmLayout::ConnectNode(int node, InLeg leg)
{
    if (node < 1 || node > 4 || (node < 4 && !BOXE[size_t(node)]))
        return;
    const qint64 code = ConnectIN[size_t(node)][leg == INB ? 1 : 0];
    if (code == 0) {
        upperLine(node, leg);
        return;
    }
    if (code == 1) {
        lowerLine(node, leg);
        return;
    }
    switch (node) {
    case 1:
        DrawPiece(node1Piece(code), leg, node);
        break;
    case 2:
        DrawPiece(node2Piece(code, leg), leg, node);
        break;
    case 3:
        DrawPiece(node3Piece(code), leg, node);
        break;
    default:
        DrawPiece(node4Piece(code), leg, node);
        break;
    }
}

AlgSmLayout::Piece AlgSmLayout::node1Piece(qint64 code) const
{
    // Stage 0 is a block of its own wherever node 1 is wired, ending just before the node.
    if (code == 2)
        return straight(NoOuts[0] == 0 ? OUT : OUTA, 0);
    if (code == 3)
        return straight(OUTB, 0);
    return none();
}

AlgSmLayout::Piece AlgSmLayout::node2Piece(qint64 code, InLeg leg) const
{
    const bool dual0 = NoOuts[0] != 0;
    const bool dual1 = NoOuts[1] != 0;
    const bool dual2 = NoOuts[2] != 0;
    // In structures 0 and 4 stage 1 lies between stage 0's block and node 2, which is bridged; in
    // 1 and 5 stages 0 and 1 are one block ending just before the node.
    const bool apart = AlgTypeNo == 0 || AlgTypeNo == 4;
    const bool joined = AlgTypeNo == 1 || AlgTypeNo == 5;
    const auto fromStage0 = [&](Leg leg0) {
        return apart ? bridge(leg0, 0) : joined ? straight(leg0, 0) : none();
    };
    switch (code) {
    case 2:
        return fromStage0(dual0 ? OUTA : OUT);
    case 3:
        if (!dual0)
            return straight(dual1 ? OUTA : OUT, 1);
        return dual1 ? bridge(OUTB, 0) : fromStage0(OUTB);
    case 4:
    case 5: {
        const int row = (dual0 ? 4 : 0) + (dual1 ? 2 : 0) + (dual2 ? 1 : 0);
        return (code == 4 ? kNode2Code4 : kNode2Code5)[row][leg];
    }
    default:
        return none();
    }
}

AlgSmLayout::Piece AlgSmLayout::node3Piece(qint64 code) const
{
    const int index = int(code) - 2;
    if (code < 2 || code > 9)
        return none();
    // The blocks in front of stage 3 and the one of them that ends at stage 2.
    std::array<LegRef, 6> legs {};
    int count = 0;
    int last = 0;
    for (int k = 0; k < 3; ++k) {
        if (!beginsBlock(AlgTypeNo, k))
            continue;
        if (lastStageOf(k) == 2)
            last = k;
        count = listLegs(legs, count, k, NoOuts[size_t(k)] != 0);
    }
    if (index < count) {
        const LegRef &ref = legs[size_t(index)];
        return ref.stage == last ? straight(ref.leg, last) : bridge(ref.leg, ref.stage);
    }
    // A code past the last leg is read as if stages 0, 1 and 2 were blocks of their own; of
    // those only a leg of stage 2 is drawn, from the block that ends there.
    count = 0;
    for (int k = 0; k < 3; ++k)
        count = listLegs(legs, count, k, NoOuts[size_t(k)] != 0);
    if (index < count && legs[size_t(index)].stage == 2)
        return straight(legs[size_t(index)].leg, last);
    return none();
}

int AlgSmLayout::ConnectIN4Z(qint64 source) const
{
    if (!knownStructure() || source < 2)
        return 0;
    std::array<int, 8> taps {};
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        if (!beginsBlock(AlgTypeNo, k))
            continue;
        const bool dual = NoOuts[size_t(k)] != 0;
        if (lastStageOf(k) < 3) {
            if (dual) {
                taps[size_t(count++)] = 3 * k + OUTA;
                taps[size_t(count++)] = 3 * k + OUTB;
            } else {
                taps[size_t(count++)] = 3 * k + OUT;
            }
        } else {
            // The last block always has a second number, its B leg, even with one output.
            taps[size_t(count++)] = 9 + 3 * k + (dual ? OUTA : OUT);
            taps[size_t(count++)] = 9 + 3 * k + OUTB;
        }
    }
    return source - 2 < count ? taps[size_t(source - 2)] : 0;
}

AlgSmLayout::Piece AlgSmLayout::node4Piece(qint64 code) const
{
    const int tap = ConnectIN4Z(code);
    const auto leg = Leg(tap % 3);
    return tap < 9 ? bridge(leg, tap / 3) : straight(leg, (tap - 9) / 3);
}

void AlgSmLayout::DrawPiece(const Piece &piece, InLeg in, int node)
{
    if (!piece.present)
        return;
    if (piece.bridge)
        bridgePiece(piece.out, in, piece.stage, node);
    else
        straightPiece(piece.out, in, piece.stage);
}

namespace {

const AlgPipePieces::Grid kGrid { AlgSmLayout::LineTop, AlgSmLayout::LineLeft, AlgSmLayout::LineWidth,
    AlgSmLayout::Spacer };

// A bridge's track row: one of the source stage's own above the boxes or below them.
constexpr int kUpperTrack[3] = { AlgSmLayout::LineTop[1], AlgSmLayout::LineTop[7], AlgSmLayout::LineTop[8] };
constexpr int kLowerTrack[3] = { AlgSmLayout::LineTop[5], AlgSmLayout::LineTop[9], AlgSmLayout::LineTop[10] };

}  // namespace

void AlgSmLayout::drawSpans(const AlgPipePieces::Spans &spans)
{
    AlgPipePieces::Draw(
        spans, [this](int x, int y, int w) { pipeH(x, y, w); },
        [this](int x, int y, int h) { pipeV(x, y, h); });
}

void AlgSmLayout::straightPiece(Leg out, InLeg in, int n)
{
    if (pointSet(n))
        drawSpans(AlgPipePieces::Piece(kGrid, out, in, false, { PointOutLeft[size_t(n)] }));
}

void AlgSmLayout::bridgePiece(Leg out, InLeg in, int n, int m)
{
    if (!pointSet(n) || n > 2 || m <= n || m > 4)
        return;
    const int track = AlgPipePieces::BridgesAbove(out, in) ? kUpperTrack[n] : kLowerTrack[n];
    drawSpans(AlgPipePieces::Piece(
        kGrid, out, in, true, { PointOutLeft[size_t(n)], PointINLeft[size_t(m)], m, track }));
}

void AlgSmLayout::Con_OUT_IN_Str(int n)
{
    straightPiece(OUT, IN, n);
}
void AlgSmLayout::Con_OUTA_INA_Str(int n)
{
    straightPiece(OUTA, INA, n);
}
void AlgSmLayout::Con_OUTB_INB_Str(int n)
{
    straightPiece(OUTB, INB, n);
}
void AlgSmLayout::Con_OUT_INA_Str(int n)
{
    straightPiece(OUT, INA, n);
}
void AlgSmLayout::Con_OUTA_IN_Str(int n)
{
    straightPiece(OUTA, IN, n);
}
void AlgSmLayout::Con_OUT_INB_Str(int n)
{
    straightPiece(OUT, INB, n);
}
void AlgSmLayout::Con_OUTA_INB_Str(int n)
{
    straightPiece(OUTA, INB, n);
}
void AlgSmLayout::Con_OUTB_IN_Str(int n)
{
    straightPiece(OUTB, IN, n);
}
void AlgSmLayout::Con_OUTB_INA_Str(int n)
{
    straightPiece(OUTB, INA, n);
}
void AlgSmLayout::Con_OUT_IN_Bridge(int n, int m)
{
    bridgePiece(OUT, IN, n, m);
}
void AlgSmLayout::Con_OUTA_INA_Bridge(int n, int m)
{
    bridgePiece(OUTA, INA, n, m);
}
void AlgSmLayout::Con_OUTA_IN_Bridge(int n, int m)
{
    bridgePiece(OUTA, IN, n, m);
}
void AlgSmLayout::Con_OUT_INA_Bridge(int n, int m)
{
    bridgePiece(OUT, INA, n, m);
}
void AlgSmLayout::Con_OUTA_INB_Bridge(int n, int m)
{
    bridgePiece(OUTA, INB, n, m);
}
void AlgSmLayout::Con_OUTB_INA_Bridge(int n, int m)
{
    bridgePiece(OUTB, INA, n, m);
}
void AlgSmLayout::Con_OUTB_INB_Bridge(int n, int m)
{
    bridgePiece(OUTB, INB, n, m);
}
void AlgSmLayout::Con_OUTB_IN_Bridge(int n, int m)
{
    bridgePiece(OUTB, IN, n, m);
}
void AlgSmLayout::Con_OUT_INB_Bridge(int n, int m)
{
    bridgePiece(OUT, INB, n, m);
}
