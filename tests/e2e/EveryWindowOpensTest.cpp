#include <QMenuBar>
#include <QTemporaryDir>
#include <iostream>

#include "MusicianWork.h"
#include "WindowWalk.h"
#include "app/MenuBars.h"
#include "mainwindow/MainBarCon.h"
#include "mainwindow/ProgBankCon.h"
#include "mixer/MixComp.h"
#include "mixer/MixerStrip.h"
#include "mixer/MixerVyxClass.h"
#include "mixer/MixerWindow.h"
#include "organ/QrnWin.h"
#include "program/LAYR.h"
#include "program/LayMix.h"
#include "program/LayMixCell.h"
#include "program/PrgCOMM.h"
#include "setup/SetupWin.h"

namespace {

// Items a test run must not choose: they end or restart the editor, or start a web browser.
const QStringList kNotRun { QStringLiteral("FileExit"), QStringLiteral("ModelVELK64Installed"),
    QStringLiteral("OptionsGrandEXPInstalled"), QStringLiteral("HelpHelpOnLine"),
    QStringLiteral("HelpUsersGuide") };

// Items that change a state or act on the front window and open no window of their own.
const QStringList kOpensNoWindow { QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
    QStringLiteral("EditUndo"), QStringLiteral("EditRedo"), QStringLiteral("OptionsSpeachEnable"),
    QStringLiteral("DebugNRPNStaturONOFF"), QStringLiteral("ViewFullScreen"), QStringLiteral("ModelVyxX"),
    QStringLiteral("ModelVyxK"), QStringLiteral("ModelVyxLE"), QStringLiteral("ModelODRA") };

// The mode items change the main window itself: it is photographed under their path.
const QStringList kMainWindowModes { QStringLiteral("ModePROGRAM"), QStringLiteral("ModeSETUP") };

// A program of four layers in channel 1, the main window shown and in front.
class EveryWindow : public MusicianWork
{
protected:
    static constexpr int kProgram = 1024;

    bool start()
    {
        programs->programs[kProgram] = SimProgramStore::factoryProgram(kProgram, 4);
        if (!goOnLine() || !selectProgram(0, kProgram))
            return false;
        mainWindow();
        toFront(HMAIN());
        return true;
    }
    static void toFront(QWidget &w)
    {
        w.raise();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        settle();
    }
    // The recording user interface answers the file dialogs: a title asked counts as a window.
    WindowWalk::Opened open(const QString &path, const std::function<void()> &opener)
    {
        const qsizetype asked = ui.fileTitles.size();
        WindowWalk::Opened opened = walk.open(path, opener);
        for (qsizetype i = asked; i < ui.fileTitles.size(); ++i)
            opened.windows << QStringLiteral("file dialog \"%1\"").arg(ui.fileTitles[i]);
        return opened;
    }
    static void check(const QString &path, const WindowWalk::Opened &opened, bool opensWindow)
    {
        EXPECT_TRUE(opened.placeholders.isEmpty())
            << path.toStdString() << ": " << opened.placeholders.join(" | ").toStdString();
        if (opensWindow) {
            EXPECT_FALSE(opened.windows.isEmpty()) << path.toStdString() << " opened no window";
        }
    }

    WindowWalk walk { [](QWidget &w, const QString &name) { screenshot(w, name); } };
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
    QTemporaryDir dir;
    ui.fileAnswer = dir.filePath(QStringLiteral("All Data.hvy"));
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

// The windows reached by buttons: the main window's mode bar and browser, and the editors' own
// buttons, each clicked as a musician clicks it and its window photographed under
// "window_button". Rows for windows other branches bring are added to this table.
TEST_F(EveryWindow, EveryButtonThatOpensAWindowOpensItsRealWindow)
{
    ASSERT_TRUE(start());
    // The pop-up menus some buttons show close without a choice.
    PopupMenu::Runner = [](QMenu &, const QPoint &) -> QAction * { return nullptr; };

    struct Row
    {
        const char *openWith;  // the menu command that shows the window the buttons are on
        std::function<QWidget *()> panel;  // where the buttons are
        const char *path;
        QStringList buttons;
    };
    const auto widget = [](QWidget *w) { return w; };
    const Row rows[] = {
        { "ModePROGRAM", [&] { return widget(HMAIN().MainBar); }, "Main",
            { QStringLiteral("MASTER"), QStringLiteral("MIDI"), QStringLiteral("EFFECT"),
                QStringLiteral("EQ + COMP"), QStringLiteral("MIXER") } },
        { "ModePROGRAM", [&] { return widget(HMAIN().BANKSPRG); }, "Program Banks",
            { QStringLiteral("LIBRARIAN") } },
        { "PROGRAMEDITCommon", [&] { return widget(PrgCOMMOpen()); }, "Program Common",
            { QStringLiteral("Controls"), QStringLiteral("Write"), QStringLiteral("K-Zones"),
                QStringLiteral("Layer Mixer"), QStringLiteral("LM") } },
        { "PROGRAMEDITLayer", [&] { return widget(LAYROpen()); }, "Layer",
            { QStringLiteral("Edit Alg Wiring") } },
        { "SETUPEDITZones", [&] { return widget(SetupWinIfOpen()); }, "Setup",
            { QStringLiteral("Setup FX"), QStringLiteral("EQ + Comp") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        toFront(HMAIN());
        ASSERT_TRUE(app->MenuCommand(QString::fromLatin1(row.openWith)));
        settle();
        QWidget *panel = row.panel();
        ASSERT_NE(panel, nullptr);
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
}

// Windows reached from controls inside other windows (value boxes and names rather than
// buttons): the host window is opened first, then the control, and what the control opened is
// photographed under "host_control".
TEST_F(EveryWindow, WindowsReachedFromControlsInsideWindowsAreReal)
{
    ASSERT_TRUE(start());
    struct Row
    {
        const char *path;
        std::function<void()> host;
        std::function<void()> control;
    };
    const Row rows[] = {
        { "Layer Mixer_Key Map 1", [] { LayMix().ShowMe(3); }, [] { emit LayMix().ParK1(0)->ShowMenu(); } },
        { "Channel Mixer_Aux 2 FX Chain", [] { MixerP_showMe(); },
            [] {
                const MixerStrip::Control &aux2 = MixerStrip::kStrip[7];
                QTest::mouseClick(
                    MixerP().Mix().ChnV(0), Qt::LeftButton, {}, QPoint(aux2.left + 10, aux2.top + 5));
            } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        toFront(HMAIN());
        row.host();
        settle();
        const QString path = QString::fromLatin1(row.path);
        check(path, open(path, row.control), true);
    }
}
