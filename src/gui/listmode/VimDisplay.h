#pragma once
#include <QString>
#include <QtGlobal>

class QmSVirPRGCont;

// The list mode's parameter display from the page tables: binds the controller's chosen parameter
// to its drawn control, makes it the active control and shows it in the value chooser.
namespace VimDisplay {

// The control at a number of the page table of a mode code ("MT", "SX", "PRG", "ZON" ...), or
// null for another code, a number beyond the table or a number the table holds no control for.
QmSVirPRGCont *Control(const QString &mode, qint64 number);
// Binds and shows the control; gives back its value text, empty when there is none.
QString Display(const QString &mode, qint64 number, qint64 channel, qint64 layer);
// Installs Display and the controller's other asks of the editors (the edited layer and zone,
// the setup pages' places) for the controller; uninstalled when the editor closes.
void Install();

}  // namespace VimDisplay
