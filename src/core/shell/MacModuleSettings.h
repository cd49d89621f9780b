#pragma once
#include <QString>

// The shell's part of MacModule: the settings file, whose lines belong to many areas, and the
// start-up loads.
namespace MacModule {

// Runs between the recent-files log and the key maps at start-up: the drawn controls' pictures.
// The GUI installs it; without it the step is skipped.
inline void (*LoadAllControlSupport)() = nullptr;

// The start-up loads: recent-files log, the controls' pictures, the key maps.
void StartMeUp();
// "R" reads the settings file into the globals, "W" writes them back; errors are dropped.
void ReadWriteIni(const QString &mode);

}  // namespace MacModule
