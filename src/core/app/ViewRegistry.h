#pragma once
#include <QString>
#include <QStringList>
#include <typeindex>
#include <typeinfo>

// The one registry of the views the core drives. A lower floor declares a small view interface;
// the window that implements it registers itself here as it opens (or the GUI does at start-up)
// and withdraws as it closes, and the core reaches the window only through here. A call that
// needs a view nobody registered is a fault, not a silent no-op: it leaves a line in the log, and
// in the test programs it is kept so the test that made it fails.
//
// A lower floor of the core that needs a higher one declares a small interface the same way; the
// higher floor's implementation is installed once at start-up as a handler. A handler outlives the
// tests' reset; a view registered for the same interface (a test's fake) stands in front of it
// until it is withdrawn or the reset comes.
class ViewRegistry
{
public:
    template <class View>
    static void Register(View &view)
    {
        put(typeid(View), &view);
    }
    // Installs the start-up handler of an interface, replacing the one installed before.
    template <class Handler> static void InstallHandler(Handler &handler)
    {
        install(typeid(Handler), &handler);
    }
    // Only the view that is registered is withdrawn, so a window closing late never takes away
    // the one that replaced it.
    template <class View>
    static void Withdraw(View &view)
    {
        drop(typeid(View), &view);
    }
    // The registered view, or null: for a caller whose work is done when no window shows it.
    template <class View>
    static View *Find()
    {
        return static_cast<View *>(get(typeid(View)));
    }
    // The registered view; when there is none, the call is reported as missing (what names it)
    // and null comes back.
    template <class View>
    static View *Require(const char *what)
    {
        View *view = Find<View>();
        if (!view)
            Missing(what);
        return view;
    }

    // A call that found no view or handler.
    static void Missing(const char *what);
    // The test programs keep the missing calls to fail the test that made them; others only log.
    static void KeepMissing(bool keep);
    // The missing calls kept since the last time, oldest first.
    static QStringList TakeMissing();
    // Forgets every registered view (the tests' reset between tests); the handlers stay.
    static void Reset();

private:
    static void put(std::type_index type, void *view);
    static void install(std::type_index type, void *handler);
    static void drop(std::type_index type, void *view);
    static void *get(std::type_index type);
};
