#pragma once
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <array>

// Setup editing helpers that the protocol's follow-up steps call.
namespace Setup_Module {

// Puts channel (1-16) as the MIDI channel of a zone of the setup edit buffer, as a change of the
// zone's channel control; a channel outside the control's range is ignored.
void Set_Zone_Channel(qint64 zone, qint64 channel);

// The setup values of the zones as the setup pages hold them, by zone (0-15) and parameter.
inline std::array<QHash<qint64, qint64>, 16> STP_PAR;
inline constexpr qint64 kZoneStatus = 2;  // 1 Muted, 2 Active, 5 Solo + Muted, 6 Solo
inline constexpr qint64 kZoneProgram = 93;  // the zone's program ID
// A zone value chosen outside the setup pages: kept among the setup values, sent to the instrument
// as a zone parameter edit and shown (setupZoneChanged). A value outside the parameter's range, or
// a zone or parameter the setup pages do not have, changes nothing; returns whether it was taken.
bool STP_ValueChanged(qint64 zone, qint64 parameter, qint64 value);

// The text of a setup or master value of the given kind; a value the kind does not name gives
// empty text, a kind this function does not know gives the value in decimal.
QString Let_Setup_Label(qint64 kind, qint64 value);

}  // namespace Setup_Module
