#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>

// The master settings as the editor holds them: the value of every master parameter by its
// number, the handlers of a master edit, and the unpacking of the two master blocks the
// instrument sends. What each parameter is lives in MasterDefinitions.h and
// MasterRoutingDefinitions.h (domain 711).
namespace New_MasterModule {

inline constexpr int kParameters = 4001;
inline constexpr int kGeneralMidi = 18;
inline constexpr int kTransmitDestination = 43;  // "Destination"
inline constexpr int kSysexId = 58;              // "Sysex ID"

// Current master values by master parameter number; element 18 is the General MIDI switch.
inline std::array<qint64, kParameters> MST_PAR {};

// Set once the loss-of-communication warning of "Destination" (43) or "Sysex ID" (58) was shown.
inline bool WarnA = false;
inline bool WarnB = false;

// A new master value: checked against its definition, stored, sent through the master buffer by
// its group and announced, so that the master window that shows it redraws it. False, with a line
// in the log and nothing stored or sent, for a number without a definition or a value out of range.
bool MST_ValueChanged(qint64 parameter, qint64 value);
// Tells the master windows to show one parameter again.
void MST_Update(qint64 parameter);
// The General MIDI switch (18) took a new value: switching it on leaves setup mode and closes the
// editors General MIDI has no use for; either way the program browser is reset.
void GM_Change();
// Switches the editor's mode (Win_Manage_Module::Change_Mode); the shell installs it at start-up
// (ViewRegistry).
class ModeSwitch
{
public:
    virtual ~ModeSwitch() = default;
    virtual void ChangeMode(qint64 mode) = 0;
};

// The master MIDI block (unpacked) into the master values, with the tempo and clock source
// copied to the setup values. A block too short for the fields is refused whole.
bool APL_Master(const QByteArray &block);
// The setup values take the master's tempo and clock source; the setup area installs it at
// start-up (ViewRegistry).
class SetupTempo
{
public:
    virtual ~SetupTempo() = default;
    virtual void SetupTakesMasterTempo() = 0;
};
// The master FX block (unpacked) into the master values. A block too short is refused whole.
bool APL_MasterEQCOMP(const QByteArray &block);

// Every master value and flag back to its start state (tests).
void Reset();

}  // namespace New_MasterModule
