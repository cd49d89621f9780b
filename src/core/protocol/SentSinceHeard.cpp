#include "SentSinceHeard.h"

#include <array>
#include <vector>

#include "DumpReq_Module.h"
#include "EditHeader.h"
#include "MessageSender.h"
#include "Sent_Module.h"
#include "app/Diagnostics.h"
#include "app/EditorClock.h"
#include "midi/MIDI_Module.h"

namespace SentSinceHeard {

namespace {

constexpr int kBuffers = FirstProgram + 16;
constexpr int kDataOp = 0x01;
constexpr int kSetupCommand = 0x11, kProgramCommand = 0x20;
// Far more than a silence can gather; beyond it the oldest go.
constexpr size_t kLimit = 4096;

enum class Kind { Parameter, Block, Choice };

struct Entry
{
    int buffer;
    Kind kind;
    QByteArray key;  // what a later sending of the same thing shares
    QByteArray bytes;  // a SysEx message as it left
    NRPN_Module::Message message;
    quint64 sent;  // its last sending
};

struct State
{
    std::vector<Entry> entries;  // in the order they left
    std::array<quint64, kBuffers> heard {};
    std::array<quint64, kBuffers> heardAt {};
    std::array<bool, kBuffers> unanswered {};
    std::array<quint64, kBuffers> unansweredSince {};
    std::array<std::optional<quint64>, kBuffers> unansweredAsk {};  // the request that went unanswered
    std::array<EditorClock::TimePoint, kBuffers> sentAgain {};
    bool replaying = false;
};

State &state()
{
    static State s;
    return s;
}

int at(const QByteArray &m, int i)
{
    return uchar(m.at(i));
}

// The newer sending of the same thing stands for the older one. A setup or program chosen brings
// its stored blocks into the edit buffer: what was sent to the buffer before is gone with it.
void keep(Entry entry)
{
    std::vector<Entry> &entries = state().entries;
    if (entry.kind == Kind::Choice)
        std::erase_if(entries, [&entry](const Entry &e) { return e.buffer == entry.buffer; });
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->buffer == entry.buffer && it->key == entry.key) {
            entries.erase(std::next(it).base());
            break;
        }
    entries.push_back(std::move(entry));
    if (entries.size() > kLimit)
        entries.erase(entries.begin());
}

}  // namespace

std::optional<int> BufferOf(int type, int where)
{
    switch (type) {
    case 11:
        return Setup;
    case 4:
        return Master;
    case 2:
    case 5:
    case 13:
        return where >= 0 && where < 16 ? std::optional<int>(FirstProgram + where) : std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<int> BufferOfParameter(int domain, int channel)
{
    switch (domain) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
        return channel >= 0 && channel < 16 ? std::optional<int>(FirstProgram + channel) : std::nullopt;
    case 4:
    case 5:
    case 6:
        return Setup;
    case 14:
    case 15:
        return Master;
    default:
        // The algorithm editing steps (11) move from where the algorithm stands: not kept.
        return std::nullopt;
    }
}

void Parameter(const NRPN_Module::Message &m)
{
    if (state().replaying)
        return;
    const std::optional<int> buffer = BufferOfParameter(int(m.to.dom), int(m.to.channel));
    if (!buffer)
        return;
    QByteArray key;
    for (qint64 part : { m.to.channel, m.to.dom, m.to.lay, m.to.seg, m.to.ins, m.to.pag })
        key.append(char(part & 0x7F));
    keep({ *buffer, Kind::Parameter, key, {}, m, MIDI_Module::MessagesSent });
}

void Sysex(const QByteArray &m)
{
    if (state().replaying || m.size() < 8 || at(m, 0) != 0xF0 || at(m, 1) != 0x07)
        return;
    if (m.size() == 8 && at(m, 4) == kSetupCommand) {
        keep({ Setup, Kind::Choice, m.mid(4, 1), m, {}, MIDI_Module::MessagesSent });
        return;
    }
    if (m.size() == 9 && at(m, 4) == kProgramCommand) {
        if (const std::optional<int> buffer = BufferOf(2, at(m, 5)))
            keep({ *buffer, Kind::Choice, m.mid(4, 2), m, {}, MIDI_Module::MessagesSent });
        return;
    }
    if (m.size() <= EditHeader::kSize + 1)
        return;
    const EditHeader h = EditHeader::read(m);
    if (h.op != kDataOp || h.id != 0 || h.where == DumpReq_Module::kStored)
        return;
    if (const std::optional<int> buffer = BufferOf(h.type, h.where))
        keep({ *buffer, Kind::Block, m.mid(4, 6), m, {}, MIDI_Module::MessagesSent });
}

void Answered(int buffer)
{
    if (buffer >= 0 && buffer < kBuffers)
        state().heardAt[size_t(buffer)] = MIDI_Module::MessagesSent;
}

quint64 HeardAt(int buffer)
{
    return buffer >= 0 && buffer < kBuffers ? state().heardAt[size_t(buffer)] : 0;
}

void Heard(int buffer, quint64 sent)
{
    if (buffer < 0 || buffer >= kBuffers)
        return;
    State &s = state();
    if (const std::optional<quint64> ask = s.unansweredAsk[size_t(buffer)]; ask && sent >= *ask) {
        s.unanswered[size_t(buffer)] = false;
        s.unansweredAsk[size_t(buffer)].reset();
    }
    if (sent <= s.heard[size_t(buffer)])
        return;
    state().heard[size_t(buffer)] = sent;
    std::erase_if(
        state().entries, [buffer, sent](const Entry &e) { return e.buffer == buffer && e.sent < sent; });
}

void Unanswered(int buffer, quint64 since, std::optional<quint64> ask)
{
    if (buffer < 0 || buffer >= kBuffers)
        return;
    State &s = state();
    std::optional<quint64> &cause = s.unansweredAsk[size_t(buffer)];
    const bool was = std::exchange(s.unanswered[size_t(buffer)], true);
    s.unansweredSince[size_t(buffer)] = was ? std::min(s.unansweredSince[size_t(buffer)], since) : since;
    // A read given up stays a doubt until what left has gone again; a single request, until it or
    // a later one is answered.
    if (!ask)
        cause.reset();
    else if (!was)
        cause = ask;
    else if (cause)
        cause = std::max(*cause, *ask);
    // The instrument's address registers may hold what the editor does not know of.
    NRPN_Module::SendWholeAddressNext();
}

std::optional<quint64> BeforeAsk(int buffer, std::optional<quint64> since)
{
    if (buffer < 0 || buffer >= kBuffers)
        return std::nullopt;
    State &s = state();
    if (!since && !s.unanswered[size_t(buffer)])
        return std::nullopt;
    if (s.unanswered[size_t(buffer)])
        since
            = std::min(since.value_or(s.unansweredSince[size_t(buffer)]), s.unansweredSince[size_t(buffer)]);
    s.unanswered[size_t(buffer)] = false;
    s.unansweredAsk[size_t(buffer)].reset();
    NRPN_Module::SendWholeAddressNext();
    // Reads of one buffer asked again together go after one sending again.
    const EditorClock::TimePoint now = EditorClock::Now();
    if (s.sentAgain[size_t(buffer)] == now)
        return std::nullopt;
    s.sentAgain[size_t(buffer)] = now;
    // What left before an answer taken for a later request is not kept (Heard).
    const quint64 from = std::max(*since, s.heard[size_t(buffer)]);
    int count = 0;
    s.replaying = true;
    for (Entry &e : s.entries) {
        if (e.buffer != buffer || e.sent <= from)
            continue;
        if (e.kind == Kind::Parameter) {
            NRPN_Module::Send(e.message);
        } else {
            MessageSender::Send(e.bytes);
            // Its acknowledgement is the message's own, as the first one's was.
            Sent_Module::Awaiting_Reply(e.bytes);
        }
        e.sent = MIDI_Module::MessagesSent;
        ++count;
    }
    s.replaying = false;
    if (count == 0)
        return std::nullopt;
    Diagnostics::log(QStringLiteral("%1 message(s) the instrument may have missed sent again").arg(count));
    return from;
}

void Forget()
{
    state() = State();
}

}  // namespace SentSinceHeard
