#include "StoreAnswer.h"

#include <QEventLoop>
#include <QTimer>

#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"
#include "protocol/Opcode_Module.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"

namespace StoreAnswer {

namespace {

constexpr qint64 kStoreOperation = 0x11;

}  // namespace

Answer Await(qint64 type, qint64 id, qint64 where, const std::function<void()> &send, qint64 idx)
{
    // The reply names the command by its header; the name field does not matter for matching.
    const QByteArray header
        = Model_Module::Dump_Print(id, type, where, 0, idx, QByteArray(1, char(0xF7)), kStoreOperation);
    // Off line nothing could answer: the store is refused at once rather than after the time-out.
    if (!MIDI_Module::HasOutput())
        return { false, MIDI_Module::NoInstrumentText() };
    Answer answer { false, SpoolClass::noReplyText() };
    bool told = false;
    QEventLoop loop;
    Opcode_Module::Arm(Opcode_Module::kStoreAnswer, header);
    Opcode_Module::ACK_Told = [&](bool acknowledged, const QString &refusal) {
        told = true;
        answer = { acknowledged, refusal };
        loop.quit();
    };
    // Its reply is this command's alone: it must never release a message of a running send queue.
    Sent_Module::Awaiting_Reply(header);
    send();
    QTimer silence;
    silence.setSingleShot(true);
    QObject::connect(&silence, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (SpoolClass::ReplyTimeout_ms > 0)
        silence.start(SpoolClass::ReplyTimeout_ms);
    if (!told)
        loop.exec();
    if (!told) {
        // Nobody answered: the step must not fire on a late reply after the caller has moved on.
        Opcode_Module::ACK_Told = {};
        if (Opcode_Module::ACK_OPCODE == Opcode_Module::kStoreAnswer) {
            Opcode_Module::ACK_OPCODE = 0;
            Opcode_Module::ACK_Message.clear();
        }
    }
    return answer;
}

}  // namespace StoreAnswer
