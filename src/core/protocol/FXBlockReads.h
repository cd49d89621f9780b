#pragma once
#include <QByteArray>
#include <chrono>
#include <optional>

// The requests for the two effect blocks of the instrument's edit buffers, the setup FX block and
// the master FX block, as they leave: each is counted by that block's edits keeper
// (FXEditsInFlight), the first ask of a read and every time it is asked again alike, until it is
// answered or given up.
namespace FXBlockReads {

using Clock = std::chrono::steady_clock;

// When a read asked at `asked` is given up if it gets no answer: after its last repeat's reply
// wait. None while the reply wait is off (a read then waits for its answer for ever).
std::optional<Clock::time_point> GiveUpTime(Clock::time_point asked);

// A request left for the instrument; one for either effect block counts until `until` unanswered.
void Sent(const QByteArray &request, std::optional<Clock::time_point> until);
// The read of request, which counted until `until`, is given up.
void GivenUp(const QByteArray &request, Clock::time_point until);

}  // namespace FXBlockReads
