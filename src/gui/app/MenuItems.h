/*
 * Gives the shell one short accessor per menu item, so callers write FileExit() instead of
 * spelling out a lookup. Each accessor passes its own string literal to CurrentMenuItem, which
 * asks the App instance for the item. No pointer is kept between calls, so a caller should ask
 * again after a menu bar change and test each result before using it.
 */
#pragma once
#include <QAction>

#include "App.h"

// The items of the application's current menu bar that the shell reaches by name; each call
// looks the item up again, so it follows the bar installed at that moment. Null when the bar
// has no such item.
inline QAction *CurrentMenuItem(const char *name)
{
    // Without an App instance the answer is null as well, so an accessor can be called before the
    // application exists: FileExit() then gives nullptr instead of calling through a null App.
    return App::instance() ? App::instance()->MenuItem(QLatin1String(name)) : nullptr;
}

// The string, not the function's name, is what gets looked up. A misspelt string still compiles
// and shows up only as a null result.
inline QAction *HelpMenu() { return CurrentMenuItem("HelpMenu"); }
inline QAction *HelpVersion() { return CurrentMenuItem("HelpVersion"); }
inline QAction *HelpHelpOnLine() { return CurrentMenuItem("HelpHelpOnLine"); }
inline QAction *HelpAbout() { return CurrentMenuItem("HelpAbout"); }
inline QAction *OptionsMenu() { return CurrentMenuItem("OptionsMenu"); }
// The spelling is part of the lookup key and has to stay the same as the item's name in the menu
// bar.
inline QAction *OptionsSpeachEnable() { return CurrentMenuItem("OptionsSpeachEnable"); }
inline QAction *DebugTemplateKit() { return CurrentMenuItem("DebugTemplateKit"); }
inline QAction *TemplateSep() { return CurrentMenuItem("TemplateSep"); }
inline QAction *OptionsGrandEXPInstalled() { return CurrentMenuItem("OptionsGrandEXPInstalled"); }
inline QAction *ModelVELK64Installed() { return CurrentMenuItem("ModelVELK64Installed"); }
inline QAction *EffectsMenu() { return CurrentMenuItem("EffectsMenu"); }
inline QAction *EffectsEQCompressor() { return CurrentMenuItem("EffectsEQCompressor"); }
inline QAction *EffectsEffectSettings() { return CurrentMenuItem("EffectsEffectSettings"); }
inline QAction *MIDITransmit() { return CurrentMenuItem("MIDITransmit"); }
inline QAction *MIDIReceive() { return CurrentMenuItem("MIDIReceive"); }
inline QAction *ModeMenu() { return CurrentMenuItem("ModeMenu"); }
inline QAction *EditMenu() { return CurrentMenuItem("EditMenu"); }
inline QAction *EditRename() { return CurrentMenuItem("EditRename"); }
inline QAction *EditWrite() { return CurrentMenuItem("EditWrite"); }
inline QAction *EditRedo() { return CurrentMenuItem("EditRedo"); }
inline QAction *EditUndo() { return CurrentMenuItem("EditUndo"); }
inline QAction *Separator1() { return CurrentMenuItem("Separator1"); }
inline QAction *EditPaste() { return CurrentMenuItem("EditPaste"); }
inline QAction *EditCopy() { return CurrentMenuItem("EditCopy"); }
inline QAction *FileMenu() { return CurrentMenuItem("FileMenu"); }
inline QAction *FileExit() { return CurrentMenuItem("FileExit"); }
inline QAction *FilePreferences() { return CurrentMenuItem("FilePreferences"); }
inline QAction *VyxforVIM() { return CurrentMenuItem("VyxforVIM"); }
inline QAction *VimSep() { return CurrentMenuItem("VimSep"); }
inline QAction *FileLoadVyx() { return CurrentMenuItem("FileLoadVyx"); }
inline QAction *FileSaveVyxas() { return CurrentMenuItem("FileSaveVyxas"); }
