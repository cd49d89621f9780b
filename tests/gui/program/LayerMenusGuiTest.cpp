/*
 * Runs the layer menus and the rename field against a freshly built model and checks what they
 * leave in it. Scripted picks stand in for the user: a menu call takes the next pick, and the
 * texts it offered are kept for later checks. The menus and the field work on static state, such
 * as the current channel, the sync flags and the edit programs, so the fixture sets a known start
 * before a test and resets the channel and sync flags after it.
 */
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "app/Declaration_Module.h"
#include "core/model/ObjProgramTestImages.h"
#include "dialogs/RenWin.h"
#include "gui/params/MenuPicker.h"
#include "model/LayerMap.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "params/Layer_Module_Menus.h"
#include "program/Layer_Menu_Module_Menus.h"
#include "Screenshots.h"

namespace {

// A fresh model with a four-layer program on channel 0; the store services recorded.
class LayerMenusGui : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because the lines below write into the model it sets up.
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Declaration_Module::CUR_CHANNEL = 0;
        Copy_Module::Copy_Layer.clear();
        Layer_Menu_Module::SyncLayON = {};
        Layer_Menu_Module::SyncLayer = false;
        Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 4;
        Vyx_Program_Setup_Module::VyxOBJ()
            ->Program(ObjProgramClass::kTemplateProgram)
            .CopyFrom(ObjProgramTestImages::program(2, "Template"));
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Layer_Menu_Module::SyncLayON = {};
        Layer_Menu_Module::SyncLayer = false;
    }
    // Matches the exact text at the top level only, without entering submenus. A null result
    // counts as closing the menu without a choice.
    static QAction *byText(QMenu &menu, const QString &text)
    {
        for (QAction *a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    MenuPicker picker;
    RecordingUserInterface ui;
};

}  // namespace

// The value menus hand back the chosen tag from a submenu, and a sign of no choice when closed.
TEST_F(LayerMenusGui, ValueMenusReturnTheChoice)
{
    // One pick per call below, in order; the null pick closes the second menu.
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 255); }, nullptr,
        [](QMenu &m) { return MenuPicker::byData(m, 999); } };
    EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, 9, 0, 255, 10, 10), 255);
    // Closing gives kNoChoice, not the 70 passed in, so a caller can tell it from a chosen value.
    EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, 120, 0, 70, 10, 10), Layer_Module::kNoChoice);
    EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, 19, 990, 999, 10, 10), 999);
    // Asserted, since the indexing below would run past the end of a shorter list.
    ASSERT_EQ(picker.shown.size(), 3u);
    EXPECT_EQ(picker.shown[1].first(), "NONE");
    EXPECT_EQ(picker.shown[1][1], "Warp/");
}

// The one-layer menu: import refused at 32 layers; the sync menu marks and toggles layers.
TEST_F(LayerMenusGui, OneLayerAndSyncMenus)
{
    // Starts at the limit, so the refused import must leave the count at 32; from 4 layers, adding
    // one gives 5.
    Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 32;
    picker.picks = { [](QMenu &m) { return byText(m, QStringLiteral("Import Layer")); },
        [](QMenu &m) { return byText(m, QStringLiteral("Add New Layer")); } };
    Layer_Menu_Module::PopOneLayer(2, 10, 10);
    EXPECT_EQ(ui.messages, QStringList { "Cannot insert more layers!" });
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo, 32);
    Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 4;
    Layer_Menu_Module::PopOneLayer(2, 10, 10);
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo, 5);
    // The layer argument counts from zero while the label counts from one: 2 reads "Layer 3".
    EXPECT_EQ(picker.shown[0].first(), "Copy Layer 3");

    picker.shown.clear();
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 2000); },
        [](QMenu &m) { return MenuPicker::byData(m, 101); }, nullptr };
    Layer_Menu_Module::PopUpSync(10, 10);
    Layer_Menu_Module::PopUpSync(10, 10);
    QList<bool> checks;
    // Replaces the scripted answers with a runner that only reads the check marks; returning null
    // leaves the sync state as it was.
    PopupMenu::Runner = [&checks](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            checks << a->isChecked();
        return nullptr;
    };
    Layer_Menu_Module::PopUpSync(10, 10);
    // The last five entries are the layers. Pick 2000 left them checked, then 101 cleared the
    // second, index 1.
    EXPECT_EQ(
        checks, (QList<bool> { false, false, false, true, false, true, true, true }));  // five layers now
    EXPECT_TRUE(Layer_Menu_Module::SyncLayer);
}

// Return applies the first 16 characters padded with NUL bytes to 20, to the layer of the channel
// the field was opened on; a stored program with ID 0 keeps its name; the field covers the
// rectangle with the button at its right end.
TEST_F(LayerMenusGui, RenameField)
{
    Declaration_Module::CUR_CHANNEL = 3;
    // Both channels start with a zeroed layer 2, so a name written to the wrong one would show.
    for (int ch : { 3, 5 })
        Program_Banks_Module::VyxEDIT[size_t(ch)]->Set_Layer(2, QByteArray(LayerIntClass::kImageSize, '\0'));
    const auto nameField = [](int ch) {
        return Program_Banks_Module::VyxEDIT[size_t(ch)]->LAY_X[2].MLbL.mid(
            LayerMap::kNameFirst, LayerMap::kNameLength);
    };
    RenWinWindow &field = RenWin();
    EXPECT_FALSE(field.isVisible());
    field.ShowMe(QStringLiteral("layeredit"), 2, QStringLiteral("  Bright Piano  "), 14,
        QColor(0x94, 0xB4, 0xCD), Qt::black, 100, 100, 214, 28);
    // The surrounding blanks are trimmed. Below, 184 for the text plus 30 for the button fills the
    // width of 214.
    EXPECT_EQ(field.RenText->text(), "Bright Piano");
    EXPECT_EQ(field.RenText->geometry(), QRect(0, 0, 184, 28));
    EXPECT_EQ(field.BevelB->geometry(), QRect(184, 0, 30, 28));
    QDir().mkpath(ScreenshotDir());
    field.grab().save((ScreenshotDir() + QStringLiteral("/rename_field.png")));
    field.RenText->clear();
    // Twenty letters typed; Q to T are dropped at the limit of 16.
    QTest::keyClicks(field.RenText, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(field.RenText->text(), "ABCDEFGHIJKLMNOP");
    // Changes channel while the field is open: the name must still go to channel 3.
    Declaration_Module::CUR_CHANNEL = 5;
    // Escape writes nothing, and the Return after it still applies the text.
    QTest::keyClick(field.RenText, Qt::Key_Escape);
    EXPECT_EQ(nameField(3), QByteArray(LayerMap::kNameLength, '\0'));
    QTest::keyClick(field.RenText, Qt::Key_Return);
    EXPECT_EQ(nameField(3), QByteArray("ABCDEFGHIJKLMNOP").leftJustified(LayerMap::kNameLength, '\0'));
    EXPECT_EQ(nameField(5), QByteArray(LayerMap::kNameLength, '\0'));
    EXPECT_FALSE(field.isVisible());

    // A stored program with ID 0 keeps its name; the field closes all the same.
    Vyx_Program_Setup_Module::VyxOBJ()->Program(0).CopyFrom(ObjProgramTestImages::program(1, "Organ"));
    // A copy of the whole image, so a change to any byte would be noticed, not just one in the
    // name.
    const QByteArray before = Vyx_Program_Setup_Module::VyxOBJ()->Program(0).DATA;
    RenWinWindow &again = RenWin();
    again.ShowMe(
        QStringLiteral("ProgComRom"), 0, QStringLiteral("Organ"), 13, Qt::white, Qt::black, 0, 0, 200, 25);
    again.RenText->setText(QStringLiteral("Renamed"));
    QTest::mouseClick(again.BevelB, Qt::LeftButton);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Program(0).DATA, before);

    // An emptied field names the program with NUL bytes.
    Program_Banks_Module::VyxEDIT[1]->Rename("Old");
    RenWin().ShowMe(QStringLiteral("ProgComEdit"), 1, QString(), 13, Qt::white, Qt::black, 0, 0, 200, 25);
    // The keypad's Enter commits too. RenWin() must return the same open window here as in the
    // line above.
    QTest::keyClick(RenWin().RenText, Qt::Key_Enter);
    EXPECT_FALSE(Program_Banks_Module::VyxEDIT[1]->pName.contains("Old"));
    EXPECT_EQ(RenWinWindow::NameOf(QString()), QByteArray(20, '\0'));
}
