#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include "EditorMenuBarCheck.h"
#include "PumpEvents.h"
#include "RecordingSpeaker.h"
#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "StoreFill.h"
#include "TestData.h"
#include "app/AboutWin.h"
#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "app/Grand_Module.h"
#include "app/Intr.h"
#include "app/MacModule.h"
#include "app/MenuCommands.h"
#include "app/MenuItems.h"
#include "app/Velk_64_Module.h"
#include "controls/EnvGraphBase.h"
#include "controls/MenuBars.h"
#include "controls/QmsGridControl.h"
#include "core/model/ObjProgramTestImages.h"
#include "diagnostics/Debug_Module.h"
#include "dialogs/PrefWin.h"
#include "files/Vyx_File_Module.h"
#include "fx/FXSelect.h"
#include "gui/dialogs/RangeDialogWatch.h"
#include "keymaps/KeyMSel.h"
#include "keymaps/KeyZoneClass.h"
#include "librarian/Lib_Prg_Module.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "mainwindow/ChannelCon.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/Menu_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "midi/MIDI_IOWindow.h"
#include "model/Model_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/PatIntEdit.h"
#include "params/ParamPageCanvas.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "performance/Key_Piano_Module.h"
#include "performance/PerformanceWindows.h"
#include "program/LAYR.h"
#include "program/LRC_LevelCon.h"
#include "program/LayerDomain.h"
#include "program/PrgCOMM.h"
#include "protocol/ObjectModule.h"
#include "shell/MacModuleSettings.h"
#include "shell/Win_Manage_Module.h"
#include "templatekit/TKitWindow.h"

namespace {

// Catches the web addresses the help commands ask the system to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

bool logged(const QString &line) { return Diagnostics::lines().contains(line); }

// Closes whatever modal dialog a command opens, as soon as the dialog runs.
void closeModalDialogsSoon()
{
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isModal() && w->isVisible())
                w->close();
    });
}

QList<QByteArray> settingsLines()
{
    QFile f(MacModule::app_pref_path + "hvyxkmc.ini");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    lines.removeLast();
    return lines;
}

class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.OpenMidi = nullptr;
        app.CloseMidi = nullptr;
        app.SetMenuBar(MenuBarAppDeb());
        _ApplicationAddMenuHandlers();
        Diagnostics::clear();
        Win_Manage_Module::Reset();
        Velk_64_Module::VELK64 = false;
        Grand_Module::GRANDEXP = false;
        Speech_Module::SpeachON = false;
        Lib_Prg_Module::LIB_PRG_On = false;
        Lib_Prg_Module::LIB_PRG_Loaded = false;
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        // The exit command queues the quit on the application object; run in a later test, it
        // would end every event loop there.
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    }
    void openEditor()
    {
        MacModule::GetSystemFolders();
        QFile::remove(MacModule::app_pref_path + "hvyxkmc.ini");
        ui.answers = {false, false};
        app.Open_Editor();
        ui.questions.clear();
    }
    RecordingUserInterface ui;
    App app;
};

}  // namespace

TEST_F(AppFixture, StartUpSetsItsGlobalsAndPreparesTheEditorMenuBar)
{
    Declaration_Module::Octave = 12;
    Model_Module::Model_ID = 3;
    Model_Module::OFF_LINE = false;
    openEditor();
    EXPECT_EQ(app.MenuBar(), MenuBarAppVyx());
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], 1);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
    EXPECT_EQ(Declaration_Module::Octave, 60);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_EQ(Model_Module::Model_ID, 15);
    EXPECT_TRUE(Model_Module::OFF_LINE);
    EXPECT_TRUE(MacModule::MACX);
    EXPECT_EQ(MacModule::INI_FILE, "hvyxkmc.ini");
    EXPECT_NE(Vyx_Program_Setup_Module::VyxOBJ(), nullptr);
    EXPECT_EQ(Declaration_Module::CUR_Prg[15], 1);
    for (const char *name : {"VyxforVIM", "VimSep", "DebugTemplateKit", "TemplateSep", "Separator1",
                             "EditUndo", "EditRedo"})
        EXPECT_FALSE(app.MenuItem(name)->isVisible()) << name;
    EXPECT_TRUE(app.MenuItem("EditCopy")->isVisible());
    EXPECT_FALSE(app.MenuItem("ModelVELK64Installed")->isChecked());
    EXPECT_EQ(app.MenuItem("HelpVersion")->text(), "Version " + App::LongVersion());
    // The developer bar keeps its items as built.
    EXPECT_TRUE(MenuBars::Find(MenuBarAppDeb(), "VyxforVIM")->isVisible());
    EXPECT_EQ(MenuBars::Find(MenuBarAppDeb(), "HelpVersion")->text(), "Version");
    // The windows that others open by a hook have installed it: the bank browsers' renames and the
    // choosers the editor pages open.
    EXPECT_TRUE(Menu_Module::RenameProgramAt && Menu_Module::RenameSetupAt);
    EXPECT_TRUE(KeyMSel::ShowMe && FXSelect::ShowMe && PatIntEdit::ShowMe);
}

// The whole start-up as the program runs it: the developer bar and the commands at creation, the
// editor opened, the splash window shown, and the main window with the editor bar after its ticks.
TEST_F(AppFixture, StartUpShowsTheSplashThenTheMainWindowWithTheEditorMenuBar)
{
    HMAIN().hide();
    EXPECT_EQ(app.MenuBar(), MenuBarAppDeb());
    openEditor();
    QPointer<IntrWindow> splash(&Intr());
    splash->show();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(HMAIN().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return HMAIN().isVisible(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000));
    EXPECT_EQ(HMAIN().menuBar(), MenuBarAppVyx());
    EXPECT_EQ(app.MenuBar(), MenuBarAppVyx());
    EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Program(4096).OK());
}

TEST_F(AppFixture, StartUpShowsTheSettingsInTheCheckMarks)
{
    MacModule::GetSystemFolders();
    MacModule::INI_FILE = "hvyxkmc.ini";
    Velk_64_Module::VELK64 = true;
    Grand_Module::GRANDEXP = false;
    Speech_Module::SpeachON = true;
    MacModule::ReadWriteIni("W");
    Velk_64_Module::VELK64 = false;
    app.Open_Editor();
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_TRUE(app.MenuItem("ModelVELK64Installed")->isChecked());
    EXPECT_FALSE(app.MenuItem("OptionsGrandEXPInstalled")->isChecked());
    EXPECT_TRUE(app.MenuItem("OptionsSpeachEnable")->isChecked());
}

TEST_F(AppFixture, ShutDownWritesSettingsAndDataEvenWhenClosingThePortsFails)
{
    openEditor();
    QFile::remove(MacModule::app_pref_path + "hvyxkmc.ini");
    QFile::remove(MacModule::app_pref_path + "hvy.vprl");
    app.CloseMidi = [] { throw std::runtime_error("port vanished"); };
    Lib_Prg_Module::LIB_PRG_On = false;
    QDir(Folders::data()).removeRecursively();
    Vyx_File_Module::PreLoad_Vyx();
    app.Close_Editor();
    EXPECT_EQ(settingsLines().size(), 57);
    EXPECT_TRUE(logged("unhandled exception in shut-down step close MIDI: port vanished"));
    EXPECT_TRUE(QFile::exists(Vyx_File_Module::DataFilePath("Program Data.dat")));
    QDir(Folders::data()).removeRecursively();
    EXPECT_FALSE(QFile::exists(MacModule::app_pref_path + "hvy.vprl"));

    Lib_Prg_Module::LIB_PRG_On = true;
    Lib_Prg_Module::LIB_PRG_Loaded = true;
    app.Close_Editor();
    EXPECT_TRUE(QFile::exists(MacModule::app_pref_path + "hvy.vprl"));
}

TEST_F(AppFixture, ALibraryNotLoadedFromTheUsersFileNeverOverwritesIt)
{
    openEditor();
    const QString path = MacModule::app_pref_path + "hvy.vprl";
    struct Case
    {
        bool used;
        bool loaded;
        bool kept;
    };
    const Case cases[] = {
        { false, false, true },
        { true, false, true },  // the library in memory is not the user's: the file stays
        { true, true, false },  // it was read from the file: shut-down writes it back
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.used << c.loaded);
        ASSERT_TRUE(MacModule::Save_File(path, "the user's library"));
        Lib_Prg_Module::LIB_PRG_On = c.used;
        Lib_Prg_Module::LIB_PRG_Loaded = c.loaded;
        app.Close_Editor();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll() == "the user's library", c.kept);
    }
    EXPECT_TRUE(logged("program library not loaded from hvy.vprl; the file is left as it is"));
}

TEST_F(AppFixture, ADamagedLibraryIsKeptAsideAndShutDownWritesTheSessionsBesideIt)
{
    openEditor();
    const QString path = MacModule::app_pref_path + "hvy.vprl";
    struct Case
    {
        const char *file;
        int whole;  // the programs of its whole records
    };
    const Case cases[] = {
        { "library/index-of-seven-digits.vprl", 0 },
        // Earlier form, record 00000 without its closer and its index's closer inside record 00002.
        { "library/earlier-form-first-closer-without-index-third-named-like-its-closer.vprl", 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ui.messages.clear();
        QFile::remove(path + ".damaged");
        const QByteArray damaged = TestData(QLatin1String(c.file));
        ASSERT_TRUE(MacModule::Save_File(path, damaged));
        Lib_Prg_Module::Reset();
        ObjProgramClass added;
        added.CopyFrom(QByteArray("Added").leftJustified(20, ' ') + QByteArray(200, '\x02'));
        // The transfer windows' add reads the user's library first.
        Lib_Prg_Module::Add_Program_To_Lib(added, 4);
        EXPECT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(Lib_Prg_Module::Entries(), c.whole + 1);
        const QByteArray session = Lib_Prg_Module::F_Collect_Library_Program();
        app.Close_Editor();
        QFile aside(path + ".damaged");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), damaged);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        added.ReCatM(4);
        const QByteArray text = written.readAll();
        EXPECT_EQ(text, session);
        EXPECT_TRUE(text.endsWith(added.Format_LIB(c.whole)));
    }
    Lib_Prg_Module::Reset();
}

TEST_F(AppFixture, BoardSwitchRestartsWithoutTheExitQuestionAndKeepsTheNewFlag)
{
    openEditor();
    HMAIN().showMe();
    Declaration_Module::Vyx_Mode = 1;
    EXPECT_TRUE(app.MenuCommand("ModelVELK64Installed"));
    EXPECT_TRUE(ui.questions.isEmpty());   // neither the exit question nor a board question
    EXPECT_TRUE(Velk_64_Module::VELK64);
    EXPECT_EQ(settingsLines().value(55), "2");
    EXPECT_TRUE(app.MenuItem("ModelVELK64Installed")->isChecked());
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 0);
    EXPECT_FALSE(HMAIN().isVisible());
    EXPECT_TRUE(Intr().isVisible());
    EXPECT_EQ(Intr().g3, 0);

    EXPECT_TRUE(app.MenuCommand("ModelVELK64Installed"));
    EXPECT_FALSE(Velk_64_Module::VELK64);
    EXPECT_EQ(settingsLines().value(55), "1");
    EXPECT_TRUE(app.MenuCommand("OptionsGrandEXPInstalled"));
    EXPECT_EQ(settingsLines().value(56), "2");
    EXPECT_TRUE(app.MenuItem("OptionsGrandEXPInstalled")->isChecked());
    Intr().close();
}

// A restart closes the main window; the next start-up makes a new one, at the design size with
// its panels where the design puts them, whatever size the user gave the old one.
TEST_F(AppFixture, ARestartMakesANewMainWindowAtTheDesignSize)
{
    openEditor();
    HMAINWindow &before = HMAIN();
    before.showMe();
    before.resize(1200, 800);
    QApplication::processEvents();
    ASSERT_EQ(before.BottomBar->y(), before.centralWidget()->height() - 20);
    const QPointer<HMAINWindow> old(&before);
    ASSERT_TRUE(app.MenuCommand("ModelVELK64Installed"));
    EXPECT_TRUE(ui.questions.isEmpty());
    HMAINWindow &after = HMAIN();
    EXPECT_NE(&after, old.data());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    after.showMe();
    QApplication::processEvents();
    EXPECT_EQ(after.centralWidget()->size(), QSize(1009, 640));
    EXPECT_EQ(after.BottomBar->geometry(), QRect(0, 625, 1015, 20));
    EXPECT_EQ(after.BANKSPRG->geometry(), QRect(0, 20, 1009, 600));
    EXPECT_TRUE(after.BANKSPRG->isVisible());
    EXPECT_EQ(after.SetupBank->geometry(), QRect(-400, 20, 400, 600));
    EXPECT_EQ(after.windowTitle(), " VyxK Editor");
    EXPECT_EQ(after.menuWidget(), MenuBarAppVyx());
    Velk_64_Module::VELK64 = false;
    Intr().close();
}

// A board switch restarts the editor, which builds the shared control tables anew while the
// program windows stay open. The control the pointer rested on (the layer window's level fader,
// one of the shared layer controls) goes with its table, and with it the keys' target: a Return
// that reaches Program Common afterwards finds no control to open a menu for, where it used to
// call into the freed one.
TEST_F(AppFixture, ARestartTakesTheKeyboardTargetWithTheControlsItRebuilds)
{
    openEditor();
    HMAIN().showMe();
    ASSERT_TRUE(app.MenuCommand("PROGRAMEDITCommon"));
    ASSERT_TRUE(app.MenuCommand("PROGRAMEDITLayer"));
    PrgCOMMWindow *common = PrgCOMMOpen();
    LAYRWindow *layer = LAYROpen();
    ASSERT_TRUE(common && layer);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layer));
    LRC_LevelCon *fader = layer->LRC_Level();
    ASSERT_TRUE(fader && fader->count() > 0);
    QmSVirPRGCont *level = fader->At(0);
    // The fader lies beyond the offscreen window's narrow view; the move goes to it directly.
    const QPointF on(level->Left + level->width / 2, level->Top + level->Height / 2);
    QMouseEvent move(
        QEvent::MouseMove, on, fader->mapToGlobal(on), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fader, &move);
    ASSERT_EQ(New_ProgramModule::QMSACT, level);
    ASSERT_TRUE(New_ProgramModule::ACT_READY);

    ASSERT_TRUE(app.MenuCommand("ModelVELK64Installed"));
    ASSERT_EQ(PrgCOMMOpen(), common);
    EXPECT_EQ(New_ProgramModule::QMSACT, nullptr);
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
    closeModalDialogsSoon();
    QTest::keyClick(common, Qt::Key_Return);
    QTest::keyClick(common, Qt::Key_Up);
    PumpEvents::settle();
    EXPECT_TRUE(common->isVisible());
    Intr().close();
}

TEST_F(AppFixture, SplashLoadsOnTheFirstTickAndOpensTheMainWindowOnTheSeventh)
{
    openEditor();
    HMAIN().hide();
    // A font whose version line runs past its label.
    const QFont font = QApplication::font();
    QFont wide = font;
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    QApplication::setFont(wide);
    IntrWindow &splash = Intr();
    splash.show();
    QApplication::setFont(font);
    EXPECT_EQ(WindowMenuBar::ContentsSize(splash), IntrWindow::Splash_new().size());
    EXPECT_EQ(splash.VerLab()->text(), "Version " + App::LongVersion());
    // The version line keeps its place and size on the picture, whatever its length.
    EXPECT_GT(splash.VerLab()->fontMetrics().horizontalAdvance(splash.VerLab()->text()), 204);
    EXPECT_EQ(splash.VerLab()->geometry(), QRect(10, 0, 204, 16));
    EXPECT_TRUE(splash.Timer3()->isActive());
    EXPECT_EQ(splash.Timer3()->interval(), 180);
    splash.Timer3()->stop();   // the test drives the ticks
    // The editor's menu bar stays in sight over the picture, and its keys work.
    EXPECT_TRUE(CarriesTheEditorMenuBar(splash, IntrWindow::Splash_new().size()));
    splash.Timer3_Action();
    EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Program(4096).OK());
    for (int tick = 2; tick <= 6; ++tick)
        splash.Timer3_Action();
    EXPECT_FALSE(HMAIN().isVisible());
    QPointer<IntrWindow> alive(&splash);
    splash.Timer3_Action();
    EXPECT_TRUE(HMAIN().isVisible());
    EXPECT_EQ(HMAIN().menuBar(), MenuBarAppVyx());
    EXPECT_EQ(HMAIN().windowTitle(), " VyxK Editor");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(AppFixture, EveryCommandReachesItsHandler)
{
    openEditor();
    RecordingWindowRequests windows;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    struct Case { const char *item; const char *logLine; };
    const Case cases[] = {
        { "DebugDebugWindow", "window shown: Debug" },
        { "DebugSysExORama", "window shown: SOR" },
        { "DebugNRPNORama", "window shown: NRPNORAMA" },
        { "DebugNRPNSliders", "window shown: NRPNSliders" },
        { "ModeMASTER", "window shown: MasterTab" },
        { "SETUPEDITMixer", "window shown: MixerP" },
        { "DebugSysExComORama", "window shown: SORC" },
        { "ModeMIDISETTINGS", "window shown: MasterMid" },
        { "EffectsEffectSettings", "window shown: Master_AFX" },
        { "EffectsEQCompressor", "window shown: MasterEQCOMP" },
        { "SETUPEDITZones", "window shown: SetupWin" },
        { "VyxforVIM", "window shown: VIMS" },
        { "DebugHPNIOTest", "window shown: TestHPN" },
        { "DebugObjectIO", "window shown: DebugIO" },
        { "DebugNRPNMonitor", "window shown: DebNRPN" },
        { "DebugDebugMaster", "window shown: DebMst" },
        { "DebugDebugFX", "window shown: DebFX" },
    };
    EXPECT_TRUE(app.MenuCommand("MIDIMIDISetup"));
    EXPECT_TRUE(MIDI_IO()->isVisible());
    EXPECT_TRUE(app.MenuCommand("PROGRAMEDITCommon"));
    EXPECT_TRUE(PrgCOMMOpen() && PrgCOMMOpen()->isVisible());
    EXPECT_TRUE(app.MenuCommand("PROGRAMEDITLayer"));
    EXPECT_TRUE(LAYROpen() && LAYROpen()->isVisible());
    EXPECT_TRUE(app.MenuCommand("OptionsVPiano"));
    EXPECT_TRUE(VPiano().isVisible());
    EXPECT_TRUE(app.MenuCommand("OptionsCCSliders"));
    EXPECT_TRUE(CCSliders().isVisible());
    EXPECT_TRUE(app.MenuCommand("DebugTemplateKit"));
    EXPECT_TRUE(TKit().isVisible());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        Diagnostics::clear();
        closeModalDialogsSoon();
        EXPECT_TRUE(app.MenuCommand(c.item));
        EXPECT_TRUE(logged(c.logLine)) << Diagnostics::lines().join(" | ").toStdString();
    }

    struct Transfer { const char *item; const char *dialog; const char *property; int type; };
    const Transfer transfers[] = {
        {"ReceiveProgramBank", "M_REC", "RecType", 3}, {"ReceiveSetupBank", "M_REC", "RecType", 8},
        {"ReceiveDataFXData", "M_REC", "RecType", 13}, {"ReceiveDataAlgorithms", "M_REC", "RecType", 200},
        {"ReceiveDataSongs", "M_REC", "RecType", 405}, {"ReceiveDataPatternsShift", "M_REC", "RecType", 455},
        {"ReceiveDataPatternsVelocity", "M_REC", "RecType", 465},
        {"ReceiveDataPatternIntonation", "M_REC", "RecType", 475}, {"ReceiveDataKeyMaps", "M_REC", "RecType", 480},
        {"ReceiveDataSamples", "M_REC", "RecType", 481}, {"ReceiveDataFXPresets", "M_REC", "RecType", 1313},
        {"TransmitDataProgramBanks", "M_TRN", "TrnType", 3}, {"TransmitDataSetups", "M_TRN", "TrnType", 8},
        {"TransmitDataFXChains", "M_TRN", "TrnType", 13}, {"TransmitDataAlgorithms", "M_TRN", "TrnType", 200},
        {"TransmitDataSongs", "M_TRN", "TrnType", 405}, {"TransmitDataShiftPatterns", "M_TRN", "TrnType", 455},
        {"TransmitDataVelocityPatterns", "M_TRN", "TrnType", 465},
        {"TransmitDataIntonationTable", "M_TRN", "TrnType", 475}, {"TransmitDataKeyMaps", "M_TRN", "TrnType", 480},
        {"TransmitDataSamples", "M_TRN", "TrnType", 481},
    };
    // The data file window first asks for the file; cancelled, it closes again.
    ui.fileTitles.clear();
    EXPECT_TRUE(app.MenuCommand("FileLoadVyx"));
    ASSERT_EQ(ui.fileTitles.size(), 1);
    EXPECT_TRUE(ui.fileTitles[0].startsWith("Load ")) << ui.fileTitles[0].toStdString();
    QCoreApplication::processEvents();  // the closers armed for windows above that were not modal
    for (const auto &t : transfers) {
        SCOPED_TRACE(t.item);
        RangeDialogSeen seen;
        closeRangeDialogSoon(seen);
        EXPECT_TRUE(app.MenuCommand(t.item));
        EXPECT_EQ(seen.dialog, QString::fromLatin1(t.dialog));
        EXPECT_EQ(seen.code, t.type);
    }

    struct Mode { const char *item; qint64 mode; };
    for (const Mode &m : {Mode{"ModeSETUP", 1}, Mode{"ModeSONG", 2}, Mode{"ModePROGRAM", 0}}) {
        EXPECT_TRUE(app.MenuCommand(m.item));
        EXPECT_EQ(Declaration_Module::Vyx_Mode, m.mode) << m.item;
    }

    struct Edit { const char *item; const char *call; };
    const Edit edits[] = {
        {"EditCopy", "M_BAR_PN.ShowRecR 2008 -1 0 0 1"}, {"EditRename", "RenameProgramHere"},
        {"EditWrite", "WritePRG.ShowMe 1 2 '' 0"},
    };
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_Prg[0] = 1;
    StoreFill::Fill(*Vyx_Program_Setup_Module::VyxOBJ(), { 1 });  // a stored program to rename
    for (const Edit &e : edits) {
        app.FRM_FunctionSet(1);
        windows.calls.clear();
        EXPECT_TRUE(app.MenuCommand(e.item));
        EXPECT_EQ(windows.calls, QStringList{e.call}) << e.item;
    }
    for (const char *item : {"EditPaste", "EditUndo", "EditRedo"}) {
        windows.calls.clear();
        EXPECT_TRUE(app.MenuCommand(item));
        EXPECT_TRUE(windows.calls.isEmpty()) << item;
    }

    EXPECT_TRUE(app.MenuCommand("DebugNRPNStaturONOFF"));
    EXPECT_TRUE(Debug_Module::DEBUGNRPN_WIN);
    EXPECT_TRUE(app.MenuCommand("DebugNRPNStaturONOFF"));
    EXPECT_FALSE(Debug_Module::DEBUGNRPN_WIN);

    // The File menu's save reaches the save dialog of the whole-instrument file.
    ui.fileAnswer = MacModule::app_pref_path + "All";
    EXPECT_TRUE(app.MenuCommand("FileSaveVyxas"));
    EXPECT_EQ(ui.fileTitles.last(), "Save VyxK All Data As...");
    EXPECT_TRUE(QFile::exists(MacModule::app_pref_path + "All.hvy"));
    ui.fileAnswer.clear();

    EXPECT_TRUE(app.MenuCommand("HelpHelpOnLine"));
    EXPECT_TRUE(app.MenuCommand("HelpUsersGuide"));
    EXPECT_EQ(catcher.urls, (QList<QUrl>{QUrl(MenuCommands::kHelpOnLineUrl), QUrl(MenuCommands::kUsersGuideUrl)}));
    QDesktopServices::unsetUrlHandler("https");
}

// Without a web browser the help pages cannot open: each command says so and where the page is.
TEST_F(AppFixture, HelpPagesWithoutABrowserSaySo)
{
    openEditor();
    // No handler and no program on the path that could open a page.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "");
    ui.messages.clear();
    EXPECT_TRUE(app.MenuCommand("HelpHelpOnLine"));
    EXPECT_TRUE(app.MenuCommand("HelpUsersGuide"));
    qputenv("PATH", path);
    ASSERT_EQ(ui.messages.size(), 2);
    const char *urls[] = { MenuCommands::kHelpOnLineUrl, MenuCommands::kUsersGuideUrl };
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(
            ui.messages[i].startsWith(QStringLiteral("The page could not be opened: no web browser")));
        EXPECT_TRUE(ui.messages[i].endsWith(QLatin1String(urls[i]))) << ui.messages[i].toStdString();
    }
}

TEST_F(AppFixture, PreferencesAndVersionOpenOneWindowAndAboutItsOwn)
{
    openEditor();
    EXPECT_TRUE(app.MenuCommand("FilePreferences"));
    QPointer<PrefWinWindow> preferences(&PrefWin());
    EXPECT_TRUE(preferences->isVisible());
    EXPECT_TRUE(app.MenuCommand("HelpVersion"));
    EXPECT_EQ(&PrefWin(), preferences.data());
    EXPECT_TRUE(app.MenuCommand("HelpAbout"));
    EXPECT_TRUE(AboutWin().isVisible());
    preferences->close();
    AboutWin().close();
}

TEST_F(AppFixture, SpeechSwitchTogglesTheFlagAndTheCheckMarkAndAnnouncesBothWays)
{
    openEditor();
    RecordingSpeaker speaker;
    Speech_Module::SpeachON = false;
    Speech_Module::Talk("queued while off");
    EXPECT_TRUE(app.MenuCommand("OptionsSpeachEnable"));
    EXPECT_TRUE(Speech_Module::SpeachON);
    EXPECT_TRUE(app.MenuItem("OptionsSpeachEnable")->isChecked());
    EXPECT_TRUE(app.MenuCommand("OptionsSpeachEnable"));
    EXPECT_FALSE(Speech_Module::SpeachON);
    EXPECT_FALSE(app.MenuItem("OptionsSpeachEnable")->isChecked());
    // Switching off is still heard; after it nothing is said.
    Speech_Module::SpeakNow("after");
    QTest::qWait(30);
    EXPECT_EQ(speaker.said, (QStringList{"Speach enabled", "Speach disabled"}));
}

TEST_F(AppFixture, ChoosingAnItemRunsTheCommandOfItsNameWhateverTheCase)
{
    openEditor();
    Diagnostics::clear();
    MIDI_IO()->hide();
    MenuBars::Find(MenuBarAppVyx(), "MIDIMidiSetup")->trigger();
    EXPECT_TRUE(MIDI_IO()->isVisible());
    EXPECT_TRUE(app.HasMenuHandler("MIDIMidiSetup"));
    EXPECT_FALSE(app.MenuCommand("ModelVyxX"));   // the developer Model menu does nothing
}

// Only macOS supplies Quit in an application menu of its own; everywhere else "Exit" stays in the
// File menu, and its Ctrl+Q reaches the main window's exit question.
TEST_F(AppFixture, ExitStaysInTheMenuWhereNoApplicationMenuSuppliesQuit)
{
    openEditor();
    QAction *exit = app.MenuItem("FileExit");
    ASSERT_NE(exit, nullptr);
#ifdef Q_OS_MACOS
    EXPECT_FALSE(exit->isVisible());
#else
    EXPECT_TRUE(MacModule::MACX);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    HMAIN().showMe();
    HMAIN().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&HMAIN()));
    ui.answers = {false};
    QTest::keyClick(&HMAIN(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ui.questions.isEmpty(); }, 2000));
    EXPECT_EQ(ui.questions, QStringList{"Are you sure you want to exit?"});
    EXPECT_TRUE(HMAIN().isVisible());
#endif
}

TEST_F(AppFixture, ExitQuitsOnlyAfterTheMainWindowsQuestion)
{
    EXPECT_FALSE(app.MenuCommand("FileExit"));
    openEditor();
    HMAIN().showMe();
    ui.answers = {false};
    EXPECT_FALSE(HMAIN().close());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ui.questions.isEmpty(); }, 2000));
    EXPECT_EQ(ui.questions, QStringList{"Are you sure you want to exit?"});
    EXPECT_TRUE(HMAIN().isVisible());
    ui.answers = {true};
    HMAIN().close();
    EXPECT_TRUE(QTest::qWaitFor([] { return !HMAIN().isVisible(); }, 2000));
    EXPECT_EQ(ui.questions.size(), 2);
}

// "Exit" quits: off macOS the MIDI settings window, which a close only hides, and the virtual
// piano close on it and do not stop the quit before the main window's question; that question's
// No keeps the editor running, and the next close of the MIDI window hides it again.
TEST_F(AppFixture, ExitClosesTheWindowsThatOtherwiseOnlyHide)
{
    openEditor();
    MacModule::MACX = false;
    HMAIN().showMe();
    MIDI_IO()->show();
    VPiano().show();
    ui.answers = {false};
    EXPECT_FALSE(app.Quitting());
    app.MenuCommand("FileExit");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ui.questions.isEmpty(); }, 2000));
    EXPECT_EQ(ui.questions, QStringList{"Are you sure you want to exit?"});
    EXPECT_TRUE(HMAIN().isVisible());
    EXPECT_FALSE(app.Quitting());
    MIDI_IO()->show();
    EXPECT_FALSE(MIDI_IO()->close());
    MacModule::MACX = true;
}

// The windows that a close only hides (the template designer) let Exit's closing of the windows
// go on to the main window and its question.
TEST_F(AppFixture, ExitAsksItsQuestionWithTheDesignerOpen)
{
    openEditor();
    HMAIN().showMe();
    EXPECT_TRUE(app.MenuCommand("DebugTemplateKit"));
    ui.answers = {false};
    app.MenuCommand("FileExit");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ui.questions.isEmpty(); }, 2000));
    EXPECT_EQ(ui.questions, QStringList{"Are you sure you want to exit?"});
    EXPECT_TRUE(HMAIN().isVisible());
}

// The window manager's close box (or a second Exit) may close the main window while its exit
// question waits for an answer. That close is refused: the question is asked once, and its No
// leaves the window on the screen and the editor running.
TEST_F(AppFixture, AClosingWhileTheExitQuestionIsOpenIsRefused)
{
    class ClosingUserInterface : public RecordingUserInterface
    {
    public:
        bool question(const QString &text) override
        {
            questions.append(text);
            if (questions.size() == 1) {
                QCloseEvent windowManagerClose;
                QApplication::sendEvent(&HMAIN(), &windowManagerClose);
                closedMeanwhile = windowManagerClose.isAccepted();
                // The window manager's close box reaches the native window, not the widget; were
                // the window still closing, the platform would take it off the screen.
                if (QWindow *handle = HMAIN().windowHandle()) {
                    QCloseEvent closeBox;
                    QApplication::sendEvent(handle, &closeBox);
                    handle->close();
                }
                QApplication::closeAllWindows();
            }
            return false;
        }
        bool closedMeanwhile = true;
    };
    openEditor();
    HMAIN().showMe();
    ClosingUserInterface asking;
    app.MenuCommand("FileExit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asking.questions.isEmpty(); }, 2000));
    EXPECT_EQ(asking.questions.join(" | ").toStdString(), "Are you sure you want to exit?");
    EXPECT_FALSE(asking.closedMeanwhile);
    EXPECT_FALSE(HMAIN().JustQuit);
    QTest::qWait(10);
    EXPECT_TRUE(HMAIN().isVisible());
    ASSERT_NE(HMAIN().windowHandle(), nullptr);
    EXPECT_TRUE(HMAIN().windowHandle()->isVisible());
    EXPECT_NE(HMAIN().windowHandle()->handle(), nullptr);
}

TEST_F(AppFixture, TheMainWindowTakesFullScreenFirstAndItemsAreFoundInTheInstalledBar)
{
    openEditor();
    HMAIN().showMe();
    QApplication::setActiveWindow(&HMAIN());
    const bool before = HMAIN().isFullScreen();
    EXPECT_TRUE(app.MenuCommand("ViewFullScreen"));
    EXPECT_NE(HMAIN().isFullScreen(), before);
    EXPECT_FALSE(app.HasMenuHandler("ViewFullScreen"));

    EXPECT_EQ(EditCopy(), MenuBars::Find(MenuBarAppVyx(), "EditCopy"));
    app.SetMenuBar(MenuBarAppDeb());
    EXPECT_EQ(EditCopy(), MenuBars::Find(MenuBarAppDeb(), "EditCopy"));
    EXPECT_EQ(HelpVersion()->text(), "Version");
    app.SetMenuBar(MenuBarAppVyx());
}

TEST_F(AppFixture, EditMenuItemsFollowTheContextLabels)
{
    openEditor();
    Declaration_Module::Vyx_Mode = 2;
    app.FRM_FunctionSet(1);
    for (const char *name : {"EditCopy", "EditPaste", "EditWrite", "EditRename"})
        EXPECT_FALSE(app.MenuItem(name)->isEnabled()) << name;
    Declaration_Module::Vyx_Mode = 0;
    app.FRM_FunctionSet(100);
    EXPECT_TRUE(app.MenuItem("EditCopy")->isEnabled());
    EXPECT_TRUE(app.MenuItem("EditWrite")->isEnabled());
    EXPECT_FALSE(app.MenuItem("EditRename")->isEnabled());

    // The main window leaves Write and Rename off in program and setup mode, with a stored
    // program and setup current as without; the program window turns Write on again, and the main
    // window, active once more, off.
    Declaration_Module::CUR_CHANNEL = 0;
    StoreFill::Fill(*Vyx_Program_Setup_Module::VyxOBJ(), { 1 });
    Declaration_Module::CUR_SetNo = 1;
    for (int program : { 0, 1 }) {
        Declaration_Module::CUR_Prg[0] = program;
        for (qint64 mode : { 0, 1 }) {
            SCOPED_TRACE(testing::Message() << "program " << program << " mode " << mode);
            Declaration_Module::Vyx_Mode = mode;
            HMAIN().showMe();
            HMAIN().Event_Activate();
            EXPECT_TRUE(app.MenuItem("EditCopy")->isEnabled());
            EXPECT_FALSE(app.MenuItem("EditWrite")->isEnabled());
            EXPECT_FALSE(app.MenuItem("EditRename")->isEnabled());
        }
    }
    Declaration_Module::Vyx_Mode = 0;
    PrgCOMMWindow &common = PrgCOMM();
    common.show();
    QApplication::setActiveWindow(&common);
    QApplication::processEvents();
    EXPECT_TRUE(app.MenuItem("EditWrite")->isEnabled());
    EXPECT_FALSE(app.MenuItem("EditRename")->isEnabled());
    QApplication::setActiveWindow(&HMAIN());
    QApplication::processEvents();
    EXPECT_FALSE(app.MenuItem("EditWrite")->isEnabled());
    common.close();
}

TEST_F(AppFixture, ModeSwitchLaysOutTheBankBrowsers)
{
    openEditor();
    HMAINWindow &main = HMAIN();
    main.resize(1000, 600);
    main.showMe();
    Win_Manage_Module::Change_Mode(1);
    EXPECT_FALSE(main.BANKSPRG->isVisible());
    EXPECT_FALSE(main.SETCH->isVisible());
    EXPECT_EQ(main.SetupBank->x(), 0);
    EXPECT_EQ(main.SetupBank->width(), main.width());
    Win_Manage_Module::Change_Mode(0);
    EXPECT_TRUE(main.BANKSPRG->isVisible());
    EXPECT_EQ(main.BANKSPRG->x(), 0);
    EXPECT_EQ(main.SetupBank->x(), -main.SetupBank->width());
}

TEST_F(AppFixture, ExceptionsInCommandsAreLoggedAndTheEditorGoesOn)
{
    int calls = 0;
    app.AddMenuHandler("TestThrows", [&calls]() -> bool {
        ++calls;
        throw std::out_of_range("channel 17");
    });
    EXPECT_FALSE(app.MenuCommand("TestThrows"));
    EXPECT_FALSE(app.MenuCommand("testthrows"));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(logged("unhandled exception in menu command TestThrows: channel 17"));
    App::Unhandled(std::make_exception_ptr(std::runtime_error("boom")), "event 2 of QWidget");
    EXPECT_TRUE(logged("unhandled exception in event 2 of QWidget: boom"));
}

#include "AppTest.moc"

// The spoken list mode's item stays out of sight, but its key still opens the list-mode window
// from the main window, as the key of a hidden item does; shown (as the developer does), the
// item's own key does it and the two never claim the key together.
TEST_F(AppFixture, TheHiddenListModeItemsKeyStillOpensItsWindow)
{
    openEditor();
    QAction *item = app.MenuItem("VyxforVIM");
    ASSERT_FALSE(item->isVisible());
    HMAIN().showMe();
    HMAIN().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&HMAIN()));
    for (bool shown : { false, true }) {
        SCOPED_TRACE(shown);
        item->setVisible(shown);
        if (QWidget *open = QApplication::activeWindow(); open != &HMAIN()) {
            HMAIN().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&HMAIN()));
        }
        Diagnostics::clear();
        QTest::keyClick(&HMAIN(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(logged("window shown: VIMS"));
        EXPECT_TRUE(VIMSWindow().isVisible());
        VIMSWindow().close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    item->setVisible(false);
}

// Off line nothing answers the layer window's request: a window opened afresh and one left open
// through a board switch's restart both show the layer as the edit buffer holds it, in the key
// range, the rows its stereo switch shows and the graphs, as the pages beside them do.
TEST_F(AppFixture, ALayerWindowShowsTheBufferedLayerOpenedAfreshAndThroughARestart)
{
    openEditor();
    HMAIN().showMe();
    const int ch = int(Declaration_Module::CUR_CHANNEL);
    Vyx_Program_Setup_Module::VyxOBJ()->Program(7).CopyFrom(ObjProgramTestImages::program(1));
    CommandModule::Select_Program(ch, 7, false);
    struct Value
    {
        int parameter;
        int value;
    };
    // Key range C0 ... C7, stereo, envelope 2 point 1 at +50 %, envelope 3 point 1 at -30 %.
    for (const Value v : { Value { 106, 12 }, { 107, 96 }, { 6, 1 }, { 51, 50 }, { 67, -30 } })
        New_ProgramModule::PRG_LAY_SET(ch, 0, v.parameter, v.value);
    const auto expectBuffered = [](const char *when) {
        SCOPED_TRACE(when);
        LAYRWindow *w = LAYROpen();
        ASSERT_TRUE(w);
        EXPECT_EQ(Key_Piano_Module::KEYLIST(w->KeyZone()->ValueL[0]), QStringLiteral("C0"));
        EXPECT_EQ(Key_Piano_Module::KEYLIST(w->KeyZone()->ValueR[0]), QStringLiteral("C7"));
        const QmSVirPRGCont *keyMap2 = w->LayerPage(LayerPageId::Key)->Control(1);
        const QmSVirPRGCont *pan2 = w->LayerPage(LayerPageId::Out)->Control(80);
        ASSERT_TRUE(keyMap2 && pan2);
        EXPECT_TRUE(keyMap2->Visible);
        EXPECT_TRUE(pan2->Visible);
        // The general graphs hold -100 ... +100 % as 0 ... 200.
        EXPECT_EQ(w->Env(1)->ValueY[1], 150);
        EXPECT_EQ(w->Env(2)->ValueY[1], 70);
    };
    ASSERT_TRUE(app.MenuCommand("PROGRAMEDITLayer"));
    LAYRWindow *layer = LAYROpen();
    ASSERT_TRUE(layer);
    PumpEvents::settle();
    expectBuffered("opened afresh");

    ASSERT_TRUE(app.MenuCommand("ModelVELK64Installed"));
    ASSERT_EQ(LAYROpen(), layer);
    expectBuffered("right after the restart");
    PumpEvents::until([] { return !Intr().isVisible(); }, 5000);
    PumpEvents::settle();
    expectBuffered("once the main window is back");
    Intr().close();
}
