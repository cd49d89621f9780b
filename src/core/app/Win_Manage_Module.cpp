/*
 * Sorts a key into one of three actions by its first byte, and sets the shared editor state back
 * to its start values.
 */
#include "Win_Manage_Module.h"

namespace Win_Manage_Module {

KeyDecision Win_Key_Decide(const QByteArray &key, bool commandHeld)
{
    KeyDecision decision;
    // An empty key counts as 0 and so plays the piano; uchar keeps bytes above 127 from turning
    // negative.
    const int code = key.isEmpty() ? 0 : uchar(key.front());
    switch (code) {
    case 3:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31:
        decision.action = KeyAction::PassToControl;
        break;
    case 27:
        decision.action = KeyAction::CloseWindow;
        break;
    default:
        decision.action = KeyAction::PlayPiano;
        break;
    }
    return decision;
    (void)commandHeld;
}

void Reset()
{
    // Values only: no window is closed and EditMenuChanged is not called.
    Vyx_Mode = 0;
    SetupHasChanged = false;
    Write_Prog_ON = false;
    Write_Set_ON = false;
    FRMcur = 0;
    FRM_Copy.clear();
    FRM_Paste.clear();
    FRM_Write.clear();
    FRM_Rename.clear();
    Pref_Control.fill(0);
    Pref_StartUp.fill(0);
    LEdiType = 0;
}

}  // namespace Win_Manage_Module
