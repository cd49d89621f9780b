#pragma once
#include <QtGlobal>
#include <array>
#include <span>

// Each channel's program-common values as the pages show them, the ranges that follow them, the
// handling of a change made on a page and the application of a received common block.
namespace New_ProgramModule {

inline constexpr int kCommonParameters = 201;

// By channel 0-15 and common parameter 0-200.
inline std::array<std::array<qint64, kCommonParameters>, 16> PRG_COM {};
// Highest send level of 86 and 87 by channel: 120 while its unit (176, 177) is dB, 100 in %.
inline std::array<qint64, 16> PRG_COM_MAX_86 {}, PRG_COM_MAX_87 {};

// What the stored common values change on the drawn controls; the GUI's control tables register it
// with the ViewRegistry as they are made. Without drawn controls there is nothing to show or hide.
class CommonControlsView
{
public:
    virtual ~CommonControlsView() = default;
    // Shows the program-global ASR 2, LFO 2, FUN 2 and FUN 4 controls and hides the layer's own
    // ones (true), or the other way round.
    virtual void SetProgramGlobalsVisible(bool global) = 0;
};

// Every value 0 and both send maxima 120.
void ResetProgramCommonValues();

// Stores one common value and keeps what follows it: "Globals" (100) switches the global and the
// layer's own modulator controls for the current channel, the units 176 and 177 set the highest
// level of their sends. Sends and redraws nothing. A place outside the store is logged.
void PRG_COM_SET(qint64 channel, qint64 parameter, qint64 value);

// The range a common parameter has now for a channel: the definition's, or for the sends 86
// and 87 up to the channel's maximum.
qint64 CommonMaximum(qint64 channel, int parameter, qint64 max);

// A change made on a page, already range-checked: stored (with the edit buffer), a new send unit
// resets its send to 0 here only, then sent and announced, and the window of its group follows.
// False (logged) for a channel without an edit buffer.
bool PCMN_ValueChanged(qint64 channel, qint64 parameter, qint64 value);

// After a change: "Globals" switches the global controls of the layer or organ window and asks the
// instrument for the current channel's common block again. Other groups redraw through
// Notify::parameterChanged.
void PCMN_Update(qint64 channel, qint64 parameter);

// The refresh group of a common control in the layout that stands now; 0 for a number without
// a control.
int CommonGroup(int parameter);

// Applies a received common block (the buffer's values by parameter number) to the channel's page
// values in the order their dependencies need: the layout of the shared controls first (for the
// current channel), sends before their units, "Globals" before the global values. A span too short
// is logged and ignored.
void APL_PrgCom(qint64 channel, std::span<const qint64> values);

}  // namespace New_ProgramModule
