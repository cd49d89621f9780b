#include "EditsInFlight.h"

#include <algorithm>

#include "FXParameterBlock.h"

void EditsInFlight::Asked(std::optional<Clock::time_point> until, Clock::time_point now)
{
    expire(now);
    requests_.push_back({ ++asked_, until, std::nullopt });
}

void EditsInFlight::AskedFor(quint64 read, Clock::time_point now)
{
    expire(now);
    requests_.push_back({ ++asked_, std::nullopt, read });
}

void EditsInFlight::GivenUp(Clock::time_point until, Clock::time_point now)
{
    std::erase_if(requests_, [until](const Request &r) { return r.until && *r.until <= until; });
    expire(now);
}

void EditsInFlight::Lapses(quint64 read, Clock::time_point until, Clock::time_point now)
{
    for (Request &r : requests_)
        if (r.read == read) {
            r.read.reset();
            r.until = r.until ? std::min(*r.until, until) : until;
        }
    expire(now);
}

void EditsInFlight::Edited(int index, qint64 value, bool sent, Clock::time_point now)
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

void EditsInFlight::Dropped(int index)
{
    std::erase_if(edits_, [index](const Edit &edit) { return edit.index == index && !edit.after; });
}

void EditsInFlight::BlockSent(const QByteArray &block, Clock::time_point now)
{
    expire(now);
    edits_.clear();
    block_.reset();
    if (!requests_.empty())
        block_ = Block { block, asked_ };
}

EditsInFlight::Laid EditsInFlight::Answer(Clock::time_point now)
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
    prune();
    return laid;
}

void EditsInFlight::Answered(QByteArray &block, Clock::time_point now)
{
    const Laid laid = Answer(now);
    if (laid.block)
        block = *laid.block;
    for (const auto &[index, value] : laid.edits)
        FXParameterBlock::Store(block, index, value);
}

void EditsInFlight::ClearEdits()
{
    edits_.clear();
    block_.reset();
}

void EditsInFlight::Reset()
{
    requests_.clear();
    ClearEdits();
}

qsizetype EditsInFlight::Outstanding(Clock::time_point now) const
{
    return std::count_if(
        requests_.begin(), requests_.end(), [now](const Request &r) { return !r.until || *r.until > now; });
}

void EditsInFlight::expire(Clock::time_point now)
{
    std::erase_if(requests_, [now](const Request &r) { return r.until && *r.until <= now; });
    prune();
}

void EditsInFlight::prune()
{
    // The requests stay in the order they left: the first is the oldest still counted.
    const std::optional<quint64> oldest
        = requests_.empty() ? std::nullopt : std::optional<quint64>(requests_.front().number);
    std::erase_if(
        edits_, [&oldest](const Edit &edit) { return edit.after && (!oldest || *oldest > *edit.after); });
    if (block_ && (!oldest || *oldest > block_->after))
        block_.reset();
}
