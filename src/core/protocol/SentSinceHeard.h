#pragma once
#include <QByteArray>
#include <optional>

#include "NRPN_Module.h"

// What the editor sent to each of the instrument's edit buffers (the setup, the master, the
// program of each channel) since the instrument was last heard to take it: the parameter
// messages, the blocks written whole and the setup or program chosen. All of them carry values
// and choices, not steps, so sending one again changes nothing the instrument already took.
//
// An answer to a request shows that the instrument heard what left before that request. When a
// request of a buffer goes a reply wait unanswered, the instrument may have been silent, and what
// left meanwhile lost: before the next request of that buffer leaves (the same read asked again,
// or a new one), what left since the instrument was last heard goes again, in its order. The
// answer to that request then holds it all. The address the parameter sender believes the
// instrument holds may be lost too: the next parameter message carries its whole address.
namespace SentSinceHeard {

// The edit buffer a message or a request of the edit protocol is for: the setup, the master, a
// channel's program (its common, layers, organ block, algorithms and FX chains); none for others.
enum Buffer { Setup = 0, Master = 1, FirstProgram = 2 };
std::optional<int> BufferOf(int type, int where);
std::optional<int> BufferOfParameter(int domain, int channel);

// A message has just left: kept when it sets something in an edit buffer, or chooses its setup
// or program.
void Parameter(const NRPN_Module::Message &message);
void Sysex(const QByteArray &message);

// An answer of the buffer arrived. HeardAt is the editor's message count then: a read records it
// as it is first asked, the last point the instrument is known to have been heard from before it.
void Answered(int buffer);
quint64 HeardAt(int buffer);
// An answer of the buffer was taken for a request that left no earlier than message `sent` (the
// editor's message count): what left before is no longer kept to go again.
void Heard(int buffer, quint64 sent);
// A read of the buffer first asked after message `since` went unanswered: given up (no `ask`),
// or, nobody asking it again, the request of message `ask` a reply wait on. An answer to that
// request, come late after all, takes the doubt back.
void Unanswered(int buffer, quint64 since, std::optional<quint64> ask = std::nullopt);
// A request of the buffer is about to leave. A read asked again (`since`: what it recorded as it
// was first asked) has what left for the buffer since then go again first; a new read, only when a
// read went unanswered before. Returns the message count that sending again came after (what left
// after it was sent again); none when nothing went again.
std::optional<quint64> BeforeAsk(int buffer, std::optional<quint64> since);

// Forgets everything (a fresh start).
void Forget();

}  // namespace SentSinceHeard
