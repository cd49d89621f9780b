#pragma once
#include <QtGlobal>

class ChordClass;

// The pop-up menus of the performance tools.
namespace PerformanceMenus {

inline constexpr qint64 kNoChoice = 999;

// The chord menu at a screen point: "NONE" and the nine chord types. A choice sets the chord's
// type and intervals and gives the type; a dismissed menu changes nothing and gives 999.
qint64 PopMe(ChordClass &chord, qint64 x, qint64 y);
// The channel menu "Channel 1" ... "Channel 16" at a screen point: the channel 0-15, or -1.
qint64 Popchannel(qint64 x, qint64 y);

}  // namespace PerformanceMenus
