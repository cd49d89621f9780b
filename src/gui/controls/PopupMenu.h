#pragma once
#include <QPoint>

#include <functional>

class QAction;
class QMenu;

// Shows a pop-up menu modally at a screen point and returns the chosen action, or null when the
// user closed it without a choice. Every pop-up of the editor goes through here, so that a test
// can stand in for the user.
namespace PopupMenu {

QAction *exec(QMenu &menu, const QPoint &at);

// Makes closing a window that deletes itself safe while one of its pop-ups is open (the first
// exec does it too): the pop-ups close first, and while a menu's loop runs the window closes once
// the menu has returned. The application calls it at start-up.
void WatchCloses();

// Replaces the platform's pop-up when set (tests choose an action or dismiss the menu).
inline std::function<QAction *(QMenu &, const QPoint &)> Runner;

}  // namespace PopupMenu
