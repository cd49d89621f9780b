#pragma once
#include <QByteArray>
#include <chrono>
#include <optional>

#include "app/EditorClock.h"
#include "model/EditsInFlight.h"

// The requests for the kept blocks of the instrument's edit buffers, as they leave: the setup FX
// block, the master FX block, an FX chain's base and boxes, and the layers of each channel's
// program. Each is counted by that block's edits keeper (EditsInFlight), the first ask of a read
// and every time it is asked again alike, until it is answered or given up. And the editor's own
// blocks of them sent whole.
namespace BlockKeepers {

using Clock = EditorClock::Clock;

// When a read asked at `asked` is given up if it gets no answer: after its last repeat's reply
// wait. None while the reply wait is off (a read then waits for its answer for ever).
std::optional<Clock::time_point> GiveUpTime(Clock::time_point asked);

// A request left for the instrument; one for a kept block counts until `until` unanswered.
void Sent(const QByteArray &request, std::optional<Clock::time_point> until);
// The read of request, which counted until `until`, is given up.
void GivenUp(const QByteArray &request, Clock::time_point until);
// A request of read number `read` left, a read its sender asks again and gives up itself.
void SentFor(const QByteArray &request, quint64 read);
// The requests of that read still unanswered count until `until` at the latest.
void Lapses(const QByteArray &request, quint64 read, Clock::time_point until);

// The editor's own block of one of them (domain, location, segment and index as the edit protocol
// addresses an edit buffer; payload as the message carries it) has just left whole: its keeper
// lays it over the answers to the requests that left before it. While this stands, the block
// handed back into the editor is no answer.
class OwnBlock
{
public:
    OwnBlock(int domain, int where, int segment, int index, const QByteArray &payload);
    OwnBlock(const OwnBlock &) = delete;
    OwnBlock &operator=(const OwnBlock &) = delete;

private:
    std::optional<EditsInFlight::Echo> echo_;
};

}  // namespace BlockKeepers
