#include "EditsInFlight.h"

#include <algorithm>

#include "FXParameterBlock.h"
#include "midi/MIDI_Module.h"

namespace {

// The place of an edit among the messages: right after the last that left, which is its own when
// it has left and the one before when it leaves next. A request after it comes later still.
quint64 place()
{
    return MIDI_Module::MessagesSent + 1;
}

}  // namespace

void EditsInFlight::Asked(quint64 sent, TimePoint until, TimePoint suspect, TimePoint now)
{
    expire(now);
    taken_.reset();
    asks_.push_back({ sent, until, suspect });
}

void EditsInFlight::Edited(int index, qint64 value, bool sent, TimePoint now)
{
    expire(now);
    // The newer edit of a byte stands for the older one: it is kept over every answer the older
    // was.
    std::erase_if(edits_, [index](const Edit &edit) { return edit.index == index; });
    edits_.push_back({ index, value, sent ? std::optional<quint64>(place()) : std::nullopt });
}

void EditsInFlight::Dropped(int index)
{
    std::erase_if(edits_, [index](const Edit &edit) { return edit.index == index && !edit.sent; });
}

void EditsInFlight::BlockSent(const QByteArray &block, TimePoint now)
{
    expire(now);
    edits_.clear();
    block_ = Block { block, place() };
}

void EditsInFlight::Resent(quint64 since)
{
    const quint64 now = place();
    for (Edit &edit : edits_)
        if (edit.sent && *edit.sent > since)
            edit.sent = now;
    if (block_ && block_->sent > since)
        block_->sent = now;
    if (chosen_ > since)
        chosen_ = now;
}

EditsInFlight::Laid EditsInFlight::book(TimePoint now)
{
    expire(now);
    Laid laid;
    for (const Edit &edit : edits_)
        if (!edit.sent)
            laid.edits.emplace_back(edit.index, edit.value);
    if (asks_.empty())
        return laid;
    // The earliest request it may answer; any other still open may be the one as well.
    const quint64 from = asks_.front().sent, latest = asks_.back().sent;
    const bool several = asks_.size() > 1;
    laid.from = from;
    laid.ofAnother = from < chosen_;
    laid.ofTheChosen = chosen_ > 0 && !laid.ofAnother;
    bool mayHold = several && from < chosen_ && chosen_ < latest;
    if (block_ && block_->sent > from) {
        laid.block = block_->bytes;
        mayHold = mayHold || (several && block_->sent <= latest);
    }
    for (const Edit &edit : edits_)
        if (edit.sent && *edit.sent > from) {
            laid.edits.emplace_back(edit.index, edit.value);
            mayHold = mayHold || (several && *edit.sent <= latest);
        }
    // An answer that can only be its own request's is the instrument's word as it stands.
    if (!several)
        guessed_ = false;
    else if (mayHold)
        guessed_ = true;
    asks_.pop_front();
    // Each request still open may be the one this answer answered: a second answer may still come.
    if (several)
        for (Ask &ask : asks_)
            ask.doubtful = true;
    heard_ = std::max(heard_, from);
    prune();
    return laid;
}

std::optional<quint64> EditsInFlight::Replied(TimePoint now)
{
    if (echoes_ > 0)
        return std::nullopt;
    taken_ = book(now);
    return taken_->from;
}

EditsInFlight::Laid EditsInFlight::Answer(TimePoint now)
{
    if (echoes_ > 0)
        return {};
    if (taken_)
        return *std::exchange(taken_, std::nullopt);
    return book(now);
}

EditsInFlight::Laid EditsInFlight::Answered(QByteArray &block, TimePoint now)
{
    const Laid laid = Answer(now);
    if (laid.block)
        block = *laid.block;
    for (const auto &[index, value] : laid.edits)
        FXParameterBlock::Store(block, index, value);
    return laid;
}

void EditsInFlight::Chosen(quint64 sent)
{
    ClearEdits();
    chosen_ = sent;
}

void EditsInFlight::ClearEdits()
{
    edits_.clear();
    block_.reset();
}

void EditsInFlight::Reset()
{
    asks_.clear();
    heard_ = 0;
    taken_.reset();
    guessed_ = false;
    chosen_ = 0;
    ClearEdits();
}

bool EditsInFlight::InDoubt(TimePoint now)
{
    expire(now);
    return std::any_of(
        asks_.begin(), asks_.end(), [now](const Ask &ask) { return ask.doubtful || now >= ask.suspect; });
}

std::optional<EditsInFlight::TimePoint> EditsInFlight::DoubtEnds() const
{
    if (asks_.empty())
        return std::nullopt;
    TimePoint last = asks_.front().until;
    for (const Ask &ask : asks_)
        last = std::max(last, ask.until);
    return last;
}

bool EditsInFlight::Waiting() const
{
    return std::any_of(edits_.begin(), edits_.end(), [](const Edit &edit) { return !edit.sent; });
}

qsizetype EditsInFlight::Outstanding(TimePoint now)
{
    expire(now);
    return qsizetype(asks_.size());
}

void EditsInFlight::expire(TimePoint now)
{
    std::erase_if(asks_, [now](const Ask &ask) { return ask.until < now; });
    prune();
}

void EditsInFlight::prune()
{
    // What left before a request an answer was taken for is in that answer, or was lost on its
    // own: no later answer has it laid over. Until then it may be sent again (SentSinceHeard), and
    // counts from there.
    const quint64 heard = heard_;
    std::erase_if(edits_, [heard](const Edit &edit) { return edit.sent && *edit.sent <= heard; });
    if (block_ && block_->sent <= heard)
        block_.reset();
}
