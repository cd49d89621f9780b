#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "HexBytes.h"
#include "MusicianWork.h"
#include "algorithm/AlgControlImage.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Velk_64_Module.h"
#include "controls/MenuBars.h"
#include "controls/WindowMenuBar.h"
#include "dialogs/RenWin.h"
#include "fx/FXWin.h"
#include "objects/Copy_Module.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "setup/SetupWin.h"
#include "sim/SimProgramStore.h"

namespace {

// The editor windows, each with the editor menu bar of its own, over a program of four layers.
class WindowMenuBars : public MusicianWork
{
protected:
    void SetUp() override
    {
        MusicianWork::SetUp();
        if (IsSkipped())
            return;
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
        Copy_Module::Reset();
    }

    // Opens a window from its menu item and brings it to the front.
    template <class W> W *open(const char *item, W *(*openWindow)())
    {
        EXPECT_TRUE(app->MenuCommand(QString::fromLatin1(item)));
        W *w = openWindow();
        if (w)
            activate(*w);
        return w;
    }
    static void activate(QWidget &w)
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        settle();
    }

    // The Edit menu as the window's own bar shows it.
    static QMenu *editMenuOf(const QWidget &w)
    {
        QMenuBar *bar = WindowMenuBar::Of(w);
        if (!bar)
            return nullptr;
        for (QAction *a : bar->actions())
            if (a->objectName() == QLatin1String("EditMenu"))
                return a->menu();
        return nullptr;
    }
    static QAction *item(QMenu *menu, const char *name)
    {
        for (QAction *a : menu ? menu->actions() : QList<QAction *>())
            if (a->objectName() == QLatin1String(name))
                return a;
        return nullptr;
    }
    // Which of Copy, Paste, Write and Rename the window's Edit menu offers, as "CPWR" with "-"
    // for an item that is off; the menu is opened from the window's bar with the pointer.
    static QString offered(QWidget &w)
    {
        QMenu *menu = editMenuOf(w);
        if (!menu)
            return QStringLiteral("no Edit menu");
        QMenuBar *bar = WindowMenuBar::Of(w);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        const bool shown = QTest::qWaitForWindowExposed(menu);
        QString s;
        for (const auto &[name, letter] : { std::pair { "EditCopy", 'C' }, { "EditPaste", 'P' },
                 { "EditWrite", 'W' }, { "EditRename", 'R' } }) {
            QAction *a = item(menu, name);
            s += a && a->isVisible() && a->isEnabled() ? QLatin1Char(letter) : QLatin1Char('-');
        }
        menu->hide();
        settle();
        return shown ? s : QStringLiteral("menu not shown");
    }
};

}  // namespace

// Ctrl+S in the layer window writes the program of the window's channel: the write dialog opens
// on it, and the store message for that channel's edit buffer leaves the port.
TEST_F(WindowMenuBars, CtrlSInTheLayerWindowWritesThatChannelsProgram)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(2, 1024));
    LAYRWindow *layer = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(Win_Manage_Module::FRMcur, 101);
    sim->received.clear();

    bool asked = false;
    whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
        asked = true;
        typeIdAndName(d, 1029, QStringLiteral("Layer Write"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        pumpUntil([&] { return !d.isVisible(); }, 2000);
        if (d.isVisible())
            QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    QTest::keyClick(layer, Qt::Key_S, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(asked);
    // Store channel 3's edit buffer (where 2) as program 1029 (bank 8, number 5), op 17, the
    // name cut to 16 and padded to 18 bytes.
    EXPECT_TRUE(sim->received.contains(bytes("F0 07 0F 00 02 08 05 02 00 00 11 "
                                             "4C 61 79 65 72 20 57 72 69 74 65 00 00 00 00 00 00 00 F7")))
        << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(sim->received.contains(bytes("F0 07 0F 00 20 02 08 05 F7")));

    // Ctrl+N, with the layer window in front again, renames the layer over its display.
    activate(*layer);
    QTest::keyClick(layer, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(RenWin().isVisible());
    RenWin().close();
}

// The Edit menu is there in every editor window, offering what the window's context offers; the
// main window keeps its own bar and its context.
TEST_F(WindowMenuBars, EachEditorWindowOffersTheEditMenuOfItsContext)
{
    HMAINWindow &main = mainWindow();
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    EXPECT_EQ(main.menuWidget(), MenuBarAppVyx());
    EXPECT_EQ(WindowMenuBar::Of(main), nullptr);

    PrgCOMMWindow *common = open("PROGRAMEDITCommon", &PrgCOMMOpen);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 100);
    EXPECT_EQ(offered(*common), QStringLiteral("C-W-"));
    // Edit > Copy there copies the channel's program; Paste offers it once the window is in
    // front again.
    item(editMenuOf(*common), "EditCopy")->trigger();
    ASSERT_TRUE(pumpUntil([] { return !Copy_Module::Copy_Program.isEmpty(); }));
    settleLine();
    reactivate(*common);
    EXPECT_EQ(offered(*common), QStringLiteral("CPW-"));

    LAYRWindow *layer = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 101);
    EXPECT_EQ(offered(*layer), QStringLiteral("C-WR"));
    layer->close();

    SetupWindow &setup = SetupWin();
    activate(setup);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 200);
    EXPECT_EQ(offered(setup), QStringLiteral("C-W-"));
    sim->received.clear();
    item(editMenuOf(setup), "EditCopy")->trigger();
    settleLine();
    EXPECT_TRUE(std::any_of(sim->received.cbegin(), sim->received.cend(), [](const QByteArray &m) {
        return m.size() == 12 && uchar(m[4]) == 11 && uchar(m[8]) == 2;  // the current zone asked
    }));
    setup.close();

    FXWinWindow &fx = FXWin();
    activate(fx);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 300);
    EXPECT_EQ(offered(fx), QStringLiteral("----"));
    fx.close();

    // The main window in front again: its context, with Write and Rename off, as before.
    activate(main);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 1);
    EXPECT_TRUE(app->MenuItem(QStringLiteral("EditCopy"))->isEnabled());
    EXPECT_FALSE(app->MenuItem(QStringLiteral("EditWrite"))->isEnabled());
    EXPECT_FALSE(app->MenuItem(QStringLiteral("EditRename"))->isEnabled());
    // The items the start-up hides stay hidden in every bar, and the developer bar stays apart.
    for (const char *name : { "VyxforVIM", "DebugTemplateKit", "EditUndo", "EditRedo" })
        EXPECT_FALSE(app->MenuItem(QLatin1String(name))->isVisible()) << name;
    EXPECT_EQ(MenuBars::Find(MenuBarAppVyx(), QStringLiteral("DebugDebugFX")), nullptr);
}

// Off line, the board switch restarts the editor while the program windows stay open: the layer
// window shows the program in the edit buffer as before, diagram included.
TEST_F(WindowMenuBars, ARestartOffLineLeavesTheLayerWindowShowingTheEditBuffer)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    PrgCOMMWindow *common = open("PROGRAMEDITCommon", &PrgCOMMOpen);
    ASSERT_NE(common, nullptr);
    LAYRWindow *layer = open("PROGRAMEDITLayer", &LAYROpen);
    ASSERT_NE(layer, nullptr);
    settleLine();

    // What the window shows: every layer control's value (level, velocities, enable, the pedal
    // lights among them) and the algorithm diagram.
    const auto values = [] {
        QList<qint64> v;
        for (const auto &c : New_ProgramModule::QMSLAY)
            v << (c ? c->mValue : -99999);
        return v;
    };
    const QList<qint64> before = values();
    const QImage diagram = AlgControlImage::Of(Alg_Fun_Module::AlgCnt());
    const QByteArray buffer = Program_Banks_Module::VyxEDIT[0]->LAY_X[0].MLbL;
    ASSERT_FALSE(buffer.isEmpty());

    // No ports open again after the restart: off line.
    app->OpenMidi = nullptr;
    const bool board = Velk_64_Module::VELK64;
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModelVELK64Installed")));
    ASSERT_EQ(LAYROpen(), layer);
    ASSERT_EQ(PrgCOMMOpen(), common);
    settle();
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[0]->LAY_X[0].MLbL, buffer);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1024);
    const QList<qint64> after = values();
    ASSERT_EQ(after.size(), before.size());
    for (int n = 0; n < before.size(); ++n)
        EXPECT_EQ(after[n], before[n]) << "layer control " << n;
    EXPECT_EQ(AlgControlImage::Of(Alg_Fun_Module::AlgCnt()), diagram);
    pumpUntil([] { return !Intr().isVisible(); });
    Velk_64_Module::VELK64 = board;
}

// A board switch restarts the editor: the main window that comes back opens as at start-up and
// asks again who is there and for the master MIDI settings.
TEST_F(WindowMenuBars, AfterARestartTheMainWindowAsksAgain)
{
    const QByteArray identity = bytes("F0 7E 7F 06 01 F7");
    const QByteArray masterMidi = bytes("F0 07 0F 00 04 00 00 00 00 00 00 F7");
    ASSERT_TRUE(goOnLine());
    HMAIN().showMe();
    settleLine();
    const bool board = Velk_64_Module::VELK64;
    sim->received.clear();
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModelVELK64Installed")));
    ASSERT_TRUE(pumpUntil([] { return HMAIN().isVisible() && !Intr().isVisible(); }));
    ASSERT_TRUE(pumpUntil([&] { return sim->received.contains(masterMidi); }));
    const qsizetype a = sim->received.indexOf(identity), b = sim->received.indexOf(masterMidi);
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    Velk_64_Module::VELK64 = board;
}
