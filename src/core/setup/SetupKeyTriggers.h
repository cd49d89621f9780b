#pragma once
#include <QString>
#include <QtGlobal>

#include "protocol/NRPN_Module.h"

// The key triggers of a zone: per key a controller destination (-1 none, else 0-177) kept at setup
// parameter 5000 + key and the value it sends (0-127) at 5200 + key. An edit is stored and goes
// out at once as one parameter message: channel 1, DOM 5, LAY the zone, SEG 8, INS the key, PAG 0
// (destination) or 1 (value).
namespace SetupKeyTriggers {

inline constexpr int kDestinationBase = 5000;
inline constexpr int kValueBase = 5200;
inline constexpr qint64 kMinDestination = -1;
// The last destination a key trigger takes. The controller menu offers one more, "Shift Key
// Num+Vel" (178), which the key-trigger boxes turn down.
inline constexpr qint64 kMaxDestination = 177;

struct Shown
{
    qint64 destination = -1;
    qint64 value = 0;
};
// What the key-trigger controls show for a key of a zone: the stored destination when the key
// carries a trigger, else -1; the stored value in either case. Nothing for a key or zone out of range.
Shown Show(qint64 zone, qint64 key);

// Stores and sends a key's destination; a negative destination clears the key's flag
// (New_SetupModule::Stp_Key_Trig of the zone). False, and
// nothing done, for a key or zone out of range.
bool SetDestination(qint64 zone, qint64 key, qint64 destination);
// Stores and sends a key's value; the key's flag stays as it is.
bool SetValue(qint64 zone, qint64 key, qint64 value);
// The parameter messages the two above send, as values.
NRPN_Module::Message DestinationMessage(qint64 zone, qint64 key, qint64 destination);
NRPN_Module::Message ValueMessage(qint64 zone, qint64 key, qint64 value);

// The value text of the key-trigger controls by their kind: 1000 the key name, 18 the controller
// destination, any other the number.
QString Text(qint64 kind, qint64 value);

}  // namespace SetupKeyTriggers
