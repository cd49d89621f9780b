#pragma once
#include "controls/MenuTables.h"

class QMenuBar;

// The program arrangement window's own menu bar: File and MIDI. Four item names speak of a setup
// while every command acts on the program arrangement; the texts the user sees say so.
namespace MenuTables {

inline constexpr Entry kPrgLoadFile[] = {
    { "FileMenu", "", "&File", "", K::Menu },
    { "EditImportCurrentSetup", "FileMenu", "Import Current Program", "Cmd+I", K::Command },
    { "UntitledSeparator0", "FileMenu", "-", "", K::Separator },
    { "FileLoadSetup", "FileMenu", "Load Program Arrangement", "Cmd+L", K::Command },
    { "FileSaveSetup", "FileMenu", "Save Program Arrangement", "Cmd+S", K::Command },
    { "UntitledSeparator", "FileMenu", "-", "", K::Separator },
    { "FileQuit", "FileMenu", "Close", "", K::Command },
};

inline constexpr Entry kPrgLoadMIDI[] = {
    { "MIDIMenu", "", "MIDI", "", K::Menu },
    { "MIDIReloadAllSetupObjects", "MIDIMenu", "Reload All Program Objects", "Cmd+O", K::Command },
};

inline constexpr std::span<const Entry> kPrgLoadFileMenu[] = { kPrgLoadFile };
inline constexpr std::span<const Entry> kPrgLoadMIDIMenu[] = { kPrgLoadMIDI };
inline constexpr Builder kPrgLoadBar[] = { kPrgLoadFileMenu, kPrgLoadMIDIMenu };

}  // namespace MenuTables
