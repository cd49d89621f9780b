#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class VyxClass;

// Texts and rules of the setup zone page, the common page and the zone import window, free of
// windows so that each can be checked alone.
namespace SetupPageRules {

// The four lines of the zone page's program display for program id: bank and number followed
// directly by the name, the ID in four digits, main and sub category. An ID outside the store, or
// no store, shows the ID and the bank text with no name or categories.
QStringList ZoneProgramLines(qint64 id, VyxClass *store);
// The program's name for the display's name text; empty where ZoneProgramLines has none.
QString ZoneProgramName(qint64 id, VyxClass *store);

// Common page: whether a control is shown for the setup values of row 0. Sections 2 and 3 only
// with three ribbon sections (1015 not 0), the tempo and its hundredths only on the internal clock
// (1026 is 0), "Arp Sync" only with the global arpeggiator off (1020 is 0); every other control
// always.
bool CommonShown(int parameter, qint64 sections1015, qint64 clock1026, qint64 arp1020);
inline constexpr int kSectionControls[] = { 1007, 1008, 1009, 1011, 1012, 1013 };

// Zone import window: the caption of the button of zone (0-based) using program with that name:
// the zone number, four spaces (three from zone 10 on), the program in four digits, two spaces.
QString ZoneButtonCaption(qint64 zone, qint64 program, const QString &name);
// The block a zone click sends: a copy of the stored zone with byte 3 (the channel) set from the
// saved target zone when that holds more than 10 bytes, else to channel. Nothing for a block
// shorter than 100 bytes.
std::optional<QByteArray> ImportedZone(const QByteArray &stored, qint64 channel, const QByteArray &saved);
inline constexpr int kMinZoneBlock = 100;

}  // namespace SetupPageRules
