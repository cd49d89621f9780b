/*
 * Sends a window's key to one of three ends: closing the window, the program control's key
 * handler, or the computer-keyboard piano. The overloads differ in where the key and the held
 * modifiers come from, and they all end in the Win_Key_ByCode that takes a byte array.
 */
#include "Win_Key_Down.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "controls/KeyText.h"
#include "params/ProgramControlTables.h"
#include "performance/Key_Piano_Module.h"
#include "shell/Win_Manage_Module.h"

namespace Win_Manage_Module {

bool Win_Key_ByCode(QWidget *window, qint64 first, qint64 second, const QByteArray &key)
{
    switch (Win_Key_Decide(key)) {
    case KeyAction::CloseWindow:
        if (window)
            window->close();
        return true;
    case KeyAction::PassToControl:
        // With no handler set the key still counts as taken.
        return New_ProgramModule::STSACT ? New_ProgramModule::STSACT->EH_KeyDown(first, second, key) : true;
    case KeyAction::PlayPiano:
        Key_Piano_Module::PlayNoteON(key);
        return true;
    }
    return true;
}

namespace {

// The toolkit's Control modifier is the Command key on macOS.
bool keyDown(QWidget *window, qint64 first, qint64 second, const QByteArray &key, Qt::KeyboardModifiers held)
{
    // close() only schedules the deletion of a window that deletes itself, so the pointer still
    // holds for the call below.
    if (Win_Key_CommandCloses(key, held & Qt::ControlModifier) && window)
        window->close();
    return Win_Key_ByCode(window, first, second, key);
}

}  // namespace

bool Win_Key_Down(QWidget *window, qint64 first, qint64 second, const QByteArray &key)
{
    // A bare key carries no modifiers, so the application is asked for them.
    return keyDown(window, first, second, key, QGuiApplication::keyboardModifiers());
}

bool Win_Key_Down(QWidget *window, qint64 first, qint64 second, const QKeyEvent *event)
{
    return keyDown(window, first, second, KeyText(*event), event->modifiers());
}

bool Win_Key_ByCode(QWidget *window, qint64 first, qint64 second, const QKeyEvent *event)
{
    return Win_Key_ByCode(window, first, second, KeyText(*event));
}

}  // namespace Win_Manage_Module
