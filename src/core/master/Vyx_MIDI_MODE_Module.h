#pragma once
#include <QString>
#include <QtGlobal>

// The value texts of the master MIDI and common settings.
namespace Vyx_MIDI_MODE_Module {

// The text of a value of a text kind (200-226, 1200, 1220); the empty text for a value the kind
// does not name; the plain number for any other kind (0 among them).
QString Let_MIDI_Label(qint64 kind, qint64 value);

}  // namespace Vyx_MIDI_MODE_Module
