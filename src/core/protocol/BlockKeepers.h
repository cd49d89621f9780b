#pragma once
#include <QByteArray>
#include <chrono>
#include <optional>

#include "app/EditorClock.h"
#include "model/EditsInFlight.h"

// The requests for the blocks of the instrument's edit buffers, as they leave, and their answers
// as they arrive. The kept blocks (the setup FX block, the master FX block, an FX chain's base and
// boxes, the layers of each channel's program) each have their owner's edits keeper
// (EditsInFlight); every other block of an edit buffer a ledger of its own requests, by which an
// answer tells what the instrument has heard (SentSinceHeard).
//
// Every request counts, the first ask of a read and every time it is asked again alike, until an
// answer takes it or four reply waits have passed since it left (the latest an answer comes). A new
// read of a kept block waits while an answer to an earlier request of it may still come: then every
// answer after that doubt is its own request's, and the edits laid over it are exactly those the
// instrument had not heard. That costs a window's read up to four reply waits after a read asked
// again or unanswered. An answer of a read asked again that was laid over with edits it may
// already hold, or not, is read once more when the doubt ends.
namespace BlockKeepers {

using Clock = EditorClock::Clock;

// The latest an answer comes after its request: four reply waits.
std::chrono::milliseconds Latest();

// The road of a new read of an edit buffer's block (DumpReq_Module): it waits while its block is in
// doubt; else, after what the instrument may have missed of its buffer has gone again, it leaves
// and is watched for its answer (EditReads).
void Read(const QByteArray &request);
// A read whose sender asks it again and gives it up itself (the FX box transfer) leaves: after what
// the instrument may have missed of its buffer, if a read of it went unanswered before, it leaves
// and is counted.
void Ask(const QByteArray &request);
// The point a read records as it is first asked: the last the instrument is known to have been
// heard from on its buffer (SentSinceHeard::HeardAt).
quint64 SinceHeard(const QByteArray &request);
// A read asked again, first asked after `since`: what left for its buffer since goes again, then
// the request, counted.
void Again(const QByteArray &request, quint64 since);
// A request has just left (sent by whoever): counted by its block's keeper. A reply wait with no
// answer of its block after it makes the next parameter message carry its whole address; for a
// read nobody asks again (`watched` false: its sender asks it again and gives it up itself), what
// left meanwhile goes again before the next read of its buffer.
void Sent(const QByteArray &request, bool watched = false);
// A read asked again until its sender gave it up got no answer: what left since `since` goes again
// before the next read of its buffer.
void GivenUp(const QByteArray &request, quint64 since);
// A data reply of an edit buffer arrived, of any size: it takes its request in its block's keeper
// before its handler runs (a reply of the wrong size is handled by asking again, and answered
// all the same). False for the editor's own block handed back (see OwnBlock): no answer at all.
bool Replied(const QByteArray &reply);
// An answer to an earlier request of the base or any box of an FX chain context may still come.
bool ChainInDoubt(int context);

// The instrument takes another program on a channel (its command has just left): answers to the
// requests before it are another program's, and nothing of the program before is laid over them.
void ProgramChosen(int channel);

// Forgets the ledgers, the reads waiting and the watches (a fresh start).
void Forget();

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
