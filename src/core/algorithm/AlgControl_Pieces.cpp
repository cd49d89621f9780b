// The pipe pieces of the algorithm diagram: each joins one output of a box to one input of a
// node further right, straight across the gap to the next node or as a bridge above or below
// the boxes in between. A piece only adds runs; which piece a connection takes is the wiring's
// choice.
#include "AlgControl.h"

namespace {

using LT = std::array<int, 11>;
constexpr const LT &T = AlgControl::LineTop;
constexpr const LT &L = AlgControl::LineLeft;
constexpr int LW = AlgControl::LineWidth;
constexpr int kGap = L[7] - L[5];  // output point to the next input point
constexpr int kHalfGap = L[6] - L[5];  // where a pipe into input B turns
constexpr int kBOffset = L[7] - L[6];  // the run along the B row into input B

}  // namespace

void AlgControl::Con_OUT_IN_Str(int a)
{
    h(PointOutLeft[size_t(a)], T[3], kGap);
}

void AlgControl::Con_OUTA_INA_Str(int a)
{
    h(PointOutLeft[size_t(a)], T[2], kGap);
}

void AlgControl::Con_OUTB_INB_Str(int a)
{
    h(PointOutLeft[size_t(a)], T[4], kGap);
}

void AlgControl::Con_OUT_INA_Str(int a)
{
    const int p = PointOutLeft[size_t(a)];
    h(p, T[3], kGap);
    v(p + kGap, T[2], T[3] - T[2] + LW);
}

void AlgControl::Con_OUTA_IN_Str(int a)
{
    const int p = PointOutLeft[size_t(a)];
    h(p, T[2], kGap);
    v(p + kGap, T[2], T[3] - T[2]);
}

void AlgControl::Con_OUT_INB_Str(int a)
{
    const int p = PointOutLeft[size_t(a)];
    h(p, T[3], kHalfGap);
    v(p + kHalfGap, T[3], T[4] - T[3] + LW);
    h(p + kHalfGap, T[4], kBOffset);
}

void AlgControl::Con_OUTA_INB_Str(int a)
{
    const int p = PointOutLeft[size_t(a)];
    h(p, T[2], kHalfGap);
    v(p + kHalfGap, T[2], T[4] - T[2] + LW);
    h(p + kHalfGap, T[4], kBOffset);
}

void AlgControl::Con_OUTB_IN_Str(int a)
{
    const int p = PointOutLeft[size_t(a)];
    v(p, T[3], T[4] - T[3] + LW);
    h(p, T[3], kGap);
}

void AlgControl::Con_OUTB_INA_Str(int a)
{
    const int p = PointOutLeft[size_t(a)];
    v(p, T[3], T[4] - T[3] + LW);
    h(p, T[3], kGap);
    v(p + kGap, T[2], T[3] - T[2] + LW);
}

bool AlgControl::bridgeEnds(int a, int b, bool upper, int &p, int &q, int &row) const
{
    // The bridges of a later box run further out; only boxes 0-2 have rows of their own.
    constexpr int kUpper[3] = { T[1], T[7], T[8] };
    constexpr int kLower[3] = { T[5], T[9], T[10] };
    if (a < 0 || a > 2 || b < 0 || b > 4)
        return false;
    row = upper ? kUpper[a] : kLower[a];
    p = PointOutLeft[size_t(a)];
    q = PointINLeft[size_t(b)];
    return true;
}

void AlgControl::Con_OUT_IN_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, true, p, q, r))
        return;
    h(p, r, q - p);
    v(q, r, T[3] - r);
    v(p, r, T[3] - r + LW);
}

void AlgControl::Con_OUTA_IN_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, true, p, q, r))
        return;
    h(p, r, q - p);
    v(q, r, T[3] - r);
    v(p, r, T[2] - r + LW);
}

void AlgControl::Con_OUT_INA_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, true, p, q, r))
        return;
    h(p, r, q - p);
    v(q, r, T[2] - r);
    v(p, r, T[3] - r + LW);
}

void AlgControl::Con_OUTA_INA_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, true, p, q, r))
        return;
    v(p, r, T[2] - r + LW);
    h(p, r, q - p);
    v(q, r, T[2] - r);
}

void AlgControl::Con_OUTA_INB_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, true, p, q, r))
        return;
    const int turn = L[6] + (b - 1) * Spacer;
    v(p, r, T[2] - r + LW);
    h(p, r, q - p - kHalfGap);
    v(turn, r, T[4] - r + LW);
    h(turn, T[4], kBOffset);
}

void AlgControl::Con_OUTB_IN_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, false, p, q, r))
        return;
    h(p, r, q - p);
    v(q, T[3], r - T[3] + LW);
    v(p, T[4], r - T[4]);
}

void AlgControl::Con_OUTB_INA_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, false, p, q, r))
        return;
    v(p, T[4], r - T[4]);
    h(p, r, q - p);
    v(q, T[2], r - T[2] + LW);
}

void AlgControl::Con_OUTB_INB_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, false, p, q, r))
        return;
    v(p, T[4], r - T[4]);
    h(p, r, q - p);
    v(q, T[4], r - T[4] + LW);
}

void AlgControl::Con_OUT_INB_Bridge(int a, int b)
{
    int p = 0, q = 0, r = 0;
    if (!bridgeEnds(a, b, false, p, q, r))
        return;
    h(p, r, q - p);
    v(p, T[3], r - T[3] + LW);
    v(q, T[4], r - T[4] + LW);
}

void AlgControl::piece(Leg out, InLeg in, bool bridge, int a, int b)
{
    // A piece starts only from a box drawn in this pass: an inner block keeps whatever output
    // point an earlier structure left it, which is nowhere on this picture.
    if (a < 0 || a > 3 || !BOXE[size_t(a)])
        return;
    switch (int(out) * 3 + int(in) + (bridge ? 9 : 0)) {
    case 0:
        Con_OUT_IN_Str(a);
        break;
    case 1:
        Con_OUT_INA_Str(a);
        break;
    case 2:
        Con_OUT_INB_Str(a);
        break;
    case 3:
        Con_OUTA_IN_Str(a);
        break;
    case 4:
        Con_OUTA_INA_Str(a);
        break;
    case 5:
        Con_OUTA_INB_Str(a);
        break;
    case 6:
        Con_OUTB_IN_Str(a);
        break;
    case 7:
        Con_OUTB_INA_Str(a);
        break;
    case 8:
        Con_OUTB_INB_Str(a);
        break;
    case 9:
        Con_OUT_IN_Bridge(a, b);
        break;
    case 10:
        Con_OUT_INA_Bridge(a, b);
        break;
    case 11:
        Con_OUT_INB_Bridge(a, b);
        break;
    case 12:
        Con_OUTA_IN_Bridge(a, b);
        break;
    case 13:
        Con_OUTA_INA_Bridge(a, b);
        break;
    case 14:
        Con_OUTA_INB_Bridge(a, b);
        break;
    case 15:
        Con_OUTB_IN_Bridge(a, b);
        break;
    case 16:
        Con_OUTB_INA_Bridge(a, b);
        break;
    case 17:
        Con_OUTB_INB_Bridge(a, b);
        break;
    default:
        break;
    }
}
