#pragma once
#include <QtGlobal>

class QmSVirPRGCont;

// What a click on the value of a setup effect control does: the EQ and compressor switches and
// the mode bar toggle ("SC Input" and "ComPrsChar" step through their three settings), an FX
// allocation and an aux override switch on or off, an override chain opens the FX chain selector
// for the setup's aux chain (601, 602), a mod override pops the control-source menu. A new value
// goes through the control (its range applies) to the setup values. False for a parameter that
// is not a setup effect control.
namespace SetupFXMenus {

bool ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 dx, qint64 dy);

// Makes these the setup's value menus while no other setup menus are installed.
void Install();

}  // namespace SetupFXMenus
