/*
 * Tags each window given to SetCur_Form with a dynamic property, by which PickerReturnWindow tells
 * editor windows from others; a null window also yields Cur_Form, which may itself be null.
 */
#include "LastEditorWindow.h"

namespace New_ProgramModule {

namespace {

constexpr const char *kEditorWindow = "editorWindow";

}  // namespace

void SetCur_Form(QWidget &window)
{
    window.setProperty(kEditorWindow, true);
    Cur_Form = &window;
}

QWidget *PickerReturnWindow(QWidget *controlWindow)
{
    if (controlWindow && !controlWindow->property(kEditorWindow).toBool())
        return controlWindow;
    return Cur_Form.data();
}

}  // namespace New_ProgramModule
