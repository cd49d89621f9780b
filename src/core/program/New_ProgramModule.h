#pragma once
#include <QtGlobal>
#include <array>

// The program pages in the core: the organ values of each channel's program here, the definition
// tables in ProgramCommonDefinitions.h (701) and LayerDefinitions.h (709), the domains in
// ProgramDomains.h. The drawn controls that show them are the GUI's (program/ProgramControlTables.h).
namespace New_ProgramModule {

inline constexpr int kOrganParameters = 1001;
// By channel 0-15 and organ parameter: element 8 is "Steps" (1: drawbars in nine steps 0-8,
// 0: full range 0-127), elements 72-80 are the nine drawbars.
inline std::array<std::array<qint64, kOrganParameters>, 16> PRG_Qrn{};

// The drawbar step 0-8 of a controller value 0-127.
inline qint64 Drawbar_8_Value_Get(qint64 value)
{
    constexpr qint64 kUpper[] = {14, 28, 42, 56, 70, 84, 100, 114};
    qint64 step = 0;
    while (step < 8 && value >= kUpper[step])
        ++step;
    return step;
}

}  // namespace New_ProgramModule
