#pragma once
#include <QtGlobal>
#include <span>

#include "params/ParamRows.h"

// The drum pads of a zone. Pad p (0-7) owns the setup parameters 4000 + 20p + f, field f 0-19,
// field 0 its mode (0 none, 1 "Note", 2 "Chord", 3 "Switch", 4 "Riff"). The mode decides what the
// other fields are: their captions, ranges, message pages, value texts and places on the drum-pad
// page. This module keeps the current field set of every pad as definition and placement rows;
// the setup domain reads the definitions, the drum-pad page the placements. Values stay in
// New_SetupModule::STP_PAR whatever the mode.
namespace Setup_LE_Module {

inline constexpr int kPads = 8;
inline constexpr int kFields = 20;
inline constexpr int kFirst = 4000;
inline constexpr int kLast = kFirst + kPads * kFields - 1;  // 4159
// Fields drawn per pad; 13-19 never show.
inline constexpr int kDrawnFields = 13;
// The pad rows are this far apart on the page; row 1 of pad p at 9 + 49p, row 2 at 34 + 49p.
inline constexpr int kPadPitch = 49;

enum Mode : qint64 { kNone = 0, kNote = 1, kChord = 2, kSwitch = 3, kRiff = 4 };

void SetMode_None(qint64 pad);
void SetMode_Note(qint64 pad);
void SetMode_Chord(qint64 pad);
// "ON Control" and "OFF Control" follow the pad's destination type (field 12) in the current zone.
void SetMode_Switch(qint64 pad);
void SetMode_Riff(qint64 pad);
// The field set of a mode; false (nothing changed) for a mode outside 0-4 or a pad outside 0-7.
bool ApplyMode(qint64 pad, qint64 mode);
// After a change of a pad's mode (param is its field 0): the field set of the mode the pad now
// has in the current zone. Returns the pad, or -1 when param is no pad's mode.
qint64 Change_DrumPad_Type(qint64 param);
// Called where a destination type changes; the pads' ranges follow at the next field set.
inline void Change_Virtual_Controller(qint64, bool) { }

// Every pad back to mode 0, as the page finds them when it opens.
void Initialize();

// The definition of a pad parameter as its pad's field set has it; null outside 4000-4159.
const ParamDef *Definition(qint64 number);
// The placement rows of the 160 pad parameters, in parameter order.
std::span<const ParamPlace> Places();

}  // namespace Setup_LE_Module
