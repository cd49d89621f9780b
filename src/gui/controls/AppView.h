#pragma once
#include <QString>
#include <QtGlobal>

// What the windows ask of the running application: the command of a menu item, whether a restart
// is closing the main window, the function bar's state and the end of the run. The application
// (App) implements it and installs itself while it lives; with none installed (windows made
// without the application, as in the tests) no command runs, nothing restarts and nothing ends.
class AppView
{
public:
    virtual ~AppView() = default;
    // Runs the command of an item: the front window's own command first, then the application's.
    virtual bool MenuCommand(const QString &itemName) = 0;
    // True while the restart closes the main window: it then closes without its question.
    virtual bool Restarting() const = 0;
    virtual void FRM_FunctionSet(qint64 code) = 0;
    // Ends the run once the events already waiting have been handled.
    virtual void QuitLater() = 0;
    // True while the editor quits ("Exit" closing the windows, the run ending): a window that
    // would only hide at a close then closes, so nothing stops the quit.
    virtual bool Quitting() const = 0;

    // The installed application; never null (one that does nothing answers until App installs).
    static AppView &current();
    static void install(AppView *app);
};
