#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The reads of the instrument's edit buffers (a channel's program blocks, a layer's algorithm, the
// setup blocks) that have gone out and are not answered yet. A read lost on the line, or asked while
// the instrument was busy or silent, would leave its window showing what the editor held before as
// if the instrument had sent it. So an unanswered read is asked again after the reply wait, as a
// message of a transfer is, and when the last ask goes unanswered too the user is told which read
// got no answer.
namespace EditReads {

// A dump request that has just gone out. Kept only for the blocks named above, while an instrument
// is connected and the reply wait is set. A read of a request sequence shown in a window is left to
// that window, and one asked while the send queue runs to the queue: each watches the instrument
// itself and tells when it stays silent.
void Asked(const QByteArray &request);
// A data reply of the instrument: it answers the reads of its block.
void Answered(const QByteArray &reply);
// A read is still waiting for its answer; it ends by itself, answered or given up.
bool Waiting();
// Forgets every read without asking again (a fresh start).
void Forget();

// What a request reads, as the message names it; empty for a request that is not kept.
QString What(const QByteArray &request);
// The message for reads that got no answer.
QString NoAnswerText(const QStringList &what);

}  // namespace EditReads
