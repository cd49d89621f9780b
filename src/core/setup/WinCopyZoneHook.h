#pragma once
#include <QString>
#include <QtGlobal>

// The zone import window as the setup Edit menu opens it: mode "P" pastes a zone of another setup
// over a zone, mode "A" fills a zone just appended; channel is the zone's MIDI channel. The GUI
// registers it (ViewRegistry).
namespace WinCopyZoneHook {

class ZoneImportView
{
public:
    virtual ~ZoneImportView() = default;
    virtual void ShowMe(const QString &mode, qint64 zone, qint64 channel) = 0;
};

}  // namespace WinCopyZoneHook
