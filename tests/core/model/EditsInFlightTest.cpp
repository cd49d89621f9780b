#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "model/EditsInFlight.h"
#include "model/FXParameterBlock.h"

// The edits keeper of an effect block against an instrument that answers the requests for the
// block in turn. The reply wait is 1000 ms and a read is asked again up to three times, so a read
// first asked at t is given up at t + 4000 ms. Every case edits the compressor's Out Gain (byte
// 237): the instrument's block holds -30 before the edit and takes -12 as the edit's message
// arrives; a block "from the panel" holds -40, a value the editor never sent.
namespace {

using Clock = EditsInFlight::Clock;
constexpr int kByte = 237;
constexpr qint64 kBefore = -30, kEdit = -12, kPanel = -40;

enum class Step { Ask, AskAgain, GiveUp, AskFor, Lapse, Edit, EditUnsent, Drop, SendBlock, Answer };
struct At
{
    int ms;
    Step step;
    qint64 holds = 0;  // Answer: the value the instrument's block holds
    qint64 shows = 0;  // Answer: the value the editor's block shows once the answer is in
    int until = 0;  // Lapse: the time its requests count until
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

// Runs the steps; the reads are asked again and given up by whoever watches them, so a read's
// requests count until the time it would be given up, 4000 ms after its first ask. An ask of
// -1 ms has no one to give it up.
QStringList run(const std::vector<At> &steps)
{
    const Clock::time_point zero = Clock::now();
    const auto time = [zero](int ms) { return zero + std::chrono::milliseconds(ms); };
    EditsInFlight keeper;
    Clock::time_point givenUp = zero;
    QStringList wrong;
    for (const At &s : steps) {
        const Clock::time_point now = time(s.ms);
        switch (s.step) {
        case Step::Ask:
            givenUp = now + std::chrono::milliseconds(4000);
            keeper.Asked(givenUp, now);
            break;
        case Step::AskAgain:
            keeper.Asked(givenUp, now);
            break;
        case Step::GiveUp:
            keeper.GivenUp(givenUp, now);
            break;
        case Step::AskFor:
            keeper.AskedFor(1, now);
            break;
        case Step::Lapse:
            keeper.Lapses(1, time(s.until), now);
            break;
        case Step::Edit:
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
            keeper.BlockSent(blockHolding(kEdit), now);
            break;
        case Step::Answer: {
            QByteArray block = blockHolding(s.holds);
            keeper.Answered(block, now);
            if (shown(block) != s.shows)
                wrong << QStringLiteral("answer at %1 ms shows %2, not %3")
                             .arg(s.ms)
                             .arg(shown(block))
                             .arg(s.shows);
            break;
        }
        }
    }
    return wrong;
}

}  // namespace

// An edit sent is kept over exactly the answers to the requests that left before it and still
// count; every other answer is the instrument's word, shown as it came.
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
            { { 0, S::Ask }, { 1000, S::AskAgain }, { 1200, S::Edit }, { 1500, S::Answer, kBefore, kEdit },
                { 2500, S::Answer, kBefore, kEdit }, { 3000, S::Ask },
                { 4500, S::Answer, kPanel, kPanel } } },
        { "one that answers after 1.5 s, the edit between the two answers",
            { { 0, S::Ask }, { 1000, S::AskAgain }, { 1500, S::Answer, kBefore, kBefore }, { 1700, S::Edit },
                { 2500, S::Answer, kBefore, kEdit }, { 3000, S::Ask },
                { 4500, S::Answer, kPanel, kPanel } } },
        { "one that answers after 1.5 s, the edit before the repeat",
            { { 0, S::Ask }, { 500, S::Edit }, { 1000, S::AskAgain }, { 1500, S::Answer, kBefore, kEdit },
                { 2500, S::Answer, kEdit, kEdit }, { 3000, S::Ask }, { 4500, S::Answer, kPanel, kPanel } } },
        { "one that falls silent past the last repeat",
            { { 0, S::Ask }, { 500, S::Edit }, { 1000, S::AskAgain }, { 2000, S::AskAgain },
                { 2500, S::Edit }, { 3000, S::AskAgain }, { 4000, S::GiveUp }, { 5000, S::Ask },
                { 5005, S::Answer, kPanel, kPanel } } },
        { "a late answer to a read given up",
            { { 0, S::Ask }, { 1000, S::AskAgain }, { 2000, S::AskAgain }, { 3000, S::AskAgain },
                { 3500, S::Edit }, { 4000, S::GiveUp }, { 4500, S::Answer, kBefore, kBefore } } },
        // The answer cannot be told from the late one to the request before the edit: it keeps the
        // edit. The requests lost in the silence count until the read would have been given up.
        { "a silence that a repeat's answer ends",
            { { 0, S::Ask }, { 500, S::Edit }, { 1000, S::AskAgain }, { 2000, S::AskAgain },
                { 2005, S::Answer, kBefore, kEdit }, { 4100, S::Ask },
                { 4105, S::Answer, kPanel, kPanel } } },
        { "a request nothing asks again, never answered",
            { { 0, S::Ask }, { 100, S::Edit }, { 5000, S::Ask }, { 5005, S::Answer, kPanel, kPanel } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.steps), QStringList {}) << run(c.steps).join(" | ").toStdString();
    }
}

// A read whose sender asks it again for as long as it likes (the FX box transfer asks again after
// each answer to another of its reads) counts each of its requests until the sender gives it up,
// or, answered, lets the rest lapse when it would have given it up.
TEST(EditsInFlight, ARequestOfAReadItsSenderGivesUpCountsUntilThen)
{
    using S = Step;
    const struct
    {
        const char *what;
        std::vector<At> steps;
    } cases[] = {
        { "asked again past the time a read is otherwise given up",
            { { 0, S::AskFor }, { 1000, S::AskFor }, { 2000, S::AskFor }, { 3000, S::AskFor },
                { 4000, S::AskFor }, { 5000, S::AskFor }, { 5500, S::Edit },
                { 6000, S::Answer, kBefore, kEdit }, { 6000, S::Lapse, 0, 0, 6000 }, { 7000, S::Ask },
                { 7005, S::Answer, kPanel, kPanel } } },
        { "given up, then answered late",
            { { 0, S::AskFor }, { 500, S::Edit }, { 1000, S::AskFor }, { 1500, S::Lapse, 0, 0, 1500 },
                { 1600, S::Answer, kBefore, kBefore } } },
        { "answered, the repeat before the edit answered after",
            { { 0, S::AskFor }, { 1000, S::AskFor }, { 1200, S::Edit }, { 1500, S::Answer, kBefore, kEdit },
                { 1500, S::Lapse, 0, 0, 3500 }, { 2500, S::Answer, kBefore, kEdit }, { 3000, S::Ask },
                { 3005, S::Answer, kPanel, kPanel } } },
        { "answered, the repeat's answer lost",
            { { 0, S::AskFor }, { 1000, S::AskFor }, { 1200, S::Edit }, { 1500, S::Answer, kBefore, kEdit },
                { 1500, S::Lapse, 0, 0, 3500 }, { 4000, S::Ask }, { 4005, S::Answer, kPanel, kPanel } } },
        { "another read asked after the edit while the first is out",
            { { 0, S::AskFor }, { 500, S::Edit }, { 600, S::Ask }, { 1500, S::Answer, kBefore, kEdit },
                { 1500, S::Lapse, 0, 0, 4000 }, { 1600, S::Answer, kPanel, kPanel } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.steps), QStringList {}) << run(c.steps).join(" | ").toStdString();
    }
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
        { { 0, S::Ask }, { 1000, S::AskAgain }, { 1100, S::EditUnsent }, { 1200, S::SendBlock },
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

// The editor's own block handed back is no answer: it neither takes an edit back nor answers a
// request.
TEST(EditsInFlight, TheEditorsOwnBlockHandedBackIsNoAnswer)
{
    const Clock::time_point now = Clock::now();
    EditsInFlight keeper;
    keeper.Asked(std::nullopt, now);
    keeper.Edited(kByte, kEdit, true, now);
    {
        const EditsInFlight::Echo echo(keeper);
        QByteArray own = blockHolding(kPanel);
        keeper.Answered(own, now);
        EXPECT_EQ(shown(own), kPanel);
    }
    QByteArray answer = blockHolding(kBefore);
    keeper.Answered(answer, now);
    EXPECT_EQ(shown(answer), kEdit);
}
