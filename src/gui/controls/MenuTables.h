/*
 * Holds constant data for four menu bars in the layout that MenuBars::Build reads. Rows of Entry
 * make a table, one or two tables make the Builder of one menu, and an array of Builders makes a
 * bar, shown left to right in array order. The first row of a menu's first table supplies the
 * top-level name, and parentMenu looks up the parent of the rows after it among what has already
 * been added. A header therefore has to stand before its items, and a parent name that matches
 * nothing throws while the bar is being built.
 */
#pragma once
#include <span>

// The editor's two menu bars as data: one row per item, in creation order. Every item is found
// later by its name; the commands are bound to those names.
namespace MenuTables {

// The kind decides which branch addEntry takes. Its integer value is also stored on the action as
// the "MenuKind" property, so reordering the enumerators changes what readers of that property
// see.
enum class Kind {
    Menu,        // top-level menu, appended to the bar
    // Only direct children of the top-level menu are searched for a header, so a submenu inside a
    // submenu could be added but its own items would not find it. A header gets no command
    // connection.
    Submenu,     // submenu header inside a menu
    // Gets NoRole, because Qt on macOS otherwise guesses a role from the text and could move items
    // such as "Exit" or "SETUP BANK" into the application menu.
    Command,     // a plain item that runs the command of its name
    // The line still receives its objectName, so Find can return it like any other item.
    Separator,   // drawn as a line; the caption "-" only marks the row
    // Runs the command of its name just as Command does; only the menu role, PreferencesRole,
    // differs.
    Prefs,       // the preferences entry (application menu where the platform has one)
    // Gets AboutRole and is otherwise connected like a Command.
    Apple,       // shown in the application menu where the platform has one
};

// The members point at string literals, so they stay valid for the whole run. Text is read as
// Latin-1, so a character outside ASCII typed in a UTF-8 source would come out garbled.
struct Entry
{
    // Becomes the objectName and the argument of MenuCommand, so changing it also changes which
    // command is asked for. It has to be unique within one bar for Find to be unambiguous.
    const char *name;
    // Compared by exact text with the names of earlier rows, never with captions.
    const char *parent;    // the menu or submenu header it is appended to; empty for a menu
    // Qt takes a single "&" as the mnemonic marker, as in "&File"; a visible ampersand has to be
    // written "&&".
    const char *caption;
    // KeySequenceText translates the modifiers, so "Cmd+Control+F4" becomes "Ctrl+Meta+F4". Only
    // items that run a command register the key; menus, submenus and separators merely store the
    // text as a property.
    const char *shortcut;  // modifiers then key joined by "+": "Cmd", "Option", "Control"
    Kind kind;
};

using K = Kind;

inline constexpr Entry kFile[] = {
    {"FileMenu", "", "&File", "", K::Menu},
    {"FileSaveVyxas", "FileMenu", "Save Vyx All Data As... ", "", K::Command},
    {"FileLoadVyx", "FileMenu", "Load Vyx Data File", "", K::Command},
    {"VimSep", "FileMenu", "-", "", K::Separator},
    {"VyxforVIM", "FileMenu", "Vyx For V I M", "Cmd+Option+V", K::Command},
    {"UntitledSeparator1", "FileMenu", "-", "", K::Separator},
    {"FilePreferences", "FileMenu", "Preferences", "Cmd+,", K::Prefs},
    {"FileExit", "FileMenu", "Exit", "Cmd+Q", K::Command},
};

// Shortcuts have to be unique across the whole bar, not just in one menu: Qt treats a key claimed
// twice in a window as ambiguous and triggers neither item. "Cmd+V" here and "Cmd+Option+V" in the
// File menu are different sequences and do not clash.
inline constexpr Entry kEdit[] = {
    {"EditMenu", "", "Edit", "", K::Menu},
    {"EditCopy", "EditMenu", "Copy", "Cmd+C", K::Command},
    {"EditPaste", "EditMenu", "Paste", "Cmd+V", K::Command},
    {"Separator1", "EditMenu", "-", "", K::Separator},
    {"EditUndo", "EditMenu", "Undo", "Cmd+Z", K::Command},
    {"EditRedo", "EditMenu", "Redo", "Cmd+Y", K::Command},
    {"UntitledSeparator2", "EditMenu", "-", "", K::Separator},
    {"EditWrite", "EditMenu", "Write", "Cmd+S", K::Command},
    {"EditRename", "EditMenu", "Rename", "Cmd+N", K::Command},
};

// The parent column places an item, not its name or its neighbours. "SETUPEDITMixer" lands under
// PROGRAM EDIT because its parent is ModePROGRAMEDIT, and UntitledSeparator12 goes back to the
// Mode menu itself although it follows a submenu's item.
inline constexpr Entry kMode[] = {
    {"ModeMenu", "", "Mode", "", K::Menu},
    {"ModePROGRAM", "ModeMenu", "PROGRAM BANKS", "F5", K::Command},
    {"ModePROGRAMEDIT", "ModeMenu", "PROGRAM EDIT", "", K::Submenu},
    {"PROGRAMEDITCommon", "ModePROGRAMEDIT", "Common", "Cmd+F5", K::Command},
    {"PROGRAMEDITLayer", "ModePROGRAMEDIT", "Layer", "", K::Command},
    {"UntitledSeparator14", "ModePROGRAMEDIT", "-", "", K::Separator},
    {"SETUPEDITMixer", "ModePROGRAMEDIT", "Channel Mixer", "Cmd+Control+F4", K::Command},
    {"ModeSETUP", "ModeMenu", "SETUP BANK", "F6", K::Command},
    {"ModeSETUPEDIT", "ModeMenu", "SETUP EDIT", "", K::Submenu},
    {"SETUPEDITZones", "ModeSETUPEDIT", "Zones", "Cmd+F6", K::Command},
    {"UntitledSeparator12", "ModeMenu", "-", "", K::Separator},
    {"ModeMASTER", "ModeMenu", "MASTER", "F7", K::Command},
    {"ModeMIDISETTINGS", "ModeMenu", "MIDI SETTINGS", "F8", K::Command},
};

// Receive and transmit names do not mirror each other: "ReceiveSetupBank" stands beside
// "TransmitDataSetups", and "ReceiveDataPatternIntonation" beside "TransmitDataIntonationTable".
// One cannot be derived from the other, so copy names exactly when binding commands.
inline constexpr Entry kMIDI[] = {
    {"MIDIMenu", "", "MIDI", "", K::Menu},
    {"MIDIMidiSetup", "MIDIMenu", "MIDI Setup", "Cmd+M", K::Command},
    {"UntitledSeparator3", "MIDIMenu", "-", "", K::Separator},
    {"MIDIReceive", "MIDIMenu", "Receive Data", "", K::Submenu},
    {"ReceiveProgramBank", "MIDIReceive", "Programs", "", K::Command},
    {"ReceiveSetupBank", "MIDIReceive", "Setups", "", K::Command},
    {"ReceiveDataFXData", "MIDIReceive", "FX Chains", "", K::Command},
    {"ReceiveDataSongs", "MIDIReceive", "Songs", "", K::Command},
    {"UntitledSeparator5", "MIDIReceive", "-", "", K::Separator},
    {"ReceiveDataAlgorithms", "MIDIReceive", "Algorithms", "", K::Command},
    {"UntitledSeparator7", "MIDIReceive", "-", "", K::Separator},
    {"ReceiveDataPatternsShift", "MIDIReceive", "Shift Patterns", "", K::Command},
    {"ReceiveDataPatternsVelocity", "MIDIReceive", "Velocity Patterns", "", K::Command},
    {"ReceiveDataPatternIntonation", "MIDIReceive", "Intonation Table", "", K::Command},
    {"UntitledSeparator13", "MIDIReceive", "-", "", K::Separator},
    {"ReceiveDataKeyMaps", "MIDIReceive", "KeyMaps", "", K::Command},
    {"MIDITransmit", "MIDIMenu", "Transmit Data", "", K::Submenu},
    {"TransmitDataProgramBanks", "MIDITransmit", "Programs", "", K::Command},
    {"TransmitDataSetups", "MIDITransmit", "Setups", "", K::Command},
    {"TransmitDataFXChains", "MIDITransmit", "FX Chains", "", K::Command},
    {"TransmitDataSongs", "MIDITransmit", "Songs", "", K::Command},
    {"UntitledSeparator15", "MIDITransmit", "-", "", K::Separator},
    {"TransmitDataAlgorithms", "MIDITransmit", "Algorithms", "", K::Command},
    {"UntitledSeparator16", "MIDITransmit", "-", "", K::Separator},
    {"TransmitDataShiftPatterns", "MIDITransmit", "Shift Patterns", "", K::Command},
    {"TransmitDataVelocityPatterns", "MIDITransmit", "Velocity Patterns", "", K::Command},
    {"TransmitDataIntonationTable", "MIDITransmit", "Intonation Table", "", K::Command},
    {"UntitledSeparator17", "MIDITransmit", "-", "", K::Separator},
    {"TransmitDataKeyMaps", "MIDITransmit", "KeyMaps", "", K::Command},
};

// The developer bar's MIDI menu has these after the editor bar's items.
inline constexpr Entry kMIDIDeveloperExtras[] = {
    {"ReceiveDataSamples", "MIDIReceive", "Samples", "", K::Command},
    {"UntitledSeparator6", "MIDIReceive", "-", "", K::Separator},
    {"ReceiveDataFXPresets", "MIDIReceive", "FX Presets", "", K::Command},
    {"TransmitDataSamples", "MIDITransmit", "Samples", "", K::Command},
};

// A key without modifiers passes through KeySequenceText unchanged. The "+" in "EQ + Compressor"
// is harmless, since only the shortcut column is split.
inline constexpr Entry kEffects[] = {
    {"EffectsMenu", "", "Effects", "", K::Menu},
    {"EffectsEffectSettings", "EffectsMenu", "Master Effects", "F3", K::Command},
    {"EffectsEQCompressor", "EffectsMenu", "EQ + Compressor", "F4", K::Command},
};

// Building makes no item checkable, so the "Installed" and "ON/OFF" rows start as plain commands
// and any check mark has to be set up afterwards. "Cmd+[" splits into "Cmd" and "[" and becomes
// "Ctrl+[".
inline constexpr Entry kOptions[] = {
    {"OptionsMenu", "", "Options", "", K::Menu},
    {"ModelVELK64Installed", "OptionsMenu", "VELK 64 Installed", "", K::Command},
    {"OptionsGrandEXPInstalled", "OptionsMenu", "Ostrel Grand D EXP Installed", "", K::Command},
    {"UntitledSeparator0", "OptionsMenu", "-", "", K::Separator},
    {"OptionsVPiano", "OptionsMenu", "Mouse Piano", "Cmd+P", K::Command},
    {"OptionsCCSliders", "OptionsMenu", "CC Sliders", "Cmd+[", K::Command},
    {"TemplateSep", "OptionsMenu", "-", "", K::Separator},
    {"DebugTemplateKit", "OptionsMenu", "Template Kit Project", "", K::Command},
    {"UntitledSeparator10", "OptionsMenu", "-", "", K::Separator},
    {"OptionsSpeachEnable", "OptionsMenu", "Speach Enable ON/OFF", "Cmd+T", K::Command},
};

// Repeats the commands and keys of kOptions, so an option meant for both bars has to be added to
// both tables. The first separator is UntitledSeparator18 here because kDebug, in the same bar,
// already has an UntitledSeparator0.
inline constexpr Entry kOptionsDeveloper[] = {
    {"OptionsMenu", "", "Options", "", K::Menu},
    {"ModelVELK64Installed", "OptionsMenu", "VELK 64 Installed", "", K::Command},
    {"OptionsGrandEXPInstalled", "OptionsMenu", "Grand EXP Installed", "", K::Command},
    {"UntitledSeparator18", "OptionsMenu", "-", "", K::Separator},
    {"OptionsVPiano", "OptionsMenu", "Mouse Piano", "Cmd+P", K::Command},
    {"OptionsCCSliders", "OptionsMenu", "CC Sliders", "Cmd+[", K::Command},
    {"TemplateSep", "OptionsMenu", "-", "", K::Separator},
    {"DebugTemplateKit", "OptionsMenu", "Template Kit Project", "", K::Command},
    {"UntitledSeparator10", "OptionsMenu", "-", "", K::Separator},
    {"OptionsSpeachEnable", "OptionsMenu", "Speach Enable ON/OFF", "Cmd+T", K::Command},
};

// Used only by the developer bar. The four rows are independent commands; building puts them in no
// exclusive group.
inline constexpr Entry kModel[] = {
    {"ModelMenu", "", "Model", "", K::Menu},
    {"ModelVyxX", "ModelMenu", "Vyx X", "", K::Command},
    {"ModelVyxK", "ModelMenu", "Vyx K", "", K::Command},
    {"ModelVyxLE", "ModelMenu", "Vyx LE", "", K::Command},
    {"ModelODRA", "ModelMenu", "Odra", "", K::Command},
};

// The Escape key appears only in the caption; this row registers no shortcut for entering or
// leaving full screen.
inline constexpr Entry kView[] = {
    {"ViewMenu", "", "View", "", K::Menu},
    {"ViewFullScreen", "ViewMenu", "Full Screen (use ESC Key to exit)", "", K::Command},
};

// Part of the developer bar only, so Find on the editor bar returns null for these names.
// "DebugTemplateKit" is not among them: despite its prefix it belongs to the Options menus.
inline constexpr Entry kDebug[] = {
    {"DebugMenu", "", "Debug", "", K::Menu},
    {"DebugDebugFX", "DebugMenu", "DebugFX", "", K::Command},
    {"UntitledSeparator0", "DebugMenu", "-", "", K::Separator},
    {"DebugNRPNMonitor", "DebugMenu", "NRPN Monitor", "", K::Command},
    {"DebugNRPNSliders", "DebugMenu", "NRPN Sliders", "", K::Command},
    {"DebugNRPNORama", "DebugMenu", "NRPN-O-Rama", "", K::Command},
    {"DebugNRPNStaturONOFF", "DebugMenu", "NRPN Status ON/OFF", "", K::Command},
    {"DebugSysExORama", "DebugMenu", "Sys-Ex-O-Rama", "", K::Command},
    {"DebugSysExComORama", "DebugMenu", "Sys-Ex-Com-O-Rama", "", K::Command},
    {"DebugToolsMaster", "DebugMenu", "Debug Window", "", K::Command},
    {"DebugDebugMaster", "DebugMenu", "Debug Master", "", K::Command},
    {"DebugObjectIO", "DebugMenu", "Object IO", "", K::Command},
    {"UntitledSeparator9", "DebugMenu", "-", "", K::Separator},
    {"DebugHPNIOTest", "DebugMenu", "HPN I/O Test", "", K::Command},
};

// On macOS the About item moves to the application menu, so Help there begins with the User's
// Guide; elsewhere About stays first.
inline constexpr Entry kHelp[] = {
    {"HelpMenu", "", "Help", "", K::Menu},
    {"HelpAbout", "HelpMenu", "About", "", K::Apple},
    {"HelpUsersGuide", "HelpMenu", "User's Guide", "", K::Command},
    {"HelpHelpOnLine", "HelpMenu", "Help On-Line", "", K::Command},
    {"UntitledSeparator8", "HelpMenu", "-", "", K::Separator},
    {"HelpVersion", "HelpMenu", "Version", "", K::Command},
};

// Has no "HelpUsersGuide" row, so code that looks that item up has to expect null from Find on the
// developer bar.
inline constexpr Entry kHelpDeveloper[] = {
    {"HelpMenu", "", "Help", "", K::Menu},
    {"HelpAbout", "HelpMenu", "About", "", K::Apple},
    {"HelpHelpOnLine", "HelpMenu", "Help On-Line", "", K::Command},
    {"UntitledSeparator8", "HelpMenu", "-", "", K::Separator},
    {"HelpVersion", "HelpMenu", "Version", "", K::Command},
};

// Each builder of a bar appends one menu with its items; a menu may be built from two tables.
using Builder = std::span<const std::span<const Entry>>;

// Wraps a single table to give the two levels a Builder needs. The span takes its length from the
// array, so a row added to kFile is picked up without a count to update.
inline constexpr std::span<const Entry> kEditorFile[] = {kFile};
inline constexpr std::span<const Entry> kEditorEdit[] = {kEdit};
inline constexpr std::span<const Entry> kEditorMode[] = {kMode};
// For the editor bar alone; the developer bar uses kDeveloperMIDI, which starts from the same
// kMIDI rows.
inline constexpr std::span<const Entry> kEditorMIDI[] = {kMIDI};
inline constexpr std::span<const Entry> kEditorEffects[] = {kEffects};
inline constexpr std::span<const Entry> kEditorOptions[] = {kOptions};
// Shared by both main bars, so a change to kView shows in each of them.
inline constexpr std::span<const Entry> kEditorView[] = {kView};
inline constexpr std::span<const Entry> kEditorHelp[] = {kHelp};
// The order matters: kMIDI comes first because its first row names the menu and it creates the two
// submenus that the extras refer to. The extras are appended, so "Samples" follows "KeyMaps" in
// both submenus.
inline constexpr std::span<const Entry> kDeveloperMIDI[] = {kMIDI, kMIDIDeveloperExtras};
inline constexpr std::span<const Entry> kDeveloperOptions[] = {kOptionsDeveloper};
inline constexpr std::span<const Entry> kDeveloperModel[] = {kModel};
inline constexpr std::span<const Entry> kDeveloperDebug[] = {kDebug};
inline constexpr std::span<const Entry> kDeveloperHelp[] = {kHelpDeveloper};

// File, Edit, Mode, MIDI, Effects, Options, View, Help.
inline constexpr Builder kEditorBar[] = {kEditorFile, kEditorEdit, kEditorMode, kEditorMIDI,
                                         kEditorEffects, kEditorOptions, kEditorView, kEditorHelp};
// File, Edit, Mode, MIDI, Effects, Options, Model, View, Debug, Help.
inline constexpr Builder kDeveloperBar[] = {kEditorFile, kEditorEdit, kEditorMode, kDeveloperMIDI,
                                            kEditorEffects, kDeveloperOptions, kDeveloperModel,
                                            kEditorView, kDeveloperDebug, kDeveloperHelp};

// The whole-instrument data window's bar ("Object Loader"): File, Send Objects, Display
// Dependencies. Its commands are the window's own, bound by the window to these names.
inline constexpr Entry kVyxLoadFile[] = {
    {"FileMenu", "", "&File", "", K::Menu},
    {"FileLoadVyxData", "FileMenu", "Load Gallin Data File", "Cmd+L", K::Command},
    {"FileSaveVyxData", "FileMenu", "Save Gallin All Data As... ", "Cmd+S", K::Command},
    {"UntitledSeparator", "FileMenu", "-", "", K::Separator},
    {"FileQuit", "FileMenu", "Close", "", K::Command},
};
// The menu is found as "SetupsMenu" although it reads "Send Objects". Separator numbers carry no
// order, they only keep the names distinct within the bar.
inline constexpr Entry kVyxLoadSend[] = {
    {"SetupsMenu", "", "Send Objects", "", K::Menu},
    {"MIDISendAllDatatoVyx", "SetupsMenu", "Send All User Data", "", K::Command},
    {"UntitledSeparator0", "SetupsMenu", "-", "", K::Separator},
    {"MIDISendAllProgram_wdo", "SetupsMenu", "Send Programs with Dependent Objects", "", K::Command},
    {"ProgramsSendAllPrograms", "SetupsMenu", "Send Programs", "", K::Command},
    {"UntitledSeparator1", "SetupsMenu", "-", "", K::Separator},
    {"MIDISendSetup_wdo", "SetupsMenu", "Send Multi with Dependent Objects", "", K::Command},
    {"SetupsSendAllSetups", "SetupsMenu", "Send Multi", "", K::Command},
    {"UntitledSeparator2", "SetupsMenu", "-", "", K::Separator},
    {"MIDISendAllFXChains", "SetupsMenu", "Send FX Chains", "", K::Command},
    {"UntitledSeparator4", "SetupsMenu", "-", "", K::Separator},
    {"MIDISendAllAlgorithms", "SetupsMenu", "Send Algorithms", "", K::Command},
};
// Names say Setup where the captions say Multi, so look these items up by name rather than by the
// visible text.
inline constexpr Entry kVyxLoadDisplay[] = {
    {"DisplayMenu", "", "Display Dependencies", "", K::Menu},
    {"DisplaySetupDependencies", "DisplayMenu", "Multi Dependencies", "", K::Command},
    {"DisplayProgramsDependencies", "DisplayMenu", "Programs Dependencies", "", K::Command},
};
inline constexpr std::span<const Entry> kVyxLoadFileMenu[] = {kVyxLoadFile};
inline constexpr std::span<const Entry> kVyxLoadSendMenu[] = {kVyxLoadSend};
inline constexpr std::span<const Entry> kVyxLoadDisplayMenu[] = {kVyxLoadDisplay};
// "FileMenu" and "UntitledSeparator0" also occur in the editor bar. That works because parentMenu
// and Find search only the bar they are given.
inline constexpr Builder kVyxLoadBar[] = {kVyxLoadFileMenu, kVyxLoadSendMenu, kVyxLoadDisplayMenu};

// The setup arrangement window's own bar.
inline constexpr Entry kSetLoadFile[] = {
    {"FileMenu", "", "&File", "", K::Menu},
    {"EditImportCurrentSetup", "FileMenu", "Import Current Multi", "Cmd+I", K::Command},
    {"UntitledSeparator0", "FileMenu", "-", "", K::Separator},
    {"FileLoadSetup", "FileMenu", "Load Multi Arrangement", "Cmd+L", K::Command},
    {"FileSaveSetup", "FileMenu", "Save Multi Arrangement", "Cmd+S", K::Command},
    {"UntitledSeparator", "FileMenu", "-", "", K::Separator},
    {"FileQuit", "FileMenu", "Close", "", K::Command},
};
// "MIDIMenu" here is a separate menu from the one in kMIDI; the two share a name but no rows.
inline constexpr Entry kSetLoadMIDI[] = {
    {"MIDIMenu", "", "MIDI", "", K::Menu},
    {"MIDIReloadAllSetupObjects", "MIDIMenu", "Reload All Setup Objects", "Cmd+O", K::Command},
};
inline constexpr std::span<const Entry> kSetLoadFileMenu[] = {kSetLoadFile};
inline constexpr std::span<const Entry> kSetLoadMIDIMenu[] = {kSetLoadMIDI};
// "Cmd+L" and "Cmd+S" are also used in kVyxLoadBar, which causes no conflict while the two bars
// sit in different windows.
inline constexpr Builder kSetLoadBar[] = {kSetLoadFileMenu, kSetLoadMIDIMenu};

}  // namespace MenuTables
