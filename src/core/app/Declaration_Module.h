#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <array>

class FXChainClass;

// The editor's current selection, the FX chain edit buffers and a few performance settings, for
// the whole run. The model's single objects (the object store, the master buffer) belong to the
// model (Vyx_Program_Setup_Module); the FX chain buffers are held by pointer so that this module
// depends on none of the model's classes, and the model's start-up creates them. The windows' open flags live
// with the windows (the core asks OpenViews whether a window is open), and what only the windows keep lives
// in GuiState.
namespace Declaration_Module {

// --- current selection
// What the editor has chosen to show and edit, held in one place so that one call puts all of it
// back to its start (the tests do so after each test). The names the code reads (CUR_CHANNEL,
// CUR_Prg, ...) are aliases of its members.
struct Selection
{
    int CUR_CHANNEL = 0;            // 0-15: the channel whose program edit buffer the editors show
    int CUR_LAYER = 0;              // 0-32
    int CUR_Zone = 0;               // 0-15
    std::array<int, 17> CUR_Prg{};  // program ID per channel 0-15; element 16 stays 0
    int CUR_SetNo = 0;              // current setup ID
    qint64 Cur_FXChain = 0;         // FX chain ID being chosen, edited or written
    qint64 Cur_FXChannel = 0;       // MIDI channel of the FX context the chain chooser serves
    qint64 Cur_LayerPlus = 0;       // FX context code the chain chooser serves

    // Back to the state at start: channel, layer and zone 0, no program or setup chosen.
    void Reset() { *this = Selection {}; }
};
inline Selection Current;
inline int &CUR_CHANNEL = Current.CUR_CHANNEL;
inline int &CUR_LAYER = Current.CUR_LAYER;
inline int &CUR_Zone = Current.CUR_Zone;
inline std::array<int, 17> &CUR_Prg = Current.CUR_Prg;
inline int &CUR_SetNo = Current.CUR_SetNo;
inline qint64 &Cur_FXChain = Current.Cur_FXChain;
inline qint64 &Cur_FXChannel = Current.Cur_FXChannel;
inline qint64 &Cur_LayerPlus = Current.Cur_LayerPlus;

inline int MSC_channel = 0;                 // channel byte (1-16) of a newly inserted zone
inline std::array<bool, 16> Qrn_MODE{};     // per channel: the program is a tonewheel-organ program

// --- editor mode
inline qint64 Vyx_Mode = 0;  // 0 program, 1 setup, 2 song
inline bool SetupHasChanged = false;  // the setup edit buffer was changed in this run

// --- FX chain edit buffers
inline constexpr int kChainBuffers = 501;
inline std::array<FXChainClass *, kChainBuffers> VyxChain{};  // FX chain edit buffers by chain context

// --- settings file lines and recent files
inline constexpr int kSettingsLines = 101;
inline std::array<QByteArray, kSettingsLines> sss{};  // lines of the settings file as last read
inline QByteArray CubasePatchFileName;
inline QByteArray CakePatchFileName;
inline QList<QByteArray> Vyx_File_Hist;     // recent files, as read from the log
inline QByteArray NL = "\n";                // line separator of the multi-line texts the editor builds

// --- performance tools
inline qint64 MIDIVolume = 0;               // note-on velocity of the pianos and the chord player
inline qint64 Octave = 0;  // base note of the computer-keyboard piano

// --- flags
inline bool GONOT = false;  // the MIDI window is setting its own port lists
// A layer file's open dialog is up over the layer window: the window's activation does not ask the
// instrument for the layer the file is about to replace (the layer window's NoDump).
inline bool LAYR_NoDump = false;
// A zone removal is under way: the setup window's next activation, whenever the window opens,
// does not ask the instrument for the setup base and the zone (the setup window's NoDump).
inline bool SetupWin_NoDump = false;
// 1 while the layer window shows its DSP pages or the organ window its pitch-and-amp panel.
inline qint64 Mod_Win = 0;

// --- zone import
// The zone of the setup edit buffer whose next block the zone import window takes for itself
// (its paste target, asked for when it opened); -1 while it awaits none.
inline qint64 WinCopyZone_Awaited = -1;

// Maps the key text a dialog received to a code: 100 Enter or Return, 999 Escape,
// -1 left or down arrow, 1 right or up arrow, -999 any other key. Only the first byte counts.
int Select_Key(const QByteArray &key);

}  // namespace Declaration_Module
