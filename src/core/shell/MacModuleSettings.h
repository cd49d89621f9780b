#pragma once
#include <QString>

// The shell's part of MacModule: the settings file, whose lines belong to many areas, and the
// start-up loads.
namespace MacModule {

// The drawn controls' pictures, loaded between the recent-files log and the key maps at start-up.
// The GUI registers it (ViewRegistry); a program without windows has no controls to load for.
class ControlSupportView
{
public:
    virtual ~ControlSupportView() = default;
    virtual void LoadAllControlSupport() = 0;
};

// The start-up loads: recent-files log, the controls' pictures, the key maps.
void StartMeUp();
// "R" reads the settings file into the globals, "W" writes them back; errors are dropped.
void ReadWriteIni(const QString &mode);

}  // namespace MacModule
