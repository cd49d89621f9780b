/*
 * Checks the layer edit pop-up in its two steps: a menu of the program's layers, then a menu of
 * commands for the layer picked. The actions' data links the steps, holding the layer's index from
 * 0 in the first menu and the command's number in the second. Both menus depend on state shared by
 * the process, the edit buffer of channel 2 and the layer clipboard, so the fixture puts in a new
 * program and empties the clipboard. Lines in Diagnostics show whether a command was handed on.
 */
#include <QKeySequence>
#include <QMenu>
#include <gtest/gtest.h>

#include "MenuPicker.h"
#include "app/Diagnostics.h"
#include "controls/PopEntries.h"
#include "model/Program_Banks_Module.h"
#include "objects/Copy_Module.h"
#include "program/GEN_StrLayer_Menus.h"

using namespace GEN_StrLayer_Module;

namespace {

class LayerEditMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = std::move(Program_Banks_Module::VyxEDIT[2]);
        Program_Banks_Module::VyxEDIT[2] = std::make_unique<VyxProgClass>();
        Copy_Module::Copy_Layer.clear();
        Diagnostics::clear();
    }
    void TearDown() override
    {
        Program_Banks_Module::VyxEDIT[2] = std::move(saved);
        Copy_Module::Copy_Layer.clear();
    }
    // Owns channel 2's previous program while a test runs; TearDown moves it back, which destroys
    // the test's program.
    std::unique_ptr<VyxProgClass> saved;
};

// Writes each entry as text=data, so one comparison covers both. An action without data would show
// =0, since an empty QVariant converts to 0.
QStringList texts(QMenu &menu)
{
    QStringList out;
    for (QAction *a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('=') + QString::number(a->data().toInt()));
    return out;
}

}  // namespace

TEST_F(LayerEditMenu, ListsTheProgramsLayers)
{
    struct Case { qint64 layers; QStringList items; };
    const Case cases[] = {
        {0, {}},
        {3, {"Layer 1=0", "Layer 2=1", "Layer 3=2"}},
        {200, {}},   // checked below: no more than a program can hold
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layers);
        Program_Banks_Module::VyxEDIT[2]->ProgramLayerNo = c.layers;
        QMenu menu;
        BuildLayerMenu(menu, 2);
        if (c.layers == 200) {
            // A count of 200 is cut to 32 entries.
            EXPECT_EQ(menu.actions().size(), 32);
        } else {
            EXPECT_EQ(texts(menu), c.items);
        }
    }
}

TEST_F(LayerEditMenu, CommandsNameTheLayerAndTheClipboard)
{
    QMenu empty;
    BuildLayerCommandMenu(empty, 0);
    // With nothing copied, the paste entry keeps its place but has no text and data 0. Layer index
    // 0 is shown as Layer 1.
    EXPECT_EQ(texts(empty), (QStringList{"Copy Layer 1=1", "=0", "Paste Layer From...=4", "-", "Initialize Layer 1=3"}));

    // The length is given because the text holds zero bytes, at which QByteArray would otherwise
    // stop. The name fills 20 bytes, 10 letters and 10 zeros, and the zeros appear as spaces in
    // the menu; the remaining 23 bytes do not show.
    Copy_Module::Copy_Layer = QByteArray("Bright Pad\0\0\0\0\0\0\0\0\0\0D_a_t_a-->xyz<--D_a_t_a", 43);
    QMenu filled;
    BuildLayerCommandMenu(filled, 4);
    EXPECT_EQ(texts(filled), (QStringList{"Copy Layer 5=1", "Paste Layer Bright Pad          =2",
                                          "Paste Layer From...=4", "-", "Initialize Layer 5=3"}));
}

// A name holding "&" shows as it stands, and no letter of it becomes the entry's shortcut key: in
// the layer edit pop-up and in the menus made from entry lists alike.
TEST_F(LayerEditMenu, ANameWithAnAmpersandShowsAsItStandsWithoutAShortcut)
{
    // Qt reads a single "&" as the mark of a shortcut letter and "&&" as a plain ampersand. So the
    // text must yield no mnemonic, and undoing the doubling must give back the name.
    const auto shownAsItStands = [](const QAction *a, const QString &text) {
        EXPECT_TRUE(QKeySequence::mnemonic(a->text()).isEmpty()) << a->text().toStdString();
        EXPECT_EQ(QString(a->text()).replace(QLatin1String("&&"), QLatin1String("&")), text);
    };
    Program_Banks_Module::VyxEDIT[2]->ProgramLayerNo = 1;
    Copy_Module::Copy_Layer = QByteArray("R&B\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0D_a_t_a-->xyz<--D_a_t_a", 44);
    MenuPicker picker;
    picker.picks = {
        [](QMenu &m) { return MenuPicker::byData(m, 0); },
        [&](QMenu &m) {
            QAction *paste = MenuPicker::byData(m, 2);
            shownAsItStands(paste, QStringLiteral("Paste Layer R&B                 "));
            // Dismisses the menu after the check, so nothing is pasted.
            return nullptr;
        },
    };
    PopUpEditPOP(2, 0, 0);
    // The check on the paste entry runs inside the second pick, so it would be skipped unnoticed
    // if that menu never appeared.
    ASSERT_EQ(picker.shown.size(), 2u);

    picker.picks = { [&](QMenu &m) {
        shownAsItStands(MenuPicker::at(m, 0), QStringLiteral("L&R"));
        return MenuPicker::at(m, 0);
    } };
    // The picker chooses its pick by the number of menus shown so far. Without clearing, the next
    // menu would be the third and find no pick in the new list of one.
    picker.shown.clear();
    EXPECT_EQ(Menu_Module::PopEntries({ { QStringLiteral("L&R"), 7 } }, 0, 0), 7);
}

TEST_F(LayerEditMenu, ChoosingALayerOpensItsCommandsAndHandsOnTheCommand)
{
    Program_Banks_Module::VyxEDIT[2]->ProgramLayerNo = 2;
    struct Case { int layerPick; int commandPick; int menus; bool handled; };
    // A pick of -1 dismisses that menu, and menus is how many must have appeared by the end.
    const Case cases[] = {
        {0, 3, 2, true},     // Initialize Layer 1
        {1, 1, 2, true},     // Copy Layer 2
        {0, 0, 2, false},    // the empty clipboard entry does nothing
        {0, -1, 2, false},   // command menu dismissed
        {-1, 1, 1, false},   // layer menu dismissed: no command menu
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.layerPick << " " << c.commandPick);
        Diagnostics::clear();
        MenuPicker picker;
        picker.picks = {
            [&](QMenu &m) { return c.layerPick < 0 ? nullptr : MenuPicker::byData(m, c.layerPick); },
            [&](QMenu &m) { return c.commandPick < 0 ? nullptr : MenuPicker::byData(m, c.commandPick); },
        };
        PopUpEditPOP(2, 10, 20);
        ASSERT_EQ(int(picker.shown.size()), c.menus);
        if (c.menus == 2) {
            EXPECT_EQ(picker.shown[1].first(), QStringLiteral("Copy Layer %1").arg(c.layerPick + 1));
        }
        // Only a command that was handed on leaves a diagnostic line; the empty paste entry and a
        // dismissal leave none.
        EXPECT_EQ(!Diagnostics::lines().isEmpty(), c.handled);
    }
}

TEST_F(LayerEditMenu, NoLayersShowsNothing)
{
    MenuPicker picker;
    PopUpEditPOP(2, 0, 0);
    // Channel 16 has no edit buffer, which must end as quietly as a program without layers.
    PopUpEditPOP(16, 0, 0);
    EXPECT_TRUE(picker.shown.empty());
}
