/*
 * Binds the names of menu items to what they do. The table kCommands pairs each name with an
 * action, built mostly from small helpers that show a window, start a transfer, change the mode or
 * pass on an edit letter. _ApplicationAddMenuHandlers hands the table to the App, which finds a
 * command by its item name when the item is chosen, and Table() lets other code read the same
 * list. Quitting, the speech switch and the expansion boards need more than one call and have
 * functions of their own.
 */
#include "MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "App.h"
#include "MenuItems.h"
#include "app/AboutWin.h"
#include "app/Declaration_Module.h"
#include "app/Grand_Module.h"
#include "app/UserInterface.h"
#include "app/Velk_64_Module.h"
#include "diagnostics/Debug_Module.h"
#include "diagnostics/DeveloperWindows.h"
#include "dialogs/PrefWin.h"
#include "dialogs/TransferDialogs.h"
#include "files/Vyx_File_Module.h"
#include "files/Vyx_Loader.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "mainwindow/HMAIN.h"
#include "master/MasterWindows.h"
#include "mixer/MixerWindow.h"
#include "objects/EditorCommands.h"
#include "performance/PerformanceWindows.h"
#include "performance/ShortCut_Module.h"
#include "protocol/DebugIOWindow.h"
#include "shell/Win_Manage_Module.h"
#include "templatekit/TKitWindow.h"

namespace {

using namespace Declaration_Module;

// Returns true so that a table entry can show its window and report its result in one expression.
bool show(QWidget &window)
{
    window.show();
    window.raise();
    return true;
}

bool receive(qint64 type, qint64 bank, qint64 flag)
{
    M_REC_ShowMe(type, bank, flag);
    return true;
}

// The bank is fixed at 0 for transfers started from the menu, unlike receive(), where each entry
// gives its own.
bool transmit(qint64 type)
{
    M_TRN_ShowMe(type, 0);
    return true;
}

// The table uses 0 for program, 1 for setup and 2 for song. The Master item shows a window instead
// and does not come through here.
bool mode(qint64 m)
{
    Win_Manage_Module::Change_Mode(m);
    return true;
}

// The letters are c for copy, p for paste, r for rename, w for write, u for undo and d for redo.
bool edit(const char *letter)
{
    Win_Manage_Module::FRM_Function(letter);
    return true;
}

bool openPage(const char *url)
{
    // Without a web browser the system opens nothing: the user learns why and where the page is.
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(url))))
        UI().message(QStringLiteral("The page could not be opened: no web browser is set up on this "
                                    "computer.\n\n%1")
                         .arg(QLatin1String(url)));
    // True even when no page opened, as the user has been told by then.
    return true;
}

// The expansion boards change what the instrument offers: the editor restarts with the new flag.
bool toggleBoard(bool &installed)
{
    // The reference reaches the module's own flag; with a copy, the restart would still see the
    // old value. It is flipped first for the same reason. Choosing the item again flips it back
    // and restarts once more.
    installed = !installed;
    App::instance()->RestartApp();
    return true;
}

// The work is queued on the application object, so the menu command has returned before the
// windows start to close, among them the one whose menu was used.
bool _FileExit_Action()
{
    // The main window's exit question may still stop the quit; its close ends the editor.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // Looked up before the closing starts: a main window that has closed is no longer
            // visible and would be missed afterwards.
            const QWidgetList windows = QApplication::topLevelWidgets();
            const bool mainWindowAsks = std::any_of(windows.begin(), windows.end(), [](QWidget *w) {
                return w->isVisible() && qobject_cast<HMAINWindow *>(w);
            });
            // The windows close as the editor quits; where the main window's question waits, its
            // No keeps the editor running and its Yes quits again.
            App *app = App::instance();
            // Set before the first window closes, so that a window asking App::Quitting() during
            // its close gets true.
            if (app)
                app->quitting = true;
            QApplication::closeAllWindows();
            // With only the splash window on screen there is no question to wait for, and exit(0)
            // ends the event loop here. With the main window visible the flag is cleared again, so
            // an editor kept running by a No does not go on counting as quitting.
            if (!mainWindowAsks)
                QApplication::exit(0);
            else if (app)
                app->quitting = false;
        },
        Qt::QueuedConnection);
    // Reached before any window has closed, since the queued work has not run yet.
    return false;
}

bool _OptionsSpeachEnable_Action()
{
    // The flag holds the state and the item's mark is set from it, not toggled by itself, so the
    // two agree after each use.
    Speech_Module::SpeachON = !Speech_Module::SpeachON;
    QAction *item = OptionsSpeachEnable();
    if (!item)
        throw std::runtime_error("menu item not found: OptionsSpeachEnable");
    // The item has to be checkable before its mark can show.
    item->setCheckable(true);
    item->setChecked(Speech_Module::SpeachON);
    Speech_Module::Announce(Speech_Module::SpeachON ? "Speach enabled" : "Speach disabled");
    return true;
}

// Names must match those of the menu items, though case does not matter to the App. Receive and
// transmit entries for the same kind of data share a type code: 3 for program banks, 405 for
// songs. Two items may lead to one window, as HelpVersion and FilePreferences do. CUR_CHANNEL and
// CUR_LAYER are read when a command runs, not when the table is built.
const MenuCommands::Command kCommands[] = {
    {"FileExit", _FileExit_Action},
    {"MIDIMIDISetup", [] { ShortCut_Module::Editor(1, 0, 0); return true; }},
    {"OptionsVPiano", [] { ShortCut_Module::Editor(2, 0, 0); return true; }},
    {"DebugDebugWindow", [] { return show(Debug()); }},
    {"DebugSysExORama", [] { return show(SOR()); }},
    {"DebugNRPNORama", [] { return show(NRPNORAMA()); }},
    {"DebugNRPNSliders", [] { NRPNSliders_ShowMe(2); return true; }},
    {"ModeSETUP", [] { return mode(1); }},
    {"ModePROGRAM", [] { return mode(0); }},
    {"ModeMASTER", [] { return show(MasterTab()); }},
    {"PROGRAMEDITCommon", [] { CommandModule::Edit_Program(CUR_CHANNEL, true); return true; }},
    {"PROGRAMEDITLayer", [] { CommandModule::Edit_Layer(CUR_CHANNEL, CUR_LAYER, true); return true; }},
    {"OptionsCCSliders", [] { CCSliders_ShowMe(); return true; }},
    {"HelpVersion", [] { return show(PrefWin()); }},
    {"FilePreferences", [] { return show(PrefWin()); }},
    {"ModeSONG", [] { return mode(2); }},
    {"SETUPEDITMixer", [] { MixerP_showMe(); return true; }},
    {"DebugSysExComORama", [] { return show(SORC()); }},
    {"ReceiveProgramBank", [] { return receive(3, 0, 0); }},
    {"ReceiveSetupBank", [] { return receive(8, 0, 1); }},
    {"ReceiveDataFXData", [] { return receive(13, 0, 0); }},
    {"TransmitDataProgramBanks", [] { return transmit(3); }},
    {"TransmitDataSetups", [] { return transmit(8); }},
    {"DebugNRPNStaturONOFF", [] { Debug_Module::DEBUGNRPN_WIN = !Debug_Module::DEBUGNRPN_WIN; return true; }},
    {"ReceiveDataAlgorithms", [] { return receive(200, 8, 1); }},
    {"TransmitDataFXChains", [] { return transmit(13); }},
    {"TransmitDataAlgorithms", [] { return transmit(200); }},
    {"FileSaveVyxas", [] { Vyx_File_Module::Save_All_As(true, "Untitled"); return true; }},
    {"FileLoadVyx", [] { Vyx_Loader_ShowMe(); return true; }},
    {"ModeMIDISETTINGS", [] { return show(MasterMid()); }},
    {"EffectsEffectSettings", [] { Master_AFX_ShowMe(); return true; }},
    {"EffectsEQCompressor", [] { return show(MasterEQCOMP()); }},
    {"SETUPEDITZones", [] { CommandModule::Edit_Setup(true); return true; }},
    {"HelpAbout", [] { return show(AboutWin()); }},
    {"HelpHelpOnLine", [] { return openPage(MenuCommands::kHelpOnLineUrl); }},
    {"EditCopy", [] { return edit("c"); }},
    {"EditPaste", [] { return edit("p"); }},
    {"EditRename", [] { return edit("r"); }},
    {"EditWrite", [] { return edit("w"); }},
    {"EditRedo", [] { return edit("d"); }},
    {"EditUndo", [] { return edit("u"); }},
    {"VyxforVIM", [] { return show(VIMSWindow()); }},
    {"DebugTemplateKit", [] { return show(TKit()); }},
    {"OptionsSpeachEnable", _OptionsSpeachEnable_Action},
    {"DebugHPNIOTest", [] { return show(TestHPN()); }},
    {"DebugObjectIO", [] { return show(DebugIO()); }},
    {"ReceiveDataPatternIntonation", [] { return receive(475, 0, 0); }},
    {"ReceiveDataPatternsShift", [] { return receive(455, 0, 0); }},
    {"ReceiveDataPatternsVelocity", [] { return receive(465, 0, 0); }},
    {"ReceiveDataSongs", [] { return receive(405, 0, 1); }},
    {"ReceiveDataSamples", [] { return receive(481, 0, 0); }},
    {"ReceiveDataKeyMaps", [] { return receive(480, 0, 0); }},
    {"TransmitDataIntonationTable", [] { return transmit(475); }},
    {"TransmitDataShiftPatterns", [] { return transmit(455); }},
    {"TransmitDataVelocityPatterns", [] { return transmit(465); }},
    {"TransmitDataSongs", [] { return transmit(405); }},
    {"TransmitDataSamples", [] { return transmit(481); }},
    {"TransmitDataKeyMaps", [] { return transmit(480); }},
    {"DebugNRPNMonitor", [] { return show(DebNRPN()); }},
    {"ReceiveDataFXPresets", [] { return receive(1313, 0, 0); }},
    {"ModelVELK64Installed", [] { return toggleBoard(Velk_64_Module::VELK64); }},
    {"HelpUsersGuide", [] { return openPage(MenuCommands::kUsersGuideUrl); }},
    {"DebugDebugMaster", [] { return show(DebMst()); }},
    {"OptionsGrandEXPInstalled", [] { return toggleBoard(Grand_Module::GRANDEXP); }},
    {"DebugDebugFX", [] { return show(DebFX()); }},
    {"DebugToolsMaster", [] { return show(Debug()); }},
};

}  // namespace

namespace MenuCommands {

// The span refers to the static array itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const Command> Table() { return kCommands; }

}  // namespace MenuCommands

// Call this once the App exists, as each entry is registered through App::instance(). These are
// the application's own commands, which come after the front window's.
void _ApplicationAddMenuHandlers()
{
    for (const MenuCommands::Command &command : kCommands)
        App::instance()->AddMenuHandler(QLatin1String(command.itemName), command.action);
}
