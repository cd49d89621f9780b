#include "Program_Menu_Module_Menus.h"

#include <QAction>
#include <QMenu>

#include "app/Declaration_Module.h"
#include "controls/PopupMenu.h"
#include "librarian/ProgramLoader.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "objects/CommandModule.h"
#include "objects/Copy_Module.h"
#include "program/Program_Menu_Module.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/M_REC_SM.h"

namespace Program_Menu_Module {

namespace {

// A channel's program is read again from the instrument before it is copied or filed.
constexpr qint64 kWholeProgram = 205;
constexpr qint64 kCopyProgramAction = 1201;

// Pops the rows at (x, y); the chosen row's tag, 0 for none.
int choose(const QList<MenuRow> &rows, qint64 x, qint64 y)
{
    QMenu menu;
    for (const MenuRow &row : rows)
        if (row.text == QLatin1String("-"))
            menu.addSeparator();
        else
            menu.addAction(row.text)->setData(row.tag);
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->data().toInt() : 0;
}

QByteArray programName(qint64 channel)
{
    const VyxProgClass *b
        = channel >= 0 && channel < 16 ? Program_Banks_Module::VyxEDIT[size_t(channel)].get() : nullptr;
    return b ? b->ProgramName() : QByteArray();
}

QByteArray firstProgramClip()
{
    return Copy_Module::Copy_Program.isEmpty() ? QByteArray() : Copy_Module::Copy_Program.front();
}

// The arrangement commands work on the current channel's current program.
void runFile(int tag)
{
    using namespace Declaration_Module;
    const qint64 id = CUR_Prg[size_t(CUR_CHANNEL)];
    switch (tag) {
    case kSaveArrangement:
        ProgramLoader().SaveProgram(id, CUR_CHANNEL);
        break;
    case kLoadArrangement:
        ProgramLoader().LoadProgram(id, CUR_CHANNEL);
        break;
    case kInitialProgram:
        CommandModule::Select_Program(CUR_CHANNEL, kInitialProgramId, false);
        break;
    default:
        break;
    }
}

void runEdit(qint64 channel, int tag)
{
    switch (tag) {
    case kCopyProgram:
        M_BAR_PN().ShowRecR(kCopyProgramAction, kWholeProgram, channel, 0, 0);
        break;
    case kPasteProgram:
        PasteProgram(channel);
        break;
    case kCopyCommon:
        CopyProgramCommon(channel);
        break;
    case kPasteCommon:
        PasteEditProg(channel);
        break;
    case kAddToLibrary:
        M_REC_SM().ShowMe(QStringLiteral("AddLib"), kWholeProgram, channel, 0, 0, 0, 0);
        break;
    default:
        break;
    }
}

// The window's flag keeps its next activation from asking for the program while the menu, or a
// file dialog of its command, is what it returns from. A menu closed without a choice leaves it
// set too: that activation skips its request once, and clears the flag.
void fileMenu(bool &noDump, const QList<MenuRow> &rows, qint64 x, qint64 y)
{
    noDump = true;
    runFile(choose(rows, x, y));
}

}  // namespace

void PopProgComFile(qint64 channel, qint64 x, qint64 y)
{
    fileMenu(PrgCOMM_NoDump, FileRows(programName(channel)), x, y);
}

void PopProgComEdit(qint64 channel, qint64 x, qint64 y)
{
    runEdit(channel, choose(EditRows(firstProgramClip(), Copy_Module::Copy_ProgCom), x, y));
}

void PopProgComQrnFile(qint64 channel, qint64 x, qint64 y)
{
    fileMenu(QrnWin_NoDump, QrnFileRows(programName(channel)), x, y);
}

void PopProgComQrnEdit(qint64 channel, qint64 x, qint64 y)
{
    runEdit(channel, choose(QrnEditRows(firstProgramClip()), x, y));
}

}  // namespace Program_Menu_Module
