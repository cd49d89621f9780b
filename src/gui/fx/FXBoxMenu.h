#pragma once
#include <QPoint>
#include <QString>

// The box pop-up of a rack's "Edit" button: copy, paste, import, insert, remove and move of one
// box of the chain being edited. Its rows are the core's (FX_menu_Module::BoxMenuRows).
namespace FXBoxMenu {

// Builds the menu for box `box`, pops it up at `at` and carries out the chosen row.
void PopUpFXChainBev(const QString &name, qint64 chain, qint64 box, const QPoint &at);

}  // namespace FXBoxMenu
