#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "controls/PopEntries.h"
#include "objects/BankMenuEntries.h"

class QWidget;

// The bank browsers' File and MIDI menus, the context menus of one program or setup in a bank
// grid, and the editors' full-screen menu. Each Pop function builds its menu anew from the entries
// of BankMenuEntries, shows it at the screen point and runs the chosen code through its handler;
// the handlers are public so that other windows and the spoken list mode run the same commands.
namespace Menu_Module {

void PopUpPrgFile(qint64 bank, qint64 x, qint64 y);
void PopUpPrgMIDI(qint64 bank, qint64 x, qint64 y);
void HandlerPopUpBank(qint64 bank, qint64 code);
void PopUpSetupFile(qint64 x, qint64 y);
void PopUpSetupMIDI(qint64 x, qint64 y);
void HandlerPopUpSetupBank(qint64 code);
void PopNAMM(QWidget &window, qint64 x, qint64 y);

void PopUpPrgInBank(qint64 id, qint64 x, qint64 y);
void HandlerPopUpInBank(qint64 code, qint64 id, const QString &name);
void PopUpSetupInBank(qint64 id, qint64 x, qint64 y);
void HandlerPopUpSetupInBank(qint64 code, qint64 id, const QString &name);

// The bank browsers install these to open their in-place rename on a given object. Unset, a
// rename reaches the browser's rename of the current object only when that object is the one
// the menu was opened for.
inline std::function<void(qint64 id)> RenameProgramAt;
inline std::function<void(qint64 id)> RenameSetupAt;

}  // namespace Menu_Module
