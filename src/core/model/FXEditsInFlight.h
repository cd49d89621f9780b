#pragma once
#include <QByteArray>
#include <chrono>
#include <deque>
#include <optional>
#include <vector>

// The edits of an effect block that an answer of the instrument may not hold yet. The instrument
// answers the requests for the block in turn and takes each edit as its message arrives, so an
// answer holds the edits whose messages left before its request did, and none that left after.
// An edit whose message has not left yet (the setup's EQ and compressor go out as the whole
// block, on a timer) is laid over every answer until it leaves; one that has left is laid over
// the answers to the requests that left before it and are still outstanding. Every request that
// leaves counts, a read asked again as much as the first ask; a request stops counting when it is
// answered, or when its read is given up (the time it would be given up, for a request nothing
// asks again): the answer to a request that left after the edit is the instrument's own word.
class FXEditsInFlight
{
public:
    using Clock = std::chrono::steady_clock;

    // A request for the block left. Unanswered, it counts until `until`; without one, until its
    // answer.
    void Asked(std::optional<Clock::time_point> until, Clock::time_point now = Clock::now());
    // The read whose requests count until `until` is given up: those requests, and any older ones,
    // count no more.
    void GivenUp(Clock::time_point until, Clock::time_point now = Clock::now());
    // Byte index of the block took value; sent: its message left at once, else it waits for the
    // block to be sent.
    void Edited(int index, qint64 value, bool sent, Clock::time_point now = Clock::now());
    // The whole block left: the edits waiting for it went with it.
    void BlockSent(Clock::time_point now = Clock::now());
    // A block arrived. An answer of the instrument answers the oldest request outstanding and takes
    // the edits it predates; the editor's own block handed back (while an Echo stands) holds every
    // edit and answers nothing.
    void Answered(QByteArray &block, Clock::time_point now = Clock::now());
    // The block is no longer this one's (another setup taken): no edit is laid over what comes
    // next. The requests outstanding are still answered.
    void ClearEdits() { edits_.clear(); }
    // The block is whole anew from elsewhere than the instrument: nothing is outstanding.
    void Reset();

    // While it stands, a block handed in is the editor's own, sent and handed back: no answer.
    class Echo
    {
    public:
        explicit Echo(FXEditsInFlight &keeper)
            : keeper_(keeper)
        {
            ++keeper_.echoes_;
        }
        ~Echo() { --keeper_.echoes_; }
        Echo(const Echo &) = delete;
        Echo &operator=(const Echo &) = delete;

    private:
        FXEditsInFlight &keeper_;
    };

private:
    struct Request
    {
        quint64 number;
        std::optional<Clock::time_point> until;
    };
    struct Edit
    {
        int index;
        qint64 value;
        std::optional<quint64> after;  // the last request out when its message left; none while it waits
    };
    // Drops the requests past their time, then the edits no counted request predates.
    void expire(Clock::time_point now);
    void prune();

    std::deque<Request> requests_;  // oldest first
    quint64 asked_ = 0;  // requests that ever left: the number of the last
    std::vector<Edit> edits_;
    int echoes_ = 0;
};
