#include "Win_Key_Down.h"

#include <QGuiApplication>
#include <QWidget>

#include "params/ProgramControlTables.h"
#include "performance/Key_Piano_Module.h"
#include "shell/Win_Manage_Module.h"

namespace Win_Manage_Module {

bool Win_Key_Down(QWidget *window, qint64 first, qint64 second, const QByteArray &key)
{
    // The toolkit's Control modifier is the Command key on macOS.
    const bool command = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    switch (Win_Key_Decide(key, command)) {
    case KeyAction::CloseWindow:
        if (window)
            window->close();
        return true;
    case KeyAction::PassToControl:
        return New_ProgramModule::STSACT ? New_ProgramModule::STSACT->EH_KeyDown(first, second, key) : true;
    case KeyAction::PlayPiano:
        Key_Piano_Module::PlayNoteON(key);
        return true;
    }
    return true;
}

}  // namespace Win_Manage_Module
