#pragma once
#include <QPoint>
#include <QSize>

class QMenuBar;
class QWidget;

// The editor windows carry the application's menu bar where the platform gives every window a
// bar of its own: the same menus and items as the main window's (shared, not copied), so their
// shortcuts work in whichever window is in front, and their enabled states, check marks and
// hidden items are the application's. The bar stands in a strip above the window's contents.
namespace WindowMenuBar {

// Gives the window the editor menu bar. Whatever the window holds moves, where it stands, into a
// contents area below the bar, and the window grows by the bar's height, so the contents keep
// their size. Call it once the window has built its contents.
void Give(QWidget &window);

// The window's bar; null when it has none.
QMenuBar *Of(const QWidget &window);

// The area holding the window's contents: below the bar, or the window itself without one.
QWidget &Contents(QWidget &window);
// The size of that area: what a window lays its contents out in.
QSize ContentsSize(const QWidget &window);
// Where that area's top-left corner is on the screen: the window's place for what opens beside
// its controls.
QPoint ContentsOnScreen(QWidget &window);
// The height the bar adds to the window: 0 without a bar or where the bar is the platform's own.
int Height(const QWidget &window);
// The same for a bar a window holds itself: 0 for none or for the platform's own bar.
int BarHeight(const QMenuBar *bar);

}  // namespace WindowMenuBar
