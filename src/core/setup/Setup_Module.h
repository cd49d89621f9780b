#pragma once
#include <QString>
#include <QtGlobal>

// Setup editing helpers that the protocol's follow-up steps call.
namespace Setup_Module {

// Puts channel (1-16) as the MIDI channel of a zone of the setup edit buffer, as a change of the
// zone's channel control; a channel outside the control's range is ignored.
void Set_Zone_Channel(qint64 zone, qint64 channel);

inline constexpr qint64 kZoneStatus = 2;  // 1 Muted, 2 Active, 5 Solo + Muted, 6 Solo
inline constexpr qint64 kZoneProgram = 93;  // the zone's program ID

// The text of a setup or master value of the given kind; a value the kind does not name gives
// empty text, a kind this function does not know gives the value in decimal.
QString Let_Setup_Label(qint64 kind, qint64 value);

}  // namespace Setup_Module
