// The pipe pieces of the algorithm diagram: each joins one output of a box to one input of a
// node further right, straight across the gap to the next node or as a bridge above or below
// the boxes in between. A piece only adds runs; which piece a connection takes is the wiring's
// choice.
#include "AlgControl.h"
#include "AlgPipePieces.h"

namespace {

const AlgPipePieces::Grid kGrid { AlgControl::LineTop, AlgControl::LineLeft, AlgControl::LineWidth,
    AlgControl::Spacer };

}  // namespace

void AlgControl::drawSpans(const AlgPipePieces::Spans &spans)
{
    AlgPipePieces::Draw(
        spans, [this](int x, int y, int w) { h(x, y, w); }, [this](int x, int y, int len) { v(x, y, len); });
}

void AlgControl::straightPiece(Leg out, InLeg in, int a)
{
    drawSpans(AlgPipePieces::Piece(kGrid, out, in, false, { PointOutLeft[size_t(a)] }));
}

void AlgControl::bridgePiece(Leg out, InLeg in, int a, int b)
{
    // The bridges of a later box run further out; only boxes 0-2 have rows of their own.
    constexpr int kUpper[3] = { LineTop[1], LineTop[7], LineTop[8] };
    constexpr int kLower[3] = { LineTop[5], LineTop[9], LineTop[10] };
    if (a < 0 || a > 2 || b < 0 || b > 4)
        return;
    const int row = AlgPipePieces::BridgesAbove(out, in) ? kUpper[a] : kLower[a];
    drawSpans(AlgPipePieces::Piece(
        kGrid, out, in, true, { PointOutLeft[size_t(a)], PointINLeft[size_t(b)], b, row }));
}

void AlgControl::Con_OUT_IN_Str(int a)
{
    straightPiece(OUT, IN, a);
}

void AlgControl::Con_OUTA_INA_Str(int a)
{
    straightPiece(OUTA, INA, a);
}

void AlgControl::Con_OUTB_INB_Str(int a)
{
    straightPiece(OUTB, INB, a);
}

void AlgControl::Con_OUT_INA_Str(int a)
{
    straightPiece(OUT, INA, a);
}

void AlgControl::Con_OUTA_IN_Str(int a)
{
    straightPiece(OUTA, IN, a);
}

void AlgControl::Con_OUT_INB_Str(int a)
{
    straightPiece(OUT, INB, a);
}

void AlgControl::Con_OUTA_INB_Str(int a)
{
    straightPiece(OUTA, INB, a);
}

void AlgControl::Con_OUTB_IN_Str(int a)
{
    straightPiece(OUTB, IN, a);
}

void AlgControl::Con_OUTB_INA_Str(int a)
{
    straightPiece(OUTB, INA, a);
}

void AlgControl::Con_OUT_IN_Bridge(int a, int b)
{
    bridgePiece(OUT, IN, a, b);
}

void AlgControl::Con_OUTA_IN_Bridge(int a, int b)
{
    bridgePiece(OUTA, IN, a, b);
}

void AlgControl::Con_OUT_INA_Bridge(int a, int b)
{
    bridgePiece(OUT, INA, a, b);
}

void AlgControl::Con_OUTA_INA_Bridge(int a, int b)
{
    bridgePiece(OUTA, INA, a, b);
}

void AlgControl::Con_OUTA_INB_Bridge(int a, int b)
{
    bridgePiece(OUTA, INB, a, b);
}

void AlgControl::Con_OUTB_IN_Bridge(int a, int b)
{
    bridgePiece(OUTB, IN, a, b);
}

void AlgControl::Con_OUTB_INA_Bridge(int a, int b)
{
    bridgePiece(OUTB, INA, a, b);
}

void AlgControl::Con_OUTB_INB_Bridge(int a, int b)
{
    bridgePiece(OUTB, INB, a, b);
}

void AlgControl::Con_OUT_INB_Bridge(int a, int b)
{
    bridgePiece(OUT, INB, a, b);
}

void AlgControl::piece(Leg out, InLeg in, bool bridge, int a, int b)
{
    // A piece starts only from a box drawn in this pass: an inner block keeps whatever output
    // point an earlier structure left it, which is nowhere on this picture.
    if (a < 0 || a > 3 || !BOXE[size_t(a)])
        return;
    if (bridge)
        bridgePiece(out, in, a, b);
    else
        straightPiece(out, in, a);
}
