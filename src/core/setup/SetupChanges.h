#pragma once
#include <QtGlobal>
#include <optional>

#include "protocol/NRPN_Module.h"

struct ParamDef;

// What a changed setup value does: kept in New_SetupModule::STP_PAR, sent to the instrument by its
// definition's group (zone parameter messages, base parameters, setup FX block bytes; every
// message on MIDI channel 1), the windows that show it refreshed, the setup marked changed. The
// zone channel, program, switch, riff position and tempo have rules of their own.
namespace New_SetupModule {

// A setup value for a zone (0-15), given as a drawn control gives it: checked against its
// definition's range and refused (false, logged) outside it, then taken by STP_ValueChanged
// through the setup domain (713), which also tells the pages.
bool PutValue(int zone, int parameter, qint64 value);

// The change of a setup value already checked against its definition (the setup domain calls it).
void STP_ValueChanged(const ParamDef &def, int zone, qint64 value);

// A switch group's value; an "On Control" also goes to the instrument as the "OFF Control" of its
// group, which the store keeps as it was.
void Multi_Switch_ValueChanged(const ParamDef &def, int zone, qint64 value);
// A zone's channel (1-16); the zone's program goes out again, and the setup's AUX FX channel
// follows the zone when it was on the zone's old channel.
void Multi_Channel_ValueChanged(int zone, qint64 channel);
// A zone's program ID; the setup window shows its bank, number and name.
void Multi_Program_ValueChanged(int zone, qint64 program);
// The riff start (stop) of a zone from its bar, beat and tick: kept, turned into ticks, kept as the
// position (281, 285) and sent as ticks div 8192 and ticks mod 8192.
void Change_Riff_Start(int zone, qint64 bar, qint64 beat, qint64 tick);
void Change_Riff_Stop(int zone, qint64 bar, qint64 beat, qint64 tick);

// The parameter message of a zone's setup value, on MIDI channel 1: DOM 5, LAY the zone, the
// definition's SEG, INS and PAG, the value + 8192 (the riff tempo in hundredths goes as whole BPM);
// none for a definition without an address.
std::optional<NRPN_Module::Message> ZoneParameterMessage(const ParamDef &def, int zone, qint64 value);

// Whether a value of a setup parameter fits the parameter message that carries it (value + 8192
// in 14 bits); the setup domain refuses a value that would arrive as another.
bool FitsMessage(const ParamDef &def, qint64 value);

}  // namespace New_SetupModule
