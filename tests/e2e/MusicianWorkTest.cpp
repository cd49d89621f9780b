#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "MusicianWork.h"
#include "PumpEvents.h"
#include "algorithm/AlgClass.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgGridClass.h"
#include "algorithm/AlgWin.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/WriteAlg.h"
#include "app/App.h"
#include "app/Folders.h"
#include "app/Global_Module.h"
#include "app/Velk_64_Module.h"
#include "controls/SingleWindows.h"
#include "dialogs/M_REC.h"
#include "mainwindow/BrowserLists.h"
#include "mainwindow/FrameViewPrgControl.h"
#include "mainwindow/SetupBankCon.h"
#include "master/MasterMid.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/MIDI_Timers.h"
#include "midi/MidiTimer.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"
#include "setup/ButtonComClass.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupWin.h"
#include "setup/SetupZoneCon.h"
#include "setup/Setup_AFX.h"
#include "sim/SimAlgorithmStore.h"
#include "sim/SimObjectReads.h"
#include "sim/SimSetup.h"

namespace {

constexpr int kProgram = ObjectKinds::kProgram;

VyxClass &store()
{
    return *Vyx_Program_Setup_Module::VyxOBJ();
}

QString programName(int id)
{
    return QString::fromLatin1(store().Program(id).Name()).trimmed();
}

// Every stored program's bytes, by ID.
QList<QByteArray> allPrograms()
{
    QList<QByteArray> all;
    for (int id = 0; id < VyxClass::kStoreEntries; ++id)
        all.append(store().Program(id).DATA);
    return all;
}

// The IDs that hold a program, a setup or an algorithm, as the lists show them.
struct StoredIds
{
    QList<int> programs, setups, algorithms;
    bool operator==(const StoredIds &) const = default;
};
StoredIds storedIds()
{
    StoredIds ids;
    for (int id = 1; id < VyxClass::kStoreEntries; ++id) {
        if (store().Program(id).OK())
            ids.programs.append(id);
        if (store().Setup(id).OK())
            ids.setups.append(id);
        if (store().Alg(id).OK())
            ids.algorithms.append(id);
    }
    return ids;
}

}  // namespace

// First start with an empty data folder: the factory data is loaded, the main window lists bank 1
// by name, and the instrument on the ports is found and the editor goes on line.
TEST_F(MusicianWork, FirstStartLoadsTheFactoryDataListsBankOneAndGoesOnLine)
{
    QDir(Folders::data()).removeRecursively();
    ASSERT_FALSE(store().Program(1).OK());

    ASSERT_TRUE(startUpThroughTheSplash());
    HMAINWindow &main = HMAIN();
    EXPECT_TRUE(main.isVisible());
    ASSERT_TRUE(pumpUntil([] { return Global_Module::offline; }));

    // The factory programs of bank 1, by name, in the browser's rows.
    click(browser().FrameBanks->BBank[0]);
    QmsGridControl &grid = *browser().PRGGrid;
    EXPECT_EQ(grid.Rows, 128);
    int listed = 0;
    for (int row = 0; row < grid.Rows; ++row) {
        const int id = int(grid.RowValue(row));
        EXPECT_EQ(id, row + 1);
        if (!store().Program(id).OK())
            continue;
        ++listed;
        EXPECT_EQ(grid.GetCaption(id, 1).trimmed(), programName(id)) << "ID " << id;
    }
    EXPECT_GT(listed, 0) << "no factory program in bank 1";
    EXPECT_FALSE(programName(1).isEmpty());
    EXPECT_TRUE(sim->received.contains(QByteArray::fromHex("f07e7f0601f7")));
    screenshot(main, QStringLiteral("HMAIN"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A program picked for channel 2 and edited through its windows: exactly the parameter messages
// leave, and the instrument's edit buffer ends up as the editor's.
TEST_F(MusicianWork, ProgramPickedForChannelTwoIsEditedThroughItsWindows)
{
    ASSERT_TRUE(goOnLine());
    editProgramOnChannelTwo();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The edited program written to a user ID through the write dialog: stored at the instrument and
// listed in the browser under its name. A refusal of that write changes neither and shows the
// instrument's error text.
TEST_F(MusicianWork, TheEditedProgramIsWrittenThroughTheDialogAndARefusalChangesNothing)
{
    ASSERT_TRUE(goOnLine());
    editProgramOnChannelTwo();
    ASSERT_FALSE(HasFatalFailure());
    constexpr int kUserId = 1029;

    objectWrites->refuseStore = 5;
    const QByteArray before = store().Program(kUserId).DATA;
    bool stillOpen = false;
    writeThroughTheDialog(kUserId, QStringLiteral("Refused"), &stillOpen);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.first().startsWith(QStringLiteral("Error  ID#1029")))
        << ui.messages.first().toStdString();
    EXPECT_TRUE(ui.messages.first().endsWith(QStringLiteral("F: 5"))) << ui.messages.first().toStdString();
    EXPECT_FALSE(objectWrites->saved.contains({ kProgram, kUserId }));
    EXPECT_EQ(store().Program(kUserId).DATA, before);
    EXPECT_EQ(Declaration_Module::CUR_Prg[1], 5);

    ui.messages.clear();
    objectWrites->refuseStore = 0;
    writeThroughTheDialog(kUserId, QStringLiteral("Edited Lead"));
    ASSERT_TRUE(pumpUntil([] { return programName(kUserId) == QStringLiteral("Edited Lead"); }));
    settle();
    ASSERT_TRUE(objectWrites->saved.contains({ kProgram, kUserId }));
    const SimObjectWrites::Object &saved = objectWrites->saved[{ kProgram, kUserId }];
    EXPECT_EQ(saved.name, QByteArray("Edited Lead").leftJustified(18, '\0'));
    EXPECT_TRUE(saved.body.startsWith(parameters->common[1]));
    EXPECT_EQ(Declaration_Module::CUR_Prg[1], kUserId);
    EXPECT_EQ(browser().PRGGrid->GetCaption(kUserId, 1).trimmed(), QStringLiteral("Edited Lead"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A bank of 128 programs received through the bank's receive dialog, its bar following the
// transfer; after quitting, a second start-up reads the same store from the data folder and lists
// the same objects as the first.
TEST_F(MusicianWork, ABankReceivedThroughTheDialogIsThereByteForByteAfterARestart)
{
    // The first start of a machine: the factory set fills the store, no earlier run's data folder.
    QDir(Folders::data()).removeRecursively();
    ASSERT_TRUE(startUpThroughTheSplash());
    ASSERT_TRUE(pumpUntil([] { return Global_Module::offline; }));
    mainWindow();
    constexpr int kFirst = 1025, kLast = 1152;  // User A
    for (int id = kFirst; id <= kLast; ++id) {
        QByteArray body(400, '\0');
        for (int i = 0; i < body.size(); ++i)
            body[i] = char((id * 7 + i * 13) % 128);
        body[60 - 20] = 0;  // no layers: whole as its count gives it
        objectReads->objects[{ kProgram, id }] = { QByteArray("Bank ") + QByteArray::number(id), body };
    }
    click(browser().FrameBanks->BBank[8]);
    ASSERT_EQ(browser().PRGGrid->RowValue(0), kFirst);

    int maximum = 0, lastValue = 0, valuesSeen = 0;
    QString caption;
    whenShown<M_RECDialog>(&M_REC, [&](M_RECDialog &d) {
        caption = d.StatT()->text();
        QObject::connect(d.PBar(), &QProgressBar::valueChanged, [&](int v) {
            ++valuesSeen;
            lastValue = v;
            maximum = d.PBar()->maximum();
        });
        screenshot(d, QStringLiteral("M_REC"));
        QTest::mouseClick(d.StartCom(), Qt::LeftButton);
    });
    pickFromNextMenu(QStringLiteral("Receive"));
    browser().BarButPClick(2, 0, 0);
    EXPECT_EQ(caption, QStringLiteral("Receive Programs:"));
    // The bar shows where the transfer is once a frame, so a bank that arrives within one frame
    // moves it once; either way it ends full.
    EXPECT_GE(valuesSeen, 1);
    EXPECT_EQ(lastValue, maximum);
    for (int id = kFirst; id <= kLast; ++id)
        ASSERT_TRUE(BrowserLists::ProgramExists(id)) << id;
    EXPECT_EQ(browser().PRGGrid->GetCaption(kLast, 1).trimmed(), QStringLiteral("Bank 1152"));
    const QList<QByteArray> received = allPrograms();
    const StoredIds listed = storedIds();

    // Quit, and start again on the data folder the first run left.
    reopenEditor();
    ASSERT_TRUE(programName(kFirst).isEmpty());
    ASSERT_TRUE(startUpThroughTheSplash());
    const QList<QByteArray> again = allPrograms();
    ASSERT_EQ(again.size(), received.size());
    // The data files keep IDs 1 to 2560; of the factory objects above them only the bank every
    // start loads (4096-4223) comes back when no board is marked. The first start, with no data
    // files, took every factory object up to the highest ID of each factory text.
    const auto kept = [](int id) { return id <= 2560 || (id >= 4096 && id <= 4223); };
    int differing = 0;
    for (qsizetype id = 0; id < received.size(); ++id)
        differing += kept(int(id)) ? received[id] != again[id] : !again[id].isEmpty() && received[id] != again[id];
    EXPECT_EQ(differing, 0);
    const auto keptOf = [&kept](QList<int> ids) {
        ids.removeIf([&kept](int id) { return !kept(id); });
        return ids;
    };
    const StoredIds listedAgain = storedIds();
    EXPECT_EQ(listedAgain.programs, keptOf(listed.programs));
    EXPECT_EQ(listedAgain.setups, keptOf(listed.setups));
    EXPECT_EQ(listedAgain.algorithms, keptOf(listed.algorithms));
    EXPECT_TRUE(listed.setups.contains(3249));
    EXPECT_TRUE(listed.algorithms.contains(3590));
    EXPECT_TRUE(listedAgain.programs.contains(4096));
    EXPECT_EQ(programName(kLast), QStringLiteral("Bank 1152"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Algorithms: the algorithm window on layer 1 of channel 2's program; a function picked from a
// block's menu on the diagram reaches the instrument's layer; the algorithm written to a user ID
// through the write dialog is stored there and read back identical.
TEST_F(MusicianWork, AnAlgorithmIsEditedOnTheDiagramWrittenAndReadBackIdentical)
{
    constexpr int kChannel = 1;
    constexpr int kAlgorithmId = 7;
    SimAlgorithmStore algorithms(
        *sim, [this](int channel, int layer) { return parameters->algorithms[channel][layer]; });
    SimProgramStore::Program program = SimProgramStore::factoryProgram(1024, 2);
    program.layers[0][163] = char(15);  // block 1 runs LOPASS
    programs->programs[1024] = program;
    parameters->algorithms[kChannel][0] = QByteArray(24, '\0');
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    Declaration_Module::CUR_CHANNEL = kChannel;
    Declaration_Module::CUR_LAYER = 0;

    AlgWindow &w = AlgWindow::ShowMe();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(pumpUntil(
        [] { return WindowOpen<AlgWindow>() && Alg_Fun_Module::AlgCnt().Caption[0] == "LOPASS"; }));
    settle();
    screenshot(w, QStringLiteral("AlgWin"));

    // The first block's menu, from a click on its box: another function than LOPASS.
    QString picked;
    PopupMenu::Runner = [&picked](QMenu &menu, const QPoint &) -> QAction * {
        PopupMenu::Runner = nullptr;
        for (QAction *a : menu.actions())
            if (!a->isSeparator() && a->text() != QLatin1String("NONE")
                && a->text() != QLatin1String("LOPASS")) {
                picked = a->text();
                return a;
            }
        return nullptr;
    };
    QTest::mouseClick(w.AlgC(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_FALSE(picked.isEmpty()) << "no block menu opened";
    ASSERT_TRUE(pumpUntil([&] { return Alg_Fun_Module::AlgCnt().Caption[0] == picked.toLatin1(); }));
    settle();
    EXPECT_EQ(parameters->unknown, 0);
    EXPECT_EQ(parameters->layers[kChannel][0], layerImage(kChannel, 0));
    EXPECT_NE(uchar(parameters->layers[kChannel][0].at(163)), 15);

    // Written to a user ID through the write dialog, then read back from there.
    whenShown<WriteAlgDialog>(&WriteAlg, [](WriteAlgDialog &d) {
        QTest::mouseClick(d.AlgGrid(), Qt::LeftButton, {}, QPoint(60, (kAlgorithmId - 1) * 30 + 12));
        screenshot(d, QStringLiteral("WriteAlg"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    Win_Manage_Module::FRM_FunctionSet(103);
    Win_Manage_Module::FRM_Function("w");
    const QByteArray edited = parameters->algorithms[kChannel][0];
    ASSERT_TRUE(pumpUntil([&] { return algorithms.stored.value(kAlgorithmId) == edited; }));
    ASSERT_TRUE(pumpUntil([&] { return store().Alg(kAlgorithmId).DATA == edited; }));
    // Closing leaves algorithm editing while the instrument still listens.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(pumpUntil([] { return !WindowOpen<AlgWindow>(); }));
    settle();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

namespace {

// One step up by the wheel over a drawn control of a page: a notch down, by the default preference.
void wheelUp(ParamPageCanvas &page, const QmSVirPRGCont &c)
{
    const QPoint at(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
    // The move as the pointer makes it: some pages turn the control the pointer last moved over.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(page.mapToGlobal(at)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&page, &move);
    QWheelEvent e(QPointF(at), QPointF(page.mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page, &e);
}

// The first shown control of a page that one step of the wheel moves up (a menu field takes its
// value from its menu instead); null if none does.
QmSVirPRGCont *wheelSomeControlUp(ParamPageCanvas &page)
{
    for (int i = 0; i < page.count(); ++i) {
        QmSVirPRGCont *c = page.At(i);
        if (!c || !c->Visible || c->mValue >= c->Max || c->Max - c->Min < 2)
            continue;
        const qint64 was = c->mValue;
        wheelUp(page, *c);
        if (c->mValue == was + 1)
            return c;
    }
    return nullptr;
}

}  // namespace

// Setup mode: a setup picked in the setup browser shows its three zones in the setup window; a
// zone control turned on the zone page and an effects routing button in the setup FX window reach
// the instrument. The master MIDI settings window changes a master MIDI value at the instrument.
TEST_F(MusicianWork, ASetupsZoneAndAMasterMidiValueAreEditedThroughTheirWindows)
{
    SimSetup setup(*sim);
    setup.name = "Stack";
    for (int z = 0; z < 3; ++z)
        setup.zones[size_t(z)] = SimSetup::Zone(z + 1, 36, 96, 129);
    ASSERT_TRUE(goOnLine());
    mainWindow();
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModeSETUP")));
    settle();
    QmsGridControl &setups = *HMAIN().SetupBank->SpGrid;
    sim->received.clear();
    clickRow(setups, 0);
    const qint64 picked = setups.RowValue(0);
    EXPECT_EQ(Declaration_Module::CUR_SetNo, picked);
    settle();

    ASSERT_TRUE(app->MenuCommand(QStringLiteral("SETUPEDITZones")));
    SetupWindow *w = SetupWinIfOpen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(pumpUntil([w] { return w->ButZ(2)->isVisible(); }));
    settle();
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ(w->ButZ(z)->isVisible(), z < 3) << z;
    EXPECT_TRUE(w->LCD()->Caption[0].endsWith(QStringLiteral("Stack"))) << w->LCD()->Caption[0].toStdString();

    ParamPageCanvas &zone = *w->ZonePanel();
    const qsizetype messages = setup.messages.size();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QmSVirPRGCont *c = wheelSomeControlUp(zone);
    ASSERT_NE(c, nullptr) << "no control on the zone page takes the wheel";
    ASSERT_TRUE(pumpUntil([&] { return setup.messages.size() > messages; }, 5000)) << c->caption.constData();
    settle();
    EXPECT_TRUE(setup.messages.value(messages).startsWith(QStringLiteral("DOM 5 LAY 0 ")))
        << setup.messages.value(messages).toStdString();
    EXPECT_EQ(setup.unknown, 0);

    // An effects parameter on its page: the "Setup FX" button opens the setup FX window, which asks
    // for the setup's FX block; channel 6's AUX 2 send position is clicked from "Program" to "Post".
    QTest::mouseClick(w->Butt(SetupWindow::kSetupFX), Qt::LeftButton, {}, QPoint(10, 5));
    settle();
    Setup_AFXWindow &fx = Setup_AFX();
    ASSERT_TRUE(fx.isVisible());
    ASSERT_TRUE(pumpUntil([] { return Program_Banks_Module::VyxSET->DAT_F.size() >= 154; }, 5000));
    const qsizetype fxMessages = setup.messages.size();
    QTest::mouseClick(fx.ParPA2(5), Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_TRUE(pumpUntil([&] { return setup.messages.size() > fxMessages; }, 5000));
    EXPECT_TRUE(setup.messages.value(fxMessages).endsWith(QStringLiteral("SEG 1 INS 5 PAG 5 = 1")))
        << setup.messages.value(fxMessages).toStdString();
    EXPECT_EQ(New_SetupModule::STP_PAR[0][3205], 1);
    EXPECT_EQ(setup.unknown, 0);
    fx.close();
    w->close();
    settle();

    // The master MIDI settings.
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModeMIDISETTINGS")));
    settle();
    ParamPageCanvas &midi = *MasterMid().CMN_MSTmidi();
    // The first control of the page, "MIDI Mode": a click opens its menu, which offers another
    // value than the one it has.
    const QByteArray masterBefore = parameters->master.midi;
    QmSVirPRGCont *turned = midi.count() > 0 ? midi.At(0) : nullptr;
    ASSERT_NE(turned, nullptr);
    QString offered;
    PopupMenu::Runner = [&offered](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            if (!a->isSeparator() && a->isEnabled() && !a->isChecked() && !a->menu()) {
                offered = a->text();
                return a;
            }
        return nullptr;
    };
    QTest::mouseClick(&midi, Qt::LeftButton, {},
        QPoint(int(turned->Left + turned->width - 10), int(turned->Top + turned->Height / 2)));
    PopupMenu::Runner = nullptr;
    settle();
    EXPECT_FALSE(offered.isEmpty()) << "no menu opened on " << turned->caption.constData();
    ASSERT_TRUE(pumpUntil([&] { return parameters->master.midi != masterBefore; }, 5000))
        << turned->caption.constData();
    int changed = 0;
    for (qsizetype b = 0; b < masterBefore.size(); ++b)
        changed += parameters->master.midi.at(b) != masterBefore.at(b);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

namespace {

// The rows of a grid that stand for an ID.
int rowsOf(const QmsGridControl &grid, qint64 id)
{
    int n = 0;
    for (qint64 r = 0; r < grid.getRows(); ++r)
        n += grid.RowValue(r) == id;
    return n;
}

}  // namespace

// The main window's list of found programs is made when the view is chosen: a bank received
// through MIDI > Receive Data > Programs, or a program written through the write dialog to an
// empty place, is drawn in the rows the list already has and joins the list when "All Programs"
// and "Found" are chosen again. The browser follows the received bank once for the whole bank.
TEST_F(MusicianWork, TheFoundListTakesAReceivedBankAndAWrittenProgramWhenChosenAgain)
{
    ASSERT_TRUE(goOnLine());
    mainWindow();
    QmsGridControl &grid = *browser().PRGGrid;
    ASSERT_EQ(grid.ModeX, 1);  // the editor starts on the found programs
    constexpr int kFirst = 1025, kLast = 1152;  // User A
    for (int id = kFirst; id <= kLast; ++id)
        objectReads->objects[{ kProgram, id }]
            = { QByteArray("Got ") + QByteArray::number(id), QByteArray(400, char(id % 128)) };
    ASSERT_EQ(rowsOf(grid, kFirst), 0);
    const int refreshes = browser().StoreRefreshes;
    ASSERT_TRUE(receiveProgramsThroughTheMenu(kFirst, kLast));
    ASSERT_TRUE(pumpUntil([] { return BrowserLists::ProgramExists(kLast); }));
    settle();
    EXPECT_EQ(rowsOf(grid, kFirst), 0);
    EXPECT_GE(browser().StoreRefreshes - refreshes, 1);
    EXPECT_LE(browser().StoreRefreshes - refreshes, 2);
    const auto chooseFoundAgain = [] {
        click(browser().FrameView->BBank3);
        click(browser().FrameView->BOrg[2]);
    };
    chooseFoundAgain();
    for (int id = kFirst; id <= kLast; ++id)
        ASSERT_EQ(rowsOf(grid, id), 1) << id;

    // Written to an empty place, the edited program is listed once the view is chosen again.
    constexpr int kNew = 1200;
    ASSERT_FALSE(BrowserLists::ProgramExists(kNew));
    editProgramOnChannelTwo();
    ASSERT_FALSE(HasFatalFailure());
    mainWindow();
    chooseFoundAgain();
    ASSERT_EQ(rowsOf(grid, kFirst), 1);
    ASSERT_EQ(rowsOf(grid, kNew), 0);
    writeThroughTheDialog(kNew, QStringLiteral("Written Here"));
    ASSERT_TRUE(pumpUntil([] { return BrowserLists::ProgramExists(kNew); }));
    settle();
    EXPECT_EQ(rowsOf(grid, kNew), 0);
    chooseFoundAgain();
    EXPECT_EQ(rowsOf(grid, kNew), 1);
    EXPECT_EQ(rowsOf(grid, kFirst), 1);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Options > "VELK 64 Installed" in setup mode restarts the editor in program mode: the main window
// comes back over the program browser, the notes go to the program again, and the restart itself
// tells the instrument no mode.
TEST_F(MusicianWork, ABoardSwitchInSetupModeComesBackInProgramMode)
{
    ASSERT_TRUE(goOnLine());
    HMAINWindow &main = mainWindow();
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModeSETUP")));
    settle();
    ASSERT_EQ(Declaration_Module::Vyx_Mode, 1);
    ASSERT_FALSE(main.BANKSPRG->isVisible());
    ASSERT_EQ(main.SetupBank->x(), 0);

    const bool board = Velk_64_Module::VELK64;
    sim->received.clear();
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModelVELK64Installed")));
    EXPECT_EQ(Velk_64_Module::VELK64, !board);
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 0);
    EXPECT_EQ(Vyx_MIDI_Module::Accept_Note, 0);
    for (const QByteArray &m : sim->received)
        EXPECT_FALSE(
            m.size() == 6 && m.startsWith(QByteArray::fromHex("f0070f00")) && (m[4] == 0x30 || m[4] == 0x31))
            << m.toHex(' ').toStdString();

    // The splash opens a new main window: the program browser, not the setup browser.
    ASSERT_TRUE(pumpUntil([&] { return HMAIN().isVisible() && !Intr().isVisible(); }));
    settle();
    HMAINWindow &again = HMAIN();
    EXPECT_TRUE(again.BANKSPRG->isVisible());
    EXPECT_EQ(again.BANKSPRG->x(), 0);
    EXPECT_LT(again.SetupBank->x(), 0);
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 0);
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModelVELK64Installed")));  // the board as it was
    EXPECT_EQ(Velk_64_Module::VELK64, board);
    pumpUntil([] { return !Intr().isVisible(); });
}
