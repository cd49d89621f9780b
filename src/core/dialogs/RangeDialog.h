#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// What the receive and transmit range dialogs propose and accept for each of their codes: the
// caption, the kind, the default IDs and the checks a typed range goes through. Kept apart from the
// windows so the rules can be checked without them.
namespace RangeDialog {

// The codes callers open the two dialogs with.
enum Code : qint64 {
    kProgramBank = 1,
    kPrograms = 3,
    kSetups = 8,
    kFXChains = 13,
    kAlgorithms = 200,
    kFXPresetBoxes = 300,
    kSongs = 405,
    kShiftPatterns = 455,
    kVelocityPatterns = 465,
    kIntonationTables = 475,
    kKeyMaps = 480,
    kSamples = 481,
    kFXPresets = 1313,
};

inline const QString kWrongRangeText = QStringLiteral("Wrong Range!");

struct ReceiveDefaults
{
    QString caption;  // shown after "Receive "
    qint64 kind = 0;  // the object kind code the transfer asks for
    qint64 first = 0;
    qint64 last = 0;
    qint64 length = 0;  // the length argument of the request
};
// Nothing for a code the receive dialog does not know. The bank is used by code 1 only.
std::optional<ReceiveDefaults> Receive(qint64 code, qint64 bank);

// The kind whose data file a finished or cancelled receive rewrites; 0 when there is none.
int ReceiveSaveKind(qint64 code);

struct TransmitDefaults
{
    QString caption;  // shown after "Transmit "
    qint64 first = 0;
    qint64 last = 0;
    qint64 upper = 0;  // the highest ID the kind has
};
// Nothing for a code the transmit dialog cannot send. Code 1 proposes the whole user program range,
// whatever bank its caller names.
std::optional<TransmitDefaults> Transmit(qint64 code);

// A range field's text as a number: its leading decimal number truncated toward zero, 0 for an
// empty field or one that does not begin with a number.
qint64 FieldValue(const QString &text);
// The text a range field keeps while the user types: anything not empty that reads below 1
// becomes "1".
QString GuardField(const QString &text);

struct Checked
{
    bool ok = false;  // false: refuse with kWrongRangeText
    qint64 first = 0;
    qint64 last = 0;
};
// A typed receive range. A changed range must not end before it starts; a range that starts above
// 4095 becomes 4096-4223, whatever was typed and for every kind; the transfer keeps to the IDs
// the store holds. The result never starts below ID 1.
Checked CheckReceive(qint64 from, qint64 to, qint64 defaultFrom, qint64 defaultTo);
// A typed transmit range: the proposed one goes as it is; a changed one must not end before it
// starts and is cut at the kind's highest ID, which may leave it empty (last below first: nothing
// to send, nothing to refuse). The result never starts below ID 1.
Checked CheckTransmit(qint64 from, qint64 to, const TransmitDefaults &defaults);

}  // namespace RangeDialog
