#pragma once
#include <QCoreApplication>
#include <QMenuBar>
#include <QObject>
#include <QHash>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

#include "controls/AppView.h"
#include "controls/MenuHandlerWindow.h"

class QAction;
class QMenuBar;

// The application object: brings the editor up and down in its fixed order, holds the
// application's menu bar and the menu commands bound to item names, and is the one place where
// an exception that escaped an event handler ends up. One exists while the editor runs; it
// lives beside the toolkit's application object (VyxApplication).
class App : public QObject, public AppView
{
    Q_OBJECT
public:
    App();
    ~App() override;

    static App *instance();

    // Version data shown in the Help menu and on the splash window.
    static QString LongVersion();

    // The framework's events.
    bool Event_UnhandledException(std::exception_ptr error, const QString &where);
    void Event_Open();
    void Event_Close();

    void Open_Editor();
    void Close_Editor();
    void RestartApp();
    void FRM_FunctionSet(qint64 code) override;

    // The application's menu bar: the developer bar at creation, the editor bar once the editor opens.
    QMenuBar *MenuBar() const { return menuBar_; }
    void SetMenuBar(QMenuBar *bar) { menuBar_ = bar; }
    // The item of that name in the current menu bar; null when it has none.
    QAction *MenuItem(const QString &name) const;

    // Commands by item name, compared without regard to case.
    void AddMenuHandler(const QString &itemName, std::function<bool()> handler);
    bool HasMenuHandler(const QString &itemName) const;
    // Runs the command of an item: the front window's own command first, then the application's.
    bool MenuCommand(const QString &itemName) override;

    // True while the restart closes the main window: the window then closes without its question
    // and without ending the application.
    bool cancelquit = false;
    bool Restarting() const override { return cancelquit; }
    void QuitLater() override;

    // True while the editor quits: "Exit" sets it while it closes the windows, and the end of the
    // run from the main window's close keeps it.
    bool quitting = false;
    bool Quitting() const override { return quitting || QCoreApplication::closingDown(); }

    // Opening and closing the MIDI ports: the last step of start-up and the first of shut-down.
    std::function<void()> OpenMidi;
    std::function<void()> CloseMidi;

    // Where every exception that escaped an event handler goes: the running App's
    // Event_UnhandledException, or the diagnostics log before there is one.
    static void Unhandled(std::exception_ptr error, const QString &where);

private:
    void runCloseStep(const char *name, const std::function<void()> &step);
    void showKeptEditBuffers();

    QPointer<QMenuBar> menuBar_;
    QHash<QString, std::function<bool()>> handlers_;
};
