/*
 * Numbers the requests for an effect block as they leave and works out which local edits an
 * arriving answer predates. Requests queue oldest first, and an answer is matched to the front
 * one; edits and a sent block remember the number of the last request before them. Expired
 * requests are dropped before a new event is recorded or an answer matched, because a stale entry
 * at the front would take an answer meant for a later request.
 */
#include "FXEditsInFlight.h"

#include <algorithm>

#include "FXParameterBlock.h"

void FXEditsInFlight::Asked(std::optional<Clock::time_point> until, Clock::time_point now)
{
    expire(now);
    requests_.push_back({ ++asked_, until, std::nullopt });
}

void FXEditsInFlight::AskedFor(quint64 read, Clock::time_point now)
{
    // Such a request has no deadline until Lapses gives it one, so expire leaves it in the queue.
    expire(now);
    requests_.push_back({ ++asked_, std::nullopt, read });
}

void FXEditsInFlight::GivenUp(Clock::time_point until, Clock::time_point now)
{
    std::erase_if(requests_, [until](const Request &r) { return r.until && *r.until <= until; });
    expire(now);
}

void FXEditsInFlight::Lapses(quint64 read, Clock::time_point until, Clock::time_point now)
{
    for (Request &r : requests_)
        if (r.read == read) {
            // Clearing read keeps a second call for the same read from matching again, and an
            // earlier deadline wins over a later one.
            r.read.reset();
            r.until = r.until ? std::min(*r.until, until) : until;
        }
    expire(now);
}

void FXEditsInFlight::Edited(int index, qint64 value, bool sent, Clock::time_point now)
{
    expire(now);
    // The newer edit of a byte stands for the older one: it is kept over every answer the older
    // was.
    std::erase_if(edits_, [index](const Edit &edit) { return edit.index == index; });
    // With requests 4 and 5 out, a sent edit gets after = 5 and is laid over both answers, but not
    // over that of request 6. With nothing out it need not be kept, as later requests leave after
    // it.
    if (!sent)
        edits_.push_back({ index, value, std::nullopt });
    else if (!requests_.empty())
        edits_.push_back({ index, value, asked_ });
}

void FXEditsInFlight::BlockSent(const QByteArray &block, Clock::time_point now)
{
    expire(now);
    // The block already contains these edits, so whatever edits_ holds from here on is newer than
    // block_.
    edits_.clear();
    block_.reset();
    if (!requests_.empty())
        block_ = Block { block, asked_ };
}

FXEditsInFlight::Laid FXEditsInFlight::Answer(Clock::time_point now)
{
    if (echoes_ > 0)
        return {};
    expire(now);
    std::optional<quint64> answered;
    if (!requests_.empty()) {
        answered = requests_.front().number;
        requests_.pop_front();
    }
    Laid laid;
    if (block_ && answered && *answered <= block_->after)
        laid.block = block_->bytes;
    for (const Edit &edit : edits_)
        if (!edit.after || (answered && *answered <= *edit.after))
            laid.edits.emplace_back(edit.index, edit.value);
    // Pruning has to wait until laid is filled: the request is already off the queue, and an edit
    // that only this answer predated would be dropped too early.
    prune();
    return laid;
}

void FXEditsInFlight::Answered(QByteArray &block, Clock::time_point now)
{
    const Laid laid = Answer(now);
    // The block goes in first, since the edits are newer and must end up on top.
    if (laid.block)
        block = *laid.block;
    for (const auto &[index, value] : laid.edits)
        FXParameterBlock::Store(block, index, value);
}

void FXEditsInFlight::ClearEdits()
{
    edits_.clear();
    block_.reset();
}

void FXEditsInFlight::Reset()
{
    // asked_ runs on, so request numbers are not reused.
    requests_.clear();
    ClearEdits();
}

qsizetype FXEditsInFlight::Outstanding(Clock::time_point now) const
{
    // Being const, this skips expired requests instead of removing them, with the same boundary as
    // expire: a deadline equal to now no longer counts.
    return std::count_if(
        requests_.begin(), requests_.end(), [now](const Request &r) { return !r.until || *r.until > now; });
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
    // Edits still waiting to be sent have no after and survive even when no request is out.
    std::erase_if(
        edits_, [&oldest](const Edit &edit) { return edit.after && (!oldest || *oldest > *edit.after); });
    if (block_ && (!oldest || *oldest > block_->after))
        block_.reset();
}
