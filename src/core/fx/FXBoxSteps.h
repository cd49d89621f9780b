#pragma once
#include <QString>
#include <QtGlobal>

// The steps of an FX box sequence (re-read, copy, move, paste), as one table of transitions with
// no side effects: the state is the status window's action code, which acknowledgement it waits
// for and its two boxes; an event (a chain base or box arriving, an acknowledgement or refusal,
// silence, the user closing the window) gives the next state and what to do. FXBoxReplies carries
// the doing out.
namespace FXBoxSteps {

// The kept header an acknowledgement answers, or the one a step waits for.
enum class Header { None, BoxA, BoxB, Base };

struct State
{
    qint64 code = 0;  // 0, 110, 111, 113, 114, 115, 116, 117
    Header waiting = Header::None;
    qint64 a = 0, b = 0;  // the boxes (for 117, 114, 116: a the chain context, b the target)
    bool operator==(const State &) const = default;
};

enum class Event { Base, Box, Acknowledged, Refused, Silence, Closed };

struct Input
{
    Event event = Event::Base;
    int box = -1;  // the box that arrived
    int lastBox = -1;  // the chain's last box
    Header matched = Header::None;  // the kept header the reply answers
    bool bothHeld = true;  // a move holds both boxes
    // The box answered the last box read the sequence awaited; other box reads are still awaited
    // (for a base: box reads are awaited once it is laid out).
    bool lastAwaited = false;
    bool othersAwaited = false;
};

enum class Do {
    Nothing,
    AskBox,  // request box `box`
    TakeFirst,  // move: hold box a, then request box b
    TakeSecond,  // move: hold box b, then send the first box
    TakeClipboard,  // copy: the clipboard takes box a
    SendPasteBox,
    SendPasteBase,
    SendMoveBoxB,
    SendMoveBase,
    Reread,  // a new status window: code `rereadCode` for boxes a and b
    Close,
    Fail,  // close with `failure`; read the chain back when `readBack`
    TakeBoth,  // move of a box onto itself: hold box a twice, request box b, send the first box
    AskBoxAndClose  // request box `box`, then close
};

struct Transition
{
    State next;
    Do action = Do::Nothing;
    int box = -1;
    qint64 rereadCode = 0;
    QString failure;
    bool readBack = false;
    bool running = true;  // false: the sequence has ended
};

Transition Next(const State &state, const Input &input);

// What the sequence is doing in a state, for the message that names the step it stopped at.
QString StepName(const State &state);

}  // namespace FXBoxSteps
