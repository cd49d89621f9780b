#pragma once
#include "controls/MenuTables.h"

class QMenuBar;

// The template kit window's own menu bar: File, Edit and View, one row per item in creation order.
namespace MenuBarKitTables {

using MenuTables::Entry;
using K = MenuTables::Kind;

inline constexpr Entry kFile[] = {
    { "FileMenu", "", "&File", "", K::Menu },
    { "FileLoadproject", "FileMenu", "Load project", "", K::Command },
    { "FileSaveProject", "FileMenu", "Save Project", "", K::Command },
    { "UntitledSeparator0", "FileMenu", "-", "", K::Separator },
    { "FileNewProject", "FileMenu", "New Project", "", K::Command },
    { "UntitledSeparator", "FileMenu", "-", "", K::Separator },
    { "FileQuit", "FileMenu", "Exit", "Cmd+Q", K::Command },
};

inline constexpr Entry kEdit[] = {
    { "EditMenu", "", "&Edit", "", K::Menu },
    { "EditAddControl", "EditMenu", "Add Control", "Cmd+A", K::Command },
    { "EditPaste", "EditMenu", "Paste", "Cmd+V", K::Command },
};

inline constexpr Entry kView[] = {
    { "ViewMenu", "", "View", "", K::Menu },
    { "ViewHidePanel", "ViewMenu", "Hide Property Panel", "", K::Command },
};

inline constexpr std::span<const Entry> kFileMenu[] = { kFile };
inline constexpr std::span<const Entry> kEditMenu[] = { kEdit };
inline constexpr std::span<const Entry> kViewMenu[] = { kView };
inline constexpr MenuTables::Builder kBar[] = { kFileMenu, kEditMenu, kViewMenu };

}  // namespace MenuBarKitTables

// The one menu bar of the template kit window, made on first use. Its items run the window's
// commands of their names, not the editor's (the two bars share item names such as "EditPaste").
QMenuBar *MenuBarKit();
