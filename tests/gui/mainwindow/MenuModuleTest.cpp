#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include "OpenStandIn.h"
#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "controls/Program_Banks_Menus.h"
#include "core/objects/ProgramImages.h"
#include "files/BankFiles.h"
#include "gui/dialogs/RangeDialogWatch.h"
#include "gui/params/MenuPicker.h"
#include "librarian/SetProgCont.h"
#include "librarian/SetupLoader.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/Menu_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "controls/SingleWindows.h"
#include "vpt/VinfoP.h"

namespace {

class MenuModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_Prg[2] = 300;
        Declaration_Module::CUR_SetNo = 12;
        Diagnostics::clear();
        StoreProgram(300, "Strings", 9);
        StoreProgram(301, "Brass", 10);
        ViewRegistry::Register<BankFiles>(bankFiles);
    }
    void TearDown() override
    {
        Menu_Module::RenameProgramAt = nullptr;
        ViewRegistry::Withdraw<BankFiles>(bankFiles);
        HMAIN().NoDump = false;
    }

    // The data files' own bank files, but for the program bank loads and saves a test watches.
    struct WatchedBankFiles : DataBankFiles
    {
        bool LoadTo_Bank_Program(qint64 bank, bool showDialog, const QByteArray &path, bool ask) override
        {
            return load ? load(bank, showDialog, path, ask)
                        : DataBankFiles::LoadTo_Bank_Program(bank, showDialog, path, ask);
        }
        bool Save_Bank_Program(qint64 bank, bool showDialog, const QByteArray &path) override
        {
            return save ? save(bank, showDialog, path) : DataBankFiles::Save_Bank_Program(bank, showDialog, path);
        }
        std::function<bool(qint64 bank, bool showDialog, const QByteArray &path, bool ask)> load;
        std::function<bool(qint64 bank, bool showDialog, const QByteArray &path)> save;
    };

    RecordingWindowRequests windows;
    WatchedBankFiles bankFiles;
};

}  // namespace

TEST_F(MenuModuleTest, SeparatorsAreSeparatorsAndChoicesReachTheHandlers)
{
    MenuPicker picker;
    QStringList loads;
    bankFiles.load = [&](qint64 bank, bool show, const QByteArray &path, bool ask) {
        loads << QStringLiteral("%1 %2 '%3' %4").arg(bank).arg(show).arg(QString::fromLatin1(path)).arg(ask);
        return true;
    };
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 500); },
        [](QMenu &m) { return MenuPicker::at(m, 2); }, nullptr };
    Menu_Module::PopUpPrgFile(8, 10, 10);
    Menu_Module::PopUpPrgFile(8, 10, 10);  // the separator: nothing
    Menu_Module::PopUpPrgFile(8, 10, 10);  // dismissed: nothing
    ASSERT_EQ(picker.shown.size(), 3u);
    EXPECT_EQ(picker.shown[0],
        (QStringList { "Load Bank To Bank User A", "Save Program Bank User A", "-", "Program Object Loader ",
            "-", "Initialize Bank" }));
    EXPECT_EQ(loads, QStringList { "8 1 '' 1" });
    Menu_Module::HandlerPopUpBank(8, 800);  // no such command
}

TEST_F(MenuModuleTest, InitializingABankAsksFirst)
{
    // A whole bank is emptied only after a yes, as every delete of many objects.
    auto program = [] { return Vyx_Program_Setup_Module::VyxOBJ()->Program(300).OK(); };
    auto setup = [] { return Vyx_Program_Setup_Module::VyxOBJ()->Setup(12).OK(); };
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(12).CopyFrom(
        QByteArray("Split               ") + QByteArray(40, '\0'));
    struct Case
    {
        const char *name;
        std::function<void()> choose;
        std::function<bool()> present;
        const char *question;
    };
    const Case cases[] = {
        { "program bank", [] { Menu_Module::HandlerPopUpBank(2, Menu_Module::kInitializeBank); }, program,
            "Initialize Bank Classic Keys? All its programs are deleted." },
        { "setup bank", [] { Menu_Module::HandlerPopUpSetupBank(Menu_Module::kInitializeSetups); }, setup,
            "Initialize Setup Bank Data? Setups 1-2560 are deleted." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUserInterface ui;
        ui.answers = { false };
        c.choose();
        EXPECT_EQ(ui.questions, QStringList { QString::fromLatin1(c.question) });
        EXPECT_TRUE(c.present());  // "No" keeps everything
        ui.answers = { true };
        c.choose();
        EXPECT_EQ(ui.questions.size(), 2);
        EXPECT_FALSE(c.present());
    }
}

TEST_F(MenuModuleTest, SendBankProposesTheUserProgramsWhateverBankIsShown)
{
    for (const qint64 bank : { 3, 32 }) {
        SCOPED_TRACE(bank);
        RangeDialogSeen seen;
        closeRangeDialogSoon(seen);
        Menu_Module::HandlerPopUpBank(bank, 300);
        EXPECT_EQ(seen.caption, QStringLiteral("Transmit USER Programs:"));
        EXPECT_EQ(seen.from, QStringLiteral("1024"));
        EXPECT_EQ(seen.to, QStringLiteral("2047"));
    }

    // The General MIDI bank is never saved as a file.
    QStringList saves;
    bankFiles.save = [&](qint64 bank, bool, const QByteArray &path) {
        saves << QString::number(bank) + QLatin1Char(' ') + QString::fromLatin1(path);
        return true;
    };
    Menu_Module::HandlerPopUpBank(32, 600);
    Menu_Module::HandlerPopUpBank(2, 600);
    EXPECT_EQ(saves, QStringList { "2 Classic Keys" });
}

TEST_F(MenuModuleTest, ContextMenusActOnTheirOwnObject)
{
    MenuPicker picker;
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 6); },
        [](QMenu &m) { return MenuPicker::byData(m, 6); }, [](QMenu &m) { return MenuPicker::byData(m, 9); },
        [](QMenu &m) { return MenuPicker::byData(m, 10); }, nullptr };
    Menu_Module::PopUpPrgInBank(300, 0, 0);  // the current program: the browser renames it
    EXPECT_TRUE(HMAIN().NoDump);
    Menu_Module::PopUpPrgInBank(301, 0, 0);  // another one: never the current program instead
    OpenStandIn<VinfoP> parameterTable;
    Menu_Module::PopUpPrgInBank(301, 0, 0);
    Menu_Module::PopUpPrgInBank(301, 0, 0);
    HMAIN().NoDump = false;
    Menu_Module::PopUpPrgInBank(301, 0, 0);
    EXPECT_TRUE(HMAIN().NoDump);  // dismissed, the flag stays for the next activation
    EXPECT_EQ(windows.calls,
        (QStringList { "RenameProgramHere", "VinfoP.Close", "VinfoP.ShowMeObj 301",
            "M_BAR_PN.ShowRecR 403 -1 0 0 301" }));

    QList<qint64> renamed;
    Menu_Module::RenameProgramAt = [&](qint64 id) { renamed << id; };
    Menu_Module::HandlerPopUpInBank(6, 301, QString());
    EXPECT_EQ(renamed, QList<qint64> { 301 });

    // The setup File menu's arrangement entries work on the current setup.
    picker.shown.clear();
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 3); } };
    Menu_Module::PopUpSetupFile(0, 0);
    // Nothing stored at 12, so nothing is saved and the window stays open on the setup.
    SetupLoaderWindow &loader = SetupLoader();
    EXPECT_TRUE(loader.isVisible());
    EXPECT_EQ(loader.SetPrgC()->mSetID, 12);
    loader.close();
}

TEST_F(MenuModuleTest, FullScreenMenuTogglesTheWindow)
{
    MenuPicker picker;
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 1); },
        [](QMenu &m) { return MenuPicker::byData(m, 1); } };
    QMainWindow window;
    Menu_Module::PopNAMM(window, 0, 0);
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
    Menu_Module::PopNAMM(window, 0, 0);
    EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(picker.shown[0], QStringList { "Full Screen ON/OFF" });
}

TEST_F(MenuModuleTest, CategoryAndLayerPickMenus)
{
    MenuPicker picker;
    picker.picks
        = { [](QMenu &m) { return MenuPicker::at(m, 0); }, [](QMenu &m) { return MenuPicker::at(m, 20); },
              nullptr, [](QMenu &m) { return MenuPicker::at(m, 11); } };
    EXPECT_EQ(Program_Banks_Module::PopProgramCatMain(0, 0), 0);
    EXPECT_EQ(Program_Banks_Module::PopProgramCatMain(0, 0), 20);
    EXPECT_EQ(Program_Banks_Module::PopProgramCatMain(0, 0), -1);
    ASSERT_EQ(picker.shown[0].size(), 21);
    EXPECT_EQ(picker.shown[0].front(), QStringLiteral("-----------"));
    EXPECT_EQ(picker.shown[0].back(), QStringLiteral("Sound FX"));
    EXPECT_EQ(Program_Banks_Module::PopProgramLayers(12, 0, 0), 11);
    EXPECT_EQ(picker.shown[3].back(), QStringLiteral("Layer 12"));
}
