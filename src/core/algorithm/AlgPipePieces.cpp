#include "AlgPipePieces.h"

#include <cstddef>

namespace AlgPipePieces {

namespace {

// The columns a run starts or ends at: the output point P, the B step one half gap after it, the
// next node one gap after it; for a bridge node m's column Q, the column a half gap before it,
// the B step in front of node m and the end of the B row run from there.
enum class Col { P, PStep, PGap, Q, QStep, Turn, TurnEnd };
// The rows: leg A, the single leg, leg B and the bridge's own track.
enum class Row { A, Single, B, Track };

struct Run
{
    bool vertical;
    Col x;
    Col xEnd;  // horizontal runs: where it ends
    Row y;
    Row yEnd;  // vertical runs: the row it runs to
    bool overlap;  // a vertical reaching LineWidth into the row it meets
};

constexpr Run h(Col from, Col to, Row row)
{
    return { false, from, to, row, row, false };
}
constexpr Run v(Col at, Row from, Row to, bool overlap = false)
{
    return { true, at, at, from, to, overlap };
}

constexpr bool kOver = true;

struct Runs
{
    std::array<Run, 4> at;
    int count;
};

// By output leg (OUT, OUTA, OUTB), then input leg (IN, INA, INB), each in drawing order. A straight
// piece runs from the output point along its row to the next node, stepping down to the B row
// half a gap on or rising to the A row at the node.
constexpr Runs kStraight[3][3] = {
    {
        { { h(Col::P, Col::PGap, Row::Single) }, 1 },
        { { h(Col::P, Col::PGap, Row::Single), v(Col::PGap, Row::A, Row::Single, kOver) }, 2 },
        { { h(Col::P, Col::PStep, Row::Single), v(Col::PStep, Row::Single, Row::B, kOver),
              h(Col::PStep, Col::PGap, Row::B) },
            3 },
    },
    {
        { { h(Col::P, Col::PGap, Row::A), v(Col::PGap, Row::A, Row::Single) }, 2 },
        { { h(Col::P, Col::PGap, Row::A) }, 1 },
        { { h(Col::P, Col::PStep, Row::A), v(Col::PStep, Row::A, Row::B, kOver),
              h(Col::PStep, Col::PGap, Row::B) },
            3 },
    },
    {
        { { v(Col::P, Row::Single, Row::B, kOver), h(Col::P, Col::PGap, Row::Single) }, 2 },
        { { v(Col::P, Row::Single, Row::B, kOver), h(Col::P, Col::PGap, Row::Single),
              v(Col::PGap, Row::A, Row::Single, kOver) },
            3 },
        { { h(Col::P, Col::PGap, Row::B) }, 1 },
    },
};

// A bridge runs on its track, reached by verticals at the output point and at node m; into leg B
// it comes down in front of the node and along the B row.
constexpr Runs kBridge[3][3] = {
    {
        { { h(Col::P, Col::Q, Row::Track), v(Col::Q, Row::Track, Row::Single),
              v(Col::P, Row::Track, Row::Single, kOver) },
            3 },
        { { h(Col::P, Col::Q, Row::Track), v(Col::Q, Row::Track, Row::A),
              v(Col::P, Row::Track, Row::Single, kOver) },
            3 },
        { { h(Col::P, Col::Q, Row::Track), v(Col::P, Row::Single, Row::Track, kOver),
              v(Col::Q, Row::B, Row::Track, kOver) },
            3 },
    },
    {
        { { h(Col::P, Col::Q, Row::Track), v(Col::Q, Row::Track, Row::Single),
              v(Col::P, Row::Track, Row::A, kOver) },
            3 },
        { { v(Col::P, Row::Track, Row::A, kOver), h(Col::P, Col::Q, Row::Track),
              v(Col::Q, Row::Track, Row::A) },
            3 },
        { { v(Col::P, Row::Track, Row::A, kOver), h(Col::P, Col::QStep, Row::Track),
              v(Col::Turn, Row::Track, Row::B, kOver), h(Col::Turn, Col::TurnEnd, Row::B) },
            4 },
    },
    {
        { { h(Col::P, Col::Q, Row::Track), v(Col::Q, Row::Single, Row::Track, kOver),
              v(Col::P, Row::B, Row::Track) },
            3 },
        { { v(Col::P, Row::B, Row::Track), h(Col::P, Col::Q, Row::Track),
              v(Col::Q, Row::A, Row::Track, kOver) },
            3 },
        { { v(Col::P, Row::B, Row::Track), h(Col::P, Col::Q, Row::Track),
              v(Col::Q, Row::B, Row::Track, kOver) },
            3 },
    },
};

}  // namespace

bool BridgesAbove(int out, int in)
{
    return out != 2 && !(out == 0 && in == 2);
}

Spans Piece(const Grid &grid, int out, int in, bool bridge, const Ends &ends)
{
    Spans spans;
    if (out < 0 || out > 2 || in < 0 || in > 2)
        return spans;
    const auto &T = grid.LineTop;
    const auto &L = grid.LineLeft;
    const int step = L[6] - L[5];
    const int gap = L[7] - L[5];
    const int turn = L[6] + (ends.m - 1) * grid.Spacer;
    const auto column = [&](Col c) {
        switch (c) {
        case Col::P:
            return ends.p;
        case Col::PStep:
            return ends.p + step;
        case Col::PGap:
            return ends.p + gap;
        case Col::Q:
            return ends.q;
        case Col::QStep:
            return ends.q - step;
        case Col::Turn:
            return turn;
        case Col::TurnEnd:
            return turn + L[7] - L[6];
        }
        return 0;
    };
    const auto row = [&](Row r) {
        switch (r) {
        case Row::A:
            return T[2];
        case Row::Single:
            return T[3];
        case Row::B:
            return T[4];
        case Row::Track:
            return ends.track;
        }
        return 0;
    };
    const Runs &runs = (bridge ? kBridge : kStraight)[out][in];
    for (int i = 0; i < runs.count; ++i) {
        const Run &r = runs.at[std::size_t(i)];
        const int x = column(r.x);
        const int y = row(r.y);
        const int len = r.vertical ? row(r.yEnd) - y + (r.overlap ? grid.LineWidth : 0) : column(r.xEnd) - x;
        spans.at[std::size_t(spans.count++)] = { r.vertical, x, y, len };
    }
    return spans;
}

void Draw(const Spans &spans, const Pipe &horizontal, const Pipe &vertical)
{
    for (const Span &s : spans)
        (s.vertical ? vertical : horizontal)(s.x, s.y, s.len);
}

}  // namespace AlgPipePieces
