#pragma once
#include <QString>

#include "controls/MenuTables.h"

class QAction;
class QMenuBar;

// The editor menu bar (eight menus) and the developer menu bar (ten menus, with Model and Debug).
// Each is built once, on first request, and kept for the whole run.
QMenuBar *MenuBarAppVyx();
QMenuBar *MenuBarAppDeb();

namespace MenuBars {

// Builds a bar from its table; items carry their names (objectName), their kind and their
// shortcut text, and run the command of their name when chosen.
void Build(QMenuBar *bar, std::span<const MenuTables::Builder> builders);
// The item of that name anywhere in the bar (menus and submenus are their menu actions); null when none.
QAction *Find(const QMenuBar *bar, const QString &name);
// Keeps the key of an item working while the item is hidden, as the key of a hidden menu item does
// on the platform the editor comes from; the item itself stays out of sight.
void KeepKeyWhileHidden(QMenuBar *bar, const QString &name);
// Shows the editor bar's menus in another window's bar: the same menus and items, hidden keys
// included, so every window that carries it offers the application's commands.
void ShareEditorBar(QMenuBar *bar);
// The toolkit's key sequence text for a shortcut written as "Cmd+Option+V".
QString KeySequenceText(const QString &shortcut);

}  // namespace MenuBars
