/*
 * Reads and edits the key triggers of a zone in the shared setup store. A trigger is a
 * destination, a value and a flag in Stp_Key_Trig that tells whether the destination counts. Both
 * setters check the range, write the store, then send the one message built by the matching
 * function.
 */
#include "SetupKeyTriggers.h"

#include "New_SetupModule.h"
#include "SetupZoneUnpack.h"
#include "app/Diagnostics.h"
#include "params/Vyx_Labels_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/NRPN_Module.h"

namespace SetupKeyTriggers {

namespace {

bool inRange(qint64 zone, qint64 key)
{
    // Keys below 128 also keep the two number ranges apart: the last destination is at 5127, the
    // first value at 5200.
    return zone >= 0 && zone < New_SetupModule::kZones && key >= 0 && key < 128;
}

qint64 &stored(qint64 zone, int base, qint64 key)
{
    // Indexes without a check, so callers test inRange first.
    return New_SetupModule::STP_PAR[size_t(zone)][size_t(base + key)];
}

}  // namespace

Shown Show(qint64 zone, qint64 key)
{
    if (!inRange(zone, key))
        return {};
    Shown s;
    // An unflagged key shows -1, whatever destination is still stored for it.
    if (New_SetupModule::Stp_Key_Trig[size_t(zone)][size_t(key)])
        s.destination = stored(zone, kDestinationBase, key);
    s.value = stored(zone, kValueBase, key);
    return s;
}

bool SetDestination(qint64 zone, qint64 key, qint64 destination)
{
    if (!inRange(zone, key)) {
        Diagnostics::log(QStringLiteral("key trigger of key %1, zone %2: no such key").arg(key).arg(zone));
        return false;
    }
    stored(zone, kDestinationBase, key) = destination;
    // Destination 0 is a real one and sets the flag; -1 clears it, yet is still stored and sent.
    New_SetupModule::Stp_Key_Trig[size_t(zone)][size_t(key)] = destination >= 0;
    NRPN_Module::Send(DestinationMessage(zone, key, destination));
    return true;
}

bool SetValue(qint64 zone, qint64 key, qint64 value)
{
    if (!inRange(zone, key)) {
        Diagnostics::log(QStringLiteral("key trigger of key %1, zone %2: no such key").arg(key).arg(zone));
        return false;
    }
    stored(zone, kValueBase, key) = value;
    NRPN_Module::Send(ValueMessage(zone, key, value));
    return true;
}

NRPN_Module::Message DestinationMessage(qint64 zone, qint64 key, qint64 destination)
{
    return NRPN_Module::AnyMessage(0, 5, zone, 8, key, 0, destination);
}

NRPN_Module::Message ValueMessage(qint64 zone, qint64 key, qint64 value)
{
    return NRPN_Module::AnyMessage(0, 5, zone, 8, key, 1, value);
}

QString Text(qint64 kind, qint64 value)
{
    switch (kind) {
    case 1000:
        return Key_Piano_Module::KEYLIST(value);
    case 18:
        return Vyx_Labels_Module::SEP_ModDest(value);
    default:
        return QString::number(value);
    }
}

}  // namespace SetupKeyTriggers
