#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "EditorMenuBarCheck.h"
#include "RecordingWindowRequests.h"
#include "app/Declaration_Module.h"
#include "core/objects/ProgramImages.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMmenu.h"
#include "mainwindow/HMAIN.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"

namespace {

class VIMmenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        StoreProgram(5, "Grand Piano", 1);
        Copy_Module::Copy_Program.clear();
        Copy_Module::Copy_Zone.clear();
        Declaration_Module::SetupHasChanged = false;
        HMAIN().NoDump = false;
        Speech_Module::SpeakText.clear();
    }
    void TearDown() override
    {
        Copy_Module::Copy_Program.clear();
        Declaration_Module::SetupHasChanged = false;
        HMAIN().NoDump = false;
    }
    static QStringList shownRows(VIMmenu &menu)
    {
        QStringList rows;
        for (int i = 0; i < menu.ListB()->count(); ++i)
            rows << menu.ListB()->item(i)->text();
        return rows;
    }
    static void key(VIMmenu &menu, Qt::Key k) { QTest::keyClick(menu.ListB(), k); }

    RecordingWindowRequests windows;
};

}  // namespace

// The program list shows its rows with nothing selected and nothing spoken; the main window is
// told to skip its requests once, even when the list goes with Escape, which runs nothing.
TEST_F(VIMmenuTest, AProgramListShowsItsRowsSilentlyAndEscapeClosesAtOnce)
{
    VIMmenu &menu = VIMmenuWindow();
    menu.ShowMenu(QStringLiteral("Program Menu"), 5);
    const QStringList rows = shownRows(menu);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.first(), "Copy (5)  Grand Piano");
    EXPECT_EQ(rows.last(), "Info Page(5)  Grand Piano");
    EXPECT_TRUE(menu.ListB()->selectedItems().isEmpty());
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());
    EXPECT_TRUE(HMAIN().NoDump);

    // A filled clipboard adds its paste row; a new filling forgets the old rows.
    Copy_Module::Copy_Program = { QByteArray("Bright Keys").leftJustified(60, ' ') };
    menu.ShowMenu(QStringLiteral("Program Menu"), 5);
    EXPECT_EQ(shownRows(menu).size(), 8);
    EXPECT_EQ(shownRows(menu).at(1), "Paste/Write: Bright Keys         ");

    QPointer<VIMmenu> alive(&menu);
    key(menu, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(windows.calls.isEmpty());
}

// Return runs the selected row through the bank menu's handler with its code, and the list closes
// a tenth of a second later; with no row selected Return runs nothing and the list stays.
TEST_F(VIMmenuTest, ReturnRunsTheSelectedRowAndTheListClosesShortlyAfter)
{
    VIMmenu &menu = VIMmenuWindow();
    menu.ShowMenu(QStringLiteral("Program Menu"), 5);
    key(menu, Qt::Key_Return);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_FALSE(menu.Timer1()->isActive());
    EXPECT_FALSE(menu.Closed());

    // The first arrow key selects the first row and speaks it; the next ones move on.
    key(menu, Qt::Key_Down);
    EXPECT_EQ(Speech_Module::SpeakText, "Copy (5)  Grand Piano");
    for (int i = 0; i < 6; ++i)
        key(menu, Qt::Key_Down);
    EXPECT_EQ(Speech_Module::SpeakText, "Info Page(5)  Grand Piano");
    QPointer<VIMmenu> alive(&menu);
    key(menu, Qt::Key_Return);
    EXPECT_EQ(windows.calls, QStringList { "VinfoP.ShowMeObj 5" });
    EXPECT_EQ(menu.MenuIndex, 9);
    ASSERT_TRUE(menu.Timer1()->isActive());
    EXPECT_EQ(menu.Timer1()->interval(), 100);
    EXPECT_TRUE(menu.Timer1()->isSingleShot());
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
}

// The zone rows run the setup editor's handler and mark the setup changed, a copy included.
TEST_F(VIMmenuTest, EveryZoneRowMarksTheSetupChanged)
{
    Copy_Module::Copy_Zone = QByteArray("Zone Clip").leftJustified(80, ' ');
    VIMmenu &menu = VIMmenuWindow();
    menu.ShowMenu(QStringLiteral("Zone Menu"), 2);
    const QStringList rows = shownRows(menu);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.first(), "Copy Zone 3");
    EXPECT_EQ(rows.at(2), "Paste-Add Zone ");
    EXPECT_FALSE(HMAIN().NoDump);
    menu.ExecuteList(1);
    EXPECT_TRUE(Declaration_Module::SetupHasChanged);
    EXPECT_TRUE(menu.Timer1()->isActive());
    menu.Timer1()->stop();
    Copy_Module::Copy_Zone.clear();
}

// The list has no bar of its own, so it carries the editor's over its 300 x 300 list, and a key of
// that bar works while the list is in front.
TEST_F(VIMmenuTest, TheListCarriesTheEditorMenuBar)
{
    VIMmenu &menu = VIMmenuWindow();
    menu.ShowMenu(QStringLiteral("Layer Menu"), 0);
    EXPECT_EQ(menu.windowTitle(), "Menu");
    EXPECT_EQ(menu.ListB()->size(), QSize(300, 300));
    EXPECT_TRUE(CarriesTheEditorMenuBar(menu, QSize(300, 300)));
    menu.close();
}
