#include "EditsSinceAsked.h"

namespace {

// Requests whose answers never came (a silent instrument, a dropped reply) are not waited for
// for ever: an answer this long after the latest request answers something else, and edits made
// then are not laid over a later, newer answer.
constexpr int kMostOutstanding = 16;
constexpr qint64 kAnswerWithin_ms = 10000;

}  // namespace

void EditsSinceAsked::Asked()
{
    expire();
    outstanding_ = qMin(outstanding_ + 1, kMostOutstanding);
    asked_.start();
}

void EditsSinceAsked::expire()
{
    if (outstanding_ > 0 && asked_.isValid() && asked_.elapsed() > kAnswerWithin_ms)
        Forget();
}

void EditsSinceAsked::Edited(int at, qint64 value)
{
    expire();
    if (outstanding_ == 0)
        return;
    // Only the latest value of a position counts.
    for (qsizetype i = 0; i < edits_.size(); ++i)
        if (edits_[i].first == at) {
            edits_.removeAt(i);
            break;
        }
    edits_.append({ at, value });
}

QList<QPair<int, qint64>> EditsSinceAsked::Answered()
{
    expire();
    const QList<QPair<int, qint64>> edits = edits_;
    if (outstanding_ > 0)
        --outstanding_;
    if (outstanding_ == 0)
        edits_.clear();
    return edits;
}

void EditsSinceAsked::Forget()
{
    outstanding_ = 0;
    edits_.clear();
}
