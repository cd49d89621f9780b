#include <QFile>

#include "MainWindowFixture.h"
#include "PaintSpy.h"
#include "controls/Button_Class.h"
#include "core/model/ObjSetupTestImages.h"
#include "core/objects/ProgramImages.h"
#include "files/Vyx_File_Module.h"
#include "mainwindow/FrameViewPrgControl.h"
#include "mainwindow/FrameViewStpControl.h"
#include "mainwindow/Menu_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "objects/BankMenuEntries.h"
#include "shell/Win_Manage_Module.h"

namespace {

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// The IDs a grid lists, row by row.
QList<qint64> listed(const QmsGridControl &grid)
{
    QList<qint64> ids;
    for (qint64 r = 0; r < grid.getRows(); ++r)
        ids << grid.RowValue(r);
    return ids;
}

QByteArray setupImage(const QByteArray &name)
{
    using namespace ObjSetupTestImages;
    return setup({ zone({ {}, 0, 1, 0 }) }, name);
}

using BankRewriteBrowser = MainWindowFixture;

}  // namespace

// "Initialize Bank" while the program browser shows its found programs: the grid keeps its list
// of IDs and draws the emptied slots anew, as empty; they leave the list only when the view is
// chosen again.
TEST_F(BankRewriteBrowser, AnInitializedProgramBankStaysListedAsEmptyUntilTheViewIsChosenAgain)
{
    StoreProgram(1025, "Piano A", 1);
    StoreProgram(1030, "Pad B", 6);
    StoreProgram(2000, "Other", 7);
    ProgBankCon &browser = *openMain().BANKSPRG;
    click(browser.FrameView->BOrg[2]);
    QmsGridControl &grid = *browser.PRGGrid;
    const QList<qint64> before = listed(grid);
    ASSERT_TRUE(before.contains(1025) && before.contains(1030) && before.contains(2000));
    const QString emptyName = grid.GetCaption(1100, 1);  // an ID that never held a program
    PaintSpy paints(grid);

    ui.answers = { true };
    Menu_Module::HandlerPopUpBank(8, Menu_Module::kInitializeBank);
    QApplication::processEvents();
    EXPECT_FALSE(Vyx_Program_Setup_Module::VyxOBJ()->Program(1025).OK());
    EXPECT_EQ(listed(grid), before);
    EXPECT_EQ(grid.GetCaption(1025, 1), emptyName);
    EXPECT_EQ(grid.GetCaption(1030, 1), emptyName);
    EXPECT_EQ(grid.GetCaption(2000, 1), QStringLiteral("Other"));
    EXPECT_GE(paints.paints, 1);

    click(browser.FrameView->BOrg[2]);
    const QList<qint64> again = listed(grid);
    EXPECT_FALSE(again.contains(1025) || again.contains(1030));
    EXPECT_TRUE(again.contains(2000));
}

// "Initialize Setup Bank Data" and "Load Setup Bank Data" while the setup browser shows its found
// setups: the grid keeps its IDs and draws them anew; setups emptied or loaded since show in the
// list only when it is chosen again.
TEST_F(BankRewriteBrowser, ARewrittenSetupStoreKeepsTheFoundListUntilItIsChosenAgain)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    const QString path = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("s.vsb"));
    store.Setup(12).CopyFrom(setupImage("Split"));
    store.Setup(40).CopyFrom(setupImage("Layered"));
    ASSERT_TRUE(Vyx_File_Module::Save_Bank_Obj(15, false, path));
    store.Setup(40) = ObjSetupClass();
    store.Setup(12).CopyFrom(setupImage("Old Split"));
    store.Setup(300).CopyFrom(setupImage("Trio"));

    struct Case
    {
        const char *name;
        std::function<void()> run;
        QString twelve;  // what the kept row of setup 12 shows afterwards; empty: an empty slot
        QList<qint64> chosenAgain;
    };
    const Case cases[] = {
        { "setup bank file read",
            [&] {
                ui.answers = { false };  // no transmit
                ASSERT_TRUE(Vyx_File_Module::LoadTo_Bank_Setup(false, path, true));
            },
            QStringLiteral("Split"), { 12, 40, 300 } },
        { "setup store emptied",
            [&] {
                ui.answers = { true };
                Menu_Module::HandlerPopUpSetupBank(Menu_Module::kInitializeSetups);
            },
            QString(), {} },
    };
    HMAINWindow &main = openMain();
    Win_Manage_Module::Change_Mode(1);
    SetupBankCon &browser = *main.SetupBank;
    QApplication::processEvents();
    QmsGridControl &grid = *browser.SpGrid;
    const QString emptyName = grid.GetCaption(1, 1);  // an ID that never held a setup
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        click(browser.FrameView->BOrg[2]);
        const QList<qint64> before = listed(grid);
        PaintSpy paints(grid);
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(listed(grid), before);
        EXPECT_EQ(grid.GetCaption(12, 1), c.twelve.isEmpty() ? emptyName : c.twelve);
        EXPECT_GE(paints.paints, 1);
        click(browser.FrameView->BOrg[2]);
        EXPECT_EQ(listed(grid), c.chosenAgain);
    }
    QFile::remove(path);
}
