#pragma once
#include <QString>
#include <QtGlobal>

class QmSVirPRGCont;

namespace New_MasterModule {

// A click on the value of a master control: a value menu, a switch, a chooser or, the first time
// in a run for "Destination" (43) and "Sysex ID" (58), the loss-of-communication warning. A new
// value goes through the parameter's control (its range applies) to MST_ValueChanged.
void MST_ShowMenu(QmSVirPRGCont &control, qint64 parameter, qint64 dx, qint64 dy);

// A choice of a chooser window for a master parameter (42 setup, 32 song, 12 intonation table,
// 3162 and 3164 FX chains), applied through the parameter's control; a value outside its range
// (the song chooser's "none", -1) is refused there. False when it was not taken.
bool MST_ApplyChoice(qint64 parameter, qint64 value);

// The text of the loss-of-communication warning.
QString CommunicationWarning();

}  // namespace New_MasterModule
