/*
 * Drives the box transfer's state machine one step at a time: Next gets a State and an Input, and
 * the returned Transition is compared with the expected one. The rows do not depend on each other,
 * since each gives its own starting state; a paste or a move is followed to its end by rows that
 * start where an earlier one finished. A paste, for instance, goes from 117 to 114 when the base
 * arrives, to 116 when the box is acknowledged, and then ends. The first test covers progress and
 * ignored input, the second the ways a sequence breaks off.
 */
#include <gtest/gtest.h>

#include "fx/FXBoxSteps.h"

using namespace FXBoxSteps;

namespace {

// Gives an action as text, so a mismatch prints two names instead of two numbers.
const char *name(Do d)
{
    // An action's numeric value is its index here, so the order must match the enumerators of Do:
    // Nothing is looked up at 0 and AskBoxAndClose at 13. A new or moved enumerator needs the same
    // change in this table.
    static const char *names[] = { "Nothing", "AskBox", "TakeFirst", "TakeSecond", "TakeClipboard",
        "SendPasteBox", "SendPasteBase", "SendMoveBoxB", "SendMoveBase", "Reread", "Close", "Fail", "TakeBoth",
        "AskBoxAndClose" };
    return names[int(d)];
}

}  // namespace

// Every step of a paste, a move, a copy and the re-reads: a chain base, a box or an acknowledgement
// that answers the awaited header takes the sequence on; anything else leaves it waiting.
TEST(FXBoxSteps, ArrivalsAndAcknowledgementsTakeTheSequenceOn)
{
    struct Case
    {
        const char *what;
        State from;
        // For a Box event the two numbers are the box that arrived and the last box of the chain:
        // 3, 3 is the last one and 1, 3 an earlier one. Members a row leaves out keep their
        // defaults.
        Input in;
        qint64 code;
        // The header whose acknowledgement must come next; None while the sequence is still
        // reading. A move goes None, BoxA, BoxB, Base, and a reply for a different header does not
        // advance it.
        Header waiting;
        // When both boxes of a move are the same, no second arrival can be waited for: 111 with 2,
        // 2 gives TakeBoth and goes straight to BoxA, and the re-read 113 gives AskBoxAndClose.
        Do action;
        // The box to ask for next, or -1 when the action asks for none. With boxes 2 and 3, the
        // arrival of box 2 gives TakeFirst with 3, not with the box that just came.
        int box;
        // False on the step that ends the sequence, such as Reread, Close or TakeClipboard; an
        // ignored input leaves it true.
        bool running;
    };
    // clang-format off
    const Case cases[] = {
        { "paste: the base arrives", { 117, Header::None, 34, 4 }, { Event::Base }, 114, Header::BoxA, Do::SendPasteBox, -1, true },
        { "paste: box acknowledged", { 114, Header::BoxA, 34, 4 }, { Event::Acknowledged, -1, -1, Header::BoxA }, 116, Header::Base, Do::SendPasteBase, -1, true },
        { "paste: another reply", { 114, Header::BoxA, 34, 4 }, { Event::Acknowledged, -1, -1, Header::None }, 114, Header::BoxA, Do::Nothing, -1, true },
        { "paste: the base's reply too early", { 114, Header::BoxA, 34, 4 }, { Event::Acknowledged, -1, -1, Header::Base }, 114, Header::BoxA, Do::Nothing, -1, true },
        { "paste: base acknowledged", { 116, Header::Base, 34, 4 }, { Event::Acknowledged, -1, -1, Header::Base }, 116, Header::Base, Do::Reread, -1, false },
        { "paste: the last box while writing", { 114, Header::BoxA, 34, 4 }, { Event::Box, 3, 3 }, 114, Header::BoxA, Do::Nothing, -1, true },
        { "move: the base arrives", { 111, Header::None, 2, 3 }, { Event::Base }, 111, Header::None, Do::AskBox, 2, true },
        { "move: box a", { 111, Header::None, 2, 3 }, { Event::Box, 2, 5 }, 111, Header::None, Do::TakeFirst, 3, true },
        { "move: box b", { 111, Header::None, 2, 3 }, { Event::Box, 3, 5 }, 111, Header::BoxA, Do::TakeSecond, -1, true },
        { "move: box b, a box missing", { 111, Header::None, 2, 3 }, { Event::Box, 3, 5, Header::None, false }, 111, Header::None, Do::Nothing, -1, true },
        { "move: box A acknowledged", { 111, Header::BoxA, 2, 3 }, { Event::Acknowledged, -1, -1, Header::BoxA }, 111, Header::BoxB, Do::SendMoveBoxB, -1, true },
        { "move: box B acknowledged", { 111, Header::BoxB, 2, 3 }, { Event::Acknowledged, -1, -1, Header::BoxB }, 111, Header::Base, Do::SendMoveBase, -1, true },
        { "move: box A's reply again", { 111, Header::BoxB, 2, 3 }, { Event::Acknowledged, -1, -1, Header::BoxA }, 111, Header::BoxB, Do::Nothing, -1, true },
        { "move: base acknowledged", { 111, Header::Base, 2, 3 }, { Event::Acknowledged, -1, -1, Header::Base }, 111, Header::Base, Do::Reread, -1, false },
        { "move: a base while writing", { 111, Header::BoxA, 2, 3 }, { Event::Base }, 111, Header::BoxA, Do::Nothing, -1, true },
        { "re-read: box a", { 113, Header::None, 2, 3 }, { Event::Box, 2, 5 }, 113, Header::None, Do::AskBox, 3, true },
        { "re-read: box b", { 113, Header::None, 2, 3 }, { Event::Box, 3, 5 }, 113, Header::None, Do::Close, -1, false },
        { "move: a = b, one box fills both, asks for b and starts", { 111, Header::None, 2, 2 }, { Event::Box, 2, 5, Header::None, false }, 111, Header::BoxA, Do::TakeBoth, 2, true },
        { "move: box b before box a", { 111, Header::None, 2, 3 }, { Event::Box, 3, 5, Header::None, false }, 111, Header::None, Do::Nothing, -1, true },
        { "re-read: a = b, one box asks for b and closes", { 113, Header::None, 2, 2 }, { Event::Box, 2, 5 }, 113, Header::None, Do::AskBoxAndClose, 2, false },
        { "import re-read: the base", { 115, Header::None, 6, 0 }, { Event::Base }, 115, Header::None, Do::AskBox, 6, true },
        { "copy: the box", { 110, Header::None, 5, 0 }, { Event::Box, 5, 7 }, 110, Header::None, Do::TakeClipboard, -1, false },
        { "copy: another box", { 110, Header::None, 5, 0 }, { Event::Box, 4, 7 }, 110, Header::None, Do::Nothing, -1, true },
        { "plain read: the last box", { 0, Header::None, 0, 0 }, { Event::Box, 3, 3 }, 0, Header::None, Do::Close, -1, false },
        { "plain read: the last box, an earlier one asked again", { 0, Header::None, 0, 0 }, { Event::Box, 3, 3, Header::None, true, false, true }, 0, Header::None, Do::Nothing, -1, true },
        { "plain read: the box asked again comes last", { 0, Header::None, 0, 0 }, { Event::Box, 1, 3, Header::None, true, true, false }, 0, Header::None, Do::Close, -1, false },
        { "plain read: an earlier box, others awaited", { 0, Header::None, 0, 0 }, { Event::Box, 1, 3, Header::None, true, false, true }, 0, Header::None, Do::Nothing, -1, true },
        { "plain read: the base of a chain with boxes", { 0, Header::None, 0, 0 }, { .event = Event::Base, .othersAwaited = true }, 0, Header::None, Do::Nothing, -1, true },
        { "plain read: the base, no box read awaited (no boxes, or no racks to ask for them)", { 0, Header::None, 0, 0 }, { .event = Event::Base }, 0, Header::None, Do::Close, -1, false },
        { "paste: the base, no box read awaited", { 117, Header::None, 34, 0 }, { .event = Event::Base }, 114, Header::BoxA, Do::SendPasteBox, -1, true },
        { "paste: a base, no box read awaited, while writing", { 116, Header::Base, 34, 0 }, { .event = Event::Base }, 116, Header::Base, Do::Nothing, -1, true },
        { "copy: a base, no box read awaited", { 110, Header::None, 0, 0 }, { .event = Event::Base }, 110, Header::None, Do::Nothing, -1, true },
        { "plain read: an acknowledgement", { 0, Header::None, 0, 0 }, { Event::Acknowledged, -1, -1, Header::BoxA }, 0, Header::None, Do::Nothing, -1, true },
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Transition t = Next(c.from, c.in);
        EXPECT_EQ(t.next.code, c.code);
        EXPECT_EQ(t.next.waiting, c.waiting);
        EXPECT_STREQ(name(t.action), name(c.action));
        EXPECT_EQ(t.box, c.box);
        EXPECT_EQ(t.running, c.running);
        // Ignored input is not an error either: no row of this table may produce a message for the
        // user.
        EXPECT_TRUE(t.failure.isEmpty());
    }
    // The code to go on with after the last acknowledgement differs: a move continues as 113,
    // which fetches both moved boxes again.
    EXPECT_EQ(
        Next({ 111, Header::Base, 2, 3 }, { Event::Acknowledged, -1, -1, Header::Base }).rereadCode, 113);
    // A paste continues as 0, the plain read, which closes only when no box is awaited any more.
    EXPECT_EQ(
        Next({ 116, Header::Base, 34, 4 }, { Event::Acknowledged, -1, -1, Header::Base }).rereadCode, 0);
}

// A sequence ends on a refusal of the awaited message, on silence or when the user closes its
// window, with a message naming the step; once something was written, the chain is read back so the
// racks show what the instrument holds. Stopping a read says nothing and reads nothing.
TEST(FXBoxSteps, RefusalSilenceAndClosingEndTheSequence)
{
    struct Case
    {
        State from;
        Input in;
        Do action;
        // Messages count boxes from 1 while the state counts from 0: a paste into box 4 reports
        // "Box 5", and a move of 2 and 3 reports box 3 while BoxA is awaited and box 4 while BoxB
        // is.
        const char *failure;
        // True in the failing rows that await an acknowledgement, since something has been sent by
        // then. With Header::None only reading has happened, so even the silent import re-read
        // expects false.
        bool readBack;
    };
    // The refusal of BoxA while BoxB is awaited is the counterpart of a stray acknowledgement: it
    // belongs to a message already dealt with and must not end the move.
    const Case cases[] = {
        { { 114, Header::BoxA, 34, 4 }, { Event::Refused, -1, -1, Header::BoxA }, Do::Fail,
            "The instrument refused the FX box transfer (Sending Box 5)", true },
        { { 116, Header::Base, 34, 4 }, { Event::Refused, -1, -1, Header::Base }, Do::Fail,
            "The instrument refused the FX box transfer (Sending the chain base for box 5)", true },
        { { 111, Header::BoxB, 2, 3 }, { Event::Refused, -1, -1, Header::BoxB }, Do::Fail,
            "The instrument refused the FX box transfer (Moving Boxes: sending box 4)", true },
        { { 111, Header::BoxB, 2, 3 }, { Event::Refused, -1, -1, Header::BoxA }, Do::Nothing, "", false },
        { { 115, Header::None, 1, 0 }, { Event::Silence }, Do::Fail,
            "The instrument did not answer: FX box transfer abandoned (Requesting Box 2)", false },
        { { 111, Header::Base, 2, 3 }, { Event::Silence }, Do::Fail,
            "The instrument did not answer: FX box transfer abandoned (Moving Boxes: sending the chain base)",
            true },
        { { 111, Header::None, 2, 3 }, { Event::Closed }, Do::Nothing, "", false },
        { { 0, Header::None, 0, 0 }, { Event::Closed }, Do::Nothing, "", false },
        { { 111, Header::BoxA, 2, 3 }, { Event::Closed }, Do::Fail,
            "FX box transfer stopped (Moving Boxes: sending box 3)", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failure);
        const Transition t = Next(c.from, c.in);
        EXPECT_STREQ(name(t.action), name(c.action));
        EXPECT_EQ(t.failure, QLatin1String(c.failure));
        EXPECT_EQ(t.readBack, c.readBack);
        // Breaking off leaves the state as it was; the end is reported through the action, the
        // message and readBack, not through a special code.
        EXPECT_EQ(t.next, c.from);
    }
}
