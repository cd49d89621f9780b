#pragma once
#include <QByteArray>
#include <QtGlobal>

// Pasting a copied zone into the setup edit buffer.
namespace Paste_Module_Zone {

// Zone data shorter than this is no zone.
inline constexpr qsizetype kMinZoneData = 50;

// The data becomes the zone's block with the channel in its byte 3, and is sent to the
// instrument's setup edit buffer. The second argument is not read.
void Paste_Zone_Fun_One(qint64 zone, qint64 unused, qint64 channel, QByteArray data);
// The channel the zone plays on: the setup page's value when it has one, else the block's own.
qint64 ZoneChannel(qint64 zone);
// What the paste needs of the setup area: the setup page's channel value of a zone, 0 while none
// has reached it. The setup area's implementation is installed at start-up (ViewRegistry).
class SetupZoneChannels
{
public:
    virtual ~SetupZoneChannels() = default;
    virtual qint64 SetupZoneChannel(qint64 zone) const = 0;
};

}  // namespace Paste_Module_Zone
