#pragma once
#include <QPoint>
#include <QtGlobal>

// The chain menu of the FX chain editor, popped by a contextual click on its window: copy and
// paste of the whole chain, the box import, and loading and saving the chain as a file. Its rows
// are the core's (FX_menu_Module::ChainMenuRows).
namespace FXChainMenu {

// Builds the menu for the chain of `context`, pops it up at `at` and carries out the chosen row;
// an import replaces box `box`.
void PopUpChain(qint64 context, qint64 box, const QPoint &at);

}  // namespace FXChainMenu
