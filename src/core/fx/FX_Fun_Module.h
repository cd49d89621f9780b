#pragma once
#include <QString>
#include <QtGlobal>

// The value converters of the FX parameters: each turns one raw value, as the FX chain keeps it and
// the instrument takes it, into the text the instrument shows for it. The empty text means that
// the value has no text (a value list leaves it out). Every converter is pure and takes any value.
// A number pattern writes no sign: the times, levels, multiples and coarse scales that have none of
// their own show a number below 0 by its magnitude, an open last step of a scale also takes the
// values below its first; the delay, depth and dynamics scales give the empty text there.
// Also here: the names and the menu of the modulation sources, and the value texts of the
// modulation page and of the FX LFO and ASR page.
namespace FX_Fun_Module {

// --- Times
QString FXF_D500mS(qint64 v);
QString FXF_D100S(qint64 v);
QString FXF_D230mS(qint64 v);
QString FXF_D620mS(qint64 v);
QString FXF_D720mS(qint64 v);
QString FXF_S200mS(qint64 v);
QString FXF_R60S(qint64 v);
QString FXF_R30inf(qint64 v);

// --- Levels, percentages, pitch and switches
QString FXF_DB(qint64 v);
// -128 is off, -127 to -96 whole decibels from -79 to -48, above that half decibels.
QString FXF_Gain(qint64 v);
QString FXF_PerCent(qint64 v);
QString FXF_WetDry(qint64 v);
QString FXF_CT01_1(qint64 v);
QString FXF_OffOn(qint64 v);

// --- Multiples and sizes
QString FXF_Scale1X(qint64 v);
QString FXF_ScaleBy2X(qint64 v);
QString FXF_ScaleBy5X(qint64 v);
QString FXF_Scale01X(qint64 v);
QString FXF_RoomSize4m(qint64 v);
QString FXF_RoomSize16m(qint64 v);

// --- Frequencies
QString FXF_L10Hz(qint64 v);
QString FXF_294Hz(qint64 v);
QString FXF_25088HZ(qint64 v);

// --- Room types
QString FXF_BoothGate(qint64 v);
QString FXF_BoothLarge(qint64 v);
QString FXF_RoomDelay(qint64 v);
QString FXF_RoomDelay2(qint64 v);

// --- Word lists of the delays, LFOs, gates and reverb envelopes
QString FXF_LFOCfg(qint64 v);
QString FXF_GateSC(qint64 v);
QString FXF_LFOMode(qint64 v);
QString FXF_DlySel(qint64 v);
QString FXF_RevEnv(qint64 v);

// --- Linear scales
QString FXF_Phase360(qint64 v);
QString FXF_510Hz(qint64 v);
QString FXF_1020ct(qint64 v);
QString FXF_D20mS(qint64 v);
QString FXF_25mS(qint64 v);
QString FXF_D5000mS(qint64 v);
// Tempo in bpm; 0 reads "SYNC" (the tempo follows the instrument's clock).
QString FXF_BMP(qint64 v);

// --- Dynamics, depths and pitch offsets
QString FXF_CompRatio(qint64 v);
QString FXF_CmpSCMidW(qint64 v);
QString FXF_LFODepth(qint64 v);
QString FXF_D230dbs(qint64 v);
QString FXF_2150sec(qint64 v);
QString FXF_12x(qint64 v);
QString FXF_5400ct(qint64 v);
// A tempo-synchronised delay in beats and 24ths of a beat.
QString FXF_DlyTime(qint64 v);

// --- Word lists of shapes, cabinets and filters
QString FXF_LFOShape(qint64 v);
QString FXF_VibChor(qint64 v);
QString FXF_CabPst(qint64 v);
QString FXF_FiltType(qint64 v);

// --- Angles (signed by themselves)
QString FXF_180deg(qint64 v);
QString FXF_Phase360A(qint64 v);

// --- Coarse scales
QString FXF_300db(qint64 v);
QString FXF_D720AmS(qint64 v);
QString FXF_D300DBS(qint64 v);
QString FXF_1000(qint64 v);
QString FXF_D620AmS(qint64 v);
QString FXF_D100AS(qint64 v);
QString FXF_CT100100(qint64 v);
QString FXF_CT5(qint64 v);
QString FXF_D22msd(qint64 v);
QString FXF_34x(qint64 v);
QString FXF_10x(qint64 v);
QString FXF_CompRatioM(qint64 v);
QString FXF_DphB(qint64 v);
// A depth in beats and twelfths of a beat.
QString FXF_DphA(qint64 v);

// --- Modulation sources (numbered as the program's control sources)
// The short name of a source, at most 11 characters, for a control's value.
QString FXF_ModControl_norm(qint64 n);
QString FXF_ModControl(qint64 n);

// --- The modulation page and the FX LFO and ASR page
// The text of a modulation-slot control: by its column (501 box, 502 parameter, 503 adjust,
// 504 source, 505 depth) from the algorithm of the slot's box, the control's display and unit
// types and the value.
QString Let_FXMOD_VALUELAB(qint64 algorithm, qint64 column, qint64 display, qint64 unit, qint64 value);
// The text of an FX LFO or ASR value by its parameter kind.
QString Let_FXCOM_VALUELAB(qint64 kind, qint64 value);

}  // namespace FX_Fun_Module
