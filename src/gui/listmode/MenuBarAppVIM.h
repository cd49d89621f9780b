#pragma once
#include <QKeySequence>
#include <QString>

#include "controls/MenuTables.h"

class QAction;
class QMenuBar;

// The spoken list-mode window's own bar: File, Mode, Edit, MIDI, Menus, Options, Help, one row per
// item in creation order. The application's commands serve File, MIDI, the speech switch and Help;
// the window serves the rest under the same names.
namespace MenuTables {

inline constexpr Entry kVIMFile[] = {
    { "FileMenu", "", "&File", "", K::Menu },
    { "FileSaveVyxas", "FileMenu", "Save All Data As... ", "", K::Command },
    { "FileLoadVyx", "FileMenu", "Load Data File", "", K::Command },
    { "UntitledSeparator", "FileMenu", "-", "", K::Separator },
    { "FilePreferences", "FileMenu", "Preferences", "Cmd+,", K::Prefs },
    { "FileExit", "FileMenu", "Exit", "Cmd+Q", K::Command },
};

// "MIDI Config" (F8) comes before "MASTER Config" (F7), as the musicians learned it.
inline constexpr Entry kVIMMode[] = {
    { "ModeMenu", "", "Mode", "", K::Menu },
    { "ModePROGRAM", "ModeMenu", "PROGRAM", "F5", K::Command },
    { "ModeSETUP", "ModeMenu", "SETUP", "F6", K::Command },
    { "ModeMIDISETTINGS", "ModeMenu", "MIDI Config", "F8", K::Command },
    { "ModeMASTER", "ModeMenu", "MASTER Config", "F7", K::Command },
    { "ModeEffectSettings", "ModeMenu", "EFFECTS Config", "F3", K::Command },
    { "ModeEQCompressor", "ModeMenu", "EQ + Compressor", "F4", K::Command },
};

inline constexpr Entry kVIMEdit[] = {
    { "EditMenu", "", "Edit", "", K::Menu },
    { "EditEffect", "EditMenu", "Effect Chain", "Cmd+F3", K::Command },
};

inline constexpr Entry kVIMMIDI[] = {
    { "MIDIMenu", "", "MIDI", "", K::Menu },
    { "MIDIMidiSetup", "MIDIMenu", "MIDI Setup", "Cmd+M", K::Command },
    { "UntitledSeparator3", "MIDIMenu", "-", "", K::Separator },
    { "MIDIReceive", "MIDIMenu", "Receive Data", "", K::Submenu },
    { "ReceiveProgramBank", "MIDIReceive", "Programs", "", K::Command },
    { "ReceiveSetupBank", "MIDIReceive", "Setups", "", K::Command },
    { "ReceiveDataFXData", "MIDIReceive", "FX Chains", "", K::Command },
    { "ReceiveDataSongs", "MIDIReceive", "Songs", "", K::Command },
    { "UntitledSeparator0", "MIDIReceive", "-", "", K::Separator },
    { "ReceiveDataAlgorithms", "MIDIReceive", "Algorithms", "", K::Command },
    { "UntitledSeparator2", "MIDIReceive", "-", "", K::Separator },
    { "ReceiveDataPatternsShift", "MIDIReceive", "Shift Patterns", "", K::Command },
    { "ReceiveDataPatternsVelocity", "MIDIReceive", "Velocity Patterns", "", K::Command },
    { "ReceiveDataPatternIntonation", "MIDIReceive", "Intonation Table", "", K::Command },
    { "UntitledSeparator4", "MIDIReceive", "-", "", K::Separator },
    { "ReceiveDataKeyMaps", "MIDIReceive", "KeyMaps", "", K::Command },
    { "ReceiveDataSamples", "MIDIReceive", "Samples", "", K::Command },
    { "MIDITransmit", "MIDIMenu", "Transmit Data", "", K::Submenu },
    { "TransmitDataProgramBanks", "MIDITransmit", "Programs", "", K::Command },
    { "TransmitDataSetups", "MIDITransmit", "Setups", "", K::Command },
    { "TransmitDataFXChains", "MIDITransmit", "FX Chains", "", K::Command },
    { "TransmitDataSongs", "MIDITransmit", "Songs", "", K::Command },
    { "UntitledSeparator5", "MIDITransmit", "-", "", K::Separator },
    { "TransmitDataAlgorithms", "MIDITransmit", "Algorithms", "", K::Command },
    { "UntitledSeparator7", "MIDITransmit", "-", "", K::Separator },
    { "TransmitDataShiftPatterns", "MIDITransmit", "Shift Patterns", "", K::Command },
    { "TransmitDataVelocityPatterns", "MIDITransmit", "Velocity Patterns", "", K::Command },
    { "TransmitDataIntonationTable", "MIDITransmit", "Intonation Table", "", K::Command },
    { "UntitledSeparator9", "MIDITransmit", "-", "", K::Separator },
    { "TransmitDataKeyMaps", "MIDITransmit", "KeyMaps", "", K::Command },
    { "TransmitDataSamples", "MIDITransmit", "Samples", "", K::Command },
};

inline constexpr Entry kVIMMenus[] = {
    { "MenusMenu", "", "Menus", "", K::Menu },
    { "MenusProgramMenu", "MenusMenu", "Program Menu", "", K::Command },
    { "MenusProgramInfo", "MenusMenu", "Program Info", "", K::Command },
    { "MenusLayerMenu", "MenusMenu", "Layer Menu", "", K::Command },
    { "MenusWriteProgram", "MenusMenu", "Write Program", "", K::Command },
    { "MenusSetupMenu", "MenusMenu", "Setup Menu", "", K::Command },
    { "MenusWriteSetup", "MenusMenu", "Write Setup", "", K::Command },
    { "MenusZoneMenu", "MenusMenu", "Zone Menu", "", K::Command },
    { "MenusWriteMasterMIDI", "MenusMenu", "Write Master MIDI", "", K::Command },
    { "MenusWriteMasterTable", "MenusMenu", "Write Master Table", "", K::Command },
};

// The two "OptionsPrefVB" rows share their name; their order gives their index, 0 and 1.
inline constexpr Entry kVIMOptions[] = {
    { "OptionsMenu", "", "Options", "", K::Menu },
    { "UntitledSeparator6", "OptionsMenu", "-", "", K::Separator },
    { "OptionsSpeachEnable", "OptionsMenu", "Speach Enable ON/OFF", "Cmd+T", K::Command },
    { "OptionsPrefVB", "OptionsMenu", "To change parameter values use List Box", "Cmd+L", K::Command },
    { "OptionsPrefVB", "OptionsMenu", "To change parameter values use Autocomplete combo", "Cmd+C",
        K::Command },
};

inline constexpr Entry kVIMHelp[] = {
    { "HelpMenu", "", "Help", "", K::Menu },
    { "HelpAbout", "HelpMenu", "About", "", K::Apple },
    { "HelpHelpOnLine", "HelpMenu", "Help On-Line", "", K::Command },
    { "UntitledSeparator8", "HelpMenu", "-", "", K::Separator },
    { "HelpVersion", "HelpMenu", "Version", "", K::Command },
};

inline constexpr std::span<const Entry> kVIMFileMenu[] = { kVIMFile };
inline constexpr std::span<const Entry> kVIMModeMenu[] = { kVIMMode };
inline constexpr std::span<const Entry> kVIMEditMenu[] = { kVIMEdit };
inline constexpr std::span<const Entry> kVIMMIDIMenu[] = { kVIMMIDI };
inline constexpr std::span<const Entry> kVIMMenusMenu[] = { kVIMMenus };
inline constexpr std::span<const Entry> kVIMOptionsMenu[] = { kVIMOptions };
inline constexpr std::span<const Entry> kVIMHelpMenu[] = { kVIMHelp };
// File, Mode, Edit, MIDI, Menus, Options, Help.
inline constexpr Builder kVIMBar[] = { kVIMFileMenu, kVIMModeMenu, kVIMEditMenu, kVIMMIDIMenu, kVIMMenusMenu,
    kVIMOptionsMenu, kVIMHelpMenu };

}  // namespace MenuTables

// The one bar of the spoken list-mode window, made on first use and kept for the whole run, so
// its items keep their visibility and check marks from one opening of the window to the next.
QMenuBar *MenuBarAppVIM();

namespace MenuBarAppVIMItems {

// An item of the bar by name; for a name shared by several items, the one of that index.
QAction *Find(const QString &name, int index = 0);
// The index of the shared-name item chosen last (-1 before any); the window's handler reads it.
inline int ChosenIndex = -1;
// Whether a key is the key of one of the bar's items.
bool HasKey(const QKeySequence &key);

}  // namespace MenuBarAppVIMItems
