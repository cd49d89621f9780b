// The edit road over a line that loses and delays: the editor's own reads, sends and keepers of the
// blocks it edits live (the setup and master FX blocks, a chain's base and its box, a layer of a
// program) against an instrument that takes what reaches it in order (EditRoadWorld), over many
// runs from fixed seeds, in a time the test advances itself with the real reply wait of 1000 ms.
//
// What every run holds, block by block, and for the setup and program chosen:
//  (a) An answer to a request that left before an edit is never shown over the edit: the edit
//      stays in the window (also when the line lost something; the answers come in order, each
//      within four reply waits of its request).
//  (b) Once the traffic rests, 16 s after the last act, loss or silence, the window shows what the
//      instrument holds, byte for byte: the user's last edit, unless the instrument refused it or
//      changed the byte itself after the last request the editor got an answer to. What no answer
//      after it could show is left out: a change of the instrument's own, or a message of the
//      editor lost, after the last request of the block that was answered.
//  (c) An answer that can only answer requests that left after an edit and after every resending
//      of it is shown as it came: the edit is not laid over it. Which request an answer answers
//      cannot be read from it; it can answer any request of its block that left at most four
//      reply waits before it arrived and that no earlier answer took, the earliest first.
//  (d) A setup's FX block or a chain's box sent whole holds that setup's or chain's own bytes,
//      never another's.
//  (e) A value typed or dragged is taken or refused with a message. Taken, it reaches the
//      instrument, also through a silence the editor saw (a request of that edit buffer unanswered
//      in it), unless the user was told the instrument did not answer, or the instrument changed
//      it itself afterwards. An edit message lost on its own while every request around it is
//      answered leaves nothing the editor could see; the window then shows what the instrument
//      holds (b).
//  (f) The first parameter message after a request went a reply wait unanswered carries its whole
//      address: the instrument's address registers may hold another message's parts by then.
// And the choices: at rest the instrument has the setup and the program the editor shows, unless
// the command was lost on its own or in a silence no request of that buffer met.
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <random>

#include "EditRoadFixture.h"
#include "EditRoadWorld.h"
#include "ProtocolFixture.h"
#include "VirtualClock.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "app/HeldEdits.h"
#include "app/Refusals.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/FXChainClass.h"
#include "model/FXParameterBlock.h"
#include "model/FX_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/Model_Module.h"
#include "model/New_FXModule.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "params/FXParRecord.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/EditReads.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupEQSender.h"

using namespace EditRoad;

namespace {

constexpr qint64 kReplyWait = 1000;
constexpr qint64 kLatest = 4 * kReplyWait;  // the latest an answer comes after its request
constexpr qint64 kFaultsFrom = 3000;  // the windows have read their blocks by then
// Two stretches of acts and faults, each followed by a rest of the traffic.
constexpr qint64 kRest = 16000;
constexpr qint64 kStretch = 19000;
constexpr std::pair<qint64, qint64> kStretches[] = { { kFaultsFrom, kFaultsFrom + kStretch },
    { kFaultsFrom + kStretch + kRest, kFaultsFrom + 2 * kStretch + kRest } };
constexpr qint64 kActsFor = kStretches[1].second;

// What the user edits: a parameter of a block, through the editor's own road for it.
enum Edit { SetupAux1, SetupAux2, OutGain, MasterAux, KeyTrack, ChainByte, BoxParam0, BoxParam1, kEdits };

struct Intent
{
    char value;
    quint64 order;  // of its last sending; 0 while it waits to leave
    bool waiting;
};

struct Taken
{
    qint64 at;
    int block;
    int which;
    qint64 value;
};

class EditRoadRuns : public EditRoadFixture
{
};

// One run: its instrument, its line, what the user does and what the checks found.
class RoadRun
{
public:
    RoadRun(unsigned seed, VirtualMidiPeer &peer, const QStringList &messages)
        : messages_(messages)
        , random_(seed)
        , line_(makeLine())
        , sim_(clock_, peer, random_, line_)
    {
        sim_.answered = [this](const Request &r, const QByteArray &reply) { answered(r, reply); };
    }

    QStringList Go();
    QStringList Trace() const;

private:
    Line makeLine();
    void script();
    void oneAct(qint64 at);
    void lostFirstAsk(qint64 at);
    void act(qint64 at, std::function<void()> what) { clock_.schedule(at, std::move(what)); }
    // The user's acts.
    void activate(int block);
    void edit(Edit e, qint64 value, bool typed);
    void drag(Edit e, int steps);
    void pasteSetupFX();
    void pasteLayer();
    void chooseSetup(int setup);
    void chooseProgram(int program);
    void hold(qint64 ms);
    qint64 anyValue(Edit e);
    int blockOf(Edit e) const;
    int whichOf(Edit e) const;
    // What the editor shows of a block.
    QByteArray shown(int block) const;
    int choiceFor(int block) const;
    int editorChoiceFor(int block) const;
    // The checks.
    void drain();
    void answered(const Request &r, const QByteArray &reply);
    void checkRest();
    void checkTaken();
    void checkChoices();
    void fault(const QString &text) { faults_ << QStringLiteral("%1 ms: %2").arg(clock_.ms()).arg(text); }
    bool toldNoAnswerAfter(qint64 at) const;
    void noteMessages();
    bool seenLoss(const Sent &s, int buffer) const;
    static int bufferOf(int block);

    const QStringList &messages_;
    qsizetype noted_ = 0;
    VirtualClock clock_;
    std::mt19937 random_;
    Line line_;
    Instrument sim_;
    QStringList faults_;
    std::array<std::map<int, Intent>, kBlocks> intents_;
    std::array<quint64, kBlocks> chosenAt_ {};  // the order of the last choice that reached each block
    std::array<size_t, kBlocks> floor_ {};  // the first request an answer may still answer
    std::vector<Taken> taken_;
    size_t drained_ = 0;
    std::vector<qint64> toldNoAnswer_;
    qint64 lastFull_ = -1;
    size_t dueChecked_ = 0;
    qint64 unansweredDue_ = -1;
    std::array<std::vector<qint64>, kBlocks> answers_;  // when answers of each block arrived
    qint64 quietSince_ = 0;
};

Line RoadRun::makeLine()
{
    Line line;
    line.from = kFaultsFrom;
    const int kind = int(random_() % 6);
    line.lateness = kind == 0 ? 0 : int(random_() % 3);
    for (const auto &[begin, end] : kStretches)
        line.active.emplace_back(begin, end);
    if (kind == 1 || kind >= 3) {
        const int count = 1 + int(random_() % 3);
        for (int i = 0; i < count; ++i) {
            const auto &[begin, end] = kStretches[random_() % 2];
            const qint64 from = begin + qint64(random_() % (end - begin));
            line.silences.emplace_back(from, std::min(end, from + 1000 + qint64(random_() % 5001)));
        }
    }
    if (kind >= 2) {
        line.lossOut = (random_() % 3) * 0.02;
        line.lossBack = (random_() % 3) * 0.02;
        line.wrongSize = random_() % 4 == 0 ? 0.03 : 0;
    }
    return line;
}

int RoadRun::blockOf(Edit e) const
{
    switch (e) {
    case SetupAux1:
    case SetupAux2:
    case OutGain:
        return SetupFX;
    case MasterAux:
        return MasterFX;
    case KeyTrack:
        return Layer;
    case ChainByte:
        return BaseOf(int(ObjectModule::Cur_Chain));
    default:
        return BoxOf(int(ObjectModule::Cur_Chain));
    }
}

// Which of its block's parameters an edit sets: the second aux send, the out gain; the box's
// first or third parameter (a word each, counted from the box's first parameter word).
int RoadRun::whichOf(Edit e) const
{
    return e == SetupAux2 ? 1 : e == OutGain || e == BoxParam1 ? 2 : 0;
}

qint64 RoadRun::anyValue(Edit e)
{
    const auto in
        = [this](qint64 low, qint64 high) { return low + qint64(random_() % quint64(high - low + 1)); };
    switch (e) {
    case SetupAux1:
    case SetupAux2:
    case MasterAux:
        return in(0, 127);
    case OutGain:
        return in(-90, 48);
    case KeyTrack:
        return in(-120, 120);
    case ChainByte:
        return in(0, 100);
    default: {
        const FXParRecord p = FXParRecord::Read(FX_Module::GETFXPAR(kBoxAlgorithm, whichOf(e)));
        return in(p.min, p.max);
    }
    }
}

int RoadRun::bufferOf(int block)
{
    return block == SetupFX || block == SetupBase ? 0 : block == MasterFX ? 1 : 2;
}

int RoadRun::choiceFor(int block) const
{
    return bufferOf(block) == 0 ? sim_.Setup() : bufferOf(block) == 2 ? sim_.Program() : 0;
}

int RoadRun::editorChoiceFor(int block) const
{
    return bufferOf(block) == 0 ? int(Declaration_Module::CUR_SetNo)
        : bufferOf(block) == 2  ? Declaration_Module::CUR_Prg[0]
                                : 0;
}

QByteArray RoadRun::shown(int block) const
{
    switch (block) {
    case SetupFX:
        return Program_Banks_Module::VyxSET->DAT_F;
    case SetupBase: {
        const VyxSetupClass &s = *Program_Banks_Module::VyxSET;
        return s.pName.left(20).leftJustified(20, '\0') + s.DAT_B;
    }
    case MasterFX:
        return Vyx_Program_Setup_Module::VyxMASTER()->DAT_F;
    case Layer:
        return Program_Banks_Module::VyxEDIT[0]->LAY_X[0].MLbL;
    default: {
        const FXChainClass *chain = Declaration_Module::VyxChain[size_t(ContextOf(block))];
        if (!chain)
            return {};
        if (block == Base32 || block == Base33)
            return chain->Chain.isEmpty() ? QByteArray() : chain->Chain.left(20) + chain->DAT_C;
        return chain->DAT_X[0];
    }
    }
}

// --- The user's acts

void RoadRun::activate(int block)
{
    switch (block) {
    case SetupFX:
        DumpReq_Module::ASK_SETUP_FX(0);
        break;
    case SetupBase:
        DumpReq_Module::ASK_SETUP_BASE(0);
        break;
    case MasterFX:
        DumpReq_Module::ASK_MASTER_FX();
        break;
    case Layer:
        DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 0);
        break;
    default:
        // The chain window of another context reads its box again; one transfer at a time.
        if (New_FXModule::RecFX_ON || RecFX_Module::Waiting())
            return;
        ObjectModule::Cur_Chain = ContextOf(block);
        FX_menu_Module::ReceiveFX(115, 0, 0);
        break;
    }
}

void RoadRun::edit(Edit e, qint64 value, bool)
{
    drain();
    const int block = blockOf(e), which = whichOf(e);
    const quint64 told = Refusals::Told();
    bool changed = true;
    switch (e) {
    case SetupAux1:
    case SetupAux2:
        changed = ParamDomain::Find(713)->Change({}, 3300 + which, value);
        break;
    case OutGain:
        changed = ParamDomain::Find(713)->Change({}, 2000 + kOutGain, value);
        break;
    case MasterAux:
        Vyx_Program_Setup_Module::VyxMASTER()->UpdFX(kAuxSend1, value);
        break;
    case KeyTrack:
        changed = ParamDomain::Find(709)->Change({ 0, 0, 0, 0, 0 }, kKeyTrack, value);
        break;
    case ChainByte: {
        FXChainClass *chain = Declaration_Module::VyxChain[size_t(ObjectModule::Cur_Chain)];
        if (!chain || chain->Chain.isEmpty())
            return;
        chain->UpdChain(kChainByte, int(value));
        break;
    }
    default: {
        // The box's controls are there while it shows its algorithm.
        const FXChainClass *chain = Declaration_Module::VyxChain[size_t(ObjectModule::Cur_Chain)];
        if (!chain || chain->ChainBox[0].isEmpty() || chain->FXAlg[0] != kBoxAlgorithm)
            return;
        ParamAt at;
        at.chain = int(ObjectModule::Cur_Chain);
        changed = ParamDomain::Find(705)->Change(at, which, value);
        break;
    }
    }
    drain();
    // Taken: the block shows the value; else refused, and the user was told.
    const Setting s = Instrument::Set(block, value, which);
    const QByteArray w = shown(block);
    bool shows = !w.isEmpty();
    for (const auto &[i, v] : s.bytes)
        shows = shows && i < w.size() && w[i] == v;
    if (changed && shows) {
        taken_.push_back({ clock_.ms(), block, which, value });
        // The EQ and compressor leave with the whole block, later; a held edit when the MIDI
        // window lets it go.
        if (e == OutGain || (e == KeyTrack && Declaration_Module::GONOT))
            for (const auto &[i, v] : s.bytes)
                intents_[size_t(block)][i] = { v, 0, true };
    } else if (Refusals::Told() == told) {
        fault(QStringLiteral("%1 = %2 of %3 neither taken nor refused with a message")
                  .arg(e)
                  .arg(value)
                  .arg(QLatin1String(Name(block))));
    }
}

void RoadRun::drag(Edit e, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const qint64 value = anyValue(e);
        act(clock_.ms() + 40 * i, [this, e, value] { edit(e, value, false); });
    }
    // Now and then the instrument's own panel sets the same value soon after: only an answer to
    // a request after both shows it.
    if (random_() % 3 == 0) {
        const qint64 value = anyValue(e);
        act(clock_.ms() + 40 * steps + qint64(random_() % 1500), [this, e, value] {
            if (e != OutGain)
                sim_.Panel(blockOf(e), value, whichOf(e));
        });
    }
}

void RoadRun::pasteSetupFX()
{
    VyxSetupClass &setup = *Program_Banks_Module::VyxSET;
    if (setup.DAT_F.size() != 319)
        return;
    QByteArray block = setup.DAT_F;
    FXParameterBlock::Store(block, kOutGain, anyValue(OutGain));
    Sent_Module::Send_Edit_SetupFX(MIDI_codec_Module::Data_Pack(block), 1, true);
}

void RoadRun::pasteLayer()
{
    LayerIntClass layer = Program_Banks_Module::VyxEDIT[0]->LAY_X[0];
    if (layer.MLbL.isEmpty())
        return;
    layer.SetValue(kKeyTrack, anyValue(KeyTrack));
    Sent_Module::Send_Edit_Layer(0, 0, layer.MLbL, 1);
}

void RoadRun::chooseSetup(int setup)
{
    drain();
    CommandModule::Select_Setup(setup);
    drain();
}

void RoadRun::chooseProgram(int program)
{
    drain();
    CommandModule::Select_Program(0, program, false);
    drain();
}

void RoadRun::hold(qint64 ms)
{
    if (Declaration_Module::GONOT)
        return;
    Declaration_Module::GONOT = true;
    act(clock_.ms() + ms, [] { HeldEdits::Resume(); });
}

void RoadRun::script()
{
    // The windows open and read what they show.
    act(10, [this] { activate(SetupFX); });
    act(20, [this] { activate(SetupBase); });
    act(30, [this] { activate(MasterFX); });
    act(40, [this] { activate(Layer); });
    act(50, [this] { activate(Base33); });
    act(1500, [this] { activate(Base32); });
    for (const auto &[begin, end] : kStretches) {
        for (qint64 t = begin + qint64(random_() % 1400); t < end - 5000; t += 100 + qint64(random_() % 1400))
            oneAct(t);
        lostFirstAsk(end - 5000);
    }
}

// A window's first ask lost and its repeat answered, an edit after that answer, the instrument's
// panel setting the same value, and the window brought to the front again: its answer is the
// instrument's word. Then the traffic rests.
void RoadRun::lostFirstAsk(qint64 t)
{
    const int kinds[] = { SetupFX, MasterFX, Layer };
    const int block = kinds[random_() % 3];
    const Edit e = block == SetupFX ? SetupAux1 : block == MasterFX ? MasterAux : KeyTrack;
    const qint64 edited = anyValue(e), panel = anyValue(e);
    act(t, [this, block] {
        sim_.loseNextRequest[size_t(block)] = true;
        activate(block);
    });
    act(t + 1500, [this, e, edited] { edit(e, edited, false); });
    act(t + 1800 + qint64(random_() % 500),
        [this, block, e, panel] { sim_.Panel(block, panel, whichOf(e)); });
    act(t + 2500 + qint64(random_() % 1000), [this, block] { activate(block); });
}

void RoadRun::oneAct(qint64 t)
{
    {
        const int what = int(random_() % 100);
        if (what < 28) {
            const int block = int(random_() % 6);
            act(t, [this, block] { activate(block < 4 ? block : block == 4 ? Base32 : Base33); });
        } else if (what < 58) {
            const Edit e = Edit(random_() % kEdits);
            const int steps = 1 + int(random_() % 5);
            act(t, [this, e, steps] { drag(e, steps); });
        } else if (what < 66) {
            const Edit e = Edit(random_() % kEdits);
            act(t, [this, e] { edit(e, anyValue(e), true); });
        } else if (what < 70) {
            act(t, [this] { pasteSetupFX(); });
        } else if (what < 73) {
            act(t, [this] { pasteLayer(); });
        } else if (what < 80) {
            const int setup = 1 + int(random_() % 3);
            act(t, [this, setup] { chooseSetup(setup); });
        } else if (what < 83) {
            const int program = 1 + int(random_() % 2);
            act(t, [this, program] { chooseProgram(program); });
        } else if (what < 86) {
            const qint64 ms = 300 + qint64(random_() % 1700);
            act(t, [this, ms] { hold(ms); });
        } else {
            // The instrument changes a value itself.
            const int block = int(random_() % 5);
            const int kinds[] = { SetupFX, MasterFX, Layer, -1, -2 };
            act(t, [this, block, kinds] {
                const int context = int(random_() % 2) ? 32 : 33;
                const int b = kinds[block] == -1 ? BaseOf(context)
                    : kinds[block] == -2         ? BoxOf(context)
                                                 : kinds[block];
                const Edit e = b == SetupFX      ? SetupAux1
                    : b == MasterFX              ? MasterAux
                    : b == Layer                 ? KeyTrack
                    : b == Base32 || b == Base33 ? ChainByte
                                                 : BoxParam0;
                sim_.Panel(b, anyValue(e));
            });
        }
    }
}

// --- The checks

// Takes in what the editor sent since the last time: what it means to set in each block, and the
// choices.
void RoadRun::drain()
{
    noteMessages();
    for (; drained_ < sim_.sent.size(); ++drained_) {
        const Sent &s = sim_.sent[drained_];
        if (s.parameter) {
            // (f) after a request a reply wait unanswered, the whole address.
            for (; dueChecked_ < sim_.requests.size(); ++dueChecked_) {
                const Request &r = sim_.requests[dueChecked_];
                const qint64 due = r.sent + kReplyWait;
                if (due + 25 > s.at)
                    break;
                const std::vector<qint64> &times = answers_[size_t(r.block)];
                const auto after = std::lower_bound(times.begin(), times.end(), r.sent);
                if (after == times.end() || *after > due)
                    unansweredDue_ = std::max(unansweredDue_, due);
            }
            if (s.parameter->fullAddress)
                lastFull_ = s.at;
            else if (unansweredDue_ > lastFull_)
                faults_ << QStringLiteral(
                    "%1 ms: a parameter message after an unanswered request without its whole address")
                               .arg(s.at);
        }
        const QByteArray &m = s.bytes;
        if (!s.parameter && m.size() >= 8 && m.size() < 12 && uchar(m[4]) == 0x11) {
            for (int b : { SetupFX, SetupBase }) {
                intents_[size_t(b)].clear();
                chosenAt_[size_t(b)] = s.order;
            }
            continue;
        }
        if (!s.parameter && m.size() == 9 && uchar(m[4]) == 0x20 && uchar(m[5]) == 0) {
            for (int b : { Layer, Base32, Box32, Base33, Box33 }) {
                intents_[size_t(b)].clear();
                chosenAt_[size_t(b)] = s.order;
            }
            continue;
        }
        if (const std::optional<Setting> setting = Instrument::SettingOf(s))
            for (const auto &[i, v] : setting->bytes)
                intents_[size_t(setting->block)][i] = { v, s.order, false };
    }
}

void RoadRun::answered(const Request &r, const QByteArray &reply)
{
    answers_[size_t(r.block)].push_back(clock_.ms());
    drain();
    const int block = r.block;
    // The earliest request the answer may answer, as far as the wire tells.
    std::vector<size_t> asks;
    for (size_t i = 0; i < sim_.requests.size(); ++i)
        if (sim_.requests[i].block == block)
            asks.push_back(i);
    const qint64 now = clock_.ms();
    std::optional<size_t> earliest;
    for (size_t k = floor_[size_t(block)]; k < asks.size(); ++k) {
        const Request &a = sim_.requests[asks[k]];
        if (a.sent <= now && a.sent >= now - kLatest) {
            earliest = asks[k];
            floor_[size_t(block)] = k + 1;
            break;
        }
    }
    if (!earliest) {
        fault(QStringLiteral("an answer of %1 no request can have asked").arg(QLatin1String(Name(block))));
        return;
    }
    const QByteArray data = reply.mid(11, reply.size() - 12);
    QByteArray holds;
    if (block == SetupBase || block == Base32 || block == Base33)
        holds = data.left(20) + MIDI_codec_Module::Data_Unpack(data.mid(20));
    else
        holds = MIDI_codec_Module::Data_Unpack(data);
    if (r.wrongSize)
        return;  // one byte short: the editor asks again
    // An answer of another setup or program than the editor's, or of a request before the choice,
    // shows what the editor no longer edits.
    if (r.choice != editorChoiceFor(block) || r.order < chosenAt_[size_t(block)])
        return;
    const quint64 earliestOrder = sim_.requests[*earliest].order;
    const QByteArray w = shown(block);
    for (int i = 0; i < holds.size() && i < w.size(); ++i) {
        const auto it = intents_[size_t(block)].find(i);
        const bool edited = it != intents_[size_t(block)].end();
        if (edited && (it->second.waiting || it->second.order > r.order) && w[i] != it->second.value)
            fault(QStringLiteral(
                "(a) an answer of %1 to a request before an edit shows byte %2 = %3 over the edit %4")
                      .arg(QLatin1String(Name(block)))
                      .arg(i)
                      .arg(int(uchar(w[i])))
                      .arg(int(uchar(it->second.value))));
        if ((!edited || (!it->second.waiting && it->second.order < earliestOrder)) && w[i] != holds[i])
            fault(
                QStringLiteral("(c) an answer of %1 to requests after every edit shows byte %2 = %3, not %4")
                    .arg(QLatin1String(Name(block)))
                    .arg(i)
                    .arg(int(uchar(w[i])))
                    .arg(int(uchar(holds[i]))));
    }
}

// The times the user was told the instrument did not answer.
void RoadRun::noteMessages()
{
    for (; noted_ < messages_.size(); ++noted_)
        if (messages_[noted_].startsWith(QLatin1String("The instrument did not answer")))
            toldNoAnswer_.push_back(clock_.ms());
}

bool RoadRun::toldNoAnswerAfter(qint64 at) const
{
    for (qint64 t : toldNoAnswer_)
        if (t >= at)
            return true;
    return false;
}

// A message lost in a silence that a request of its edit buffer met (one that left in it, or one
// still waiting for its answer when the silence began), and that a request of the buffer after
// the silence could carry again.
bool RoadRun::seenLoss(const Sent &s, int buffer) const
{
    for (const auto &[from, to] : line_.silences) {
        if (s.at < from || s.at >= to)
            continue;
        bool met = false, after = false;
        for (const Request &r : sim_.requests) {
            if (bufferOf(r.block) != buffer)
                continue;
            const bool inIt = r.sent >= from && r.sent < to;
            const bool waiting
                = r.sent < from && r.sent >= from - kLatest && (!r.answered || *r.answered >= from);
            met = met || inIt || waiting;
            after = after || (r.sent >= to && !line_.silentAt(r.sent));
        }
        if (met && after)
            return true;
    }
    return false;
}

void RoadRun::checkRest()
{
    drain();
    for (int block = 0; block < kBlocks; ++block) {
        const Request *last = nullptr;
        for (const Request &r : sim_.requests)
            if (r.block == block && r.answered && !r.wrongSize && (!last || r.order > last->order))
                last = &r;
        if (!last || last->choice != choiceFor(block) || editorChoiceFor(block) != choiceFor(block))
            continue;
        // A setup or program taken after it brought its stored blocks: no read since shows them.
        bool chosenSince = false;
        for (const auto &c : sim_.choices)
            if (c.setup == (bufferOf(block) == 0) && bufferOf(block) != 1 && c.at > last->processed)
                chosenSince = true;
        if (chosenSince)
            continue;
        if (block == SetupFX && Program_Banks_Module::VyxSET->FXOfAnotherSetup())
            continue;  // the editor knows it holds another setup's effects, and says so on an edit
        const QByteArray w = shown(block), s = sim_.Holds(block);
        std::vector<bool> unknowable(size_t(std::max(w.size(), s.size())) + 1, false);
        for (const auto &p : sim_.panelChanges)
            if (p.block == block && p.at > last->processed)
                for (int i : p.bytes)
                    unknowable[size_t(i)] = true;
        bool whole = false;
        for (const Sent &s : sim_.sent)
            if (s.lost && s.order > last->order)
                if (const std::optional<Setting> setting = Instrument::SettingOf(s);
                    setting && setting->block == block)
                    for (const auto &[i, v] : setting->bytes)
                        unknowable[size_t(i)] = true;
        for (const auto &m : sim_.misdirected)
            if ((m.block == block || m.intended == block) && m.at > last->processed)
                whole = true;
        if (whole)
            continue;
        for (int i = 0; i < s.size(); ++i)
            if (!unknowable[size_t(i)] && (i >= w.size() || w[i] != s[i])) {
                fault(QStringLiteral("(b) at rest %1 shows byte %2 = %3, the instrument holds %4")
                          .arg(QLatin1String(Name(block)))
                          .arg(i)
                          .arg(i < w.size() ? int(uchar(w[i])) : -1)
                          .arg(int(uchar(s[i]))));
                break;
            }
    }
}

void RoadRun::checkTaken()
{
    // The last value taken of every parameter still edited at rest.
    std::map<std::pair<int, int>, Taken> last;
    for (const Taken &t : taken_)
        last[{ t.block, t.which }] = t;
    for (const auto &[key, t] : last) {
        const int block = t.block;
        // A later choice, paste, or change of the instrument's own stands in its place.
        bool replaced = false;
        for (const Sent &s : sim_.sent) {
            if (s.at < t.at || s.parameter)
                continue;
            const QByteArray &m = s.bytes;
            if (m.size() >= 8 && m.size() < 12 && (uchar(m[4]) == 0x11 || uchar(m[4]) == 0x20)
                && (uchar(m[4]) == 0x11) == (bufferOf(block) == 0))
                replaced = true;
            if (const std::optional<Setting> setting = Instrument::SettingOf(s);
                setting && setting->block == block)
                replaced = true;
        }
        for (const auto &p : sim_.panelChanges)
            if (p.block == block && p.at >= t.at)
                replaced = true;
        if (replaced || toldNoAnswerAfter(t.at))
            continue;
        // Lost on its own, or in a silence no request of its buffer met: nothing showed it.
        bool unseen = false;
        const Setting meant = Instrument::Set(block, t.value, t.which);
        for (const Sent &s : sim_.sent) {
            if (!s.lost || s.at < t.at)
                continue;
            const std::optional<Setting> setting = Instrument::SettingOf(s);
            if (!setting || setting->block != block)
                continue;
            if (!line_.silentAt(s.at) || !seenLoss(s, bufferOf(block)))
                unseen = true;
        }
        // A message meant for it landed elsewhere: the instrument's address registers had moved
        // with a message lost where no request showed it (a request unanswered makes the next
        // parameter message carry its whole address, (f)).
        for (const auto &m : sim_.misdirected)
            if ((m.intended == block || m.block == block) && m.at >= t.at)
                unseen = true;
        if (unseen)
            continue;
        const QByteArray holds = sim_.Holds(block);
        for (const auto &[i, v] : meant.bytes)
            if (i >= holds.size() || holds[i] != v) {
                fault(QStringLiteral("(e) the value %1 taken at %2 ms never reached %3")
                          .arg(t.value)
                          .arg(t.at)
                          .arg(QLatin1String(Name(block))));
                break;
            }
    }
}

void RoadRun::checkChoices()
{
    for (const bool setup : { true, false }) {
        const int shown = setup ? int(Declaration_Module::CUR_SetNo) : Declaration_Module::CUR_Prg[0];
        const int held = setup ? sim_.Setup() : sim_.Program();
        if (shown == held)
            continue;
        // The last command of the editor's choice: lost on its own or in an unseen silence.
        bool unseen = false;
        for (const Sent &s : sim_.sent) {
            const QByteArray &m = s.bytes;
            const bool command
                = !s.parameter && m.size() >= 8 && m.size() < 12 && uchar(m[4]) == (setup ? 0x11 : 0x20);
            if (command && s.lost && (!line_.silentAt(s.at) || !seenLoss(s, setup ? 0 : 2)))
                unseen = true;
        }
        if (!unseen && !toldNoAnswerAfter(0))
            fault(QStringLiteral("at rest the instrument has %1 %2, the editor shows %3")
                      .arg(setup ? QStringLiteral("setup") : QStringLiteral("program"))
                      .arg(held)
                      .arg(shown));
    }
}

// The run as the wire saw it, for a person finding out why one failed.
QStringList RoadRun::Trace() const
{
    QStringList out;
    for (const Sent &s : sim_.sent)
        out << QStringLiteral("%1 #%2 %3 %4")
                   .arg(s.at)
                   .arg(s.order)
                   .arg(s.lost ? QStringLiteral("LOST") : QStringLiteral("sent"))
                   .arg(s.parameter ? QStringLiteral("ch %1 DOM %2 LAY %3 SEG %4 INS %5 PAG %6 = %7%8")
                                          .arg(s.parameter->channel)
                                          .arg(s.parameter->to.dom)
                                          .arg(s.parameter->to.lay)
                                          .arg(s.parameter->to.seg)
                                          .arg(s.parameter->to.ins)
                                          .arg(s.parameter->to.pag)
                                          .arg(s.parameter->value)
                                          .arg(s.parameter->fullAddress ? " (full)" : "")
                                    : QString::fromLatin1(s.bytes.left(12).toHex(' ')));
    for (const Request &r : sim_.requests)
        out << QStringLiteral("request #%1 of %2 at %3: heard %4, answer %5%6")
                   .arg(r.order)
                   .arg(QLatin1String(Name(r.block)))
                   .arg(r.sent)
                   .arg(r.heard ? r.processed : -1)
                   .arg(r.answered ? *r.answered : -1)
                   .arg(r.wrongSize ? " (short)" : "");
    for (const auto &p : sim_.panelChanges)
        out << QStringLiteral("panel %1 at %2").arg(QLatin1String(Name(p.block))).arg(p.at);
    for (const auto &[from, to] : line_.silences)
        out << QStringLiteral("silence %1 - %2").arg(from).arg(to);
    return out;
}

QStringList RoadRun::Go()
{
    script();
    for (qint64 at = 0; at < kActsFor + kRest; at += 100)
        act(at, [this] { noteMessages(); });
    // The traffic rests after the first stretch too.
    clock_.runUntil(kStretches[1].first);
    checkRest();
    clock_.runUntil(kActsFor + kRest);
    checkRest();
    checkTaken();
    checkChoices();
    faults_ << sim_.wholeBlockFaults;
    return faults_;
}

}  // namespace

TEST_F(EditRoadRuns, EveryRunHoldsTheKeepersRules)
{
    constexpr unsigned kRuns = 200;
    // EDIT_ROAD_SEED=n runs seed n alone and prints its wire.
    const unsigned only = qEnvironmentVariableIntValue("EDIT_ROAD_SEED");
    QStringList found;
    std::map<QString, int> kinds;
    for (unsigned seed = only ? only : 1; seed <= (only ? only : kRuns); ++seed) {
        freshEditor();
        QStringList faults;
        {
            RoadRun run(seed, *peer, ui.messages);
            faults = run.Go();
            if (only)
                fprintf(stderr, "%s\n", qPrintable(run.Trace().join(QLatin1Char('\n'))));
        }
        // Each kind of fault once or twice, with the seeds that show it.
        for (const QString &f : faults) {
            QString kind = f.section(QStringLiteral("ms: "), 1);
            kind.remove(QRegularExpression(QStringLiteral("-?[0-9]+")));
            if (++kinds[kind] <= 2)
                found << QStringLiteral("seed %1: %2").arg(seed).arg(f);
        }
    }
    for (const auto &[kind, count] : kinds)
        found << QStringLiteral("%1 times: %2").arg(count).arg(kind);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
