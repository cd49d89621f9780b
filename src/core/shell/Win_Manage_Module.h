#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>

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

// Operations of the editor model that the Edit-menu routing and the bank actions call. Start-up
// installs EditorModelCalls with ViewRegistry; a test may register its own in its place.
class ModelCalls
{
public:
    virtual ~ModelCalls() = default;
    virtual QByteArray ProgramName() = 0;  // name of the current channel's edit buffer
    virtual qint64 ProgramCatM() = 0;  // its main category
    virtual QByteArray SetupName() = 0;  // name of the setup edit buffer
    // CommandModule.Select_Program: program change, bring the stored program into the channel.
    virtual void Select_Program(qint64 channel, qint64 id, bool organ) = 0;
    // A program clipboard entry into a channel's edit buffer on the instrument.
    virtual void PasteProgramToChannel(const QByteArray &entry, qint64 channel) = 0;
    // A program (138) or setup (155) clipboard entry over the stored object of that id.
    virtual void PasteStoredObject(qint64 type, qint64 id, const QByteArray &entry) = 0;
    virtual void Paste_Layer_Fun_One(qint64 channel, qint64 layer, qint64 mode, const QByteArray &data) = 0;
    virtual void Paste_Zone_Fun_One(qint64 zone, qint64 mode, qint64 value, const QByteArray &block) = 0;
    // The algorithm of the current layer with its modulation tables, as clipboard text.
    virtual QByteArray CopyCurrentLayerAlgorithm() = 0;
    // The algorithm of a clipboard text into the current layer on the instrument.
    virtual void PasteAlgorithm(const QByteArray &clipboard) = 0;
};

// The calls bound to the parts of the model that exist.
class EditorModelCalls : public ModelCalls
{
public:
    static EditorModelCalls &Instance();

    QByteArray ProgramName() override;
    qint64 ProgramCatM() override;
    QByteArray SetupName() override;
    void Select_Program(qint64 channel, qint64 id, bool organ) override;
    // No part of the model pastes a program into a channel from the Edit menu yet: the step says
    // so in the log and does nothing.
    void PasteProgramToChannel(const QByteArray &entry, qint64 channel) override;
    void PasteStoredObject(qint64 type, qint64 id, const QByteArray &entry) override;
    void Paste_Layer_Fun_One(qint64 channel, qint64 layer, qint64 mode, const QByteArray &data) override;
    void Paste_Zone_Fun_One(qint64 zone, qint64 mode, qint64 value, const QByteArray &block) override;
    QByteArray CopyCurrentLayerAlgorithm() override;
    void PasteAlgorithm(const QByteArray &clipboard) override;
};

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

// Whether a key closes its window before it is handled: Command+W does on the platforms that
// have a Command key. The key then goes on like any other (Win_Key_Decide).
bool Win_Key_CommandCloses(const QByteArray &key, bool commandHeld);
// What a window does with a key it received; the key's first byte decides.
enum class KeyAction { CloseWindow, PassToControl, PlayPiano };
KeyAction Win_Key_Decide(const QByteArray &key);

// Puts the module back to its start state (tests, restart).
void Reset();

}  // namespace Win_Manage_Module
