/*
 * Turns a function id at a block into a name and descriptor rows, and copies such rows into the
 * shared tables the controls read. Lookup takes the function's width from the block structure,
 * select picks the list that fits the block's inputs and outputs, and FromList finds the id in it.
 * These lookups write nothing; SetRows does the writing. The diagram they read by default is one
 * shared object, so a lookup's answer changes when that diagram does.
 */
#include "Alg_Fun_Module.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "AlgControl.h"

namespace Alg_Fun_Module {
namespace {

// The width of the function starting at each block, by block structure; 0 marks a block that a
// wider function to its left covers.
constexpr int kPlacement[8][4] = {
    { 1, 1, 1, 1 },
    { 2, 0, 1, 1 },
    { 1, 2, 0, 1 },
    { 3, 0, 0, 1 },
    { 1, 1, 2, 0 },
    { 2, 0, 2, 0 },
    { 1, 3, 0, 0 },
    { 4, 0, 0, 0 },
};

// Each list has its own combination of stages, inputs and outputs, so at most one can match and
// the order here does not matter.
constexpr const DspList *kLists[]
    = { &ALGFUN0_100, &ALGFUN0_110, &ALGFUN0_200, &ALGFUN0_201, &ALGFUN0_211, &ALGFUN0_300, &ALGFUN0_400 };

const AlgControl &diagram()
{
    return AlgCnt();
}

bool validBlock(qint64 b)
{
    return b >= 0 && b < 4;
}

// The full width is kept, so SetRows also empties the later blocks; the first block alone gets a
// pad code.
DspDescriptor none(qint64 b, int width)
{
    DspDescriptor d;
    d.name = QStringLiteral("NONE");
    d.first = b;
    d.width = width;
    d.rows[size_t(b)].pad = "18";
    return d;
}

// The list serving a function of `width` stages whose first block b has the diagram's
// arrangement, for the width selectors.
DspDescriptor select(const AlgControl &alg, int width, qint64 b, qint64 id)
{
    if (!validBlock(b) || b + width > 4)
        return {};
    const qint64 ins = alg.NoIns[size_t(b)];
    const qint64 outs = alg.NoOuts[size_t(b)];
    if (ins < 0 || ins > 1 || outs < 0 || outs > 1) {
        // Rows owned but no list asked: they are emptied and get no pad code.
        DspDescriptor d;
        d.first = b;
        d.width = width;
        return d;
    }
    // The diagram counts from 0 and the lists from 1: NoIns 1 with NoOuts 0 finds ALGFUN0_110 at
    // width 1, but no list at width 2, which gives NONE.
    for (const DspList *list : kLists)
        if (list->stages == width && list->inputs == ins + 1 && list->outputs == outs + 1)
            return FromList(*list, b, id);
    return none(b, width);
}

// Compares the text, since equal literals may have different addresses.
bool same(const char *a, const char *b)
{
    return std::strcmp(a, b) == 0;
}

}  // namespace

AlgControl &AlgCnt()
{
    static AlgControl shown;
    return shown;
}

AlgControl &NewAlgCnt()
{
    AlgControl &shown = AlgCnt();
    // Assigns in place, so references from AlgCnt() stay valid.
    shown = AlgControl();
    return shown;
}

bool DspStage::operator==(const DspStage &o) const
{
    return same(caption, o.caption) && same(unit, o.unit) && same(second, o.second) && same(tune, o.tune)
        && same(pad, o.pad) && same(mod, o.mod);
}

DspDescriptor FromList(const DspList &list, qint64 b, qint64 id)
{
    if (!validBlock(b) || b + list.stages > 4)
        return {};
    // An alias of 0 must not match, or id 0 would find the first function without a second id.
    const auto hit = std::find_if(list.functions.begin(), list.functions.end(),
        [id](const DspFunction &f) { return f.id == id || (f.alias != 0 && f.alias == id); });
    if (hit == list.functions.end())
        return none(b, list.stages);
    DspDescriptor d;
    d.name = QString::fromLatin1(hit->name);
    d.first = b;
    d.width = list.stages;
    for (int k = 0; k < list.stages; ++k)
        d.rows[size_t(b + k)] = hit->stages[k];
    return d;
}

DspDescriptor ALGFUN0_1(qint64 b, qint64 id)
{
    return select(diagram(), 1, b, id);
}
DspDescriptor ALGFUN0_2(qint64 b, qint64 id)
{
    return select(diagram(), 2, b, id);
}
DspDescriptor ALGFUN0_3(qint64 b, qint64 id)
{
    return select(diagram(), 3, b, id);
}
DspDescriptor ALGFUN0_4(qint64 b, qint64 id)
{
    return select(diagram(), 4, b, id);
}

DspDescriptor Lookup(const AlgControl &alg, qint64 b, qint64 id)
{
    const qint64 structure = alg.AlgTypeNo;
    if (structure < 0 || structure > 7 || !validBlock(b))
        return {};
    // With structure 5, block 2 starts a function of width 2, while block 3 is covered and gets an
    // empty descriptor that SetRows ignores.
    const int width = kPlacement[structure][b];
    return width == 0 ? DspDescriptor {} : select(alg, width, b, id);
}

DspDescriptor Lookup(qint64 b, qint64 id)
{
    return Lookup(diagram(), b, id);
}

QString ALGTSETCAPTION(qint64 b, qint64 id)
{
    return Lookup(b, id).name;
}

void SetRows(const DspDescriptor &d)
{
    if (d.first < 0)
        return;
    for (qint64 b = d.first; b < d.first + d.width && b < 4; ++b) {
        const DspStage &s = d.rows[size_t(b)];
        DSPType[size_t(b)] = { QString::fromLatin1(s.caption), QString::fromLatin1(s.unit) };
        DSPCnt[size_t(b)]
            = { QString::fromLatin1(s.second), QString::fromLatin1(s.tune), QString::fromLatin1(s.pad) };
        DSPMod[size_t(b)] = { QString::fromLatin1(s.mod) };
    }
}

}  // namespace Alg_Fun_Module
