// The wiring of the diagram's input nodes: which entry line or box output feeds each input, and
// the route or pipe piece that draws it. Source values 0 and 1 are the upper and the lower entry
// line; from 2 upward they number the outputs of the boxes left of the node, box by box.
#include "AlgControl.h"

namespace {

using LT = std::array<int, 11>;
constexpr const LT &T = AlgControl::LineTop;
constexpr const LT &L = AlgControl::LineLeft;
constexpr int LW = AlgControl::LineWidth;
constexpr int kBOffset = L[7] - L[6];

}  // namespace

void AlgControl::ConnectIN0()
{
    if (!BOXE[0])
        return;
    const auto route = [this](int slot, qint64 value) {
        const int y = PointINTop[0][size_t(slot)];
        if (NoIns[0] == 0) {
            if (value == 0) {
                h(0, T[0], PointINLeft[0]);
                v(PointINLeft[0], T[0], y - T[0]);
            } else if (value == 1) {
                h(0, y, PointINLeft[0]);
            }
            return;
        }
        if (value == 0) {
            h(0, T[0], L[2]);
            v(L[2], T[0], y - T[0]);
        } else if (value == 1 && slot == 0) {
            h(L[1], y, L[2] - L[1]);
            v(L[1], y, T[3] - y + LW);
        } else if (value == 1) {
            h(L[1], y, L[2] - L[1]);
            v(L[1], T[3], y - T[3]);
        }
    };
    if (NoIns[0] == 0) {
        route(0, ConnectIN[0][0]);
    } else if (NoIns[0] == 1) {
        route(0, ConnectIN[0][0]);
        route(1, ConnectIN[0][1]);
    }
}

void AlgControl::ConnectIN1S()
{
    wire(1, IN);
}
void AlgControl::ConnectIN1DA()
{
    wire(1, INA);
}
void AlgControl::ConnectIN1DB()
{
    wire(1, INB);
}
void AlgControl::ConnectIN2S()
{
    wire(2, IN);
}
void AlgControl::ConnectIN2DA()
{
    wire(2, INA);
}
void AlgControl::ConnectIN2DB()
{
    wire(2, INB);
}
void AlgControl::ConnectIN3S()
{
    wire(3, IN);
}
void AlgControl::ConnectIN3DA()
{
    wire(3, INA);
}
void AlgControl::ConnectIN3DB()
{
    wire(3, INB);
}
void AlgControl::ConnectIN4S()
{
    wire(4, IN);
}
void AlgControl::ConnectIN4DA()
{
    wire(4, INA);
}
void AlgControl::ConnectIN4DB()
{
    wire(4, INB);
}

void AlgControl::entryLine(int node, InLeg in, qint64 value)
{
    const int q = PointINLeft[size_t(node)];
    if (in != INB) {
        const int y = PointINTop[size_t(node)][0];
        if (value == 0) {
            h(L[2], T[0], q - L[2]);
            v(q, T[0], y - T[0]);
            h(L[1], T[0], L[2] - L[1]);
        } else {
            h(L[1], T[6], q - L[1]);
            v(q, y, T[6] - y + LW);
            v(L[1], T[3], T[6] - T[3]);
        }
        return;
    }
    // Into input B the routes turn one offset before the node, clear of input A's vertical.
    const int y = PointINTop[size_t(node)][1];
    const int turn = q - kBOffset;
    if (value == 0) {
        h(L[2], T[0], q - L[2] - kBOffset);
        v(turn, T[0], y - T[0]);
        h(turn, y, kBOffset);
        h(L[1], T[0], L[2] - L[1]);
    } else {
        h(L[1], T[6], q - L[1] - kBOffset);
        v(turn, y, T[6] - y + LW);
        v(L[1], T[3], T[6] - T[3]);
        h(turn, y, kBOffset);
    }
}

AlgControl::Source AlgControl::sourceFor(int node, qint64 value) const
{
    if (AlgTypeNo < 0 || AlgTypeNo > 7)
        return {};
    int boxes[4];
    int count = 0;
    for (int f = 0; f < node && f < 4; ++f)
        if (BeginsBox(AlgTypeNo, f))
            boxes[count++] = f;
    // Block 0 seen from node 1 and the last box seen from the output node always take two
    // numbers: the second names output B whatever the box's count says.
    const bool lastTakesTwo = node == 1 || node == 4;
    qint64 number = 2;
    Source last;
    for (int i = 0; i < count; ++i) {
        const int f = boxes[i];
        const bool two = NoOuts[size_t(f)] != 0;
        if (i == count - 1 && lastTakesTwo) {
            if (value == number)
                return { true, f, two ? OUTA : OUT };
            if (value == number + 1)
                return { true, f, OUTB };
            return {};
        }
        if (!two) {
            if (value == number)
                return { true, f, OUT };
            last = { true, f, OUT };
            number += 1;
        } else {
            if (value == number)
                return { true, f, OUTA };
            if (value == number + 1)
                return { true, f, OUTB };
            last = { true, f, OUTB };
            number += 2;
        }
    }
    // In structure 1 block 3 also takes the value after the last output as block 2's last output.
    if (node == 3 && AlgTypeNo == 1 && value == number)
        return last;
    return {};
}

void AlgControl::wire(int node, InLeg in)
{
    if (node < 4 && !BOXE[size_t(node)])
        return;
    const qint64 value = ConnectIN[size_t(node)][in == INB ? 1 : 0];
    if (value == 0 || value == 1) {
        entryLine(node, in, value);
        return;
    }
    const Source s = sourceFor(node, value);
    if (!s.found)
        return;
    // The box right before the node is its neighbour and gets a straight piece.
    int neighbour = 0;
    for (int f = 0; f < node && f < 4; ++f)
        if (BeginsBox(AlgTypeNo, f))
            neighbour = f;
    piece(s.leg, in, s.box != neighbour, s.box, node);
}
