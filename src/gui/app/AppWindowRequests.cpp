/*
 * Carries out the WindowRequests operations on the real windows and dialogs. Most of the work is
 * forwarding, but some requests are filtered first: the edit menu follows the command labels in
 * Win_Manage_Module, layer copying chooses between two dialogs, and a program id is checked
 * against the store before its table opens. Requests aimed at a window that is already open do
 * nothing when there is none.
 */
#include "AppWindowRequests.h"

#include <QAction>
#include <QApplication>
#include <QCursor>

#include "App.h"
#include "algorithm/AlgGridClass.h"
#include "algorithm/AlgWin.h"
#include "algorithm/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/GuiState.h"
#include "controls/SingleWindows.h"
#include "dialogs/RenWin.h"
#include "dialogs/TransferDialogs.h"
#include "dialogs/WritePRG.h"
#include "dialogs/WriteSTP.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/LAYR.h"
#include "program/WinCopyLayer.h"
#include "protocol/M_BAR_PN.h"
#include "setup/WinCopyVIM.h"
#include "shell/Win_Manage_Module.h"
#include "vpt/VinfoP.h"

namespace {

// An empty label means the command has nothing to act on, so its item is disabled: with FRM_Copy
// empty, "EditCopy" cannot be chosen. Before the App exists, or when the menu bar lacks the item,
// nothing happens.
void enable(const char *name, const QByteArray &label)
{
    if (QAction *action = App::instance() ? App::instance()->MenuItem(QLatin1String(name)) : nullptr)
        action->setEnabled(!label.isEmpty());
}

}  // namespace

AppWindowRequests &AppWindowRequests::instance()
{
    static AppWindowRequests windows;
    return windows;
}

void AppWindowRequests::LayoutForMode(qint64 mode)
{
    HMAIN().LayoutForMode(mode);
}

// Reads all four labels again, so the caller need not say which one changed. The undo and redo
// items are not touched here.
void AppWindowRequests::EditMenuChanged()
{
    enable("EditCopy", Win_Manage_Module::FRM_Copy);
    enable("EditPaste", Win_Manage_Module::FRM_Paste);
    enable("EditWrite", Win_Manage_Module::FRM_Write);
    enable("EditRename", Win_Manage_Module::FRM_Rename);
}

void AppWindowRequests::M_BAR_PN_ShowRecR(qint64 code, qint64 a, qint64 b, qint64 c, qint64 d)
{
    M_BAR_PN().ShowRecR(code, a, b, c, d);
}

void AppWindowRequests::WritePRG_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 category)
{
    WritePRG().ShowMe(id, mode, name, category);
}

void AppWindowRequests::WriteSTP_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 value)
{
    WriteSTP().ShowMe(id, mode, name, value);
}

// The write proposes the algorithm highlighted in the algorithm window's list; with no row
// highlighted, or no algorithm window, the dialog proposes ID 1.
void AppWindowRequests::WriteAlg_ShowMe(qint64 mode)
{
    const AlgWindow *algorithmWindow = OpenWindow<AlgWindow>();
    const qint64 highlighted = algorithmWindow ? algorithmWindow->AlgGrid()->ListIndex() : -1;
    WriteAlg().ShowMe(highlighted, mode);
}
void AppWindowRequests::RenameProgramHere()
{
    HMAIN().BANKSPRG->RenameProgramHere();
}
void AppWindowRequests::RenameSetupHere()
{
    HMAIN().SetupBank->RenameSetupHere();
}
void AppWindowRequests::LAYR_RenameMe()
{
    // Renaming applies to a layer window that is already open; otherwise the request is dropped.
    if (LAYRWindow *window = LAYROpen())
        window->RenameMe();
}

void AppWindowRequests::WinCopyLayer_ShowMe(const QString &mode, qint64 channel, qint64 layer)
{
    // The spoken modes take the spoken dialog, opened once whichever of their flags is set.
    if (GuiState::V_M || GuiState::V_V) {
        WinCopyVIM().ShowMeP(mode, channel, layer);
        return;
    }
    WinCopyLayer().ShowMe(mode, channel, layer);
}

void AppWindowRequests::VinfoP_Close()
{
    if (VinfoP *window = VinfoP::Current())
        window->close();
}

void AppWindowRequests::VinfoP_ShowMeObj(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // Valid ids run from 0 to kStoreEntries - 1. The check is made on the 64-bit id, before the
    // cast to int below, so a huge id is refused and not cut down to some other program's number.
    if (!store || id < 0 || id >= VyxClass::kStoreEntries) {
        Diagnostics::log(
            QStringLiteral("program %1 is not in the store: no virtual parameter table").arg(id));
        return;
    }
    VinfoP::Instance().ShowMeObj(id, store->Program(int(id)));
}

// The leading :: in the body picks the global function. Without it the name would find this
// method, which would call itself without end.
void AppWindowRequests::M_TRN_ShowMe(qint64 kind, qint64 bank)
{
    ::M_TRN_ShowMe(kind, bank);
}

void AppWindowRequests::HMAIN_SetNoDump()
{
    HMAIN().NoDump = true;
}
