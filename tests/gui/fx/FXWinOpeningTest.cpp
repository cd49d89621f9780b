#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "FXEditorSimTest.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "RunInEditor.h"
#include "WhenShown.h"
#include "app/Diagnostics.h"
#include "app/MessageBoxUserInterface.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXBContainer.h"
#include "fx/FXChainPanel.h"
#include "fx/FXRackCon.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "mainwindow/HMAIN.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/FXChainClass.h"
#include "fx/New_FXModuleSlots.h"
#include "model/New_FXModule.h"
#include "model/ObjFXChainClass.h"
#include "model/VyxClass.h"
#include "protocol/FIFOClass.h"
#include "protocol/ObjectModule.h"
#include "sim/SimAlgorithmStore.h"
#include "sim/SimFXChain.h"

namespace {

// Opening the chain editor: off line, while another window's read runs, and the boxes it opens.
// Its messages and file dialogs are the real ones.
class FXWinOpeningTest : public FXEditorSimTest
{
protected:
    void SetUp() override
    {
        FXEditorSimTest::SetUp();
        UserInterface::install(&boxes);
        FX_Module::FXCHANGED = false;
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        UserInterface::install(nullptr);
        FXEditorSimTest::TearDown();
    }
    FXChainClass &chain() { return *Declaration_Module::VyxChain[34]; }

    MessageBoxUserInterface boxes;
};

constexpr const char *kChainRequest = "F0 07 0F 00 0D 00 00 00 00 22 00 F7";

}  // namespace

// Off line nothing answers the opening's request: the window says what every window says off line,
// shows no "Receiving", sends nothing and shows what an unanswered first opening shows, the one
// empty rack 0, whatever the store holds under the chosen ID; a buffer another chain left is
// emptied, so no edit or Write takes its values.
TEST_F(FXWinOpeningTest, OffLineItShowsTheOneEmptyRackAndSaysNoInstrumentIsConnected)
{
    struct Case
    {
        const char *what;
        bool stored, staleBuffer;
    };
    const Case cases[] = {
        { "empty store", false, false },
        { "a chain stored under the ID", true, false },
        { "a chain stored, another left in the buffer", true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Vyx_Program_Setup_Module::InitializeVyxClass();
        const QByteArray hall = FXChainFixtures::image("Big Hall",
            { { .presetId = 101, .algorithm = 400, .words = { 1, 2, 3 } },
                { .presetId = 102, .algorithm = 1, .words = { 4, 5 } } });
        if (c.stored)
            Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(300).CopyFrom(hall);
        if (c.staleBuffer) {
            ObjFXChainClass other;
            other.CopyFrom(FXChainFixtures::image("Other", { { .presetId = 7, .algorithm = 1, .words = { 4 } } }));
            ASSERT_TRUE(New_FXModule::ChainAt(ObjectModule::Cur_Chain)->LoadImage(other));
        }
        Declaration_Module::Cur_FXChain = 300;
        MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
        ASSERT_FALSE(MIDI_Module::HasOutput());
        sim->received.clear();
        transferWindow.shown = 0;

        QString said;
        QWindow *over = nullptr;
        std::vector<qint64> behind;
        std::vector<qint64> presets;
        QString name = QStringLiteral("-");
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            said = box.text();
            over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
            // What the window shows behind the message.
            if (FXWinWindow *w = FXWinIfOpen()) {
                behind = ShownBoxes(*w);
                for (qint64 b : behind)
                    presets.push_back(w->FXRack[size_t(b)]->FXPresetNo);
                name = w->LCD()->Caption[0];
            }
            box.button(QMessageBox::Ok)->click();
        });
        QWindow *window = nullptr;
        EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
            window = w.windowHandle();
            ASSERT_TRUE(PumpEvents::until([&] { return !said.isEmpty(); }, 3000));
            EXPECT_EQ(w.ChainMap()->NoOfFX, 0);
            EXPECT_TRUE(New_FXModule::ChainAt(ObjectModule::Cur_Chain)->Chain.isEmpty());
            // "Receive FX" asks again and is told the same, with nothing in between.
            said.clear();
            WhenModalShown<QMessageBox>([&](QMessageBox &box) {
                said = box.text();
                box.button(QMessageBox::Ok)->click();
            });
            QTest::mouseClick(w.ButC(8), Qt::LeftButton);
            EXPECT_EQ(said, QStringLiteral("No instrument is connected."));
            EXPECT_EQ(ShownBoxes(w), std::vector<qint64> { 0 });
        }));
        EXPECT_EQ(over, window);
        EXPECT_EQ(behind, std::vector<qint64> { 0 });
        EXPECT_EQ(presets, std::vector<qint64> { 0 });
        EXPECT_EQ(name, QString());
        EXPECT_EQ(transferWindow.shown, 0);
        EXPECT_FALSE(New_FXModule::RecFX_ON);
        EXPECT_TRUE(sim->received.isEmpty());
        if (c.stored) {
            EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(300).DATA, hall);  // the store keeps it
        }
    }
}

// Off line a stored chain that is not whole is not read either: the window shows the one empty
// rack with no name, as for any chain the instrument did not send.
TEST_F(FXWinOpeningTest, OffLineAStoredChainThatIsNotWholeShowsTheOneEmptyRack)
{
    QByteArray withoutBase = FXChainFixtures::name20("Hall Chain");
    for (int i = 20; i < 200; ++i)
        withoutBase.append(char((i * 7 + 13) & 0x7F));
    QByteArray cutBox = FXChainFixtures::image("Cut Room",
        { { .presetId = 101, .algorithm = 400, .words = { 1, 2, 3 } },
            { .presetId = 102, .algorithm = 1, .words = { 4, 5 } } });
    cutBox.chop(2);  // the second box lacks its last word
    struct Case
    {
        const char *what;
        QByteArray image;
    };
    const Case cases[] = {
        { "no base", withoutBase },
        { "last box cut short", cutBox },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(1).CopyFrom(c.image);
        Declaration_Module::Cur_FXChain = 1;
        MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
        QString said, name = QStringLiteral("-");
        std::vector<qint64> shown, presets;
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            said = box.text();
            if (FXWinWindow *w = FXWinIfOpen()) {
                shown = ShownBoxes(*w);
                for (qint64 b : shown)
                    presets.push_back(w->FXRack[size_t(b)]->FXPresetNo);
                name = w->LCD()->Caption[0];
            }
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
            ASSERT_TRUE(PumpEvents::until([&] { return !said.isEmpty(); }, 3000));
            EXPECT_EQ(w.ChainMap()->NoOfFX, 0);
        }));
        EXPECT_EQ(said, QStringLiteral("No instrument is connected."));
        EXPECT_EQ(name, QString());
        EXPECT_EQ(shown, std::vector<qint64> { 0 });
        EXPECT_EQ(presets, std::vector<qint64> { 0 });
    }
}

// Opened while the layer page's read of a stored algorithm runs, the window asks for the chain
// once that read has ended, never cutting it off, and shows the chain.
TEST_F(FXWinOpeningTest, OpenedWhileAnotherReadRunsItAsksForTheChainWhenTheReadEnds)
{
    SimFXChain chains(*sim);
    QByteArray box(6 + 2 * 200, '\0');
    box.replace(2, 4, QByteArray::fromHex("019000C8"));
    chains.Set(34, "Test Chain", { box }, { 100 });
    SimAlgorithmStore algorithms(*sim, [](int, int) { return QByteArray(); });
    algorithms.stored[37] = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F101112131415161718");
    sim->faults.delay_ms = 400;

    // The read the layer page starts when a layer's algorithm changes.
    Vyx_MIDI_Declarations_Module::FIFO->RequestOne(201, 37);
    qsizetype heardWhenItEnded = -1;
    const auto arrival = QObject::connect(&NOTIFY(), &Notify::storeObjectChanged, [&](int kind, int id) {
        if (kind == 149 && id == 37 && heardWhenItEnded < 0)
            heardWhenItEnded = sim->received.size();
    });
    QStringList refused;
    const auto status = QObject::connect(&NOTIFY(), &Notify::statusText, [&](const QString &text) {
        if (text.contains(QLatin1String("cannot")))
            refused << text;
    });
    EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
        ASSERT_TRUE(PumpEvents::until(
            [&] { return !chain().ChainBox[0].isEmpty() && w.FXRack[0]->FXPresetNo == 100; }, 8000));
        PumpEvents::settle();
        EXPECT_EQ(ShownBoxes(w), std::vector<qint64> { 0 });
        EXPECT_EQ(w.LCD()->Caption[0], QStringLiteral("Test Chain"));
        FX_Module::FXCHANGED = false;
    }));
    QObject::disconnect(arrival);
    QObject::disconnect(status);

    // The algorithm came in, and only then was the chain asked for.
    ASSERT_GE(heardWhenItEnded, 0);
    qsizetype asked = -1;
    for (qsizetype i = 0; i < sim->received.size() && asked < 0; ++i)
        if (hex(sim->received[i]) == kChainRequest)
            asked = i;
    ASSERT_GE(asked, 0);
    EXPECT_GE(asked, heardWhenItEnded);
    EXPECT_EQ(transferWindow.shown, 1);
    EXPECT_TRUE(refused.isEmpty()) << refused.join(" | ").toStdString();
    EXPECT_FALSE(RecFX_Module::Waiting());
}

// The chain map is a control of its own: a press on it beside the boxes is its own and does
// nothing, so a right-click there does not open the window's chain menu, and no box is clicked.
TEST_F(FXWinOpeningTest, APressOnTheChainMapBesideTheBoxesDoesNothing)
{
    int menus = 0;
    PopupMenu::Runner = [&menus](QMenu &, const QPoint &) -> QAction * {
        ++menus;
        return nullptr;
    };
    EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
        FXChainPanel &map = *w.ChainMap();
        const QPoint beside(map.width() - 3, map.height() - 3);
        ASSERT_EQ(map.FindBev(beside.x(), beside.y()), -1);
        int clicks = 0, pops = 0;
        QObject::connect(&map, &FXChainPanel::Click, &map, [&clicks](int) { ++clicks; });
        QObject::connect(&map, &FXChainPanel::PopUp, &map, [&pops](int, int, int) { ++pops; });
        QTest::mouseClick(&map, Qt::RightButton, {}, beside);
        QTest::mouseClick(&map, Qt::LeftButton, {}, beside);
        PumpEvents::settle();
        EXPECT_EQ(menus, 0);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(pops, 0);
        // The window's own background still opens the chain menu.
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(400, 30));
        EXPECT_EQ(menus, 1);
    }));
}

// The chain menu's file dialog stands over the Effect Chain window, not over the main window, and
// stays up when the window closes itself while the dialog waits.
TEST_F(FXWinOpeningTest, TheChainMenusFileDialogStandsOverTheWindow)
{
    HMAIN().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&HMAIN()));
    PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text().startsWith(QLatin1String("Load FX Chain")))
                return a;
        return nullptr;
    };
    QWindow *over = nullptr;
    bool shown = false, keptUp = false;
    WhenModalShown<QFileDialog>([&](QFileDialog &dialog) {
        shown = true;
        over = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
        QPointer<QFileDialog> open(&dialog);
        if (FXWinWindow *w = FXWinIfOpen())
            w->close();
        PumpEvents::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keptUp = open && open->isVisible();
        if (open)
            open->reject();
    });
    QWindow *window = nullptr;
    EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
        window = w.windowHandle();
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(400, 30));
    }));
    EXPECT_TRUE(shown);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(over, window);
    EXPECT_NE(over, HMAIN().windowHandle());
    EXPECT_TRUE(keptUp);
    HMAIN().hide();
}

// Off line a chain loaded from a file goes straight into the editor's buffer: the racks show it at
// once, and no request follows to say that no instrument is connected.
TEST_F(FXWinOpeningTest, OffLineALoadedChainShowsWithoutARequest)
{
    ObjFXChainClass stored;
    stored.CopyFrom(
        FXChainFixtures::image("Small Room", { { .presetId = 7, .algorithm = 1, .words = { 4 } } }));
    FXChainClass loaded;
    ASSERT_TRUE(loaded.LoadImage(stored));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Small Room.vfx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(loaded.Format_FXC(0));
    file.close();

    RecordingUserInterface ui;
    ui.fileAnswer = path;
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text().startsWith(QLatin1String("Load FX Chain")))
                return a;
        return nullptr;
    };
    EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
        ASSERT_TRUE(PumpEvents::until([&] { return !ui.messages.isEmpty(); }, 3000));
        ui.messages.clear();
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(400, 30));
        PumpEvents::settle();
        EXPECT_EQ(ui.fileTitles.size(), 1);
        EXPECT_EQ(w.LCD()->Caption[0], QStringLiteral("Small Room"));
        EXPECT_EQ(ShownBoxes(w), std::vector<qint64> { 0 });
        EXPECT_EQ(w.FXRack[0]->FXPresetNo, 7);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        FX_Module::FXCHANGED = false;
    }));
    EXPECT_EQ(transferWindow.shown, 0);
    EXPECT_TRUE(sim->received.isEmpty());
}
