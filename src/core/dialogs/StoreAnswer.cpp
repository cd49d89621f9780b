#include "StoreAnswer.h"

#include <QEventLoop>
#include <QTimer>

#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"
#include "protocol/Opcode_Module.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"

namespace StoreAnswer {

namespace {

constexpr qint64 kStoreOperation = 0x11;

// The wait, registered while it lasts: the answer ends the event loop.
class Waiting final : public Opcode_Module::StoreAnswerView
{
public:
    Waiting(QEventLoop &loop, Answer &answer)
        : loop_(loop)
        , answer_(answer)
    {
        ViewRegistry::Register<Opcode_Module::StoreAnswerView>(*this);
    }
    ~Waiting() override { ViewRegistry::Withdraw<Opcode_Module::StoreAnswerView>(*this); }

    void Told(bool acknowledged, const QString &refusal) override
    {
        told = true;
        answer_ = { acknowledged, refusal };
        loop_.quit();
    }

    bool told = false;

private:
    QEventLoop &loop_;
    Answer &answer_;
};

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
    QEventLoop loop;
    Opcode_Module::Arm(Opcode_Module::kStoreAnswer, header);
    Waiting waiting(loop, answer);
    // Its reply is this command's alone: it must never release a message of a running send queue.
    Sent_Module::Awaiting_Reply(header);
    send();
    QTimer silence;
    silence.setSingleShot(true);
    QObject::connect(&silence, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (SpoolClass::ReplyTimeout_ms > 0)
        silence.start(SpoolClass::ReplyTimeout_ms);
    if (!waiting.told)
        loop.exec();
    if (!waiting.told) {
        // Nobody answered: the step must not fire on a late reply after the caller has moved on
        // (the wait withdraws as it ends).
        if (Opcode_Module::ACK_OPCODE == Opcode_Module::kStoreAnswer) {
            Opcode_Module::ACK_OPCODE = 0;
            Opcode_Module::ACK_Message.clear();
        }
    }
    return answer;
}

}  // namespace StoreAnswer
