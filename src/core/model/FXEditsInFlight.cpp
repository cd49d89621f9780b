#include "FXEditsInFlight.h"

#include <algorithm>

#include "FXParameterBlock.h"

void FXEditsInFlight::Asked(std::optional<Clock::time_point> until, Clock::time_point now)
{
    expire(now);
    requests_.push_back({ ++asked_, until });
}

void FXEditsInFlight::GivenUp(Clock::time_point until, Clock::time_point now)
{
    std::erase_if(requests_, [until](const Request &r) { return r.until && *r.until <= until; });
    expire(now);
}

void FXEditsInFlight::Edited(int index, qint64 value, bool sent, Clock::time_point now)
{
    expire(now);
    // The newer edit of a byte stands for the older one: it is kept over every answer the older
    // was.
    std::erase_if(edits_, [index](const Edit &edit) { return edit.index == index; });
    if (!sent)
        edits_.push_back({ index, value, std::nullopt });
    else if (!requests_.empty())
        edits_.push_back({ index, value, asked_ });
}

void FXEditsInFlight::BlockSent(Clock::time_point now)
{
    expire(now);
    for (Edit &edit : edits_)
        if (!edit.after)
            edit.after = asked_;
    prune();
}

void FXEditsInFlight::Answered(QByteArray &block, Clock::time_point now)
{
    if (echoes_ > 0)
        return;
    expire(now);
    std::optional<quint64> answered;
    if (!requests_.empty()) {
        answered = requests_.front().number;
        requests_.pop_front();
    }
    for (const Edit &edit : edits_)
        if (!edit.after || (answered && *answered <= *edit.after))
            FXParameterBlock::Store(block, edit.index, edit.value);
    prune();
}

void FXEditsInFlight::Reset()
{
    requests_.clear();
    edits_.clear();
}

void FXEditsInFlight::expire(Clock::time_point now)
{
    std::erase_if(requests_, [now](const Request &r) { return r.until && *r.until <= now; });
    prune();
}

void FXEditsInFlight::prune()
{
    // The requests stay in the order they left: the first is the oldest still counted.
    const std::optional<quint64> oldest
        = requests_.empty() ? std::nullopt : std::optional<quint64>(requests_.front().number);
    std::erase_if(
        edits_, [&oldest](const Edit &edit) { return edit.after && (!oldest || *oldest > *edit.after); });
}
