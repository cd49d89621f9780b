#include "FXBoxSteps.h"

namespace FXBoxSteps {

namespace {

QString number(qint64 box)
{
    return QString::number(box + 1);
}

// Something was written to the instrument and not all of it acknowledged: the sequence's end must
// bring the instrument's chain back, so that the racks show what it holds.
bool writing(const State &s)
{
    return s.code == 114 || s.code == 116 || (s.code == 111 && s.waiting != Header::None);
}

Transition make(const State &s, Do action, int box = -1)
{
    Transition t;
    t.next = s;
    t.action = action;
    t.box = box;
    return t;
}

Transition stay(const State &s)
{
    return make(s, Do::Nothing);
}

Transition to(State s, qint64 code, Header waiting, Do action)
{
    s.code = code;
    s.waiting = waiting;
    return make(s, action);
}

Transition ended(const State &s, Do action = Do::Close)
{
    Transition t = make(s, action);
    t.running = false;
    return t;
}

Transition reread(const State &s, qint64 code)
{
    Transition t = ended(s, Do::Reread);
    t.rereadCode = code;
    return t;
}

Transition failed(const State &s, const QString &text)
{
    Transition t = ended(s, Do::Fail);
    t.failure = text;
    t.readBack = writing(s);
    return t;
}

Transition onBase(const State &s, const Input &in)
{
    switch (s.code) {
    case 111:
        return s.waiting == Header::None ? make(s, Do::AskBox, int(s.a)) : stay(s);
    case 113:
    case 115:
        return make(s, Do::AskBox, int(s.a));
    case 117:
        return to(s, 114, Header::BoxA, Do::SendPasteBox);
    case 110:
        return stay(s);
    default:
        // A plain re-read asks for the chain alone; the boxes are asked for by the racks that show
        // them, as the base lays them out. With no box read awaited once the base is in (a chain
        // of no boxes, or no window showing its racks), nothing more is to come, and waiting
        // would end in a failure that is none.
        if (!in.othersAwaited && !writing(s))
            return ended(s);
        return stay(s);
    }
}

Transition onBox(const State &s, const Input &in)
{
    const bool first = in.box == s.a, second = in.box == s.b;
    switch (s.code) {
    case 111:
        if (s.waiting != Header::None)
            break;
        // Box a is held first; a box that is both a and b fills both entries from one reply.
        if (first && second) {
            Transition t = to(s, 111, Header::BoxA, Do::TakeBoth);
            t.box = int(s.b);
            return t;
        }
        if (first)
            return make(s, Do::TakeFirst, int(s.b));
        if (second)
            return in.bothHeld ? to(s, 111, Header::BoxA, Do::TakeSecond) : stay(s);
        break;
    case 113:
        if (first && second) {
            Transition t = ended(s, Do::AskBoxAndClose);
            t.box = int(s.b);
            return t;
        }
        if (first)
            return make(s, Do::AskBox, int(s.b));
        if (second)
            return ended(s);
        break;
    case 110:
        if (first)
            return ended(s, Do::TakeClipboard);
        break;
    case 115:
        if (first)
            return ended(s);
        break;
    default:
        break;
    }
    // A plain re-read, or any box that ends the chain, closes the window once no box it asked for
    // is still to come (the last to come may be an earlier box asked again); a write in flight
    // waits for its acknowledgement instead.
    if ((in.box == in.lastBox || in.lastAwaited) && !in.othersAwaited && !writing(s))
        return ended(s);
    return stay(s);
}

Transition onAcknowledged(const State &s, const Input &in)
{
    if (in.matched == Header::None || in.matched != s.waiting)
        return stay(s);
    switch (s.code) {
    case 111:
        if (s.waiting == Header::BoxA)
            return to(s, 111, Header::BoxB, Do::SendMoveBoxB);
        if (s.waiting == Header::BoxB)
            return to(s, 111, Header::Base, Do::SendMoveBase);
        return reread(s, 113);
    case 114:
        return to(s, 116, Header::Base, Do::SendPasteBase);
    case 116:
        return reread(s, 0);
    default:
        return stay(s);
    }
}

}  // namespace

Transition Next(const State &state, const Input &input)
{
    switch (input.event) {
    case Event::Base:
        return onBase(state, input);
    case Event::Box:
        return onBox(state, input);
    case Event::Acknowledged:
        return onAcknowledged(state, input);
    case Event::Refused:
        if (input.matched == Header::None || input.matched != state.waiting)
            return stay(state);
        return failed(
            state, QStringLiteral("The instrument refused the FX box transfer (%1)").arg(StepName(state)));
    case Event::Silence:
        return failed(state,
            QStringLiteral("The instrument did not answer: FX box transfer abandoned (%1)")
                .arg(StepName(state)));
    case Event::Closed:
        // Stopping a read loses nothing; stopping a write half way is told, and the chain read back.
        if (!writing(state))
            return ended(state, Do::Nothing);
        return failed(state, QStringLiteral("FX box transfer stopped (%1)").arg(StepName(state)));
    }
    return stay(state);
}

QString StepName(const State &s)
{
    switch (s.code) {
    case 110:
        return QStringLiteral("Copying FX Box ") + number(s.a);
    case 111:
        switch (s.waiting) {
        case Header::BoxA:
            return QStringLiteral("Moving Boxes: sending box ") + number(s.a);
        case Header::BoxB:
            return QStringLiteral("Moving Boxes: sending box ") + number(s.b);
        case Header::Base:
            return QStringLiteral("Moving Boxes: sending the chain base");
        case Header::None:
            break;
        }
        return QStringLiteral("Moving Boxes ") + number(s.a) + QStringLiteral(" and ") + number(s.b);
    case 113:
        return QStringLiteral("Requesting Boxes ") + number(s.a) + QStringLiteral(" and ") + number(s.b);
    case 115:
        return QStringLiteral("Requesting Box ") + number(s.a);
    case 117:
    case 114:
        return QStringLiteral("Sending Box ") + number(s.b);
    case 116:
        return QStringLiteral("Sending the chain base for box ") + number(s.b);
    default:
        return QStringLiteral("Requesting the FX Chain");
    }
}

}  // namespace FXBoxSteps
