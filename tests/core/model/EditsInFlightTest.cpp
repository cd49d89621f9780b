#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "midi/MIDI_Module.h"
#include "model/EditsInFlight.h"
#include "model/FXParameterBlock.h"

// The edits keeper of an effect block against an instrument that answers the requests for the
// block in turn, each within four reply waits (4000 ms) of its request. Every case edits the
// compressor's Out Gain (byte 237): the instrument's block holds -30 before the edit and takes -12
// as the edit's message arrives; a block "from the panel" holds -40, a value the editor never
// sent. Requests and edit messages are the editor's messages, in the order of their times.
namespace {

using TimePoint = EditsInFlight::TimePoint;
constexpr int kByte = 237;
constexpr qint64 kBefore = -30, kEdit = -12, kPanel = -40;
constexpr int kWait_ms = 1000, kLatest_ms = 4 * kWait_ms;

enum class Step {
    Ask,
    Edit,
    EditUnsent,
    Drop,
    SendBlock,
    SendAgain,
    Answer,
    InDoubt,
    Settled,
    Guessed
};
struct At
{
    int ms;
    Step step;
    qint64 holds = 0;  // Answer: the value the instrument's block holds
    qint64 shows = 0;  // Answer: the value the editor's block shows once the answer is in
};

QByteArray blockHolding(qint64 value)
{
    QByteArray block(500, '\0');
    FXParameterBlock::Store(block, kByte, value);
    return block;
}

qint64 shown(const QByteArray &block)
{
    for (qint64 v : { kBefore, kEdit, kPanel })
        if (block == blockHolding(v))
            return v;
    return 0;
}

struct Keeper
{
    EditsInFlight keeper;
    quint64 heardSince = 0;  // the last request an answer was taken for, for a sending again
};

// Runs the steps; what differs from the case is returned, one line each.
QStringList run(const std::vector<At> &steps)
{
    const TimePoint zero { std::chrono::hours(1000) };
    const auto time = [zero](int ms) { return zero + std::chrono::milliseconds(ms); };
    Keeper k;
    EditsInFlight &keeper = k.keeper;
    QStringList wrong;
    const auto expect = [&wrong](int ms, const char *what, bool holds) {
        if (!holds)
            wrong << QStringLiteral("at %1 ms not %2").arg(ms).arg(QLatin1String(what));
    };
    for (const At &s : steps) {
        const TimePoint now = time(s.ms);
        switch (s.step) {
        case Step::Ask:
            ++MIDI_Module::MessagesSent;
            keeper.Asked(MIDI_Module::MessagesSent, now + std::chrono::milliseconds(kLatest_ms),
                now + std::chrono::milliseconds(kWait_ms), now);
            break;
        case Step::Edit:
            ++MIDI_Module::MessagesSent;
            keeper.Edited(kByte, kEdit, true, now);
            break;
        case Step::EditUnsent:
            keeper.Edited(kByte, kEdit, false, now);
            break;
        case Step::Drop:
            keeper.Dropped(kByte);
            break;
        case Step::SendBlock:
            // The editor's block, the edit in it, left whole.
            ++MIDI_Module::MessagesSent;
            keeper.BlockSent(blockHolding(kEdit), now);
            break;
        case Step::SendAgain:
            // What left after the last request answered goes again.
            ++MIDI_Module::MessagesSent;
            keeper.Resent(k.heardSince);
            break;
        case Step::Answer: {
            QByteArray block = blockHolding(s.holds);
            const EditsInFlight::Laid laid = keeper.Answered(block, now);
            if (laid.from)
                k.heardSince = *laid.from;
            if (shown(block) != s.shows)
                wrong << QStringLiteral("answer at %1 ms shows %2, not %3")
                             .arg(s.ms)
                             .arg(shown(block))
                             .arg(s.shows);
            break;
        }
        case Step::InDoubt:
            expect(s.ms, "in doubt", keeper.InDoubt(now));
            break;
        case Step::Settled:
            expect(s.ms, "settled", !keeper.InDoubt(now));
            break;
        case Step::Guessed:
            expect(s.ms, "guessed", keeper.Guessed());
            break;
        }
    }
    return wrong;
}

}  // namespace

// An edit sent is kept over every answer that may answer a request that left before it, and over
// no other: an answer is taken for the earliest request it can answer, one that left at most four
// reply waits before it and that no answer before it took.
TEST(EditsInFlight, AnEditOutlivesTheAnswersToTheRequestsBeforeIt)
{
    struct Case
    {
        const char *what;
        std::vector<At> steps;
    };
    using S = Step;
    const Case cases[] = {
        { "an instrument that answers at once",
            { { 0, S::Ask }, { 2, S::Edit }, { 5, S::Answer, kBefore, kEdit }, { 10, S::Ask },
                { 15, S::Answer, kEdit, kEdit }, { 20, S::Ask }, { 25, S::Answer, kPanel, kPanel } } },
        { "an edit with nothing asked before it",
            { { 0, S::Edit }, { 10, S::Ask }, { 15, S::Answer, kPanel, kPanel } } },
        { "one that answers after 1.5 s, the edit after the repeat left",
            { { 0, S::Ask }, { 1000, S::Ask }, { 1200, S::Edit }, { 1500, S::Answer, kBefore, kEdit },
                { 2500, S::Answer, kBefore, kEdit }, { 3000, S::Settled }, { 3000, S::Ask },
                { 4500, S::Answer, kPanel, kPanel } } },
        { "one that answers after 1.5 s, the edit between the two answers",
            { { 0, S::Ask }, { 1000, S::Ask }, { 1500, S::Answer, kBefore, kBefore }, { 1700, S::Edit },
                { 2500, S::Answer, kBefore, kEdit }, { 3000, S::Ask },
                { 4500, S::Answer, kPanel, kPanel } } },
        { "one that answers after 1.5 s, the edit before the repeat",
            { { 0, S::Ask }, { 500, S::Edit }, { 1000, S::Ask }, { 1500, S::Answer, kBefore, kEdit },
                { 2500, S::Answer, kEdit, kEdit }, { 3000, S::Ask }, { 4500, S::Answer, kPanel, kPanel } } },
        // Asked four times into a silence: an answer to the last ask may come until 7 s.
        { "one that falls silent past the last repeat",
            { { 0, S::Ask }, { 500, S::Edit }, { 1000, S::Ask }, { 2000, S::Ask }, { 2500, S::Edit },
                { 3000, S::Ask }, { 5000, S::InDoubt }, { 7001, S::Settled }, { 7001, S::Ask },
                { 7005, S::Answer, kPanel, kPanel } } },
        { "a late answer to a read given up",
            { { 0, S::Ask }, { 1000, S::Ask }, { 2000, S::Ask }, { 3000, S::Ask }, { 3500, S::Edit },
                { 4500, S::Answer, kBefore, kEdit } } },
        { "a request nothing asks again, never answered",
            { { 0, S::Ask }, { 100, S::Edit }, { 4001, S::Settled }, { 5000, S::Ask },
                { 5005, S::Answer, kPanel, kPanel } } },
        { "an answer past four reply waits answers no request before",
            { { 0, S::Ask }, { 100, S::Edit }, { 3000, S::Ask }, { 4500, S::Answer, kPanel, kPanel },
                { 4600, S::Ask }, { 4700, S::Answer, kPanel, kPanel } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.steps), QStringList {}) << run(c.steps).join(" | ").toStdString();
    }
}

// The first ask lost and its repeat answered: the answer is taken for the lost ask, the earliest it
// can answer, and the repeat may still be answered for four reply waits. While it may, the block
// is in doubt (its next read waits, see BlockKeepers); after, every answer is its own request's,
// so a value the instrument's panel set shows, also where the user had edited.
TEST(EditsInFlight, AfterAnAnswerThatCannotBeToldApartTheNextReadIsItsOwn)
{
    using S = Step;
    const std::vector<At> steps = { { 0, S::Ask }, { 1000, S::Ask }, { 1100, S::Answer, kBefore, kBefore },
        { 1500, S::Edit }, { 2500, S::InDoubt }, { 5000, S::InDoubt }, { 5001, S::Settled }, { 5001, S::Ask },
        { 5010, S::Answer, kPanel, kPanel } };
    EXPECT_EQ(run(steps), QStringList {}) << run(steps).join(" | ").toStdString();
}

// An answer laid over with an edit it may hold already or not (the edit was sent again before the
// read was asked again, and the answer may be the first ask's or the repeat's) leaves its block to
// be read once more; an answer only the repeat can have given settles it. What was sent again
// counts from its last sending: an answer to a request between the two sendings gets it laid over.
TEST(EditsInFlight, WhatWasSentAgainCountsFromItsLastSending)
{
    using S = Step;
    const std::vector<At> cases[] = {
        { { 0, S::Ask }, { 500, S::Edit }, { 1000, S::SendAgain }, { 1000, S::Ask },
            { 1600, S::Answer, kEdit, kEdit }, { 1600, S::Guessed }, { 5001, S::Settled } },
        { { 0, S::Ask }, { 500, S::Edit }, { 700, S::Ask }, { 1000, S::SendAgain }, { 1000, S::Ask },
            { 1100, S::Answer, kBefore, kEdit }, { 1200, S::Answer, kBefore, kEdit },
            { 1300, S::Answer, kEdit, kEdit } },
    };
    for (const std::vector<At> &steps : cases)
        EXPECT_EQ(run(steps), QStringList {}) << run(steps).join(" | ").toStdString();
}

// An edit that waits for the whole block to go is laid over every answer until it goes; once it
// has gone, it is kept as an edit sent then. So is a block sent whole with no edit waiting (a
// paste): it stands over the answers to the requests before it. An edit that waited and then had
// nothing leave for it is laid over no answer after; an edit already sent is not dropped so.
TEST(EditsInFlight, AnEditNotSentYetOutlivesEveryAnswerBeforeItGoes)
{
    using S = Step;
    const std::vector<At> cases[] = {
        { { 0, S::EditUnsent }, { 10, S::Ask }, { 15, S::Answer, kBefore, kEdit }, { 20, S::Ask },
            { 25, S::Answer, kBefore, kEdit }, { 100, S::SendBlock }, { 110, S::Ask },
            { 115, S::Answer, kPanel, kPanel } },
        { { 0, S::Ask }, { 5, S::EditUnsent }, { 100, S::SendBlock }, { 105, S::Answer, kBefore, kEdit },
            { 110, S::Ask }, { 115, S::Answer, kPanel, kPanel } },
        { { 0, S::Ask }, { 1000, S::Ask }, { 1100, S::EditUnsent }, { 1200, S::SendBlock },
            { 1500, S::Answer, kBefore, kEdit }, { 2500, S::Answer, kBefore, kEdit }, { 3000, S::Ask },
            { 4500, S::Answer, kPanel, kPanel } },
        { { 0, S::Ask }, { 100, S::SendBlock }, { 150, S::Ask }, { 200, S::Answer, kBefore, kEdit },
            { 250, S::Answer, kPanel, kPanel } },
        { { 0, S::SendBlock }, { 10, S::Ask }, { 15, S::Answer, kPanel, kPanel } },
        { { 0, S::Ask }, { 5, S::EditUnsent }, { 10, S::Ask }, { 15, S::Answer, kBefore, kEdit },
            { 20, S::Drop }, { 25, S::Answer, kBefore, kBefore } },
        { { 0, S::Ask }, { 5, S::Edit }, { 10, S::Drop }, { 15, S::Answer, kBefore, kEdit } },
    };
    for (const std::vector<At> &steps : cases)
        EXPECT_EQ(run(steps), QStringList {}) << run(steps).join(" | ").toStdString();
}

// The block chosen anew (another setup taken): nothing of the one before is laid over what comes,
// an answer to a request before the choice is another's, and one that may be is told so too.
TEST(EditsInFlight, AnAnswerToARequestBeforeAChoiceIsAnothers)
{
    const TimePoint now { std::chrono::hours(1000) };
    const TimePoint until = now + std::chrono::milliseconds(kLatest_ms);
    const TimePoint suspect = now + std::chrono::milliseconds(kWait_ms);
    EditsInFlight keeper;
    keeper.Asked(++MIDI_Module::MessagesSent, until, suspect, now);
    ++MIDI_Module::MessagesSent;
    keeper.Edited(kByte, kEdit, true, now);
    keeper.Chosen(++MIDI_Module::MessagesSent);
    keeper.Asked(++MIDI_Module::MessagesSent, until, suspect, now);
    keeper.Asked(++MIDI_Module::MessagesSent, until, suspect, now);
    const EditsInFlight::Laid before = keeper.Answer(now);
    EXPECT_TRUE(before.ofAnother);
    EXPECT_TRUE(before.edits.empty());
    const EditsInFlight::Laid either = keeper.Answer(now);
    EXPECT_FALSE(either.ofAnother);  // the first after the choice: only this or the next
    EXPECT_FALSE(keeper.Answer(now).ofAnother);
    EXPECT_FALSE(keeper.InDoubt(now));
}

// The editor's own block handed back is no answer: it neither takes an edit back nor answers a
// request.
TEST(EditsInFlight, TheEditorsOwnBlockHandedBackIsNoAnswer)
{
    const TimePoint now { std::chrono::hours(1000) };
    EditsInFlight keeper;
    keeper.Asked(++MIDI_Module::MessagesSent, now + std::chrono::milliseconds(kLatest_ms),
        now + std::chrono::milliseconds(kWait_ms), now);
    ++MIDI_Module::MessagesSent;
    keeper.Edited(kByte, kEdit, true, now);
    {
        const EditsInFlight::Echo echo(keeper);
        keeper.Replied(now);
        QByteArray own = blockHolding(kPanel);
        keeper.Answered(own, now);
        EXPECT_EQ(shown(own), kPanel);
    }
    QByteArray answer = blockHolding(kBefore);
    keeper.Answered(answer, now);
    EXPECT_EQ(shown(answer), kEdit);
}
