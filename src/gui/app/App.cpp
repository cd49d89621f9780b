#include "App.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <stdexcept>

#include "AppUpperWindows.h"
#include "AppWindowRequests.h"
#include "Intr.h"
#include "algorithm/AlgBank.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgControlImage.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Grand_Module.h"
#include "app/MacModule.h"
#include "app/ViewRegistry.h"
#include "app/Velk_64_Module.h"
#include "app/ViewRegistry.h"
#include "controls/GuiState.h"
#include "controls/MenuBars.h"
#include "controls/SingleWindows.h"
#include "controls/Visual_Par_Module.h"
#include "diagnostics/DEBUGNRPNWindow.h"
#include "files/Vyx_File_Module.h"
#include "fx/FXPageHandler.h"
#include "fx/FXSelect.h"
#include "keymaps/KeyMSel.h"
#include "librarian/Lib_Prg_Module.h"
#include "librarian/ProgramLoader.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMFXPicker.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimCommands.h"
#include "listmode/VimDisplay.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "master/MasterDomainHandler.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/KeptEditBuffers.h"
#include "model/LayerMap.h"
#include "model/Model_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "objects/PatIntEdit.h"
#include "params/MasterControlTables.h"
#include "params/ParamArtwork.h"
#include "params/ParamValuePopup.h"
#include "params/ProgramControlTables.h"
#include "performance/ChordClass.h"
#include "performance/KeyPianoKeys.h"
#include "program/LAYR.h"
#include "program/LayerDomainHandler.h"
#include "program/ProgramCommonHandlers.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolWindows.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/NoteCatch.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupFXWindows.h"
#include "setup/SetupMenuHandler.h"
#include "setup/SetupSelWindow.h"
#include "setup/SongSelectWindow.h"
#include "setup/WinCopyZone.h"
#include "shell/MacModuleSettings.h"
#include "shell/StartUP_Module.h"
#include "shell/Win_Manage_Module.h"
#include "vpt/VPTMenus.h"

namespace {

// The drawn controls' pictures, loaded at start-up.
class ControlSupport : public MacModule::ControlSupportView
{
public:
    void LoadAllControlSupport() override { Visual_Par_Module::LoadAllControlSupport(); }
};
App *theApp = nullptr;

QString describe(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
    return QStringLiteral("no exception");
}

}  // namespace


App::App()
{
    theApp = this;
    AppView::install(this);
    // The main window's close ends the editor itself; a restart closes it without ending anything.
    QApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &App::Event_Close);
    OpenMidi = MIDI_OSX_Module::Initialize_MIDI_OSX;
    CloseMidi = [] {
        if (MacModule::MACX)
            MIDI_OSX_Module::KillMIDI_OSX();
        else
            MIDI_PC_Module::KillMIDI_PC();
    };
}

App::~App()
{
    if (theApp == this)
        theApp = nullptr;
    if (&AppView::current() == this)
        AppView::install(nullptr);
}

App *App::instance() { return theApp; }

QString App::LongVersion() { return QStringLiteral("0.1.0 (17 December 2026)"); }

bool App::Event_UnhandledException(std::exception_ptr error, const QString &where)
{
    // Every escaped exception is logged and declared handled, so the editor keeps running.
    Diagnostics::log(QStringLiteral("unhandled exception in %1: %2").arg(where, describe(error)));
    return true;
}

void App::Unhandled(std::exception_ptr error, const QString &where)
{
    if (theApp)
        theApp->Event_UnhandledException(error, where);
    else
        Diagnostics::log(QStringLiteral("unhandled exception in %1: %2").arg(where, describe(error)));
}

void App::Event_Open() { Open_Editor(); }

void App::Event_Close() { Close_Editor(); }

QAction *App::MenuItem(const QString &name) const { return MenuBars::Find(menuBar_, name); }

void App::AddMenuHandler(const QString &itemName, std::function<bool()> handler)
{
    handlers_.insert(itemName.toLower(), std::move(handler));
}

bool App::HasMenuHandler(const QString &itemName) const { return handlers_.contains(itemName.toLower()); }

bool App::MenuCommand(const QString &itemName)
{
    try {
        if (auto *window = dynamic_cast<MenuHandlerWindow *>(QApplication::activeWindow()); window && window->MenuHandler(itemName))
            return true;
        const auto handler = handlers_.constFind(itemName.toLower());
        if (handler == handlers_.constEnd())
            return false;
        return (*handler)();
    } catch (...) {
        Unhandled(std::current_exception(), QStringLiteral("menu command ") + itemName);
        return false;
    }
}

void App::FRM_FunctionSet(qint64 code) { Win_Manage_Module::FRM_FunctionSet(code); }

void App::QuitLater()
{
    quitting = true;
    QMetaObject::invokeMethod(this, [] { QApplication::exit(0); }, Qt::QueuedConnection);
}

namespace {

QAction &item(const QString &name)
{
    QAction *found = App::instance()->MenuItem(name);
    if (!found)
        throw std::runtime_error("menu item not found: " + name.toStdString());
    return *found;
}

void setChecked(const QString &name, bool checked)
{
    QAction &action = item(name);
    action.setCheckable(true);
    action.setChecked(checked);
}

void hide(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        item(QLatin1String(name)).setVisible(false);
}

}  // namespace

void App::Open_Editor()
{
    StartUP_Module::InstallCoreHandlers();
    WindowRequests::install(&AppWindowRequests::instance());
    SingleWindows::AddUndo([] { WindowRequests::install(nullptr); });
    AppUpperWindows::Install();
    MIDI_IOWindow::Install();
    SpoolWindows::Install();
    ProgramLoaderWindow::Install();
    ParamValuePopup::Install();
    SetupSelWindow::Install();
    WinCopyZoneWindow::Install();
    NoteCatchWindow::Install();
    SongSelectWindow::Install();
    ProgBankCon::Install();
    SetupBankCon::Install();
    // The choosers the editor pages open: key maps, FX chains and patterns.
    KeyMSel::Install();
    FXSelect::Install();
    PatIntEdit::Install();
    Win_Manage_Module::Pref_Control[0] = 1;
    Declaration_Module::MIDIVolume = 100;
    Declaration_Module::Octave = 60;
    // The knob films take their masks as they are read from the skins folder, on first use.
    SetMenuBar(MenuBarAppVyx());
    hide({"VyxforVIM", "VimSep", "DebugTemplateKit", "TemplateSep"});
    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 1024;
    MacModule::GetSystemFolders();
    Model_Module::Model_ID = 15;
    MacModule::INI_FILE = QStringLiteral("hvyxkmc.ini");
    MacModule::ReadWriteIni(QStringLiteral("R"));
    setChecked(QStringLiteral("ModelVELK64Installed"), Velk_64_Module::VELK64);
    setChecked(QStringLiteral("OptionsGrandEXPInstalled"), Grand_Module::GRANDEXP);
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ObjectModule::I_O_I = std::make_unique<IOClass>();
    Model_Module::OFF_LINE = true;
    VIMS_Module::VIMC = std::make_unique<VimClass>();
    MacModule::MACX = MacModule::StartUpMACX;
    Vyx_MIDI_Module::PRMC = std::make_unique<ColClass>();
#ifdef Q_OS_WIN
    Declaration_Module::NL = "\r\n";
#else
    Declaration_Module::NL = "\n";
#endif
    // Only macOS gives every application a menu of its own that holds Quit; everywhere else
    // "Exit" is the menu's way out, with its shortcut.
#ifdef Q_OS_MACOS
    hide({ "FileExit" });
#endif
    ChordClass::Player() = ChordClass();  // each run starts playing single notes
    KeyPianoKeys::Install();
    DEBUGNRPNWindow::Install();
    GuiState::ScreenRes =
        QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry().width() : 0;
    item(QStringLiteral("HelpVersion")).setText(QStringLiteral("Version ") + LongVersion());
    Vyx_Program_Setup_Module::InitializeVyxClass();
    AlgControlImage::Install();
    AlgBank::Install();
    // The diagram anew, now that it can paint its picture.
    Alg_Fun_Module::NewAlgCnt();
    Program_Banks_Module::SetLayerMap();
    static ControlSupport controlSupport;
    ViewRegistry::Register<MacModule::ControlSupportView>(controlSupport);
    SingleWindows::AddUndo([] { ViewRegistry::Withdraw<MacModule::ControlSupportView>(controlSupport); });
    MacModule::StartMeUp();
    hide({ "Separator1", "EditUndo", "EditRedo" });
    ParamArtwork::MakeCommon();
    // The page tables, from their definition and placement tables, once the control artwork is in.
    New_ProgramModule::Initialize_QMSCOM_vyx();
    New_ProgramModule::Initialize_QMSLAY();
    New_ProgramModule::Initialize_QMSQrn();
    New_MasterModule::Initialize_MSTPAR();
    New_SetupModule::Initialize_QMSSTP();  // with the FX rack
    setChecked(QStringLiteral("OptionsSpeachEnable"), Speech_Module::SpeachON);
    LayerDomainHandler::Install();
    VPTMenus::Install();
    MasterDomainHandler::Install();
    CommandModule::InstallEditorRequests();
    SetupMenuHandler::Install();
    SetupFXWindows::Install();
    FXPageHandler::Install();
    VimDisplay::Install();
    VimCommands::Install();
    VIMFXPicker::Install();
    New_ProgramModule::InstallProgramCommonHandlers();
    SingleWindows::AddUndo([] {
        for (int code : { 701, 707, 799 })
            ParamDomains::Register(code, nullptr);
        ParamDomains::Register(709, nullptr);
        ViewRegistry::Withdraw<DspControlPage>(LayerDomainHandler::instance());
    });
    if (OpenMidi)
        OpenMidi();
}

void App::runCloseStep(const char *name, const std::function<void()> &step)
{
    // Each step of shut-down runs whatever happened to the one before: a failure to close the
    // ports must not cost the user the settings or the data folder.
    try {
        if (step)
            step();
    } catch (...) {
        Unhandled(std::current_exception(), QStringLiteral("shut-down step ") + QLatin1String(name));
    }
}

void App::Close_Editor()
{
    runCloseStep("close MIDI", CloseMidi);
    runCloseStep("write settings", [] { MacModule::ReadWriteIni(QStringLiteral("W")); });
    runCloseStep("write data folder", [] { Vyx_File_Module::PreSave_App(); });
    runCloseStep("write program library", [] {
        if (!Lib_Prg_Module::LIB_PRG_On)
            return;
        if (!Lib_Prg_Module::LIB_PRG_Loaded) {
            Diagnostics::log(
                QStringLiteral("program library not loaded from hvy.vprl; the file is left as it is"));
            return;
        }
        MacModule::Save_File(MacModule::app_pref_path + QStringLiteral("hvy.vprl"),
            Lib_Prg_Module::F_Collect_Library_Program());
    });
}

void App::RestartApp()
{
    cancelquit = true;
    HMAIN().close();
    cancelquit = false;
    Close_Editor();
    // Back in program mode, windows included, without a word to the instrument: the main window
    // must not come back laid out for setups.
    Win_Manage_Module::Apply_Mode(0);
    KeptEditBuffers::Buffers kept = KeptEditBuffers::Take();
    Open_Editor();
    KeptEditBuffers::PutBack(std::move(kept));
    showKeptEditBuffers();
    Intr().show();
}

void App::showKeptEditBuffers()
{
    // The start-up built the control tables anew, at their defaults: the windows that stayed open
    // show the kept program again through them, as when it came from the instrument.
    const int channel = int(Declaration_Module::CUR_CHANNEL);
    if (channel < 0 || channel >= Program_Banks_Module::kChannels)
        return;
    if (const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)])
        buffer->Bring_Program(channel);
    if (LAYRWindow *layer = LAYROpen()) {
        layer->ShowCurrentLayer();
        layer->ShowBufferedAlgorithm();
    }
}
