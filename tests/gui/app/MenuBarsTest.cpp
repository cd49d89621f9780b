/*
 * Compares the application's menu bars with fixed names, counts, captions and shortcuts by walking
 * the QAction trees that the bars really hold. The helpers flatten a bar, read object names or
 * list one menu's children, and the tests check what these return. An item's name is its
 * objectName and its kind the MenuKind property, so a builder that omits either breaks the checks.
 * The editor and developer bars come from accessors that hand back the same bar again, while the
 * data-file bar is built into a local QMenuBar.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

#include "app/MenuCommands.h"
#include "controls/MenuBars.h"

namespace {

using MenuTables::Kind;

// Goes depth first, putting a header before the items under it, so menu and submenu headers are
// counted in the result.
QList<QAction *> allItems(QMenuBar *bar)
{
    QList<QAction *> items;
    // The lambda calls itself, so it needs a declared type: an auto variable could not be used
    // inside its own initialiser.
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            items.append(a);
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(bar->actions());
    return items;
}

QStringList namesOf(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *a : actions)
        names.append(a->objectName());
    return names;
}

// An unknown name, an item without a menu and an empty menu all give an empty list, so a caller
// cannot tell them apart.
QStringList childNames(QMenuBar *bar, const char *name)
{
    QAction *header = MenuBars::Find(bar, QLatin1String(name));
    return header && header->menu() ? namesOf(header->menu()->actions()) : QStringList();
}

int countKind(const QList<QAction *> &items, Kind kind)
{
    return int(std::count_if(items.begin(), items.end(),
                             [kind](QAction *a) { return a->property("MenuKind").toInt() == int(kind); }));
}

}  // namespace

// A "-" row of the tables is a drawn line: a separator action with no text to show as a glyph.
TEST(EditorMenuBar, DashRowsBecomeSeparatorsWithoutText)
{
    for (QMenuBar *bar : {MenuBarAppVyx(), MenuBarAppDeb()})
        for (QAction *item : allItems(bar)) {
            SCOPED_TRACE(item->objectName().toStdString());
            const bool dashRow = item->property("MenuKind").toInt() == int(Kind::Separator);
            // Equality checks both directions: a dash row must be a separator, and a separator
            // must come from a dash row.
            EXPECT_EQ(item->isSeparator(), dashRow);
            EXPECT_NE(item->text(), "-");
            if (dashRow) {
                EXPECT_TRUE(item->text().isEmpty());
            }
        }
}

TEST(EditorMenuBar, HasEightyItemsInEightMenus)
{
    QMenuBar *bar = MenuBarAppVyx();
    EXPECT_EQ(MenuBarAppVyx(), bar);
    EXPECT_EQ(namesOf(bar->actions()), (QStringList{"FileMenu", "EditMenu", "ModeMenu", "MIDIMenu", "EffectsMenu",
                                                    "OptionsMenu", "ViewMenu", "HelpMenu"}));
    const QList<QAction *> items = allItems(bar);
    EXPECT_EQ(items.size(), 80);
    EXPECT_EQ(countKind(items, Kind::Menu), 8);
    EXPECT_EQ(countKind(items, Kind::Submenu), 4);
    EXPECT_EQ(countKind(items, Kind::Separator), 17);
    // The counts add up to the whole, 8 + 4 + 17 + 51 = 80, so no item carries a kind outside the
    // six named here.
    EXPECT_EQ(countKind(items, Kind::Command) + countKind(items, Kind::Prefs) + countKind(items, Kind::Apple), 51);
    // Names go in lower-cased, so two that differ in case alone would merge and leave 79 instead
    // of 80.
    QSet<QString> distinct;
    for (const QString &name : namesOf(items))
        distinct.insert(name.toLower());
    EXPECT_EQ(distinct.size(), 80);
}

TEST(EditorMenuBar, ItemsHaveTheirCaptionsShortcutsAndPlaces)
{
    QMenuBar *bar = MenuBarAppVyx();
    struct Case { const char *name; const char *caption; const char *shortcut; };
    // Captions are matched character for character, including the trailing space after the dots
    // and the & that marks a mnemonic. An empty shortcut means that the item must have none in its
    // property.
    const Case cases[] = {
        {"FileMenu", "&File", ""},
        {"FileSaveVyxas", "Save Vyx All Data As... ", ""},
        {"VyxforVIM", "Vyx For V I M", "Cmd+Option+V"},
        {"FilePreferences", "Preferences", "Cmd+,"},
        {"FileExit", "Exit", "Cmd+Q"},
        {"EditRename", "Rename", "Cmd+N"},
        {"ModePROGRAM", "PROGRAM BANKS", "F5"},
        {"SETUPEDITMixer", "Channel Mixer", "Cmd+Control+F4"},
        {"MIDIMidiSetup", "MIDI Setup", "Cmd+M"},
        {"EffectsEQCompressor", "EQ + Compressor", "F4"},
        {"OptionsGrandEXPInstalled", "Ostrel Grand D EXP Installed", ""},
        {"OptionsCCSliders", "CC Sliders", "Cmd+["},
        {"OptionsSpeachEnable", "Speach Enable ON/OFF", "Cmd+T"},
        {"ViewFullScreen", "Full Screen (use ESC Key to exit)", ""},
        {"HelpUsersGuide", "User's Guide", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QAction *item = MenuBars::Find(bar, QLatin1String(c.name));
        ASSERT_NE(item, nullptr);
        const QString caption = item->menu() ? item->menu()->title() : item->text();
        EXPECT_EQ(caption, QLatin1String(c.caption));
        EXPECT_EQ(item->property("KeyboardShortcut").toString(), QLatin1String(c.shortcut));
        // The property holds the table's own notation, so this also asks that the action itself
        // received a key sequence. Items that open a menu and cases without a shortcut are left
        // out.
        if (*c.shortcut && !item->menu()) {
            EXPECT_FALSE(item->shortcut().isEmpty());
        }
    }
    // Qt's Ctrl stands for the Command key on macOS and its Meta for the Control key, hence Cmd
    // becomes Ctrl and Control becomes Meta.
    EXPECT_EQ(MenuBars::KeySequenceText("Cmd+Option+V"), "Ctrl+Alt+V");
    EXPECT_EQ(MenuBars::KeySequenceText("Cmd+Control+F4"), "Ctrl+Meta+F4");
    EXPECT_EQ(childNames(bar, "ModePROGRAMEDIT"),
              (QStringList{"PROGRAMEDITCommon", "PROGRAMEDITLayer", "UntitledSeparator14", "SETUPEDITMixer"}));
    EXPECT_EQ(childNames(bar, "ModeSETUPEDIT"), QStringList{"SETUPEDITZones"});
    EXPECT_EQ(childNames(bar, "MIDIReceive").size(), 12);
    EXPECT_EQ(childNames(bar, "MIDITransmit").size(), 12);
    // On macOS Qt uses these roles to move the two items into the application menu.
    EXPECT_EQ(MenuBars::Find(bar, "HelpAbout")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(MenuBars::Find(bar, "FilePreferences")->menuRole(), QAction::PreferencesRole);
}

TEST(DeveloperMenuBar, HasTheModelAndDebugMenusAndItsFewDifferences)
{
    QMenuBar *bar = MenuBarAppDeb();
    EXPECT_EQ(MenuBarAppDeb(), bar);
    EXPECT_NE(bar, MenuBarAppVyx());
    EXPECT_EQ(namesOf(bar->actions()), (QStringList{"FileMenu", "EditMenu", "ModeMenu", "MIDIMenu", "EffectsMenu",
                                                    "OptionsMenu", "ModelMenu", "ViewMenu", "DebugMenu", "HelpMenu"}));
    const QList<QAction *> items = allItems(bar);
    EXPECT_EQ(items.size(), 102);
    EXPECT_EQ(countKind(items, Kind::Separator), 20);
    // The editor's bar has 12 entries in both of these menus; here Receive has three more and
    // Transmit one more.
    EXPECT_EQ(childNames(bar, "MIDIReceive").size(), 15);
    EXPECT_EQ(childNames(bar, "MIDIReceive").last(), "ReceiveDataFXPresets");
    EXPECT_EQ(childNames(bar, "MIDITransmit").size(), 13);
    EXPECT_EQ(childNames(bar, "ModelMenu"), (QStringList{"ModelVyxX", "ModelVyxK", "ModelVyxLE", "ModelODRA"}));
    const QStringList debug = childNames(bar, "DebugMenu");
    // Ends the test on a wrong size, since debug[11] below needs at least 12 entries.
    ASSERT_EQ(debug.size(), 13);
    EXPECT_EQ(debug[1], "UntitledSeparator0");
    EXPECT_EQ(debug[11], "UntitledSeparator9");
    EXPECT_EQ(MenuBars::Find(bar, "DebugToolsMaster")->text(), "Debug Window");
    EXPECT_EQ(MenuBars::Find(bar, "OptionsGrandEXPInstalled")->text(), "Grand EXP Installed");
    EXPECT_EQ(childNames(bar, "OptionsMenu")[2], "UntitledSeparator18");
    EXPECT_EQ(MenuBars::Find(bar, "HelpUsersGuide"), nullptr);
    EXPECT_EQ(childNames(bar, "HelpMenu"), (QStringList{"HelpAbout", "HelpHelpOnLine", "UntitledSeparator8", "HelpVersion"}));
}

TEST(MenuCommands, SixtySixCommandsCoverEveryCommandItemOfBothBars)
{
    const auto table = MenuCommands::Table();
    ASSERT_EQ(table.size(), 66u);
    QSet<QString> commands;
    for (const auto &c : table)
        commands.insert(QString::fromLatin1(c.itemName).toLower());
    // Still 66 after lower-casing, so no two table rows name the same item.
    EXPECT_EQ(commands.size(), 66);
    QSet<QString> commandItems;
    for (QMenuBar *bar : {MenuBarAppVyx(), MenuBarAppDeb()})
        for (QAction *item : allItems(bar)) {
            const auto kind = Kind(item->property("MenuKind").toInt());
            const QString name = item->objectName();
            // Headers and separators are not commands, and the full-screen and model items are
            // left out by name. The prefix covers ModelVyxX, ModelVyxK and ModelVyxLE, while
            // ModelODRA needs its own comparison.
            if (kind == Kind::Menu || kind == Kind::Submenu || kind == Kind::Separator ||
                name == "ViewFullScreen" || name.startsWith("ModelVyx") || name == "ModelODRA")
                continue;
            commandItems.insert(name.toLower());
            EXPECT_TRUE(commands.contains(name.toLower())) << name.toStdString();
        }
    // An item on both bars counts once in the set. With these 64 all found among the table's 66,
    // two table rows have no item on either bar.
    EXPECT_EQ(commandItems.size(), 64);
    EXPECT_FALSE(commandItems.contains("modesong"));
    EXPECT_FALSE(commandItems.contains("debugdebugwindow"));
}

// The data-file window's bar: its File items keep their own captions, which differ from the
// editor's File menu items that open the same kind of file.
TEST(DataFileMenuBar, FileItemsHaveTheirCaptionsAndShortcuts)
{
    QMenuBar bar;
    // Builds into a bar on the stack, so nothing is shared with the accessors' bars and it goes
    // when the test ends.
    MenuBars::Build(&bar, MenuTables::kVyxLoadBar);
    struct Case { const char *name; const char *caption; const char *shortcut; };
    const Case cases[] = {
        {"FileLoadVyxData", "Load Gallin Data File", "Cmd+L"},
        {"FileSaveVyxData", "Save Gallin All Data As... ", "Cmd+S"},
        {"FileQuit", "Close", ""},
        {"MIDISendAllDatatoVyx", "Send All User Data", ""},
        {"SetupsSendAllSetups", "Send Multi", ""},
        {"MIDISendAllAlgorithms", "Send Algorithms", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QAction *item = MenuBars::Find(&bar, QLatin1String(c.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QLatin1String(c.caption));
        EXPECT_EQ(item->property("KeyboardShortcut").toString(), QLatin1String(c.shortcut));
    }
}
