#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

// The zone import window as the setup Edit menu opens it: mode "P" pastes a zone of another setup
// over a zone, mode "A" fills a zone just appended; channel is the zone's MIDI channel. The window
// installs ShowMe; until it does, nothing opens.
namespace WinCopyZoneHook {

inline std::function<void(const QString &mode, qint64 zone, qint64 channel)> ShowMe;

}  // namespace WinCopyZoneHook
