#pragma once
#include <QtGlobal>

// The pop-up lists of the main program categories, a program's layers and a setup's zones.
namespace Program_Banks_Module {

// The main program categories by name; the chosen category's number, or −1.
qint64 PopProgramCatMain(qint64 x, qint64 y);
// "Layer 1" .. "Layer count" at the screen point; the chosen entry counted from 0, or −1.
qint64 PopProgramLayers(qint64 count, qint64 x, qint64 y);
// "Zone 1" .. "Zone count" at the screen point; the chosen entry counted from 0, or −1.
qint64 PopSetupZones(qint64 count, qint64 x, qint64 y);

}  // namespace Program_Banks_Module
