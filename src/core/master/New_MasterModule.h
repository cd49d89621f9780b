#pragma once
#include <QtGlobal>
#include <array>

// The master settings as the editor shows them.
namespace New_MasterModule {

// Current master values by master parameter number; element 18 is the General MIDI switch.
inline std::array<qint64, 4001> MST_PAR{};

// Stores a new master value (and tells the instrument, once the master pages exist).
inline void MST_ValueChanged(qint64 parameter, qint64 value)
{
    if (parameter >= 0 && parameter < qint64(MST_PAR.size()))
        MST_PAR[parameter] = value;
}

}  // namespace New_MasterModule
