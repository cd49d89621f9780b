#include "BlockKeepers.h"

#include <map>
#include <set>
#include <vector>

#include "DumpReq_Module.h"
#include "EditReads.h"
#include "MessageSender.h"
#include "NRPN_Module.h"
#include "SendSpool.h"
#include "SentSinceHeard.h"
#include "SpoolClass.h"
#include "Vyx_MIDI_Declarations_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/New_FXModule.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace BlockKeepers {

namespace {

enum Domain { Program = 2, Master = 4, Setup = 11, FXChain = 13 };
constexpr int kFXBlock = 1;
constexpr int kFirstBox = 16;
constexpr int kLayerBlock = 1;
constexpr int kProgramChains = 35;  // the layers' chains 0-31 and the program's 32-34
constexpr int kDataOp = 0x01;
constexpr int kReplySize = 12;
constexpr int kBusyWait_ms = 100;

// One reply wait: the one set, or the usual one while the reply wait is off.
std::chrono::milliseconds replyWait()
{
    return std::chrono::milliseconds(
        SpoolClass::ReplyTimeout_ms > 0 ? SpoolClass::ReplyTimeout_ms : SpoolClass::kReplyTimeout_ms);
}

FXChainClass *chainAt(int context)
{
    return context >= 0 && context < Declaration_Module::kChainBuffers
        ? Declaration_Module::VyxChain[size_t(context)]
        : nullptr;
}

// The program edit buffer of a channel; null for any other place.
VyxProgClass *programAt(int channel)
{
    return channel >= 0 && channel < Program_Banks_Module::kChannels
        ? Program_Banks_Module::VyxEDIT[size_t(channel)].get()
        : nullptr;
}

// The keeper of a kept block by its address in the edit protocol; null for any other.
EditsInFlight *keeperAt(int domain, int where, int segment, int index)
{
    switch (domain) {
    case Program: {
        VyxProgClass *buffer = programAt(where);
        return segment == kLayerBlock && buffer && index >= 0 && index < VyxProgClass::kLayerSlots
            ? &buffer->LayerEdits[size_t(index)]
            : nullptr;
    }
    case Setup:
        return segment == kFXBlock && Program_Banks_Module::VyxSET ? &Program_Banks_Module::VyxSET->FXEdits()
                                                                   : nullptr;
    case Master:
        return segment == kFXBlock && Vyx_Program_Setup_Module::VyxMASTER()
            ? &Vyx_Program_Setup_Module::VyxMASTER()->FXEdits()
            : nullptr;
    case FXChain: {
        FXChainClass *chain = chainAt(index);
        if (!chain)
            return nullptr;
        if (segment == 0)
            return &chain->BaseEdits;
        if (segment >= kFirstBox && segment < kFirstBox + FXChainClass::kBoxes)
            return &chain->BoxEdits[size_t(segment - kFirstBox)];
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// A block of an edit buffer, as a request and its answer address it.
struct Key
{
    int type, where, sub, idx;
    auto operator<=>(const Key &) const = default;
};

std::optional<Key> requestKey(const QByteArray &request)
{
    const std::optional<EditHeader> read = DumpReq_Module::EditBufferRead(request);
    if (!read)
        return std::nullopt;
    return Key { read->type, read->where, read->sub, read->idx };
}

std::optional<Key> replyKey(const QByteArray &reply)
{
    if (reply.size() < kReplySize || uchar(reply.at(0)) != 0xF0)
        return std::nullopt;
    const EditHeader h = EditHeader::read(reply);
    if (h.op != kDataOp || h.id != 0 || h.where == DumpReq_Module::kStored)
        return std::nullopt;
    return Key { h.type, h.where, h.sub, h.idx };
}

EditsInFlight *keeperOf(const Key &k)
{
    return keeperAt(k.type, k.where, k.sub, k.idx);
}

struct Watch
{
    Key key;
    quint64 ask;
    quint64 since;
    EditorClock::TimePoint sent;
    EditorClock::TimePoint due;
    bool watched;  // its sender asks it again and gives it up
};

struct State
{
    std::map<Key, EditsInFlight> ledgers;  // the blocks no owner keeps
    std::map<Key, QByteArray> lastAsked;
    std::map<Key, EditorClock::TimePoint> lastAnswer;
    std::vector<Watch> watches;  // requests whose reply wait is running
    std::map<Key, QByteArray> held;  // reads waiting for their block's doubt to end
    std::set<Key> guessed;
};

State &state()
{
    static State s;
    return s;
}

EditsInFlight &ledger(const Key &k)
{
    if (EditsInFlight *keeper = keeperOf(k))
        return *keeper;
    return state().ledgers[k];
}

std::optional<int> bufferOf(const Key &k)
{
    return SentSinceHeard::BufferOf(k.type, k.where);
}

std::optional<int> bufferOfRequest(const QByteArray &request)
{
    const std::optional<Key> k = requestKey(request);
    return k ? bufferOf(*k) : std::nullopt;
}

// The last the instrument was heard from on the block's buffer (SentSinceHeard::HeardAt).
quint64 heardAt(const Key &k)
{
    const std::optional<int> buffer = bufferOf(k);
    return buffer ? SentSinceHeard::HeardAt(*buffer) : 0;
}

// A window's request sequence, or the send queue, waits for its own replies: its reads go at once.
bool othersWatch()
{
    const FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get();
    return (fifo && fifo->isWatchingReplies()) || Write_Module::SendSpoolON;
}

// Whoever else waits for an answer of the block would take the one of a read sent now.
bool busy(const Key &k)
{
    return othersWatch() || (k.type == FXChain && New_FXModule::RecFX_ON);
}

// Each keeper of a channel's program: its layers, and the chains when it is the current channel's.
template <class Each> void eachKeeperOf(int channel, Each each)
{
    if (VyxProgClass *program = programAt(channel))
        for (EditsInFlight &layer : program->LayerEdits)
            each(layer);
    if (channel == Declaration_Module::CUR_CHANNEL)
        for (int context = 0; context < kProgramChains; ++context)
            if (FXChainClass *chain = chainAt(context)) {
                each(chain->BaseEdits);
                for (EditsInFlight &box : chain->BoxEdits)
                    each(box);
            }
}

// Each keeper of the buffer: what left after `since` has just gone again.
void resent(int buffer, quint64 since)
{
    if (buffer == SentSinceHeard::Setup) {
        if (Program_Banks_Module::VyxSET)
            Program_Banks_Module::VyxSET->FXEdits().Resent(since);
    } else if (buffer == SentSinceHeard::Master) {
        if (MasterClass *master = Vyx_Program_Setup_Module::VyxMASTER())
            master->FXEdits().Resent(since);
    } else {
        eachKeeperOf(buffer - SentSinceHeard::FirstProgram, [since](EditsInFlight &k) { k.Resent(since); });
    }
}

void beforeAsk(const QByteArray &request, std::optional<quint64> since)
{
    const std::optional<int> buffer = bufferOfRequest(request);
    if (!buffer)
        return;
    if (const std::optional<quint64> from = SentSinceHeard::BeforeAsk(*buffer, since))
        resent(*buffer, *from);
}

void tick();

EditorClock::Timer &timer()
{
    static EditorClock::Timer &t = EditorClock::Timer::Calling(&tick);
    return t;
}

// The timer runs to the next reply wait to end, or the next doubt.
void arm()
{
    State &s = state();
    const EditorClock::TimePoint now = EditorClock::Now();
    std::optional<EditorClock::TimePoint> next;
    const auto consider = [&next](EditorClock::TimePoint t) { next = next ? std::min(*next, t) : t; };
    for (const Watch &w : s.watches)
        consider(w.due);
    const auto doubtEnds = [&](const Key &k) {
        const std::optional<EditorClock::TimePoint> ends = ledger(k).DoubtEnds();
        // An answer takes a request up to and at its last moment.
        consider(ends ? *ends + std::chrono::milliseconds(1) : now);
    };
    for (const auto &[k, request] : s.held)
        doubtEnds(k);
    for (const Key &k : s.guessed)
        if (busy(k))
            consider(now + std::chrono::milliseconds(kBusyWait_ms));
        else
            doubtEnds(k);
    if (!next) {
        timer().stop();
        return;
    }
    timer().startAt(*next);
}

void sendNow(const QByteArray &request)
{
    beforeAsk(request, std::nullopt);
    MessageSender::Send(request);
    EditReads::Asked(request);
}

void tick()
{
    State &s = state();
    const EditorClock::TimePoint now = EditorClock::Now();
    // A request a reply wait with no answer of its block after it: the instrument may have missed
    // what left meanwhile, its address registers too.
    for (auto it = s.watches.begin(); it != s.watches.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        const auto answer = s.lastAnswer.find(it->key);
        if (answer == s.lastAnswer.end() || answer->second < it->sent) {
            NRPN_Module::SendWholeAddressNext();
            if (const std::optional<int> buffer = bufferOf(it->key); buffer && !it->watched)
                SentSinceHeard::Unanswered(*buffer, it->since, it->ask);
        }
        it = s.watches.erase(it);
    }
    // The reads that waited for their block's doubt to end.
    std::vector<QByteArray> due;
    for (auto it = s.held.begin(); it != s.held.end();) {
        if (ledger(it->first).InDoubt(now)) {
            ++it;
            continue;
        }
        due.push_back(it->second);
        it = s.held.erase(it);
    }
    // An answer laid over with what it may already hold, or not: the block is read once more.
    for (auto it = s.guessed.begin(); it != s.guessed.end();) {
        EditsInFlight &l = ledger(*it);
        if (!l.Guessed()) {
            it = s.guessed.erase(it);
        } else if (l.InDoubt(now) || busy(*it)) {
            ++it;
        } else {
            l.Confirming();
            if (const auto asked = s.lastAsked.find(*it); asked != s.lastAsked.end()) {
                Diagnostics::log(
                    QStringLiteral("read again to confirm an answer that could not be told apart"));
                due.push_back(asked->second);
            }
            it = s.guessed.erase(it);
        }
    }
    for (const QByteArray &request : due)
        sendNow(request);
    arm();
}

}  // namespace

std::chrono::milliseconds Latest()
{
    return replyWait() * (SpoolClass::kRepeats + 1);
}

void Read(const QByteArray &request)
{
    const std::optional<Key> k = requestKey(request);
    if (k && keeperOf(*k) && MIDI_Module::HasOutput() && !othersWatch() && ledger(*k).InDoubt()) {
        Diagnostics::log(
            QStringLiteral("a read waits: an answer to an earlier request of its block may still come"));
        state().held[*k] = request;
        arm();
        return;
    }
    sendNow(request);
}

quint64 SinceHeard(const QByteArray &request)
{
    const std::optional<Key> k = requestKey(request);
    return k ? heardAt(*k) : 0;
}

void Ask(const QByteArray &request)
{
    beforeAsk(request, std::nullopt);
    MessageSender::Send(request);
    Sent(request, true);
}

void Again(const QByteArray &request, quint64 since)
{
    beforeAsk(request, since);
    MessageSender::Send(request);
    Sent(request, true);
}

void GivenUp(const QByteArray &request, quint64 since)
{
    if (const std::optional<int> buffer = bufferOfRequest(request))
        SentSinceHeard::Unanswered(*buffer, since);
}

void Sent(const QByteArray &request, bool watched)
{
    // Without an output nothing left.
    if (!MIDI_Module::HasOutput())
        return;
    const std::optional<Key> k = requestKey(request);
    if (!k)
        return;
    State &s = state();
    const EditorClock::TimePoint now = EditorClock::Now();
    const auto wait = replyWait();
    ledger(*k).Asked(MIDI_Module::MessagesSent, now + Latest(), now + wait, now);
    s.lastAsked[*k] = request;
    if (SpoolClass::ReplyTimeout_ms > 0)
        s.watches.push_back({ *k, MIDI_Module::MessagesSent, heardAt(*k), now, now + wait, watched });
    arm();
}

bool Replied(const QByteArray &reply)
{
    const std::optional<Key> k = replyKey(reply);
    if (!k)
        return true;
    EditsInFlight &l = ledger(*k);
    if (l.Echoing())
        return false;
    state().lastAnswer[*k] = EditorClock::Now();
    const std::optional<int> buffer = bufferOf(*k);
    if (buffer)
        SentSinceHeard::Answered(*buffer);
    if (const std::optional<quint64> from = l.Replied(); from && buffer)
        SentSinceHeard::Heard(*buffer, *from);
    if (l.Guessed())
        state().guessed.insert(*k);
    // A read waiting for the doubt this answer ended goes once the answer is in.
    if (!state().held.empty() || !state().guessed.empty())
        timer().start(0);
    return true;
}

bool ChainInDoubt(int context)
{
    FXChainClass *chain = chainAt(context);
    if (!chain)
        return false;
    bool doubt = chain->BaseEdits.InDoubt();
    for (EditsInFlight &box : chain->BoxEdits)
        doubt = box.InDoubt() || doubt;
    return doubt;
}

void ProgramChosen(int channel)
{
    const quint64 sent = MIDI_Module::MessagesSent;
    eachKeeperOf(channel, [sent](EditsInFlight &k) { k.Chosen(sent); });
}

void Forget()
{
    state() = State();
    timer().stop();
}

OwnBlock::OwnBlock(int domain, int where, int segment, int index, const QByteArray &payload)
{
    EditsInFlight *keeper = keeperAt(domain, where, segment, index);
    if (!keeper)
        return;
    // Each owner keeps the block in the form it takes an answer in.
    if (domain == Program)
        keeper->BlockSent(MIDI_codec_Module::Data_Unpack(payload));
    else if (domain == Setup)
        Program_Banks_Module::VyxSET->FXBlockSent(payload);
    else if (domain == Master)
        Vyx_Program_Setup_Module::VyxMASTER()->FXBlockSent(payload);
    else if (segment == 0)
        chainAt(index)->BaseSent(payload);
    else
        chainAt(index)->BoxSent(segment - kFirstBox, payload);
    echo_.emplace(*keeper);
}

}  // namespace BlockKeepers
