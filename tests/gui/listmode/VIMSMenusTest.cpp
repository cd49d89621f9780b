#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "RecordingUserInterface.h"
#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "app/ViewRegistry.h"
#include "controls/MenuBars.h"
#include "gui/controls/ControlTestSupport.h"
#include "listmode/MenuBarAppVIM.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMFXPicker.h"
#include "listmode/VIMS.h"
#include "listmode/VIMSMenus.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMValueCombo.h"
#include "listmode/VIMValueList.h"
#include "listmode/VimHandlers.h"
#include "mainwindow/VIMSearchCombo.h"
#include "shell/Win_Manage_Module.h"

namespace {

// The list-mode window in front, bound to a controller of its own, with the application's
// commands registered, so the bar's items reach their handlers as a user's choice does.
class VIMSMenusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = std::move(VIMS_Module::VIMC);
        VIMS_Module::VIMC = std::make_unique<VimClass>();
        recorder.previous = ViewRegistry::Find<VimHandlers::CommandView>();
        ViewRegistry::Register<VimHandlers::CommandView>(recorder);
        app.OpenMidi = nullptr;
        app.CloseMidi = nullptr;
        app.SetMenuBar(MenuBarAppVyx());
        VIMFXPicker::Install();  // the FX chain picker's parts, as the editor's start-up registers them
        _ApplicationAddMenuHandlers();
        Win_Manage_Module::Pref_Control[3] = 0;
        Speech_Module::SpeachON = false;
        open();
    }
    void TearDown() override
    {
        window.reset();
        ViewRegistry::Withdraw<VimHandlers::CommandView>(recorder);
        if (recorder.previous)
            ViewRegistry::Register<VimHandlers::CommandView>(*recorder.previous);
        VIMS_Module::VIMC = std::move(saved);
        Win_Manage_Module::Pref_Control[3] = 0;
        Speech_Module::SpeachON = false;
    }
    void open()
    {
        window = std::make_unique<VIMS>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Speech_Module::SpeakText.clear();
    }
    static bool shows(const char *item) { return VIMSMenus::Item(QLatin1String(item))->isVisible(); }
    static QStringList shownMenusItems()
    {
        QStringList shown;
        for (QAction *item : VIMSMenus::Item(QStringLiteral("MenusMenu"))->menu()->actions())
            if (item->isVisible())
                shown.append(item->text());
        return shown;
    }
    static bool ticked(int index) { return VIMSMenus::OptionsPrefVB(index)->isChecked(); }

    RecordingUserInterface ui;
    App app;
    std::unique_ptr<VimClass> saved;
    QStringList commands;
    // Notes the menu commands; the rest goes to the commands registered before, if any.
    struct RecordingCommands : VimHandlers::CommandView
    {
        explicit RecordingCommands(QStringList &commands) : commands(commands) {}
        void Command(const QString &command, int index) override
        {
            commands.append(command + QLatin1Char(' ') + QString::number(index));
        }
        std::optional<QStringList> LayerInfo(int layer) override
        {
            return previous ? previous->LayerInfo(layer) : std::nullopt;
        }
        void EditProgram() override
        {
            if (previous)
                previous->EditProgram();
        }
        QStringList &commands;
        VimHandlers::CommandView *previous = nullptr;
    } recorder { commands };
    std::unique_ptr<VIMS> window;
};

}  // namespace

// One bar for the whole run, File to Help, installed above the window's 847 x 364 of controls.
TEST_F(VIMSMenusTest, TheWindowShowsTheListModeBarAboveItsControls)
{
    QMenuBar *bar = MenuBarAppVIM();
    EXPECT_EQ(MenuBarAppVIM(), bar);
    QStringList menus;
    for (QAction *menu : bar->actions())
        menus.append(menu->text());
    EXPECT_EQ(menus, QStringList({ "&File", "Mode", "Edit", "MIDI", "Menus", "Options", "Help" }));
    EXPECT_EQ(bar->parentWidget(), window.get());
    QWidget *area = window->Menus().Area();
    EXPECT_EQ(area->size(), QSize(847, 364));
    EXPECT_EQ(window->width(), 847);
    EXPECT_EQ(area->y(), window->height() - 364);
    EXPECT_GE(area->y(), bar->geometry().bottom() + 1);
    EXPECT_EQ(window->XList(4)->parentWidget(), area);
    EXPECT_EQ(window->XList(4)->geometry(), QRect(193, 96, 180, 60));
    EXPECT_TRUE(shownMenusItems().isEmpty());
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(1));
}

// The keys the musician learns: the six modes on function keys, the chooser pair on Cmd+L and
// Cmd+C (there is no copy here), the effect placeholder on Cmd+F3.
TEST_F(VIMSMenusTest, ItemsCarryTheirKeys)
{
    struct Case
    {
        const char *item;
        int index;
        const char *caption;
        const char *key;
    };
    const Case cases[] = {
        { "ModePROGRAM", 0, "PROGRAM", "F5" },
        { "ModeSETUP", 0, "SETUP", "F6" },
        { "ModeMIDISETTINGS", 0, "MIDI Config", "F8" },
        { "ModeMASTER", 0, "MASTER Config", "F7" },
        { "ModeEffectSettings", 0, "EFFECTS Config", "F3" },
        { "ModeEQCompressor", 0, "EQ + Compressor", "F4" },
        { "EditEffect", 0, "Effect Chain", "Ctrl+F3" },
        { "OptionsPrefVB", 0, "To change parameter values use List Box", "Ctrl+L" },
        { "OptionsPrefVB", 1, "To change parameter values use Autocomplete combo", "Ctrl+C" },
        { "FileSaveVyxas", 0, "Save All Data As... ", "" },
        { "FilePreferences", 0, "Preferences", "Ctrl+," },
        { "ReceiveDataSamples", 0, "Samples", "" },
        { "TransmitDataSamples", 0, "Samples", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        QAction *item = VIMSMenus::Item(QLatin1String(c.item), c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), c.caption);
        EXPECT_EQ(item->shortcut(), QKeySequence(QLatin1String(c.key)));
    }
    EXPECT_EQ(VIMSMenus::OptionsPrefVB(2), nullptr);
    EXPECT_EQ(MenuBars::Find(MenuBarAppVIM(), "VyxforVIM"), nullptr);
}

// A mode key opens the tree at its top-level row from wherever the user is, and the Menus items
// follow what the level lists show: "Program Menu" and "Program Info" in program mode, "Setup
// Menu" in setup mode, nothing elsewhere. "Master Config" lists its parameters at once.
TEST_F(VIMSMenusTest, ModeKeysOpenTheTreeAndOfferTheFittingMenus)
{
    struct Case
    {
        Qt::Key key;
        const char *row;
        QStringList shown;
    };
    const Case cases[] = {
        { Qt::Key_F5, "Program Mode", { "Program Menu", "Program Info" } },
        { Qt::Key_F6, "Setup Mode", { "Setup Menu" } },
        { Qt::Key_F7, "Master Config", {} },
        { Qt::Key_F8, "Midi Config", {} },
        { Qt::Key_F3, "Effect Config", {} },
        { Qt::Key_F4, "EQ + Compressor", {} },
        { Qt::Key_F5, "Program Mode", { "Program Menu", "Program Info" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        QTest::keyClick(window.get(), c.key);
        const bool parameters = QLatin1String(c.row) == QLatin1String("Master Config");
        VIMSListClass *opened = parameters ? window->ParList() : window->XList(1);
        EXPECT_FALSE(opened->isHidden());
        EXPECT_EQ(window->XList(1)->isHidden(), parameters);
        EXPECT_EQ(opened->EditType, c.row);
        EXPECT_FALSE(opened->Rows().isEmpty());
        EXPECT_EQ(shownMenusItems(), c.shown);
    }
    // For a person to look at: the bar above the program mode's first level.
    ControlTestSupport::SaveScreenshot(*window, QStringLiteral("VIMS"));
    // The layer, write and master items never show.
    for (const char *item : { "MenusLayerMenu", "MenusWriteProgram", "MenusWriteSetup",
             "MenusWriteMasterMIDI", "MenusWriteMasterTable" })
        EXPECT_FALSE(shows(item)) << item;
}

// A choice in a level list hides what no longer fits and shows what does: a list filled from
// "Edit Zone" beside the setup mode's list offers "Zone Menu" too; a hidden list offers nothing.
TEST_F(VIMSMenusTest, AListChangeShowsTheItemsOfEveryListOnShow)
{
    QTest::keyClick(window.get(), Qt::Key_F6);
    VIMSListClass *zone = window->XList(5);
    zone->Fill({ "Edit Zone" });
    zone->EditType = QStringLiteral("Edit Zone");
    zone->show();
    window->Menus().ShowFitting();
    EXPECT_EQ(shownMenusItems(), QStringList({ "Setup Menu", "Zone Menu" }));
    zone->hide();
    window->XList(7)->EditType = QStringLiteral("Program Mode");
    window->Menus().ShowFitting();
    EXPECT_EQ(shownMenusItems(), QStringList({ "Setup Menu" }));
}

// Every Menus item runs the list-mode row of its caption from the top level, shown or not; the
// layer and zone rows name the current layer and zone.
TEST_F(VIMSMenusTest, MenusItemsRunTheirRowsFromTheTopLevel)
{
    Declaration_Module::CUR_LAYER = 2;
    Declaration_Module::CUR_Zone = 5;
    const char *items[]
        = { "MenusProgramMenu", "MenusProgramInfo", "MenusLayerMenu", "MenusWriteProgram", "MenusSetupMenu",
              "MenusWriteSetup", "MenusZoneMenu", "MenusWriteMasterMIDI", "MenusWriteMasterTable" };
    for (const char *item : items)
        EXPECT_TRUE(app.MenuCommand(QLatin1String(item))) << item;
    EXPECT_EQ(commands,
        QStringList(
            { "Program Menu -1", "Program Info -1", "Layer Menu 2", "Write Program -1", "Setup Menu -1",
                "Write Setup -1", "Zone Menu 5", "Write Master MIDI -1", "Write Master Table -1" }));
    Declaration_Module::CUR_LAYER = 0;
    Declaration_Module::CUR_Zone = 0;
}

// Cmd+C makes the combo the value chooser and Cmd+L the list: the preference, one tick, the
// other chooser hidden and the focus in the chosen one. A parameter on show is chosen again, so
// it is spoken again; with none chosen nothing is spoken.
TEST_F(VIMSMenusTest, TheChooserKeysSwitchTheValueChooser)
{
    VIMSListClass *parameters = window->ParList();
    parameters->Fill({ "Alpha", "Beta" });
    parameters->show();
    // Both choosers on show before each choice, so the choice must hide one and focus the other.
    auto choose = [this](auto &&how, qint64 index) {
        SCOPED_TRACE(index);
        window->VIMValL()->show();
        window->VIMValC()->show();
        Speech_Module::SpeakText.clear();
        how();
        QWidget *list = window->VIMValL(), *combo = window->VIMValC();
        QWidget *chosen = index == 0 ? list : combo;
        QWidget *other = index == 0 ? combo : list;
        EXPECT_EQ(Win_Manage_Module::Pref_Control[3], index);
        EXPECT_EQ(ticked(0), index == 0);
        EXPECT_EQ(ticked(1), index == 1);
        EXPECT_TRUE(other->isHidden());
        EXPECT_TRUE(chosen->hasFocus());
        return QString::fromUtf8(Speech_Module::SpeakText);
    };
    auto key
        = [this](Qt::Key k) { return [this, k] { QTest::keyClick(window.get(), k, Qt::ControlModifier); }; };
    auto action = [this](qint64 index) {
        return [this, index] { EXPECT_TRUE(window->Menus()._OptionsPrefVB_Action(index)); };
    };

    EXPECT_EQ(choose(key(Qt::Key_C), 1), "");
    parameters->Select(1);
    // The parameter is spoken again, then the list, taking the focus, speaks its value last.
    EXPECT_EQ(choose(key(Qt::Key_L), 0), window->VIMValL()->Text());
    EXPECT_EQ(parameters->Selected(), 1);
    // The chooser already in force is chosen again all the same.
    window->VIMValC()->setFocus();
    EXPECT_EQ(choose(action(0), 0), window->VIMValL()->Text());
    // With the parameter list hidden only the preference, the ticks and the choosers change.
    parameters->hide();
    EXPECT_EQ(choose(action(1), 1), "");
}

// The bar has no copy command: Ctrl+C chooses the combo also while the focus is in the value field
// or the search field, whose own copy would otherwise take the key; the field's text is not copied.
TEST_F(VIMSMenusTest, TheComboKeyWinsInTheWindowsTextFields)
{
    window->SearC()->show();
    for (QComboBox *field :
        { static_cast<QComboBox *>(window->VIMValC()), static_cast<QComboBox *>(window->SearC()) }) {
        SCOPED_TRACE(field->metaObject()->className());
        EXPECT_TRUE(window->Menus()._OptionsPrefVB_Action(0));
        ASSERT_EQ(Win_Manage_Module::Pref_Control[3], 0);
        field->show();
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->setEditText(QStringLiteral("Typed text"));
        field->lineEdit()->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        window->VIMValL()->show();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Win_Manage_Module::Pref_Control[3], 1);
        EXPECT_FALSE(ticked(0));
        EXPECT_TRUE(ticked(1));
        EXPECT_TRUE(window->VIMValL()->isHidden());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }
    // The field's other keys stay its own: Ctrl+A still selects its text.
    QComboBox *search = window->SearC();
    search->setFocus();
    search->setEditText(QStringLiteral("Typed text"));
    search->lineEdit()->deselect();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(search->lineEdit()->selectedText(), QStringLiteral("Typed text"));
}

// The window ticks the chooser the preference names; any value but 0 is the combo's.
// Opening ticks the item of the stored chooser and clears nothing; a stored value other than 0
// and 1 ticks neither item.
TEST_F(VIMSMenusTest, OpeningTicksTheStoredChooser)
{
    struct Case
    {
        qint64 preference;
        bool before0, before1;  // the ticks the shared bar had
        bool after0, after1;
    };
    const Case cases[] = {
        { 1, false, false, false, true },
        { 0, false, false, true, false },
        { 7, false, false, false, false },
        { 7, true, false, true, false },
        { 0, false, true, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.preference);
        window.reset();
        VIMSMenus::OptionsPrefVB(0)->setChecked(c.before0);
        VIMSMenus::OptionsPrefVB(1)->setChecked(c.before1);
        Win_Manage_Module::Pref_Control[3] = c.preference;
        open();
        EXPECT_EQ(ticked(0), c.after0);
        EXPECT_EQ(ticked(1), c.after1);
    }
}

// The bar outlives the window and is handed to the next one, its Menus items hidden again.
TEST_F(VIMSMenusTest, ClosingKeepsTheBarForTheNextWindow)
{
    QTest::keyClick(window.get(), Qt::Key_F5);
    ASSERT_TRUE(shows("MenusProgramMenu"));
    QPointer<QMenuBar> bar = MenuBarAppVIM();
    window.reset();
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(bar->parentWidget(), nullptr);
    open();
    EXPECT_EQ(MenuBarAppVIM(), bar.data());
    EXPECT_EQ(bar->parentWidget(), window.get());
    EXPECT_TRUE(shownMenusItems().isEmpty());
}

// "Effect Chain" is a placeholder that says so; the application's items are served by the
// application's commands, by their names in any case, and the speech switch ticks only the
// editor bar's item.
TEST_F(VIMSMenusTest, TheRestGoesToTheApplication)
{
    QTest::keyClick(window.get(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(ui.messages, QStringList({ "This feature is not yet available" }));

    int midiSetups = 0;
    app.AddMenuHandler(QStringLiteral("MIDIMIDISetup"), [&midiSetups] { return ++midiSetups > 0; });
    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(midiSetups, 1);

    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(Speech_Module::SpeachON);
    EXPECT_TRUE(MenuBars::Find(MenuBarAppVyx(), "OptionsSpeachEnable")->isChecked());
    EXPECT_FALSE(VIMSMenus::Item(QStringLiteral("OptionsSpeachEnable"))->isChecked());
}
