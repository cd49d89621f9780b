/*
 * Shows the browsers' pop-up menus and runs what is chosen in them. Apart from the full-screen
 * menu, a Pop function gets a code from PopEntries and passes it, with the bank or object ID where
 * there is one, to a handler whose switch hands the work to dialogs, bank files, loaders or editor
 * functions. The setup File menu divides its codes between the handler for one setup and the
 * handler for the whole setup bank. The menus of a single program or setup also set NoDump on the
 * main window before they open.
 */
#include "Menu_Module.h"

#include <QWidget>

#include "app/OpenViews.h"
#include "HMAIN.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "app/WindowRequests.h"
#include "controls/PopupMenu.h"
#include "dialogs/TransferDialogs.h"
#include "files/BankFiles.h"
#include "librarian/ArrangementLoaders.h"
#include "librarian/ProgProp.h"
#include "librarian/ProgramLoader.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/BankInitialize.h"
#include "protocol/Master_Module.h"
#include "shell/Win_Manage_Module.h"

namespace Menu_Module {

namespace {

using namespace Declaration_Module;

constexpr qint64 kProgramKind = Win_Manage_Module::kTypeProgram;
constexpr qint64 kSetupKind = Win_Manage_Module::kTypeSetup;
constexpr qint64 kSetupBankDialog = 15;

BankFiles *bankFiles()
{
    // The handlers test the result and let the command do nothing when it is null.
    return ViewRegistry::Require<BankFiles>("the bank files");
}

// A rename from a context menu renames the menu's own object: through the browser's rename at an
// ID when it offers one, else through its rename of the current object when that is the one.
void renameAt(const std::function<void(qint64)> &at, qint64 id, qint64 current,
    void (WindowRequests::*here)(), const char *what)
{
    // The middle case compares IDs so that the wrong object is never renamed. With no callback
    // installed, a menu opened on program 300 while program 12 is current only writes a log line;
    // opened on program 12 it reaches the browser's own rename.
    if (at)
        at(id);
    else if (id == current)
        (WINDOWS().*here)();
    else
        Diagnostics::log(QStringLiteral("no rename installed for this object: ") + QLatin1String(what));
}

QString storedSetupName(qint64 id)
{
    // Without a store, or with an ID outside 0 to kStoreEntries - 1, the name is empty and the
    // store is not indexed.
    if (!Vyx_Program_Setup_Module::VyxOBJ() || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).Name());
}

QString storedProgramName(qint64 id)
{
    if (!Vyx_Program_Setup_Module::VyxOBJ() || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).Name());
}

}  // namespace

void PopUpPrgFile(qint64 bank, qint64 x, qint64 y)
{
    // A code of 0 means that nothing was chosen, so no handler runs; a menu entry therefore needs
    // a code other than 0 to have an effect.
    if (const qint64 code = PopEntries(PrgFileEntries(bank), x, y))
        HandlerPopUpBank(bank, code);
}

void PopUpPrgMIDI(qint64 bank, qint64 x, qint64 y)
{
    if (const qint64 code = PopEntries(PrgMIDIEntries(bank), x, y))
        HandlerPopUpBank(bank, code);
}

// Codes that belong to no case are ignored, so a caller may pass on a code without checking it
// first.
void HandlerPopUpBank(qint64 bank, qint64 code)
{
    switch (code) {
    case kReceiveBank:
        M_REC_ShowMe(1, bank, 0);
        break;
    case kSendBank:
        // The dialog proposes the user programs as a whole (1024-2047), whichever bank the menu names.
        M_TRN_ShowMe(1, bank);
        break;
    case kLoadBank:
        if (BankFiles *files = bankFiles())
            files->LoadTo_Bank_Program(bank, true, QByteArray(), true);
        break;
    case kSaveBank:
        // Saving the General MIDI bank is passed over without a message; the other banks go to the
        // file dialog with their long name as Latin-1 text.
        if (bank != Program_Banks_Module::kGeneralMidiBank)
            if (BankFiles *files = bankFiles())
                files->Save_Bank_Program(bank, true, Program_Banks_Module::BankNameLG(bank).toLatin1());
        break;
    case kInitializeBank:
        AskInitializeProgramBank(bank);
        break;
    case kObjectLoader:
        // This entry ignores the bank: it opens the loader on the current channel and the program
        // that channel holds.
        ProgramLoader().ShowMeX(CUR_CHANNEL, CUR_Prg[size_t(CUR_CHANNEL)]);
        break;
    default:
        break;
    }
}

void PopUpSetupFile(qint64 x, qint64 y)
{
    // The setup number is read before the menu opens, so the command acts on the setup that was
    // current then, even if CUR_SetNo changes while the menu is up.
    const qint64 setup = CUR_SetNo;
    const qint64 code = PopEntries(SetupFileEntries(), x, y);
    // The arrangement codes concern the one setup and go to the handler of the grid's context
    // menu; the other three concern the whole setup bank.
    if (code == kLoadArrangement || code == kSaveArrangement)
        HandlerPopUpSetupInBank(code, setup, storedSetupName(setup));
    else if (code == kLoadSetups || code == kSaveSetups || code == kInitializeSetups)
        HandlerPopUpSetupBank(code);
}

void PopUpSetupMIDI(qint64 x, qint64 y)
{
    if (const qint64 code = PopEntries(SetupMIDIEntries(), x, y))
        HandlerPopUpSetupBank(code);
}

void HandlerPopUpSetupBank(qint64 code)
{
    switch (code) {
    case kReceiveSetups:
        M_REC_ShowMe(8, 0, 0);
        break;
    case kSendSetups:
        M_TRN_ShowMe(8, 0);
        break;
    case kLoadSetups:
        if (BankFiles *files = bankFiles())
            files->LoadTo_Bank_Setup(true, QByteArray(), true);
        break;
    case kSaveSetups:
        if (BankFiles *files = bankFiles())
            files->Save_Bank_Obj(kSetupBankDialog, true, QByteArray());
        break;
    case kInitializeSetups:
        AskInitializeSetupBank();
        break;
    default:
        break;
    }
}

void PopNAMM(QWidget &window, qint64 x, qint64 y)
{
    // The exclusive or flips the full-screen bit alone. A maximized window becomes maximized plus
    // full screen, and the second use clears only full screen, so it comes back maximized.
    if (PopEntries({ { QStringLiteral("Full Screen ON/OFF"), 1 } }, x, y) == 1)
        window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
}

void PopUpPrgInBank(qint64 id, qint64 x, qint64 y)
{
    const MenuEntries entries = PrgInBankEntries(id);
    // Closing the menu activates the main window again; with the flag set, that activation only
    // clears it instead of sending the mode command and asking for every channel's program.
    HMAIN().NoDump = true;
    if (const qint64 code = PopEntries(entries, x, y))
        HandlerPopUpInBank(code, id, storedProgramName(id));
}

void HandlerPopUpInBank(qint64 code, qint64 id, const QString &)
{
    switch (code) {
    case kCopy:
        Win_Manage_Module::Editor_ROM_Functions(kProgramKind, Win_Manage_Module::kRomCopy, id);
        break;
    case kPaste:
        Win_Manage_Module::Editor_ROM_Functions(kProgramKind, Win_Manage_Module::kRomPaste, id);
        break;
    case kSaveArrangement:
        // The arrangement commands take the program from the menu but the channel from
        // CUR_CHANNEL, as the grid's menu belongs to no channel of its own.
        ProgramLoader().SaveProgram(id, CUR_CHANNEL);
        break;
    case kLoadArrangement:
        ProgramLoader().LoadProgram(id, CUR_CHANNEL);
        break;
    case kDelete:
        Master_Module::COM_Delete(2, id);
        break;
    case kRename:
        renameAt(RenameProgramAt, id, CUR_Prg[size_t(CUR_CHANNEL)], &WindowRequests::RenameProgramHere,
            "rename of a program that is not current");
        break;
    case kInfoPage:
        // A page that is already open is closed first, so that it opens anew on the program of
        // this menu.
        if (VIEWS().IsOpen(OpenViews::VinfoP))
            WINDOWS().VinfoP_Close();
        WINDOWS().VinfoP_ShowMeObj(id);
        break;
    case kAddToLibrary:
        WINDOWS().M_BAR_PN_ShowRecR(403, -1, 0, 0, id);
        break;
    case kProperties:
        // ID 0 opens no property window, although storedProgramName accepts it; the upper bound
        // keeps the reference inside the store.
        if (Vyx_Program_Setup_Module::VyxOBJ() && id > 0 && id < VyxClass::kStoreEntries)
            ProgPropW().DisplayProgramProperty(Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)), id);
        break;
    default:
        break;
    }
}

void PopUpSetupInBank(qint64 id, qint64 x, qint64 y)
{
    const MenuEntries entries = SetupInBankEntries(id);
    // Set before the menu opens for the same reason as in PopUpPrgInBank.
    HMAIN().NoDump = true;
    if (const qint64 code = PopEntries(entries, x, y))
        HandlerPopUpSetupInBank(code, id, storedSetupName(id));
}

// Mirrors HandlerPopUpInBank for setups and works from the ID alone. A rename counts as one of the
// current object when the ID equals CUR_SetNo, with no channel involved.
void HandlerPopUpSetupInBank(qint64 code, qint64 id, const QString &)
{
    switch (code) {
    case kCopy:
        Win_Manage_Module::Editor_ROM_Functions(kSetupKind, Win_Manage_Module::kRomCopy, id);
        break;
    case kPaste:
        Win_Manage_Module::Editor_ROM_Functions(kSetupKind, Win_Manage_Module::kRomPaste, id);
        break;
    case kSaveArrangement:
        ArrangementLoaders::OpenSetupLoader("SaveSetup", id);
        break;
    case kLoadArrangement:
        ArrangementLoaders::OpenSetupLoader("LoadSetup", id);
        break;
    case kDelete:
        Master_Module::COM_Delete_OBJ(kSetupKind, id);
        break;
    case kRename:
        renameAt(RenameSetupAt, id, CUR_SetNo, &WindowRequests::RenameSetupHere,
            "rename of a setup that is not current");
        break;
    default:
        break;
    }
}

}  // namespace Menu_Module
