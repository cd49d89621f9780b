#pragma once
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "controls/ControlInput.h"
#include "params/LastEditorWindow.h"
#include "params/Win_Key_Down.h"
#include "protocol/NRPN_Module.h"

// What the FX windows do on activation and with keys: the window takes the focus and the next
// parameter message carries its whole address, and a window of parameters becomes the editor
// window a value picker gives the front back to; keys go the way of every editor window (Escape
// closes, arrows and Return reach the control under the pointer, other keys play notes).
namespace FXWindowInput {

inline void Changed(QWidget &window, QEvent *event, bool editorWindow)
{
    if (event->type() == QEvent::ActivationChange && window.isActiveWindow()) {
        window.setFocus();
        NRPN_Module::NRPN_1 = 0;
        if (editorWindow)
            New_ProgramModule::SetCur_Form(window);
    }
}

// A press that asks for a pop-up: the right button, or the left one with the Control key of a
// one-button mouse.
inline bool Contextual(const QMouseEvent *event)
{
    return ControlInput::IsContextualPress(event);
}

inline void Key(QWidget &window, QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(&window, 0, 0, event);
}

}  // namespace FXWindowInput
