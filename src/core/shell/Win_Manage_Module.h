#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <functional>

// The editor mode, the Edit-menu state and the commands shared by many windows: mode switching,
// the Edit-menu routing, program write and info, and the bank actions on stored objects.
namespace Win_Manage_Module {

inline qint64 FRMcur = 0;  // current Edit-menu context code
inline QByteArray FRM_Copy, FRM_Paste, FRM_Write, FRM_Rename;  // empty: command unavailable
inline std::array<qint64, 11> Pref_Control {};
inline std::array<qint64, 11> Pref_StartUp {};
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

// Operations of the editor model that the Edit-menu routing and the bank actions call. The
// model's parts install them as they come; an empty one skips its step with a line in the log.
struct ModelCalls
{
    std::function<QByteArray()> ProgramName;  // name of the current channel's edit buffer
    std::function<qint64()> ProgramCatM;  // its main category
    std::function<QByteArray()> SetupName;  // name of the setup edit buffer
    // CommandModule.Select_Program: program change, bring the stored program into the channel.
    std::function<void(qint64 channel, qint64 id, bool organ)> Select_Program;
    // A program clipboard entry into a channel's edit buffer on the instrument.
    std::function<void(const QByteArray &entry, qint64 channel)> PasteProgramToChannel;
    // A program (138) or setup (155) clipboard entry over the stored object of that id.
    std::function<void(qint64 type, qint64 id, const QByteArray &entry)> PasteStoredObject;
    std::function<void(qint64 channel, qint64 layer, qint64 mode, const QByteArray &data)>
        Paste_Layer_Fun_One;
    std::function<void(qint64 zone, qint64 mode, qint64 value, const QByteArray &block)> Paste_Zone_Fun_One;
    // The algorithm of the current layer with its modulation tables, as clipboard text.
    std::function<QByteArray()> CopyCurrentLayerAlgorithm;
    // The algorithm of a clipboard text into the current layer on the instrument.
    std::function<void(const QByteArray &clipboard)> PasteAlgorithm;
};
// The calls bound to the parts of the model that exist.
ModelCalls DefaultModelCalls();
inline ModelCalls Model = DefaultModelCalls();

// Switches the editor to program (0), setup (1) or song (2) mode and tells the instrument.
void Change_Mode(qint64 mode);
// The editor's side of a mode change: the mode, the notes the editor accepts, the main window's
// layout and the Edit menu; nothing goes to the instrument (a restart comes back in program mode
// this way).
void Apply_Mode(qint64 mode);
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

// What a window does with a key it received; the key's first byte decides. Command+W closes the
// window on the platforms that have a Command key and is then done with: it plays no note.
enum class KeyAction { CloseWindow, PassToControl, PlayPiano };
KeyAction Win_Key_Decide(const QByteArray &key, bool commandHeld);

// Puts the module back to its start state (tests, restart).
void Reset();

}  // namespace Win_Manage_Module
