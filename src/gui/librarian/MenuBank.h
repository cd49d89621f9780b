/*
 * Describes the librarian's menu bar as constant data, with no code that acts on a command. Each
 * menu is a table whose first row is the menu itself, with an empty parent, and whose later rows
 * name that first row as their parent. The tables are wrapped in spans and gathered in kBar, so a
 * new menu needs a table, a span array and a place in kBar. Entry names and shortcuts are distinct
 * across all six tables, and a new row should keep them so.
 */
#pragma once
#include "controls/MenuTables.h"

class QMenuBar;

// The program librarian's own menu bar: File, Bank, Librarian, MIDI, Options and Help. The bank
// commands use the plain command key, the library commands add Shift and Option to the same keys.
namespace MenuBankTables {

using MenuTables::Entry;
using K = MenuTables::Kind;

// The fields are the entry's name, its parent's name, the caption, the shortcut and the kind. An
// empty shortcut means none, and separators carry "-" as their caption.
inline constexpr Entry kFile[] = {
    { "FileMenu", "", "File", "", K::Menu },
    { "FileSeparator2", "FileMenu", "-", "", K::Separator },
    { "FileQuit", "FileMenu", "Exit", "", K::Command },
};

// The two user bank file commands add Shift to the command key, unlike the rest of this menu. They
// still don't clash with the library menu, whose one shortcut without Option is Cmd+Shift+A.
inline constexpr Entry kBank[] = {
    { "BankMenu", "", "&Bank", "", K::Menu },
    { "mnuBankCopy", "BankMenu", "Copy", "Cmd+C", K::Command },
    { "mnuBankPaste", "BankMenu", "Paste", "Cmd+V", K::Command },
    { "mnuBankRename", "BankMenu", "Rename", "Cmd+N", K::Command },
    { "UntitledSeparator", "BankMenu", "-", "", K::Separator },
    { "mnuBankSelectAll", "BankMenu", "Select All", "Cmd+A", K::Command },
    { "UntitledSeparator0", "BankMenu", "-", "", K::Separator },
    { "mnuBankDelete", "BankMenu", "Delete", "Cmd+D", K::Command },
    { "mnuBankEdit", "BankMenu", "Edit Program From Bank", "Cmd+E", K::Command },
    { "UntitledMenu6", "BankMenu", "-", "", K::Separator },
    { "mnuBankLoadUserBank", "BankMenu", "Load User Bank Data", "Cmd+Shift+O", K::Command },
    { "mnuBankSaveUserBank", "BankMenu", "Save User Bank Data As", "Cmd+Shift+S", K::Command },
};

// Copy, Paste, Delete, Edit and Rename use the bank menu's letters with Shift and Option added, so
// Cmd+D deletes in the bank and Cmd+Shift+Option+D in the library. Select All adds Shift alone,
// and Cut has no bank counterpart.
inline constexpr Entry kLibrarian[] = {
    { "LibrarianMenu", "", "Librarian", "", K::Menu },
    { "mnuLibCopy", "LibrarianMenu", "Copy", "Cmd+Shift+Option+C", K::Command },
    { "mnuLibPaste", "LibrarianMenu", "Paste", "Cmd+Shift+Option+V", K::Command },
    { "mnuLibCut", "LibrarianMenu", "Cut", "Cmd+Shift+Option+X", K::Command },
    { "mnuLibDelete", "LibrarianMenu", "Delete", "Cmd+Shift+Option+D", K::Command },
    { "UntitledSeparator1", "LibrarianMenu", "-", "", K::Separator },
    { "mnuLibSelectAll", "LibrarianMenu", "Select All", "Cmd+Shift+A", K::Command },
    { "UntitledSeparator3", "LibrarianMenu", "-", "", K::Separator },
    { "mnuLibEdit", "LibrarianMenu", "Edit Program From Lib", "Cmd+Shift+Option+E", K::Command },
    { "mnuLibRename", "LibrarianMenu", "Rename Program", "Cmd+Shift+Option+N", K::Command },
    { "UntitledMenu3", "LibrarianMenu", "-", "", K::Separator },
    { "mnuLibNew", "LibrarianMenu", "New Library", "", K::Command },
    { "UntitledMenu2", "LibrarianMenu", "-", "", K::Separator },
    { "mnuLibClearCat", "LibrarianMenu", "Clear Category", "", K::Command },
    { "UntitledMenu1", "LibrarianMenu", "-", "", K::Separator },
    { "mnuLibLoad", "LibrarianMenu", "Load Library File", "", K::Command },
    { "mnuLibSave", "LibrarianMenu", "Save Library File As", "", K::Command },
    { "UntitledMenu0", "LibrarianMenu", "-", "", K::Separator },
    { "mnuLibLoadFromBank", "LibrarianMenu", "Load From User Bank Data", "", K::Command },
    { "mnuLibImportFromFile", "LibrarianMenu", "Import From Program Bank File", "", K::Command },
};

// These commands use the plain command key as the bank menu does, so their letters must stay clear
// of C, V, N, A, D and E there and of P in the Options menu.
inline constexpr Entry kMIDI[] = {
    { "MIDIMenu", "", "MIDI", "", K::Menu },
    { "MidiReceiveUserBank", "MIDIMenu", "Receive User Bank", "Cmd+R", K::Command },
    { "MidiTransmitUserBank", "MIDIMenu", "Transmit User Bank", "Cmd+T", K::Command },
    { "UntitledSeparator2", "MIDIMenu", "-", "", K::Separator },
    { "MIDIMidiSetup", "MIDIMenu", "MIDI Setup", "Cmd+M", K::Command },
};

// The menu's own name is "Options", without the "Menu" ending the other five have, and its rows
// must name it exactly so as their parent.
inline constexpr Entry kOptions[] = {
    { "Options", "", "Options", "", K::Menu },
    { "OptionsPiano", "Options", "Mouse Piano", "Cmd+P", K::Command },
};

inline constexpr Entry kHelp[] = {
    { "HelpMenu", "", "Help", "", K::Menu },
    { "HelpHelpOnLine", "HelpMenu", "Help On-Line", "", K::Command },
};

// A span refers to its table without copying it, so the tables must have static storage. The
// length comes from the array, and a row added to a table needs no count changed.
inline constexpr std::span<const Entry> kBarFile[] = { kFile };
inline constexpr std::span<const Entry> kBarBank[] = { kBank };
inline constexpr std::span<const Entry> kBarLibrarian[] = { kLibrarian };
inline constexpr std::span<const Entry> kBarMIDI[] = { kMIDI };
inline constexpr std::span<const Entry> kBarOptions[] = { kOptions };
inline constexpr std::span<const Entry> kBarHelp[] = { kHelp };

// The order here is the order of the menus in the bar description; a table that is not listed is
// not part of it.
inline constexpr MenuTables::Builder kBar[]
    = { kBarFile, kBarBank, kBarLibrarian, kBarMIDI, kBarOptions, kBarHelp };

}  // namespace MenuBankTables

// A new librarian menu bar built from the table; the window that installs it owns it.
QMenuBar *MenuBank();
