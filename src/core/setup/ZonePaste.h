#pragma once
#include <QByteArray>
#include <QtGlobal>

// Putting a zone block from elsewhere (another setup, a kept copy) into the setup edit buffer, as
// the zone copy dialogs do.
namespace ZonePaste {

// Makes the block zone `zone` of the setup edit buffer and sends it. What arrives for the zone
// from then on is the buffer's again, not a copy a dialog waits for. An import (into a zone just
// appended) first arms the follow-up that gives the new zone its channel once the instrument has
// taken it. False, and nothing sent, when the buffer has no such zone.
bool Send(qint64 zone, const QByteArray &block, bool import);

}  // namespace ZonePaste
