#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "setup/SetupMenuContents.h"

// The setup editor's pop-up menus: each pops up modally at a screen point (x, y) and hands the
// chosen entry's tag to its handler. The handlers run a command without the menu as well (the
// spoken list mode's zone menu runs HandlerPopUpEdit).
namespace Setup_Menu_Module {

// Pops a menu up; the chosen entry's tag, or kNoChoice when none was chosen.
qint64 PopMenu(const Menu &menu, qint64 x, qint64 y);

void PopUpFile(qint64 zone, qint64 x, qint64 y);
void HandlerPopUpFile(qint64 tag);
// After a chosen command the setup counts as changed.
void PopUpEdit(qint64 zone, qint64 x, qint64 y);
void HandlerPopUpEdit(qint64 zone, qint64 tag);
void PopUpMIDI(qint64 zone, qint64 x, qint64 y);
void HandlerPopUpMIDI(qint64 zone, qint64 tag);
// context "sfx" the setup EQ/compressor window, "mfx" the master's.
void PopUpEQ(const QString &context, qint64 x, qint64 y);
void HandlerPopUpEQ(const QString &context, qint64 tag);

}  // namespace Setup_Menu_Module

namespace Setup_Module {

// The values first..last of a kind that have a text, as a menu; the chosen value or 999.
qint64 PopMenuSetupPar(qint64 kind, qint64 first, qint64 last, qint64 x, qint64 y);
// The controller destinations; the chosen destination or 999.
qint64 PopMenuWheelDes(qint64 x, qint64 y);

}  // namespace Setup_Module
