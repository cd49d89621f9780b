/*
 * Turns the algorithm's fields into the pipe runs and boxes of one picture, and tells which box
 * lies under a point of it. SetAlg rebuilds both lists from nothing: SetInputs and SetOutputMode
 * fix the connection points, the wiring steps join them, and MakeBox adds the boxes last. With a
 * structure outside 0-7 no boxes are made, but block 0 and the output node still get their stubs.
 */
#include "AlgControl.h"

#include "app/ViewRegistry.h"

namespace {

constexpr int kStructures = 8;

bool knownStructure(qint64 structure)
{
    return structure >= 0 && structure < kStructures;
}

// The number of further blocks the box beginning at block k joins.
int extraBlocks(qint64 structure, int k)
{
    if (!knownStructure(structure))
        return 0;
    // Structure 3 covers blocks 1 and 2, so block 0 counts up to 2 and stops because block 3
    // begins a box.
    int e = 0;
    while (k + e < 3 && !AlgControl::BeginsBox(structure, k + e + 1))
        ++e;
    return e;
}

}  // namespace

AlgControl::AlgControl()
{
    if (AlgControlPictures *pictures = ViewRegistry::Find<AlgControlPictures>())
        GG = pictures->MakePicture();
    // Runs and Boxes are still empty here, so this first Paint shows no pipes until SetAlg has
    // run.
    if (GG)
        GG->Paint(*this);
}

bool AlgControl::BeginsBox(qint64 structure, int k)
{
    if (k == 0)
        return true;
    if (!knownStructure(structure) || k < 0 || k > 3)
        return false;
    // Bit k - 1 set joins block k to the one before it: structure 5 (binary 101) covers blocks 1
    // and 3, so boxes begin at 0 and 2.
    return ((structure >> (k - 1)) & 1) == 0;
}

void AlgControl::SetAlg()
{
    Runs.clear();
    Boxes.clear();
    h(0, LineTop[0], LineLeft[1]);
    h(0, LineTop[3], LineLeft[1]);
    for (int k = 0; k < 4; ++k)
        SetInputs(k);
    SetOutputMode();
    ConnectIN0();
    if (knownStructure(AlgTypeNo)) {
        // The count is cleared in the field itself, so a block uncovered by a later structure
        // starts with one output.
        for (int k = 1; k < 4; ++k)
            if (!BOXE[size_t(k)])
                NoOuts[size_t(k)] = 0;
        for (int n = 1; n < 4; ++n) {
            if (!BOXE[size_t(n)])
                continue;
            if (NoIns[size_t(n)] == 0) {
                wire(n, IN);
            } else {
                wire(n, INA);
                wire(n, INB);
            }
        }
    }
    if (NoIns[4] == 0) {
        ConnectIN4S();
    } else {
        ConnectIN4DA();
        ConnectIN4DB();
    }
    if (knownStructure(AlgTypeNo))
        for (int k = 0; k < 4; ++k)
            if (BOXE[size_t(k)])
                MakeBox(k, extraBlocks(AlgTypeNo, k));
    if (GG)
        GG->Paint(*this);
}

void AlgControl::SetInputs(int k)
{
    BOXE[size_t(k)] = BeginsBox(AlgTypeNo, k);
    if (!BOXE[size_t(k)])
        return;
    const int x = PointINLeft[size_t(k)];
    switch (NoIns[size_t(k)]) {
    case 0:
        PointINTop[size_t(k)][0] = LineTop[3];
        h(x, LineTop[3], LineLeft[2]);
        break;
    case 1:
        PointINTop[size_t(k)][0] = LineTop[2];
        PointINTop[size_t(k)][1] = LineTop[4];
        h(x, LineTop[2], LineLeft[2]);
        h(x, LineTop[4], LineLeft[2]);
        break;
    default:
        break;
    }
    // The output point lies 5 pixels past the right edge of the whole group: 105 for block 0
    // alone, 205 when it joins block 1. The stubs reach 25 pixels back from there, under the box.
    const int out
        = LineLeft[4] + k * Spacer + (LineLeft[5] - LineLeft[4]) + extraBlocks(AlgTypeNo, k) * Spacer;
    PointOutLeft[size_t(k)] = out;
    switch (NoOuts[size_t(k)]) {
    case 0:
        h(out - LineLeft[2], LineTop[3], LineLeft[2]);
        PointOutTop[size_t(k)][0] = LineTop[3];
        break;
    case 1:
        h(out - LineLeft[2], LineTop[2], LineLeft[2]);
        h(out - LineLeft[2], LineTop[4], LineLeft[2]);
        PointOutTop[size_t(k)][0] = LineTop[2];
        PointOutTop[size_t(k)][1] = LineTop[4];
        break;
    default:
        break;
    }
}

void AlgControl::SetOutputMode()
{
    const int x = PointINLeft[4];
    switch (NoIns[4]) {
    case 0:
        PointINTop[4][0] = LineTop[3];
        h(x, LineTop[3], LineLeft[2]);
        break;
    case 1:
        PointINTop[4][0] = LineTop[2];
        PointINTop[4][1] = LineTop[4];
        h(x, LineTop[2], LineLeft[2]);
        h(x, LineTop[4], LineLeft[2]);
        break;
    default:
        break;
    }
}

void AlgControl::MakeBox(int f, int e)
{
    Boxes.push_back({ f, e, LineLeft[3] + Spacer * f, (LineLeft[4] - LineLeft[3]) + Spacer * e });
}

qint64 AlgControl::GetBox(qint64 x, qint64 y) const
{
    if (y < LineTop[2] || y > LineTop[5] || !knownStructure(AlgTypeNo))
        return -1;
    for (int f = 0; f < 4; ++f) {
        if (!BeginsBox(AlgTypeNo, f))
            continue;
        const qint64 left = LineLeft[3] + f * Spacer;
        const qint64 right = left + (LineLeft[4] - LineLeft[3]) + extraBlocks(AlgTypeNo, f) * Spacer;
        // Both edges are exclusive. In structure 1 the first box spans 30 to 200, so x = 150 gives
        // 0 and x = 210 falls in the gap.
        if (x > left && x < right)
            return f;
    }
    return -1;
}
