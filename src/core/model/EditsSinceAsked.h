#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QtGlobal>

// The user's edits of one block of an edit buffer made while a request for that block is on its
// way. A page asks for its block as it opens; over a slow link the answer can come after the
// user's first edit, and then carries the value from before it (the instrument answered the
// request before it took the edit). The buffer takes the answer, then these edits again, so the
// user's newer value stays.
class EditsSinceAsked
{
public:
    // A request for the block went out: from now on edits are newer than its answer.
    void Asked();
    // The user changed the value at `at` of the block; kept while a request is outstanding.
    void Edited(int at, qint64 value);
    // An answer for the block arrived: the edits to apply again over it, oldest first. The edits
    // are let go once every outstanding request has been answered, or the latest request is so
    // old that its answer is not coming.
    QList<QPair<int, qint64>> Answered();
    // The block now holds something else (another chain, another box): its edits no longer apply.
    void Forget();

    int Outstanding() const { return outstanding_; }

private:
    void expire();
    int outstanding_ = 0;
    QElapsedTimer asked_;
    QList<QPair<int, qint64>> edits_;
};
