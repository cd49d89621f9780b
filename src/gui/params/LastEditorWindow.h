#pragma once
#include <QPointer>
#include <QWidget>

// The editor window that came to the front last, which a drawn control's value picker brings back
// when it closes: the key-trigger window keeps the front after a picker opened there for a
// control of the setup page behind it.
namespace New_ProgramModule {

// None before the first editor window is activated, and none again once that window is gone.
inline QPointer<QWidget> Cur_Form;

// An editor window that comes to the front makes itself Cur_Form; from then on it counts as an
// editor window.
void SetCur_Form(QWidget &window);

// The window a drawn control's picker brings back when it closes, for a control shown in
// `controlWindow`: Cur_Form, except for a control of a window that never made itself Cur_Form
// (the mixer, the algorithm window), which gets its own window back rather than an editor window
// pushed over it.
QWidget *PickerReturnWindow(QWidget *controlWindow);

}  // namespace New_ProgramModule
