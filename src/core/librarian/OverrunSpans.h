#pragma once
#include <QByteArray>
#include <QList>

#include "LibraryRecords.h"
#include "model/ProgramWindows.h"

namespace Lib_Prg_Module::LibraryRecords {

// The earlier form's spans that run over other openers, read without reading their bytes again
// for each: a crafted file of thousands of openers in front of one far closer holds as many spans
// over the same bytes. Each span's program is read as the program reader reads its bytes, by
// look-up (ProgramWindows), and what the search asks of the openers inside (the nearest one in
// front of a place whose bytes up to it hold a program) is found once for every place an opener or
// a closer stands, from a read of each start the program reader would read alike, once for every
// stretch of ends it reads alike at. So the file is read in a time that grows with its tags, not
// with the tags times the spans.
class OverrunSpans
{
public:
    OverrunSpans(const QByteArray &text, const Tags &t);

    // Whether a span's bytes from a payload's start to a place hold a program, and what it
    // refused where they do not.
    bool holds(qsizetype from, qsizetype to) { return windows_.read(from, to).holds; }
    QStringList refused(qsizetype from, qsizetype to) { return windows_.read(from, to, true).refused; }
    // The last opener (by its number among the openers) in front of an opener's or a closer's
    // place whose payload up to that place holds a program; -1 for none.
    qsizetype nearestHolding(qsizetype place) const;
    // nearestHolding of the place of opener j.
    qsizetype inFront(qsizetype j) const { return inFront_[j]; }
    // The last of j, inFront(j), inFront(inFront(j)), ... that stands behind opener i, for j > i.
    qsizetype lastBehind(qsizetype j, qsizetype i) const;

private:
    ProgramWindows windows_;
    QList<qsizetype> places_;  // every opener's and closer's place, in order
    QList<qsizetype> nearest_;  // by place
    // By opener: inFront, and a jump along the openers in front to one further on, so that the
    // last one behind an opener is reached in steps that grow with the jumps' count's logarithm.
    QList<qsizetype> inFront_;
    QList<qsizetype> jump_;
};

}  // namespace Lib_Prg_Module::LibraryRecords
