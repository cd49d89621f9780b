#include "EditReads.h"

#include <chrono>
#include <optional>
#include <vector>

#include "BlockKeepers.h"
#include "DumpReq_Module.h"
#include "MessageSender.h"
#include "SendSpool.h"
#include "SentSinceHeard.h"
#include "SpoolClass.h"
#include "Vyx_MIDI_Declarations_Module.h"
#include "app/Diagnostics.h"
#include "app/EditorClock.h"
#include "app/Global_Module.h"
#include "app/UserInterface.h"
#include "midi/MIDI_Module.h"

namespace EditReads {

namespace {

using Clock = EditorClock::Clock;

constexpr int kRequestSize = 12;
constexpr int kDataOp = 0x01;
// Reads asked together (a window's blocks) fall due a few microseconds apart: handled in one turn,
// they are asked again together and told in one message.
constexpr int kTogether_ms = 20;
enum Type { Program = 2, Algorithm = 5, Setup = 11 };

struct Read
{
    QByteArray request;
    int repeats = 0;  // how often it went out again
    Clock::time_point due;
    quint64 since = 0;  // the instrument last heard from before its first ask (BlockKeepers)
};

std::vector<Read> reads;

int at(const QByteArray &m, int i)
{
    return uchar(m.at(i));
}

// A reply reaches the same handler with the same channel, block and index as the read asked for.
// The setup's handlers do not read the location byte, so neither does the match.
bool sameBlock(const QByteArray &reply, const QByteArray &request)
{
    if (reply.size() < kRequestSize || request.size() < kRequestSize)
        return false;
    for (int i : { 4, 5, 6, 8, 9 })
        if (reply[i] != request[i])
            return false;
    return at(request, 4) == Setup || reply[7] == request[7];
}

void timedOut();

EditorClock::Timer &timer()
{
    static EditorClock::Timer &t = EditorClock::Timer::Calling(&timedOut);
    return t;
}

// The timer runs to the first read that falls due.
void arm()
{
    if (reads.empty()) {
        timer().stop();
        return;
    }
    Clock::time_point first = reads.front().due;
    for (const Read &r : reads)
        first = std::min(first, r.due);
    timer().startAt(first);
}

Clock::time_point nextDue()
{
    return EditorClock::Now() + std::chrono::milliseconds(SpoolClass::ReplyTimeout_ms);
}

// A window's request sequence, or the send queue, waits for the instrument itself and tells when
// it stays silent: one silence, one message.
bool othersWatch()
{
    const FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get();
    return (fifo && fifo->isWatchingReplies()) || Write_Module::SendSpoolON;
}

void timedOut()
{
    const Clock::time_point now = EditorClock::Now() + std::chrono::milliseconds(kTogether_ms);
    QList<Read> again;
    QStringList unanswered;
    for (auto it = reads.begin(); it != reads.end();) {
        if (it->due > now) {
            ++it;
        } else if (it->repeats < SpoolClass::kRepeats) {
            ++it->repeats;
            it->due = nextDue();
            Diagnostics::log(QStringLiteral("no answer to the read of %1: asked again (%2)")
                                 .arg(What(it->request))
                                 .arg(it->repeats));
            again.append(*it);
            ++it;
        } else {
            Diagnostics::log(QStringLiteral("no answer to the read of %1: given up").arg(What(it->request)));
            unanswered.append(What(it->request));
            BlockKeepers::GivenUp(it->request, it->since);
            it = reads.erase(it);
        }
    }
    arm();
    // The same request again, byte for byte: a request of its own, after what the instrument may
    // have missed meanwhile.
    for (const Read &read : again)
        BlockKeepers::Again(read.request, read.since);
    if (!unanswered.isEmpty())
        UI().message(NoAnswerText(unanswered));
}

}  // namespace

void Asked(const QByteArray &request)
{
    const bool kept = !What(request).isEmpty() && SpoolClass::ReplyTimeout_ms > 0 && Global_Module::offline
        && MIDI_Module::HasOutput() && !othersWatch();
    BlockKeepers::Sent(request, kept);
    if (!kept)
        return;
    std::erase_if(reads, [&request](const Read &r) { return sameBlock(r.request, request); });
    reads.push_back({ request, 0, nextDue(), BlockKeepers::SinceHeard(request) });
    arm();
}

void Answered(const QByteArray &reply)
{
    if (reply.size() < kRequestSize || at(reply, 10) != kDataOp)
        return;
    // The editor's own block handed back answers no read.
    if (!BlockKeepers::Replied(reply) || reads.empty())
        return;
    if (std::erase_if(reads, [&reply](const Read &r) { return sameBlock(reply, r.request); }) > 0)
        arm();
}

bool Waiting()
{
    return !reads.empty();
}

void Forget()
{
    reads.clear();
    timer().stop();
    BlockKeepers::Forget();
    SentSinceHeard::Forget();
}

QString What(const QByteArray &request)
{
    const std::optional<EditHeader> read = DumpReq_Module::EditBufferRead(request);
    if (!read)
        return {};
    const int sub = read->sub, index = read->idx;
    const QString channel = QString::number(read->where + 1);
    switch (read->type) {
    case Program:
        switch (sub) {
        case 0:
            return QStringLiteral("the program common block of channel %1").arg(channel);
        case 1:
            return QStringLiteral("layer %1 of channel %2").arg(index + 1).arg(channel);
        case 2:
            return QStringLiteral("the organ block of channel %1").arg(channel);
        case 3:
            return QStringLiteral("the layer summary of channel %1").arg(channel);
        case 4:
            return QStringLiteral("the info pages of channel %1").arg(channel);
        case 5:
            return QStringLiteral("the virtual parameter table of channel %1").arg(channel);
        default:
            return {};
        }
    case Algorithm:
        return sub == 1
            ? QStringLiteral("the algorithm of layer %1 of channel %2").arg(index + 1).arg(channel)
            : QString();
    case Setup:
        switch (sub) {
        case 0:
            return QStringLiteral("the setup base block");
        case 1:
            return QStringLiteral("the setup FX block");
        case 2:
            return QStringLiteral("zone %1 of the setup").arg(index + 1);
        case 3:
            return QStringLiteral("the setup summary");
        default:
            return {};
        }
    default:
        return {};
    }
}

QString NoAnswerText(const QStringList &what)
{
    return QStringLiteral("The instrument did not answer: %1 not received.")
        .arg(what.join(QStringLiteral(", ")));
}

}  // namespace EditReads
