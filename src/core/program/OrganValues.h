#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>

// Each channel's organ values as the organ page shows them, the drawbar range that follows
// "Steps", the handling of a change made on the page (with its mirror in the virtual parameter
// table) and the unpacking of a received organ block.
namespace New_ProgramModule {

inline constexpr int kOrganParameters = 1001;
// The organ block's size; the parameters read from it end at offset 87.
inline constexpr int kOrganBlockSize = 92;
inline constexpr int kOrganBlockNeeded = 88;

// By channel 0-15 and organ parameter (its offset in the organ block): element 8 is "Steps"
// (1: drawbars in nine steps 0-8, 0: full range 0-127), elements 72-80 are the nine drawbars.
inline std::array<std::array<qint64, kOrganParameters>, 16> PRG_Qrn {};
// Highest drawbar value by channel: 8 in steps, 127 in full range.
inline std::array<qint64, 16> PRG_Qrn_MAX_8 {};

// Every value 0 and every drawbar maximum 8.
void ResetOrganValues();

// The controller value sent for a drawbar step 0-8 (127 for any other step), and the step a
// controller value reads as.
qint64 Drawbar_8_Value_Set(qint64 step);
qint64 Drawbar_8_Value_Get(qint64 value);

// The range a drawbar has now for a channel; the definition's for other parameters.
qint64 OrganMaximum(qint64 channel, int parameter, qint64 max);

// Stores one organ value; "Steps" sets the channel's drawbar maximum. A place outside the store is
// logged.
void PRG_Qrn_SET(qint64 channel, qint64 parameter, qint64 value);

// A change made on the organ page, already range-checked: stored, written into the buffer's organ
// block and sent (the mirrored parameters as virtual-parameter values first), announced, and the
// organ block asked for again after "Mode" or "Steps". False (logged) without an edit buffer.
bool QrnL_ValueChanged(qint64 channel, qint64 parameter, qint64 value);
// The mirrored parameters (switches, leakage, vibrato/chorus selector, drawbars): stores the value,
// gives the channel's virtual parameter entry its value, writes the organ block and, except for a
// drawbar, sends the organ parameter. True when the parameter is one of them and was handled.
bool QrnL_ValueChanged_VPT(qint64 channel, qint64 parameter, qint64 value);
// What follows a change: "Mode" and "Steps" ask for the organ block again; the windows redraw
// through Notify::parameterChanged.
void QrnL_Update(qint64 channel, qint64 parameter);

// Unpacks a channel's organ block into its page values. A block shorter than 88 bytes is refused
// (logged); nothing is stored.
void APL_QrnLayer(qint64 channel, const QByteArray &block);
// The same, except that the parameters the virtual parameter table mirrors take the channel's
// table values.
void APL_QrnLayer_VP(qint64 channel, const QByteArray &block);

// Shows on the organ window the program-global or the layer's own ASR 2, LFO 2, FUN 2 and FUN 4,
// as the current channel's program says.
void PRGGLB_SET_K();

}  // namespace New_ProgramModule
