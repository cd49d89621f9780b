#include "Opcode_Module.h"

#include <utility>

#include "DumpReq_Module.h"
#include "Error_Handlers.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Refusals.h"
#include "app/ViewRegistry.h"
#include "app/WindowRequests.h"

namespace Opcode_Module {

namespace {

constexpr int kHeader = 12;
constexpr int kLastDomain = 15;

uchar byteAt(const QByteArray &m, int i) { return i < m.size() ? uchar(m[i]) : 0; }

bool isEditMessage(const QByteArray &m) { return m.size() >= kHeader && byteAt(m, 4) <= kLastDomain; }

// The read-backs after a delete: action and value of the transfer-progress window.
struct ReadBack
{
    qint64 code;
    qint64 action;
    qint64 value;
};
constexpr ReadBack kReadBacks[] = {{3002, 506, 5}, {3011, 508, 10}, {3013, 501, 502}};

// Reads the object at the ID back from the instrument, for a delete's step that has a read-back;
// false for a step without one.
bool readBack(qint64 code, qint64 id)
{
    for (const ReadBack &r : kReadBacks)
        if (r.code == code) {
            WINDOWS().M_BAR_PN_ShowRecR(r.action, r.value, 0, 0, id);
            return true;
        }
    return false;
}

// The dialog waiting for its store's answer is told once: it is withdrawn before it hears.
void tellStoreAnswer(bool acknowledged, const QString &refusal)
{
    StoreAnswerView *view
        = ViewRegistry::Require<StoreAnswerView>("the dialog waiting for its store's answer");
    if (!view)
        return;
    ViewRegistry::Withdraw<StoreAnswerView>(*view);
    view->Told(acknowledged, refusal);
}

}  // namespace

void Arm(qint64 code, const QByteArray &message)
{
    ACK_OPCODE = code;
    ACK_Message = message;
}

bool Answers(const QByteArray &reply, const QByteArray &message)
{
    if (reply.size() < 5 || message.size() < 5 || byteAt(reply, 4) != byteAt(message, 4))
        return false;
    return !isEditMessage(message) || Error_Handlers::CompareERR(reply, message);
}

bool Awaits(const QByteArray &reply)
{
    return ACK_OPCODE > 0 && (ACK_Message.isEmpty() || Answers(reply, ACK_Message));
}

void ACK_ACTION(qint64 id, qint64 type, qint64, qint64 sub, qint64, qint64)
{
    const qint64 c = ACK_OPCODE;
    ACK_OPCODE = 0;
    ACK_Message.clear();
    if (c == kStoreAnswer) {
        tellStoreAnswer(true, QString());
    } else if (c == 1301) {
        DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ACK_LayerPlus);
    } else if (c == 2000) {
        if (type != 11 || sub == 0)
            return;
        if (sub != 2)
            ACK_OPCODE = 2000;  // another setup block was acknowledged first: keep waiting
        else if (auto *steps = ViewRegistry::Require<ZoneChannelSteps>("the zone channel step"))
            steps->ZoneChannelStep(ACK_VALUE[0], ACK_VALUE[1]);
    } else if (c >= 3000 && c <= 4000) {
        readBack(c, id);
    }
}

void ACK_NACK(const QByteArray &reply)
{
    // A step armed without its message cannot tell whose refusal this is: it keeps waiting.
    if (ACK_OPCODE <= 0 || ACK_Message.isEmpty() || !Answers(reply, ACK_Message))
        return;
    const qint64 c = ACK_OPCODE;
    ACK_OPCODE = 0;
    ACK_Message.clear();
    const QString line = QStringLiteral("Error  ID#%1 D: %2 M: %3 S: %4 I: %5 F: %6")
                             .arg(byteAt(reply, 5) * 128 + byteAt(reply, 6))
                             .arg(byteAt(reply, 4))
                             .arg(byteAt(reply, 7))
                             .arg(byteAt(reply, 8))
                             .arg(byteAt(reply, 9))
                             .arg(byteAt(reply, 10));
    Diagnostics::log(QStringLiteral("follow-up step %1 dropped: %2").arg(c).arg(line));
    // The dialog waiting for its store shows the refusal itself.
    if (c == kStoreAnswer) {
        tellStoreAnswer(false, line);
        return;
    }
    // A refused delete emptied its slot for nothing: the instrument still holds the object, and
    // the read-back brings it into the slot again, which says enough. Where nothing reads the
    // object back the editor would show a change the instrument refused: that is told.
    if (!readBack(c, byteAt(reply, 5) * 128 + byteAt(reply, 6)))
        Refusals::Tell(line);
}

QString TrimSpaceName(QByteArray block)
{
    for (char &b : block)
        if (uchar(b) < 20 || uchar(b) > 127)
            b = ' ';
    while (block.size() < 20)
        block.append(' ');
    return QString::fromLatin1(block);
}

}  // namespace Opcode_Module
