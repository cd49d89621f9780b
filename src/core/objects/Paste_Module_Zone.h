#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <functional>

// Pasting a copied zone into the setup edit buffer.
namespace Paste_Module_Zone {

// Zone data shorter than this is no zone.
inline constexpr qsizetype kMinZoneData = 50;

// The data becomes the zone's block with the channel in its byte 3, and is sent to the
// instrument's setup edit buffer. The second argument is not read.
void Paste_Zone_Fun_One(qint64 zone, qint64 unused, qint64 channel, QByteArray data);
// The channel the zone plays on: the setup page's value when it has one, else the block's own.
qint64 ZoneChannel(qint64 zone);
// The setup page's channel value of a zone, 0 while none has reached it; installed by the setup area.
inline std::function<qint64(qint64 zone)> SetupZoneChannel;

}  // namespace Paste_Module_Zone
