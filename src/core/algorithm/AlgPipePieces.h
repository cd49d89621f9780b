#pragma once
#include <array>
#include <functional>

// The pipe pieces of the algorithm pictures, large and small alike: each joins one output leg
// of a block (OUT, OUTA, OUTB) to one input leg of a node further right (IN, INA, INB), either
// straight across the gap to the next node or as a bridge on a track above or below the boxes
// in between. Both pictures lay their pipes on the same kind of grid and differ only in its
// measures, so a piece is a list of runs between named columns and rows of that grid.
namespace AlgPipePieces {

// The grid of one picture: its rows and columns as the picture names them (row 2 leg A, 3 the
// single leg, 4 leg B; column 5 the output point of stage 0, 6 the B step, 7 the next node), the
// width a vertical adds to reach the row it meets, and the distance from one stage to the next.
struct Grid
{
    const std::array<int, 11> &LineTop;
    const std::array<int, 11> &LineLeft;
    int LineWidth;
    int Spacer;
};

// Where one piece lies: the output point of its block and, for a bridge, the column of node m,
// the node itself and the track row the bridge runs on.
struct Ends
{
    int p = 0;
    int q = 0;
    int m = 0;
    int track = 0;
};

// One run as the picture draws it: horizontal (x, y, length) or vertical (x, y, length).
struct Span
{
    bool vertical = false;
    int x = 0;
    int y = 0;
    int len = 0;
};

struct Spans
{
    std::array<Span, 4> at {};
    int count = 0;
    const Span *begin() const { return at.data(); }
    const Span *end() const { return at.data() + count; }
};

// A bridge from output leg `out` to input leg `in` runs on a track above the boxes (true) or
// below them: below for leg B, and for a single output into an input's B leg.
bool BridgesAbove(int out, int in);

// The runs of one piece in drawing order; `out` and `in` are the leg numbers 0-2. Nothing for a
// leg outside them.
Spans Piece(const Grid &grid, int out, int in, bool bridge, const Ends &ends);

// Hands each run to the picture's own horizontal or vertical pipe (x, y, length), in order.
using Pipe = std::function<void(int x, int y, int len)>;
void Draw(const Spans &spans, const Pipe &horizontal, const Pipe &vertical);

}  // namespace AlgPipePieces
