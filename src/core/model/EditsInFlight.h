#pragma once
#include <QByteArray>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "app/EditorClock.h"

// The edits of one block of an edit buffer (the setup's or the master's FX block, an FX chain's
// base or one of its boxes, a layer of a channel's program) that an answer of the instrument may
// not hold yet. An edit is a value at an index of the owner's choosing (a byte of an effect block,
// a layer parameter), which the owner lays over an answer. The instrument answers the requests for
// the block in turn and takes each edit as its message arrives, so an answer holds the edits whose
// messages left before its request did, and none that left after.
// An edit whose message has not left yet (the setup's EQ and compressor go out as the whole block,
// on a timer; a layer edit waits while the MIDI window sets its lists) is laid over every answer
// until it leaves; one that has left is laid over the answers to the requests that left before it
// and are still outstanding. The whole block sent
// is such an edit too, of every byte. Every request that leaves counts, a read asked again as much
// as the first ask; a request stops counting when it is answered, or when its read is given up
// (the time it would be given up, for a request nothing asks again): the answer to a request that
// left after the edit is the instrument's own word.
class EditsInFlight
{
public:
    using Clock = EditorClock::Clock;

    // A request for the block left. Unanswered, it counts until `until`; without one, until its
    // answer.
    void Asked(std::optional<Clock::time_point> until, Clock::time_point now = EditorClock::Now());
    // A request of read `read` left, a read whose sender asks it again and gives it up itself:
    // unanswered, it counts until the read lapses.
    void AskedFor(quint64 read, Clock::time_point now = EditorClock::Now());
    // The read whose requests count until `until` is given up: those requests, and any older ones,
    // count no more.
    void GivenUp(Clock::time_point until, Clock::time_point now = EditorClock::Now());
    // The requests of read `read` still unanswered count until `until` at the latest (now, for a
    // read given up).
    void Lapses(quint64 read, Clock::time_point until, Clock::time_point now = EditorClock::Now());
    // Index of the block took value; sent: its message left at once, else it waits to leave.
    void Edited(int index, qint64 value, bool sent, Clock::time_point now = EditorClock::Now());
    // The edit of index waiting to leave will not (nothing left for it): no answer takes it.
    void Dropped(int index);
    // The whole block left holding `block` (in the form an answer is handed in): the edits before
    // it went with it, or it overwrote them, and it is laid over the answers to the requests that
    // left before it.
    void BlockSent(const QByteArray &block, Clock::time_point now = EditorClock::Now());

    // What an answer of the instrument gets laid over it: the whole block sent since its request
    // left, if any, then the edits its request predates, oldest first.
    struct Laid
    {
        std::optional<QByteArray> block;
        std::vector<std::pair<int, qint64>> edits;
    };
    // A block arrived. An answer of the instrument answers the oldest request outstanding and takes
    // what it predates; the editor's own block handed back (while an Echo stands) holds every edit
    // and answers nothing.
    Laid Answer(Clock::time_point now = EditorClock::Now());
    // The same for a setup or master FX block, laid over it in the instrument's form.
    void Answered(QByteArray &block, Clock::time_point now = EditorClock::Now());
    // The block is no longer this one's (another setup taken, another chain): nothing is laid over
    // what comes next. The requests outstanding are still answered.
    void ClearEdits();
    // The block is whole anew from elsewhere than the instrument: nothing is outstanding.
    void Reset();
    // The requests that count at `now`.
    qsizetype Outstanding(Clock::time_point now = EditorClock::Now()) const;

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
    struct Request
    {
        quint64 number;
        std::optional<Clock::time_point> until;
        std::optional<quint64> read;  // the read that gives it up, when its sender does
    };
    struct Edit
    {
        int index;
        qint64 value;
        std::optional<quint64> after;  // the last request out when its message left; none while it waits
    };
    struct Block
    {
        QByteArray bytes;
        quint64 after;
    };
    // Drops the requests past their time, then the edits no counted request predates.
    void expire(Clock::time_point now);
    void prune();

    std::deque<Request> requests_;  // oldest first
    quint64 asked_ = 0;  // requests that ever left: the number of the last
    std::vector<Edit> edits_;
    std::optional<Block> block_;
    int echoes_ = 0;
};
