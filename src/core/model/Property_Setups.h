#pragma once
#include <QStringList>
#include <QtGlobal>
#include <functional>

// What the store says of the setups that play a program; read by the program summaries. The
// rest of the object properties is in librarian/Property_Module.h.
namespace Property_Module {

// True while the table of the program every stored setup zone plays is valid; false makes the
// next look-up scan the setups again. Only the displays' refresh buttons clear it: setups stored,
// edited or deleted since the scan are seen after the next refresh.
inline bool ResetProgamInSetups = false;

// The highest setup ID the look-up scans.
inline constexpr int kHighestUsageSetup = 2560;

// Appends one row per setup zone that plays the program: the setup ID in four digits, two blanks,
// the setup's name, ":  Zone " and the zone number from 1; setups in ascending ID order. Scans
// the setups when the table is invalid, telling `progress` each setup ID it passed (1-2560).
// Nothing for program 0.
void FindProgamInSetups(qint64 program, QStringList &rows, const std::function<void(int)> &progress = {});

}  // namespace Property_Module
