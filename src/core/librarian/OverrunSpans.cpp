#include "OverrunSpans.h"

#include <algorithm>

#include "model/ProgramRecordTags.h"

namespace Lib_Prg_Module::LibraryRecords {

namespace {

constexpr qsizetype kShortest = ProgramRecordTags::kShortestRecord;

// The first not yet marked of a row of places from a place on, the marked ones passed over in
// one step once they have been passed over before.
struct Unmarked
{
    explicit Unmarked(qsizetype count)
        : next(count + 1)
    {
        for (qsizetype k = 0; k <= count; ++k)
            next[k] = k;
    }
    qsizetype from(qsizetype k)
    {
        qsizetype root = k;
        while (next[root] != root)
            root = next[root];
        while (next[k] != root) {
            const qsizetype up = next[k];
            next[k] = root;
            k = up;
        }
        return root;
    }
    void mark(qsizetype k) { next[k] = k + 1; }

    QList<qsizetype> next;
};

}  // namespace

OverrunSpans::OverrunSpans(const QByteArray &text, const Tags &t)
    : windows_(text)
{
    const qsizetype openers = t.openers.size();
    QList<qsizetype> starts(openers);
    for (qsizetype j = 0; j < openers; ++j)
        starts[j] = earlierPayloadStart(text, t.openers[j]);

    // The openers whose payloads the program reader reads alike, from every end far enough behind
    // them, form runs: one read of a run's first start stands for all of them.
    const QList<qsizetype> &breaks = windows_.startBreaks();
    QList<qsizetype> runFirst;
    for (qsizetype j = 0; j < openers; ++j) {
        const auto next
            = j > 0 ? std::lower_bound(breaks.cbegin(), breaks.cend(), starts[j - 1]) : breaks.cend();
        if (j == 0 || (next != breaks.cend() && *next < starts[j]))
            runFirst.append(j);
    }

    places_.resize(openers + t.closers.size());
    std::merge(t.openers.cbegin(), t.openers.cend(), t.closers.cbegin(), t.closers.cend(), places_.begin());

    // Each place takes the last run whose first start's payload up to it holds a program: the
    // runs are read from the back, and each only at the places no run behind it took, once for
    // every stretch of them it reads alike at.
    QList<qsizetype> taker(places_.size(), -1);
    Unmarked open(places_.size());
    for (qsizetype run = runFirst.size() - 1; run >= 0; --run) {
        const qsizetype from = starts[runFirst[run]];
        const auto placeOf = [&](qsizetype at) {
            return std::lower_bound(places_.cbegin(), places_.cend(), at) - places_.cbegin();
        };
        for (qsizetype k = open.from(placeOf(from + kShortest)); k < places_.size();) {
            const ProgramWindows::Read r = windows_.read(from, places_[k]);
            const qsizetype alike = placeOf(r.sameTo);
            if (r.holds)
                for (qsizetype q = open.from(k); q < alike; q = open.from(q)) {
                    taker[q] = run;
                    open.mark(q);
                }
            k = open.from(alike);
        }
    }
    // Of the run, its last opener whose start lies a shortest record or more in front.
    nearest_.resize(places_.size());
    for (qsizetype k = 0; k < places_.size(); ++k) {
        if (taker[k] < 0) {
            nearest_[k] = -1;
            continue;
        }
        const qsizetype runEnd = taker[k] + 1 < runFirst.size() ? runFirst[taker[k] + 1] : openers;
        const qsizetype reaching
            = std::upper_bound(starts.cbegin(), starts.cend(), places_[k] - kShortest) - starts.cbegin();
        nearest_[k] = qMin(runEnd, reaching) - 1;
    }

    // Each opener's jump goes to its inFront's jump's jump where the two jumps span as many
    // openers' steps each, else to its inFront: a walk takes the long jumps while they stay
    // behind the opener it looks for, and single steps near it.
    inFront_.resize(openers);
    jump_.resize(openers);
    QList<qsizetype> depth(openers);
    for (qsizetype j = 0; j < openers; ++j) {
        const qsizetype p = inFront_[j] = nearestHolding(t.openers[j]);
        if (p < 0) {
            depth[j] = 0;
            jump_[j] = j;
            continue;
        }
        depth[j] = depth[p] + 1;
        const qsizetype pj = jump_[p];
        jump_[j] = depth[p] - depth[pj] == depth[pj] - depth[jump_[pj]] ? jump_[pj] : p;
    }
}

qsizetype OverrunSpans::nearestHolding(qsizetype place) const
{
    const qsizetype k = std::lower_bound(places_.cbegin(), places_.cend(), place) - places_.cbegin();
    return k < places_.size() && places_[k] == place ? nearest_[k] : -1;
}

qsizetype OverrunSpans::lastBehind(qsizetype j, qsizetype i) const
{
    while (inFront_[j] > i)
        j = jump_[j] > i ? jump_[j] : inFront_[j];
    return j;
}

}  // namespace Lib_Prg_Module::LibraryRecords
