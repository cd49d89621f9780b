#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <iostream>

#include "LibrarianWork.h"
#include "MusicianWork.h"
#include "StoreFill.h"
#include "WindowWalk.h"
#include "algorithm/AlgWin.h"
#include "controls/GuiState.h"
#include "controls/MenuBars.h"
#include "controls/SingleWindows.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "files/Orf_FileM_Module.h"
#include "librarian/DependencyListView.h"
#include "librarian/Prg_LIBWindow.h"
#include "librarian/ProgCont.h"
#include "librarian/ProgramLoader.h"
#include "librarian/SetProgCont.h"
#include "librarian/SetupDepList.h"
#include "librarian/SetupLoader.h"
#include "mainwindow/MainBarCon.h"
#include "mainwindow/ProgBankCon.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"
#include "mixer/ChanButClass.h"
#include "mixer/MixComp.h"
#include "mixer/MixerStrip.h"
#include "mixer/MixerVyxClass.h"
#include "mixer/MixerWindow.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PattShiftControl.h"
#include "objects/PatternSelectWindow.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "performance/PerformanceWindows.h"
#include "performance/VPiano.h"
#include "program/LAYR.h"
#include "program/LRMAKE.h"
#include "program/LayMix.h"
#include "program/LayMixCell.h"
#include "program/PrgCOMM.h"
#include "protocol/M_REC_SM.h"
#include "setup/ButtonComClass.h"
#include "setup/LearnButton.h"
#include "setup/SetupArpCon.h"
#include "setup/SetupArpRules.h"
#include "setup/SetupMenuContents.h"
#include "setup/SetupWin.h"
#include "sim/SimSetup.h"

namespace {

// Items a test run must not choose: they end or restart the editor, or start a web browser.
const QStringList kNotRun { QStringLiteral("FileExit"), QStringLiteral("ModelVELK64Installed"),
    QStringLiteral("OptionsGrandEXPInstalled"), QStringLiteral("HelpHelpOnLine"),
    QStringLiteral("HelpUsersGuide") };

// Items that change a state or act on the front window and open no window of their own. Edit >
// Write and Rename are off with the main window in front.
const QStringList kOpensNoWindow { QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
    QStringLiteral("EditWrite"), QStringLiteral("EditRename"), QStringLiteral("EditUndo"),
    QStringLiteral("EditRedo"), QStringLiteral("OptionsSpeachEnable"), QStringLiteral("DebugNRPNStaturONOFF"),
    QStringLiteral("ViewFullScreen"), QStringLiteral("ModelVyxX"), QStringLiteral("ModelVyxK"),
    QStringLiteral("ModelVyxLE"), QStringLiteral("ModelODRA") };

// The mode items change the main window itself: it is photographed under their path.
const QStringList kMainWindowModes { QStringLiteral("ModePROGRAM"), QStringLiteral("ModeSETUP") };

// A program of four layers in channel 1 that uses a chain and an algorithm of the store, a setup
// of two zones, the main window shown and in front.
class EveryWindow : public LibrarianWorkT<MusicianWork>
{
protected:
    static constexpr int kProgram = 1024;
    static constexpr int kChain = 300;  // the program's insert chain
    static constexpr int kAlgorithm = 2000;  // its first layer's algorithm
    static constexpr int kAux1Chain = 301, kAux2Chain = 302;  // its aux chains
    using MusicianWork::clickRow;

    bool start()
    {
        programs->programs[kProgram] = SimProgramStore::factoryProgram(kProgram, 4);
        // It plays through the aux chains the store holds (common bytes 96 and 108, high first).
        for (const auto &[at, chain] : { std::pair { 96, kAux1Chain }, std::pair { 108, kAux2Chain } }) {
            programs->programs[kProgram].common[at] = char(chain / 256);
            programs->programs[kProgram].common[at + 1] = char(chain % 256);
        }
        // A setup of two zones, the first playing the program with its arpeggiator on: the zone
        // pages show their fields.
        setup = std::make_unique<SimSetup>(*sim);
        setup->zones[0] = SimSetup::Zone(1, 36, 96, kProgram);
        setup->zones[0][23] = 1;
        setup->zones[1] = SimSetup::Zone(2, 0, 127, 130);
        // What the editor has received from the instrument: the program, the template program new
        // layers start from and the initial setup new zones start from.
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        storeProgramWithUses(store, kProgram, kChain, kAlgorithm, "Walked");
        // Its aux chains, which the setup's effect window names on the program's channel.
        store.FXXChain(kAux1Chain).CopyFrom(QByteArray("Walked Hall").leftJustified(20, '\0') + QByteArray(120, '\0'));
        store.FXXChain(kAux2Chain).CopyFrom(QByteArray("Walked Plate").leftJustified(20, '\0') + QByteArray(120, '\0'));
        store.Program(kProgram).Change_AUX1(kAux1Chain);
        store.Program(kProgram).Change_AUX2(kAux2Chain);
        const QByteArray program = store.Program(kProgram).DATA;
        objectReads->objects[{ ObjectKinds::kProgram, kProgram }] = { program.left(20), program.mid(20) };
        for (int id : { kChain, kAux1Chain, kAux2Chain }) {
            const QByteArray chain = store.FXXChain(id).DATA;
            objectReads->objects[{ ObjectKinds::kFXChain, id }] = { chain.left(20), chain.mid(20) };
        }
        objectReads->objects[{ ObjectKinds::kAlgorithm, kAlgorithm }]
            = { QByteArray(), store.Alg(kAlgorithm).DATA };
        store.Program(ObjProgramClass::kTemplateProgram)
            .CopyFrom(ObjProgramTestImages::program(2, "Template"));
        // The first setup plays the program in its zone.
        store.Setup(1).CopyFrom(withEffects(ObjSetupTestImages::setup(
            { ObjSetupTestImages::zone({ .program = kProgram, .channel = 1 }) }, "Walked Setup")));
        const QByteArray stored = store.Setup(1).DATA;
        objectReads->objects[{ ObjectKinds::kSetup, 1 }] = { stored.left(20), stored.mid(20) };
        store.Setup(Setup_Menu_Module::kInitialSetup)
            .CopyFrom(ObjSetupTestImages::setup({ ObjSetupTestImages::zone({ .channel = 1 }) }, "Initial"));
        // Every other channel holds a program of one layer, as an instrument's channels always
        // do: a window that reads them all (the mixer) has each one answered.
        for (int channel = 1; channel < SimParameters::kChannels; ++channel) {
            const SimProgramStore::Program other = SimProgramStore::factoryProgram(channel, 1);
            parameters->names[size_t(channel)] = other.name;
            parameters->common[size_t(channel)] = other.common;
            parameters->layers[size_t(channel)][0] = other.layers.value(0);
        }
        // The rest of the store as an instrument's is: every chain and user program named to the
        // full length, so that each list and field meets the longest names.
        StoreFill::FullLengthNames(store);
        if (!goOnLine() || !selectProgram(0, kProgram))
            return false;
        mainWindow();
        toFront(HMAIN());
        // A window is photographed once what it asked the instrument for has come.
        walk.quiet = [this] { settleLine(); };
        return true;
    }
    // A setup image with an FX block a musician could have made, in place of the test image's
    // counting pattern: FX allocated to channels 1 (both FX) and 2, no overrides, the sends at 0.
    static QByteArray withEffects(QByteArray image)
    {
        constexpr int kFXBlock = 50, kFXEnd = 369;
        for (int i = kFXBlock; i < kFXEnd; ++i)
            image[i] = 0;
        image[kFXBlock + 2] = 1;  // channel 1: 1 + 1, "Y"
        image[kFXBlock + 18] = 1;
        image[kFXBlock + 3] = 1;  // channel 2: 1, "(Y)"
        return image;
    }
    static void toFront(QWidget &w)
    {
        w.raise();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        settle();
    }
    // The recording user interface answers the file dialogs: a title asked counts as a window.
    WindowWalk::Opened open(
        const QString &path, const std::function<void()> &opener, const QString &item = {})
    {
        const qsizetype asked = ui.fileTitles.size();
        WindowWalk::Opened opened
            = item.isEmpty() ? walk.open(path, opener) : walk.openFromMenu(path, opener, item);
        for (qsizetype i = asked; i < ui.fileTitles.size(); ++i)
            opened.windows << QStringLiteral("file dialog \"%1\"").arg(ui.fileTitles[i]);
        return opened;
    }
    static void check(const QString &path, const WindowWalk::Opened &opened, bool opensWindow)
    {
        EXPECT_TRUE(opened.placeholders.isEmpty())
            << path.toStdString() << ": " << opened.placeholders.join(" | ").toStdString();
        EXPECT_TRUE(opened.missing.isEmpty()) << path.toStdString() << ": " << opened.missing.toStdString();
        EXPECT_TRUE(opened.cut.isEmpty()) << path.toStdString() << ": " << opened.cut.join(" | ").toStdString();
        EXPECT_TRUE(opened.outside.isEmpty())
            << path.toStdString() << ": " << opened.outside.join(" | ").toStdString();
        EXPECT_TRUE(opened.undrawn.isEmpty())
            << path.toStdString() << ": " << opened.undrawn.join(" | ").toStdString();
        if (opensWindow) {
            EXPECT_FALSE(opened.windows.isEmpty()) << path.toStdString() << " opened no window";
        }
    }

    // A window the walk opens others from, photographed as "path_host" and measured like them.
    void checkHost(QWidget &host, const QString &path)
    {
        settleLine();
        screenshot(host, path + QStringLiteral("_host"));
        const QStringList cut = WindowWalk::cutTexts(host);
        EXPECT_TRUE(cut.isEmpty()) << path.toStdString() << " host: " << cut.join(" | ").toStdString();
        const QStringList outside = WindowWalk::drawnOutside(host);
        EXPECT_TRUE(outside.isEmpty()) << path.toStdString() << " host: " << outside.join(" | ").toStdString();
        const QStringList undrawn = WindowWalk::undrawnButtons(host);
        EXPECT_TRUE(undrawn.isEmpty())
            << path.toStdString() << " host: " << undrawn.join(" | ").toStdString();
    }

    // A window opened from a menu command of the editor bar, settled and in front.
    QWidget *viaMenu(const char *command, const std::function<QWidget *()> &window)
    {
        if (!app->MenuCommand(QString::fromLatin1(command)))
            return nullptr;
        settle();
        QWidget *w = window();
        if (w)
            toFront(*w->window());
        return w;
    }
    // The setup window on the first setup, its first zone's buttons shown.
    QWidget *setupWindow()
    {
        if (!pickFirstSetup())
            return nullptr;
        QWidget *w = viaMenu("SETUPEDITZones", [] { return SetupWinIfOpen(); });
        SetupWindow *setupWin = SetupWinIfOpen();
        if (!setupWin || !pumpUntil([setupWin] { return setupWin->ButZ(0)->isVisible(); }))
            return nullptr;
        settle();
        return w;
    }
    // The program-common window's hidden "Prog Wiz" button: the layer overview, once the
    // program it shows has been read.
    QWidget *layerOverview()
    {
        PrgCOMMWindow *common = PrgCOMMOpen();
        if (!common)
            return nullptr;
        emit common->ButC(12)->Click();
        settle();
        if (!pumpUntil([] { return !M_REC_SM().isVisible(); }))
            return nullptr;
        settle();
        return OpenWindow<LRMAKEWindow>();
    }
    // The layer mixer from the program-common window's button, once it has read the layers.
    QWidget *layerMixer()
    {
        PrgCOMMWindow *common = PrgCOMMOpen();
        if (!common)
            return nullptr;
        click(WindowWalk::buttonOf(*common, QStringLiteral("Layer Mixer")));
        settle();
        if (!pumpUntil([] { return !M_REC_SM().isVisible(); }))
            return nullptr;
        settle();
        return OpenWindow<LayMixWindow>();
    }
    // The librarian from the program browser's button, the current program's bank shown and its
    // row picked.
    static QWidget *librarian()
    {
        toFront(HMAIN());
        click(WindowWalk::buttonOf(*HMAIN().BANKSPRG, QStringLiteral("LIBRARIAN")));
        settle();
        Prg_LIBWindow &w = Prg_LIB();
        w.Bank_DisplayAll(Program_Banks_Module::DisplayBank(kProgram));
        QmsGridControl &grid = *w.PRGGrid();
        for (int row = 0; row < grid.getRows(); ++row)
            if (grid.RowValue(row) == kProgram)
                clickRow(grid, row);
        settle();
        return &w;
    }
    // Every window but the main one closed: a path's host is opened afresh, and what its control
    // opens is new.
    static void closeAllButMain()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &HMAIN())
                w->close();
        settle();
    }
    // Channel 1's program chosen again and read afresh: what an earlier path did to it (a layer
    // added) is gone, and every path starts from the same program.
    void freshProgram()
    {
        Declaration_Module::CUR_LAYER = 0;
        // The read waits for this program change to have reached the instrument, not an earlier
        // one: it must not read the edit buffer the change is about to replace.
        programs->changes.clear();
        EXPECT_TRUE(selectProgram(0, kProgram));
        settleLine();
    }
    static void pressRightOn(QmsGridControl &grid, int row)
    {
        QTest::mouseClick(&grid, Qt::RightButton, {}, rowPoint(grid, row));
    }

    WindowWalk walk { [](QWidget &w, const QString &name) { screenshot(w, name); } };
    std::unique_ptr<SimSetup> setup;
};

}  // namespace

// Every item of the editor's menu bar, then every item of the developer bar the editor bar does
// not have, chosen with the main window in front: each window it opens is photographed under the
// item's path; none is a placeholder, and every item but the few that only change a state opens
// one. The whole-instrument file "Save Vyx All Data As..." writes is the one "Load Vyx Data File"
// opens next.
TEST_F(EveryWindow, EveryMenuItemOfBothBarsOpensItsRealWindow)
{
    ASSERT_TRUE(start());
    ui.fileAnswer = files.filePath(QStringLiteral("All Data.hvy"));
    QSet<QString> done;
    int walked = 0;
    for (QMenuBar *bar : { MenuBarAppVyx(), MenuBarAppDeb() }) {
        ASSERT_NE(bar, nullptr);
        for (const WindowWalk::Item &item : WindowWalk::itemsOf(*bar)) {
            const QString name = item.action->objectName();
            if (kNotRun.contains(name) || done.contains(name))
                continue;
            done.insert(name);
            SCOPED_TRACE(item.path.toStdString());
            toFront(HMAIN());
            const WindowWalk::Opened opened = open(item.path, [&] { item.action->trigger(); });
            if (kMainWindowModes.contains(name))
                screenshot(HMAIN(), item.path);
            check(item.path, opened, !kOpensNoWindow.contains(name) && !kMainWindowModes.contains(name));
            ++walked;
        }
        // The developer bar's items after the setup mode's: back to the program banks.
        toFront(HMAIN());
        app->MenuCommand(QStringLiteral("ModePROGRAM"));
        settle();
    }
    EXPECT_GT(walked, 60);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The windows reached by buttons: the main window's mode bar and browsers, and the editors' own
// buttons, each clicked as a musician clicks it and its window photographed under
// "window_button". Rows for windows other branches bring are added to this table.
TEST_F(EveryWindow, EveryButtonThatOpensAWindowOpensItsRealWindow)
{
    ASSERT_TRUE(start());
    // The pop-up menus some buttons show close without a choice.
    PopupMenu::Runner = [](QMenu &, const QPoint &) -> QAction * { return nullptr; };

    struct Row
    {
        std::function<QWidget *()> panel;  // opens the window the buttons are on; where they are
        const char *path;
        QStringList buttons;
    };
    // Each host starts from the main window alone.
    const auto host = [&](const char *command, const std::function<QWidget *()> &panel) {
        return [this, command, panel] {
            closeAllButMain();
            freshProgram();
            toFront(HMAIN());
            return command ? viaMenu(command, panel) : panel();
        };
    };
    const Row rows[] = {
        { host("ModePROGRAM", [] { return HMAIN().MainBar; }), "Main",
            { QStringLiteral("MASTER"), QStringLiteral("MIDI"), QStringLiteral("EFFECT"),
                QStringLiteral("EQ + COMP"), QStringLiteral("MIXER") } },
        { host("ModePROGRAM", [] { return HMAIN().BANKSPRG; }), "Program Banks",
            { QStringLiteral("LIBRARIAN"), QStringLiteral("EDIT"), QStringLiteral("INFO"),
                QStringLiteral("Write") } },
        { host("ModeSETUP", [] { return HMAIN().SetupBank; }), "Setup Banks",
            { QStringLiteral("EDIT"), QStringLiteral("Write") } },
        { host("PROGRAMEDITCommon", [] { return PrgCOMMOpen(); }), "Program Common",
            { QStringLiteral("Controls"), QStringLiteral("Write"), QStringLiteral("Add"),
                QStringLiteral("K-Zones"), QStringLiteral("Layer Mixer"), QStringLiteral("LM") } },
        { host("PROGRAMEDITLayer", [] { return LAYROpen(); }), "Layer",
            { QStringLiteral("Edit Alg Wiring"), QStringLiteral("Write") } },
        { host("PROGRAMEDITCommon", [this] { return layerOverview(); }), "Layer Overview",
            { QStringLiteral("Keymaps"), QStringLiteral("Control"), QStringLiteral("Write") } },
        { host("PROGRAMEDITCommon", [this] { return layerMixer(); }), "Layer Mixer",
            { QStringLiteral("Receive"), QStringLiteral("Write") } },
        { host(nullptr, [this] { return setupWindow(); }), "Setup",
            { QStringLiteral("Setup FX"), QStringLiteral("EQ + Comp"), QStringLiteral("Write") } },
        { host(nullptr, [this] { return setupWindow() ? SetupWinIfOpen()->ZonePanel() : nullptr; }),
            "Setup_Zone 1", { QStringLiteral("Edit Program") } },
        { host("SETUPEDITMixer", [] { return &MixerP().Mix(); }), "Channel Mixer",
            { QStringLiteral("EFFECT"), QStringLiteral("EQ+COMP") } },
        { host(nullptr, [] { return librarian(); }), "Librarian",
            { QStringLiteral("Add Current Program"), QStringLiteral("Edit") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        QWidget *panel = row.panel();
        ASSERT_NE(panel, nullptr);
        checkHost(*panel->window(), QString::fromLatin1(row.path));
        QStringList shown;
        for (Button_Class *b : panel->findChildren<Button_Class *>())
            if (b->isVisibleTo(panel))
                shown << b->Caption;
        for (const QString &caption : row.buttons) {
            SCOPED_TRACE(caption.toStdString());
            toFront(*panel->window());
            Button_Class *button = WindowWalk::buttonOf(*panel, caption);
            EXPECT_NE(button, nullptr)
                << "no button " << caption.toStdString() << " among " << shown.join('|').toStdString();
            if (!button)
                continue;
            const QString path = QString::fromLatin1(row.path) + QLatin1Char('_') + caption;
            check(path, open(path, [button] { click(button); }), true);
        }
    }
    closeAllButMain();
}

// Windows reached from controls inside other windows (value fields, names, learn buttons, the
// buttons made hidden) and from the items of the pop-up menus their buttons and lists show: the
// host window is opened first, then the control, and what it opened is photographed under
// "host_control[_item]".
TEST_F(EveryWindow, WindowsReachedFromControlsAndPopUpMenusInsideWindowsAreReal)
{
    ASSERT_TRUE(start());
    const QString walked = files.filePath(QStringLiteral("Walked"));
    ui.fileAnswer = walked;
    struct Row
    {
        const char *path;
        std::function<QWidget *()> host;  // opens the window the control is on
        std::function<void(QWidget &)> control;
        const char *item = nullptr;  // the item of the control's pop-up menu that is chosen
    };
    const auto programBanks = [&] {
        viaMenu("ModePROGRAM", [] { return HMAIN().BANKSPRG; });
        return HMAIN().BANKSPRG;
    };
    const auto setupBanks = [&] {
        pickFirstSetup();
        toFront(HMAIN());
        return HMAIN().SetupBank;
    };
    const auto common = [&] { return viaMenu("PROGRAMEDITCommon", [] { return PrgCOMMOpen(); }); };
    const auto layer = [&] { return viaMenu("PROGRAMEDITLayer", [] { return LAYROpen(); }); };
    // A window with the page of that button shown.
    const auto withPage = [&](const std::function<QWidget *()> &window, const char *caption) {
        return [=]() -> QWidget * {
            QWidget *w = window();
            if (!w)
                return nullptr;
            click(WindowWalk::buttonOf(*w, QString::fromLatin1(caption)));
            settle();
            return w;
        };
    };
    const auto setupZone = [&]() -> QWidget * { return setupWindow(); };
    const auto layerMixerHost = [&] { return viaMenu("PROGRAMEDITCommon", [this] { return layerMixer(); }); };
    const auto channelMixer = [&] { return viaMenu("SETUPEDITMixer", [] { return &MixerP().Mix(); }); };
    const auto master = [&] { return viaMenu("ModeMASTER", [] { return &MasterTab(); }); };
    const auto arpPage = [&]() -> QWidget * {
        SetupWindow *w = setupWindow() ? SetupWinIfOpen() : nullptr;
        if (!w)
            return nullptr;
        click(w->ZonePanel()->ButA());
        settle();
        return w->SetupArp;
    };
    // The spoken list mode's flags, which no command of the editor sets, standing in for that mode:
    // its own paste dialog takes the place of the layer's and the zone's.
    const auto spoken = [](const std::function<QWidget *()> &window) {
        return [=]() -> QWidget * {
            GuiState::V_M = true;
            return window();
        };
    };
    // A window whose field has first been given a value from its menu.
    const auto choosing = [&](const std::function<QWidget *()> &window, int parameter, const char *item) {
        return [=]() -> QWidget * {
            QWidget *w = window();
            if (!w)
                return nullptr;
            pickFromNextMenu(QString::fromLatin1(item));
            WindowWalk::clickField(*w, parameter);
            settle();
            PopupMenu::Runner = nullptr;
            return w;
        };
    };
    const auto button = [](const char *caption) {
        return [caption](QWidget &host) { click(WindowWalk::buttonOf(host, QString::fromLatin1(caption))); };
    };
    const auto field = [](int parameter) {
        return
            [parameter](QWidget &host) { EXPECT_TRUE(WindowWalk::clickField(host, parameter)) << parameter; };
    };
    const auto programRow = [](QWidget &) {
        QmsGridControl &grid = *HMAIN().BANKSPRG->PRGGrid;
        for (int row = 0; row < grid.getRows(); ++row)
            if (grid.RowValue(row) == kProgram)
                return pressRightOn(grid, row);
        ADD_FAILURE() << "program " << kProgram << " is not listed";
    };
    const auto setupRow = [](QWidget &) { pressRightOn(*HMAIN().SetupBank->SpGrid, 0); };
    // An arrangement saved to a file from a list's row menu, then loaded from there for custom
    // destinations: its window in file mode.
    const auto fromFile
        = [&](const std::function<QWidget *()> &list, const std::function<void(QWidget &)> &row,
              const char *save, const char *load, const std::function<QWidget *()> &window) {
              return [=, this]() -> QWidget * {
                  QWidget *host = list();
                  ui.fileAnswer = walked;
                  pickFromNextMenu(QString::fromLatin1(save));
                  row(*host);
                  settle();
                  closeAllButMain();
                  // The file the arrangement went to, with the extension its kind adds.
                  ui.fileAnswer = Orf_FileM_Module::FILEMANFileName;
                  host = list();
                  // The question after the file was read is answered "Custom" while the load runs.
                  QTimer custom;
                  QObject::connect(&custom, &QTimer::timeout, [] {
                      if (QWidget *asked = QApplication::activeModalWidget())
                          WindowWalk::answerWith(QStringLiteral("Custom"))(*asked);
                  });
                  custom.start(5);
                  pickFromNextMenu(QString::fromLatin1(load));
                  row(*host);
                  settle();
                  QWidget *w = window();
                  if (!w || !w->isVisible())
                      return nullptr;
                  toFront(*w);
                  return w;
              };
          };
    const auto programArrangement = fromFile(programBanks, programRow, "Save", "Load/Write Program from File",
        []() -> QWidget * { return ProgramLoaderWindow::Open(); });
    const auto setupArrangement = fromFile(setupBanks, setupRow, "Save", "Load/Write Setup from File",
        []() -> QWidget * { return &SetupLoader(); });
    const auto newId = [](QTableWidget &list) {
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 3)).center());
    };
    const Row rows[] = {
        { "Program Banks_File_Program Object Loader", programBanks, button("File"), "Program Object Loader" },
        { "Program Banks_Program row_Rename", programBanks, programRow, "Rename" },
        { "Program Banks_Program row_Load-Write Program from File", programBanks, programRow,
            "Load/Write Program from File" },
        { "Program Banks_Program row_Save As", programBanks, programRow, "Save" },
        { "Program Banks_Program row_Add to Program Library", programBanks, programRow,
            "Add to Program Library" },
        { "Program Banks_Program row_Info Page", programBanks, programRow, "Info Page" },
        { "Program Banks_Program row_Program Properties", programBanks, programRow, "Program Properties" },
        { "Setup Banks_File_Save Setup Arrangement", setupBanks, button("File"), "Save Setup Arrangement" },
        { "Setup Banks_Setup row_Load-Write Setup from File", setupBanks, setupRow,
            "Load/Write Setup from File" },
        { "Program Common_Pads", common, [](QWidget &) { emit PrgCOMMOpen()->ButDP()->Click(); } },
        { "Program Common_Prog Wiz", common, [](QWidget &) { emit PrgCOMMOpen()->ButC(12)->Click(); } },
        { "Program Common_File_Save Program", common, button("File"), "Save Program" },
        { "Program Common_File_Load Program", common, button("File"), "Load Program" },
        { "Program Common_Edit_Copy Program", common, button("Edit"), "Copy Program" },
        { "Program Common_Edit_Add to Program Library", common, button("Edit"), "Add to Program Library" },
        { "Layer_SET", layer, [](QWidget &) { click(LAYROpen()->ButK()); } },
        { "Layer_Key Map 1", layer, field(0) },
        { "Layer_Alg ID", layer, field(300) },
        { "Layer_Name", layer,
            [](QWidget &) { QTest::mouseClick(LAYROpen()->LCD(), Qt::LeftButton, {}, QPoint(20, 8)); } },
        { "Layer_Edit_Paste Layer From", layer, button("Edit"), "Paste Layer From" },
        { "Layer Mixer_Favorites_Organize", layerMixerHost, button("Favorites"), "Organize" },
        { "Algorithm_Edit_Write",
            [&] {
                return viaMenu("PROGRAMEDITLayer", [] { return LAYROpen(); }) ? &AlgWindow::ShowMe()
                                                                              : nullptr;
            },
            [&](QWidget &alg) {
                toFront(alg);
                app->MenuItem(QStringLiteral("EditWrite"))->trigger();
            } },
        { "Setup_File_Save", setupZone, button("File"), "Save" },
        { "Setup_File_Load Setup from file", setupZone, button("File"), "Load Setup from file" },
        { "Setup_Edit_Paste Zone From Other Setup", setupZone, button("Edit"),
            "Paste Zone From Other Setup" },
        { "Setup_Edit_Import Zone", setupZone, button("Edit"), "Import Zone" },
        { "Spoken Layer_Edit_Paste Layer From", spoken(layer), button("Edit"), "Paste Layer From" },
        { "Spoken Setup_Edit_Paste Zone From Other Setup", spoken(setupZone), button("Edit"),
            "Paste Zone From Other Setup" },
        { "Setup_MIDI_Receive Current Setup", setupZone, button("MIDI"), "Receive Current Setup" },
        { "Setup_Zone 1_Key Learn", setupZone,
            [](QWidget &) { click(SetupWinIfOpen()->ZonePanel()->ButK()); } },
        { "Setup_Zone 1_Velocity Learn", setupZone,
            [](QWidget &) { click(SetupWinIfOpen()->ZonePanel()->ButV()); } },
        { "Setup_Zone 1_Key Triggers Edit", setupZone,
            [](QWidget &) { click(SetupWinIfOpen()->ZonePanel()->ButKT()); } },
        { "Setup_Zone 1_Program", setupZone,
            [](QWidget &) {
                QTest::mouseClick(SetupWinIfOpen()->ZonePanel()->LCD(), Qt::LeftButton, {}, QPoint(20, 8));
            } },
        { "Setup_Arp Settings_Shift Pattern", arpPage, field(SetupArpRules::kShiftPattern) },
        { "Shift Pattern Select_Write",
            [&]() -> QWidget * {
                QWidget *page = arpPage();
                if (!page)
                    return nullptr;
                WindowWalk::clickField(*page, SetupArpRules::kShiftPattern);
                settle();
                return &PatShiftEdit::PatShiftEdit();
            },
            [](QWidget &) {
                click(PatShiftEdit::PatShiftEdit().PSC()->ButF(PattShiftControl::kWriteAction));
            } },
        { "Program Common_Song", common, field(8) },
        { "Program Common_Prog FX_Insert FX", withPage(common, "Prog FX"), field(84) },
        { "Layer_Layer FX_Insert Chain", choosing(withPage(layer, "Layer FX"), 280, "Layer-Specific FX"),
            field(277) },
        { "Program Object Loader_New ID", programArrangement,
            [&](QWidget &) { newId(*ProgramLoaderWindow::Open()->ArrPrgC()->DepList()); } },
        { "Program Object Loader_Send", programArrangement, button("Send") },
        { "Multi Loader_New ID", setupArrangement,
            [&](QWidget &) { newId(*SetupLoader().SetPrgC()->DepList()); } },
        { "Multi Loader_Send", setupArrangement, button("Send") },
        { "File_Load Vyx Data File_Custom",
            [&] {
                ui.fileAnswer = walked + QStringLiteral(".hvy");
                app->MenuCommand(QStringLiteral("FileSaveVyxas"));
                settle();
                return &HMAIN();
            },
            [&](QWidget &) {
                walk.answerModal = WindowWalk::answerWith(QStringLiteral("Custom"));
                app->MenuCommand(QStringLiteral("FileLoadVyx"));
            } },
        { "Setup_Arp Settings_Velocity Pattern", choosing(arpPage, SetupArpRules::kVelocity, "Pattern"),
            field(SetupArpRules::kVelocityPattern) },
        { "Setup_Riff_Song", withPage([&] { return setupWindow(); }, "Riff"), field(260) },
        { "Channel Mixer_CONTROLS", channelMixer, button("CONTROLS"), "Channel 1" },
        { "Channel Mixer_Channel 1", channelMixer, [](QWidget &) { click(MixerP().Mix().ChanBut(0)); } },
        { "Channel Mixer_Channel 1_Edit", channelMixer,
            [](QWidget &) {
                // The corner of the channel's button edits its program.
                ChanButClass *corner = MixerP().Mix().ChanBut(0);
                QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() - 8, 8));
            } },
        { "MIDI Settings_Control Multi",
            [&] { return viaMenu("ModeMIDISETTINGS", [] { return &MasterMid(); }); }, field(42) },
        { "Master_Intonation", master, field(12) },
        { "Master_Default Sequence", master, field(32) },
        { "Mouse Piano_Transparency", [&] { return viaMenu("OptionsVPiano", [] { return &VPiano(); }); },
            [](QWidget &) { QTest::mousePress(VPiano().CTrans(), Qt::LeftButton, {}, QPoint(3, 3)); } },
        { "Layer Mixer_Key Map 1", layerMixerHost, [](QWidget &) { emit LayMix().ParK1(0)->ShowMenu(); } },
        { "Channel Mixer_Aux 2 FX Chain", channelMixer,
            [](QWidget &) {
                const MixerStrip::Control &aux2 = MixerStrip::kStrip[7];
                QTest::mouseClick(
                    MixerP().Mix().ChnV(0), Qt::LeftButton, {}, QPoint(aux2.left + 10, aux2.top + 5));
            } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        closeAllButMain();
        freshProgram();
        toFront(HMAIN());
        QWidget *host = row.host();
        EXPECT_NE(host, nullptr) << "the window the control is on did not open";
        if (!host)
            continue;
        toFront(*host->window());
        const QString path = QString::fromLatin1(row.path);
        checkHost(*host->window(), path);
        const auto control = [&] { row.control(*host); };
        check(path, open(path, control, QString::fromLatin1(row.item)), true);
        walk.answerModal = nullptr;
        GuiState::V_M = false;
    }
    closeAllButMain();
}

// The walk itself: a window showing a placeholder's text, a path that opens nothing and a menu
// without the item looked for are each told, so that a walk meeting them fails.
TEST(WindowWalkItself, TellsAPlaceholderAPathThatOpensNothingAndAMissingItem)
{
    WindowWalk walk([](QWidget &, const QString &) {});
    QWidget standIn;
    new QLabel(QStringLiteral("This window is not available yet"), &standIn);
    WindowWalk::Opened opened = walk.open(QStringLiteral("Stand-in"), [&] { standIn.show(); });
    EXPECT_EQ(opened.windows, QStringList { QStringLiteral("Stand-in") });
    EXPECT_EQ(opened.placeholders.size(), 1);
    EXPECT_FALSE(standIn.isVisible());

    EXPECT_TRUE(walk.open(QStringLiteral("Nothing"), [] {}).windows.isEmpty());

    QMenu menu;
    menu.addAction(QStringLiteral("&Copy"));
    opened = walk.openFromMenu(
        QStringLiteral("Menu"), [&] { PopupMenu::exec(menu, QPoint()); }, QStringLiteral("Paste"));
    EXPECT_TRUE(opened.missing.contains(QLatin1String("Copy"))) << opened.missing.toStdString();
}

// The walk's layout checks on a small window: a label, a tick box, every row of a combo box and a
// list cell each too narrow for its text, and a control reaching beyond its window, are each told
// by name; made wide enough and moved inside, the same window passes.
TEST(WindowWalkItself, TellsACutTextAndAControlDrawnBeyondItsWindow)
{
    WindowWalk walk([](QWidget &, const QString &) {});
    QWidget fixture;
    fixture.resize(300, 200);
    QFont font = fixture.font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(12);
    fixture.setFont(font);
    auto *label = new QLabel(QStringLiteral("Mouse wheel value adjustment:"), &fixture);
    label->setGeometry(0, 0, 120, 20);
    auto *box = new QCheckBox(QStringLiteral("Check for USB MIDI and connect"), &fixture);
    box->setGeometry(0, 30, 120, 20);
    auto *combo = new QComboBox(&fixture);
    combo->setEditable(true);
    combo->addItems({ QStringLiteral("Vertical"), QStringLiteral("Scroll Up to Increase values") });
    combo->setGeometry(0, 60, 120, 20);
    auto *list = new QTableWidget(1, 2, &fixture);
    list->setGeometry(0, 90, 200, 60);
    list->setColumnWidth(0, 20);
    list->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0300")));
    list->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Room")));
    auto *beyond = new QWidget(&fixture);
    beyond->setGeometry(250, 180, 60, 30);
    auto *parked = new QWidget(&fixture);  // out of sight: draws nothing
    parked->setGeometry(-500, 20, 60, 30);

    WindowWalk::Opened opened = walk.open(QStringLiteral("Fixture"), [&] { fixture.show(); });
    const QString cut = opened.cut.join(QLatin1String(" | "));
    EXPECT_EQ(opened.cut.size(), 4) << cut.toStdString();
    for (const char *text : { "Mouse wheel value adjustment:", "Check for USB MIDI and connect",
             "Scroll Up to Increase values", "0300" })
        EXPECT_TRUE(cut.contains(QLatin1String(text))) << text << " in " << cut.toStdString();
    EXPECT_FALSE(cut.contains(QLatin1String("Vertical"))) << cut.toStdString();
    EXPECT_FALSE(cut.contains(QLatin1String("Room"))) << cut.toStdString();
    ASSERT_EQ(opened.outside.size(), 1);
    EXPECT_TRUE(opened.outside[0].startsWith(QLatin1String("QWidget at 250,180"))) << opened.outside[0].toStdString();

    for (QWidget *w : { static_cast<QWidget *>(label), static_cast<QWidget *>(box), static_cast<QWidget *>(combo) })
        w->resize(260, 20);
    list->setColumnWidth(0, 60);
    beyond->move(230, 160);
    opened = walk.open(QStringLiteral("Fixture fits"), [&] { fixture.show(); });
    EXPECT_TRUE(opened.cut.isEmpty()) << opened.cut.join(" | ").toStdString();
    EXPECT_TRUE(opened.outside.isEmpty()) << opened.outside.join(" | ").toStdString();
}

namespace {

// A button that is there to be clicked and paints nothing.
class InvisibleButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override { }
};

}  // namespace

// The walk's checks of what is drawn: a drawn value field too narrow for its value even at the
// smallest size it shrinks to, and a button that draws nothing, are each told; given room and a
// face, the same window passes.
TEST(WindowWalkItself, TellsACutDrawnValueAndAButtonThatDrawsNothing)
{
    WindowWalk walk([](QWidget &, const QString &) {});
    QWidget fixture;
    fixture.resize(300, 120);
    auto field = std::make_unique<QmSVirPRGCont>();
    QmSVirPRGCont *chain = field.get();
    chain->InitBounds(4, 4, 220, 24, true, 1);
    chain->InitParams(1, "Chain", 701, 0, 7000, 0, 0, 0, 0, 0, 0);
    chain->InitApear(0, 60, 1, true, true, 0);
    chain->ValueLabel = "0301  Peer Chain 0301 Hall";
    std::vector<std::unique_ptr<QmSVirPRGCont>> controls;
    controls.push_back(std::move(field));
    auto *page = new ParamPageCanvas(std::move(controls), &fixture);
    page->setGeometry(0, 0, 300, 40);
    auto *button = new InvisibleButton(&fixture);
    button->setGeometry(20, 60, 34, 11);
    auto *mode = new ButtonComClass(2, 0, &fixture);  // "Auto"
    mode->move(80, 60);

    WindowWalk::Opened opened = walk.open(QStringLiteral("Drawn fixture"), [&] { fixture.show(); });
    ASSERT_EQ(opened.cut.size(), 1) << opened.cut.join(" | ").toStdString();
    EXPECT_TRUE(opened.cut[0].contains(QLatin1String("Peer Chain 0301 Hall"))) << opened.cut[0].toStdString();
    ASSERT_EQ(opened.undrawn.size(), 1) << opened.undrawn.join(" | ").toStdString();
    EXPECT_TRUE(opened.undrawn[0].startsWith(QLatin1String("QAbstractButton at 20,60")))
        << opened.undrawn[0].toStdString();

    chain->InitApear(0, 200, 1, true, true, 0);
    chain->ValueLabel = "0301  Peer Chain 0301 Hall";
    delete button;
    auto *drawn = new QPushButton(QStringLiteral("OK"), &fixture);
    drawn->setGeometry(20, 60, 60, 24);
    opened = walk.open(QStringLiteral("Drawn fixture fits"), [&] { fixture.show(); });
    EXPECT_TRUE(opened.cut.isEmpty()) << opened.cut.join(" | ").toStdString();
    EXPECT_TRUE(opened.undrawn.isEmpty()) << opened.undrawn.join(" | ").toStdString();
}
