#pragma once
#include <QByteArray>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "app/EditorClock.h"

// The edits of one block of an edit buffer (the setup's or the master's FX block, an FX chain's
// base or one of its boxes, a layer of a channel's program) that an answer of the instrument may
// not hold yet, and the requests for the block an answer may still answer. An edit is a value at
// an index of the owner's choosing (a byte of an effect block, a layer parameter), which the owner
// lays over an answer.
//
// The instrument takes what reaches it in the order it arrives: an answer holds what left before
// its request, and nothing that left after. Its answers come in the order of the requests, each
// within four reply waits of its request, but carry no mark of the request they answer; a request
// may be lost, or its answer, and a read asked again may be answered once or twice. So an answer
// is taken to answer the earliest request it can answer: one of its block that left at most four
// reply waits before (its `until`) and that no answer before it took. It gets laid over it what left
// after that request (an edit, or the block sent whole), and every edit still waiting to leave
// (the setup's EQ and compressor go out as the whole block on a timer; a layer edit waits while the
// MIDI window sets its lists). Edits are ordered with the requests by the editor's count of the
// messages it sent (MIDI_Module::MessagesSent); one sent again counts from its last sending.
//
// While more than one request may be the one an answer answers, the block is in doubt: a new read
// of it waits until the doubt ends (BlockKeepers), and an answer laid over with what it may hold
// already, or may not, is read once more then. So every answer after the doubt is taken for its
// own request, and the window ends with the instrument's own word.
class EditsInFlight
{
public:
    using Clock = EditorClock::Clock;
    using TimePoint = Clock::time_point;

    // A request for the block left, as the editor's message `sent`; it can be answered until
    // `until`. Still unanswered at `suspect` (a reply wait on), it may have been lost, or its
    // answer: it may be answered late, or never.
    void Asked(quint64 sent, TimePoint until, TimePoint suspect, TimePoint now = EditorClock::Now());
    // Index of the block took value; sent: its message has just left, else it waits to leave.
    void Edited(int index, qint64 value, bool sent, TimePoint now = EditorClock::Now());
    // The edit of index waiting to leave will not (nothing left for it): no answer takes it.
    void Dropped(int index);
    // The whole block has just left holding `block` (in the form an answer is handed in): the edits
    // before it went with it, or it overwrote them, and it is laid over the answers to the requests
    // that left before it.
    void BlockSent(const QByteArray &block, TimePoint now = EditorClock::Now());
    // What left after message `since` has just been sent again: an edit or block sent whole counts
    // from there, and so does the block's choice.
    void Resent(quint64 since);

    // What an answer of the instrument gets laid over it: the whole block sent after its request
    // left, if any, then the edits its request predates, oldest first.
    struct Laid
    {
        std::optional<QByteArray> block;
        std::vector<std::pair<int, qint64>> edits;
        // The earliest request it may answer (the editor's message count), none when it answers
        // no request the keeper counts; and whether that request may be one from before the block
        // was chosen (another setup's, program's).
        std::optional<quint64> from;
        bool ofAnother = false;
        // The block was chosen anew before, and this answer is certainly of the one chosen, as
        // every edit laid over it is (the edits of the one before went with the choice).
        bool ofTheChosen = false;
    };
    // A reply of the block arrived (of any size): the request it answers is taken now, before
    // its handler runs; the handler's Answer gets what this took. The editor's own block handed
    // back (while an Echo stands) answers nothing.
    // The earliest request it may answer (none: no request it can answer).
    std::optional<quint64> Replied(TimePoint now = EditorClock::Now());
    // A block arrived: what to lay over it (what Replied took for it, or taken now).
    Laid Answer(TimePoint now = EditorClock::Now());
    // The same for a setup or master FX block, laid over it in the instrument's form.
    Laid Answered(QByteArray &block, TimePoint now = EditorClock::Now());

    // The block is no longer this one's (another setup or program taken, as the editor's message
    // `sent`): nothing of this one is laid over what comes, and an answer to a request before that
    // message is another's.
    void Chosen(quint64 sent);
    // Nothing is laid over what comes next (another chain's base, a block taken from elsewhere).
    void ClearEdits();
    // Forgets the requests too (a fresh start).
    void Reset();

    // Which request an answer that comes now answers may not be told: a request is open that went
    // its reply wait unanswered, or that an answer before could have answered. And the time the
    // last open request can be answered.
    bool InDoubt(TimePoint now = EditorClock::Now());
    std::optional<TimePoint> DoubtEnds() const;
    // An answer was laid over with something it may already hold, or not, and no answer since was
    // certainly its own request's: once the doubt ends the block is read once more.
    bool Guessed() const { return guessed_; }
    void Confirming() { guessed_ = false; }
    // Edits wait to leave.
    bool Waiting() const;
    // An Echo stands: a block handed in now is the editor's own.
    bool Echoing() const { return echoes_ > 0; }
    // The requests an answer may still answer.
    qsizetype Outstanding(TimePoint now = EditorClock::Now());

    // While it stands, a block handed in is the editor's own, sent and handed back: no answer.
    class Echo
    {
    public:
        explicit Echo(EditsInFlight &keeper)
            : keeper_(keeper)
        {
            ++keeper_.echoes_;
        }
        ~Echo() { --keeper_.echoes_; }
        Echo(const Echo &) = delete;
        Echo &operator=(const Echo &) = delete;

    private:
        EditsInFlight &keeper_;
    };

private:
    struct Ask
    {
        quint64 sent;
        TimePoint until;
        TimePoint suspect;
        bool doubtful = false;  // an answer before may have been its
    };
    struct Edit
    {
        int index;
        qint64 value;
        std::optional<quint64> sent;  // its last sending; none while it waits to leave
    };
    struct Block
    {
        QByteArray bytes;
        quint64 sent;
    };
    Laid book(TimePoint now);
    // Drops the requests no answer can come to any more, then what an answer holds.
    void expire(TimePoint now);
    void prune();

    std::deque<Ask> asks_;  // oldest first
    std::vector<Edit> edits_;
    std::optional<Block> block_;
    quint64 chosen_ = 0;
    quint64 heard_ = 0;  // the latest request an answer was taken for
    bool guessed_ = false;
    std::optional<Laid> taken_;
    int echoes_ = 0;
};
