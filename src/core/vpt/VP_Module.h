#pragma once
#include <array>

#include "VPTClass.h"

// Each channel's virtual parameter table, by MIDI channel 0-15.
namespace VP_Module {

inline std::array<VPTClass, 16> INFOVP;

// Every channel's table empty again.
inline void ResetTables()
{
    for (VPTClass &t : INFOVP)
        t.Constructor();
}

}  // namespace VP_Module
