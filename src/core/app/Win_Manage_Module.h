#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>

// The editor mode, the Edit-menu state and the commands shared by many windows: mode switching,
// the Edit-menu routing, program write and info, and the bank actions on stored objects.
namespace Win_Manage_Module {

inline qint64 Vyx_Mode = 0;             // 0 program, 1 setup, 2 song
inline bool SetupHasChanged = false;    // the setup edit buffer was changed in this run
inline bool Write_Prog_ON = false;      // the write-program dialog is open
inline bool Write_Set_ON = false;       // the write-setup dialog is open
inline qint64 FRMcur = 0;               // current Edit-menu context code
inline QByteArray FRM_Copy, FRM_Paste, FRM_Write, FRM_Rename;  // empty: command unavailable
inline std::array<qint64, 11> Pref_Control{};
inline std::array<qint64, 11> Pref_StartUp{};
inline qint64 LEdiType = 0;

// Edit-menu contexts declared by the windows when they come to the front.
enum EditContext : qint64 {
    kContextMain = 1,
    kContextProgram = 100,
    kContextLayer = 101,
    kContextOrgan = 102,
    kContextAlgorithm = 103,
    kContextSetup = 200,
    kContextFXChain = 300,
};

// Object types and actions of Editor_ROM_Functions.
inline constexpr qint64 kTypeProgram = 138;
inline constexpr qint64 kTypeSetup = 155;
enum RomAction : qint64 { kRomCopy = 1, kRomPaste = 2, kRomWrite = 3 };

// Switches the editor to program (0), setup (1) or song (2) mode and tells the instrument.
void Change_Mode(qint64 mode);
// Called on the way into program mode after setup edits; nothing to save.
void AskToSaveSetup();

// Records the Edit-menu context and works out which of Copy, Paste, Write and Rename apply.
void FRM_FunctionSet(qint64 code);
// Routes an Edit-menu command letter ("c", "p", "w", "r", "u", "d") by context and mode.
void FRM_Function(const QByteArray &letter);

// Opens the write-program dialog for the current channel's program.
void Write_Program();
// Shows the virtual parameter table window for the current channel's program.
void Program_Info();
// Copy (1), paste (2) or write (3) a stored program (138) or setup (155).
void Editor_ROM_Functions(qint64 type, qint64 action, qint64 id);

// What a window does with a key it received (the key's first byte decides).
enum class KeyAction { CloseWindow, PassToControl, PlayPiano };
struct KeyDecision
{
    bool closeFirst = false;   // Command+W: close the window before anything else
    KeyAction action = KeyAction::PlayPiano;
};
KeyDecision Win_Key_Decide(const QByteArray &key, bool commandHeld);

// Puts the module back to its start state (tests, restart).
void Reset();

}  // namespace Win_Manage_Module
