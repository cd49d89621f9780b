#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

// The one follow-up step that waits for the instrument's acknowledgement of a command: after an
// FX box insert the changed chain is asked for (1301), after a zone import the new zone gets its
// MIDI channel (2000), after a delete the object is read back (3000 + type). A command arms the
// step just before it sends; the acknowledgement of that very message runs it.
namespace Opcode_Module {

// Code of the step that waits; 0 (or below) means none.
inline qint64 ACK_OPCODE = 0;
// Operands of code 2000: [0] zone, [1] MIDI channel.
inline std::array<qint64, 11> ACK_VALUE{};
// The step of code 2000: the zone takes the MIDI channel. The setup area's implementation is
// installed at start-up (ViewRegistry).
class ZoneChannelSteps
{
public:
    virtual ~ZoneChannelSteps() = default;
    virtual void ZoneChannelStep(qint64 zone, qint64 channel) = 0;
};
// Chain context and box position of the last FX box insert (code 1301).
inline qint64 ACK_LayerPlus = 0;
inline qint64 ACK_BoxPos = 0;
// The message whose acknowledgement the step waits for; empty: any acknowledgement.
inline QByteArray ACK_Message;

// A store whose answer a dialog waits for: the acknowledgement or refusal of the armed message is
// told once to the StoreAnswerView the waiting dialog registered with ViewRegistry, which is
// withdrawn as it is told (refusal: the error line the reply makes).
inline constexpr qint64 kStoreAnswer = 1717;
class StoreAnswerView
{
public:
    virtual ~StoreAnswerView() = default;
    virtual void Told(bool acknowledged, const QString &refusal) = 0;
};

// Arms a step for the acknowledgement of message, replacing whatever was pending.
void Arm(qint64 code, const QByteArray &message);
// True when reply answers message: the same command byte and, for an edit-protocol message, the
// same bank, number, sub-block and index.
bool Answers(const QByteArray &reply, const QByteArray &message);
// True when a step is pending and reply answers the message it waits for.
bool Awaits(const QByteArray &reply);

// Runs the pending step with the fields of the acknowledgement; the pending code is cleared first.
void ACK_ACTION(qint64 id, qint64 type, qint64 where, qint64 sub, qint64 idx, qint64 code);
// An error reply: when it answers the awaited message the step is dropped and the refusal told.
void ACK_NACK(const QByteArray &reply);

// The 20 name bytes of an object-protocol info reply as text: bytes below 20 or above 127 become
// blanks, a shorter block is filled up with blanks to 20; nothing is cut.
QString TrimSpaceName(QByteArray block);

}  // namespace Opcode_Module
