#include "MenuBars.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <stdexcept>

#include "controls/AppView.h"
#include "controls/SingleWindows.h"

namespace MenuBars {

namespace {

using MenuTables::Entry;
using MenuTables::Kind;

constexpr const char *kKeyKeptWhileHidden = "KeyKeptWhileHidden";

// The toolkit drops the key of a hidden item; this one stands in for it in the bar's window while
// the item is hidden, and steps aside while the item shows, so the key is never claimed twice.
void keepKey(QMenuBar *bar, QAction *item)
{
    const QString name = item->objectName();
    auto *key = new QShortcut(item->shortcut(), bar);
    key->setObjectName(name + QStringLiteral("Key"));
    key->setContext(Qt::WindowShortcut);
    key->setEnabled(!item->isVisible());
    QObject::connect(
        item, &QAction::visibleChanged, key, [key, item] { key->setEnabled(!item->isVisible()); });
    QObject::connect(key, &QShortcut::activated, key, [name] { AppView::current().MenuCommand(name); });
}

QMenu *menuOf(QAction *action) { return action ? action->menu() : nullptr; }

// The parent of an entry: the top-level menu by name, or the submenu header by name within it.
QMenu *parentMenu(QMenuBar *bar, const char *topName, const Entry &entry)
{
    QMenu *top = nullptr;
    for (QAction *action : bar->actions())
        if (action->objectName() == QLatin1String(topName))
            top = menuOf(action);
    if (!top)
        throw std::runtime_error(std::string("menu not found: ") + topName);
    if (qstrcmp(entry.parent, topName) == 0)
        return top;
    for (QAction *action : top->actions())
        if (action->objectName() == QLatin1String(entry.parent) && menuOf(action))
            return menuOf(action);
    throw std::runtime_error(std::string("submenu not found: ") + entry.parent);
}

void describe(QAction *action, const Entry &entry)
{
    action->setObjectName(QLatin1String(entry.name));
    action->setVisible(true);
    action->setProperty("MenuKind", int(entry.kind));
    action->setProperty("KeyboardShortcut", QString::fromLatin1(entry.shortcut));
}

void addEntry(QMenuBar *bar, const char *topName, const Entry &entry)
{
    if (entry.kind == Kind::Menu) {
        auto *menu = new QMenu(QString::fromLatin1(entry.caption), bar);
        describe(menu->menuAction(), entry);
        bar->addMenu(menu);
        return;
    }
    QMenu *parent = parentMenu(bar, topName, entry);
    if (entry.kind == Kind::Submenu) {
        auto *submenu = new QMenu(QString::fromLatin1(entry.caption), parent);
        describe(submenu->menuAction(), entry);
        parent->addMenu(submenu);
        return;
    }
    if (entry.kind == Kind::Separator) {
        // The table's "-" only marks the line: a separator with that text would show it as a glyph.
        describe(parent->addSeparator(), entry);
        return;
    }
    auto *action = new QAction(QString::fromLatin1(entry.caption), parent);
    describe(action, entry);
    action->setShortcut(QKeySequence(KeySequenceText(QString::fromLatin1(entry.shortcut))));
    if (entry.kind == Kind::Prefs)
        action->setMenuRole(QAction::PreferencesRole);
    else if (entry.kind == Kind::Apple)
        action->setMenuRole(QAction::AboutRole);
    else
        action->setMenuRole(QAction::NoRole);
    const QString name = action->objectName();
    QObject::connect(action, &QAction::triggered, action, [name] {
        AppView::current().MenuCommand(name);
    });
    parent->addAction(action);
}

QMenuBar *buildOnce(std::span<const MenuTables::Builder> builders)
{
    auto *bar = new QMenuBar;
    try {
        Build(bar, builders);
    } catch (...) {
        delete bar;   // no partial bar is kept; the next request builds a whole one
        throw;
    }
    return bar;
}

}  // namespace

void Build(QMenuBar *bar, std::span<const MenuTables::Builder> builders)
{
    for (const MenuTables::Builder &menu : builders) {
        const char *topName = menu.front().front().name;
        for (std::span<const Entry> table : menu)
            for (const Entry &entry : table)
                addEntry(bar, topName, entry);
    }
}

QAction *Find(const QMenuBar *bar, const QString &name)
{
    return bar ? bar->findChild<QAction *>(name) : nullptr;
}

void KeepKeyWhileHidden(QMenuBar *bar, const QString &name)
{
    QAction *item = Find(bar, name);
    if (!item)
        throw std::runtime_error("menu item not found: " + name.toStdString());
    item->setProperty(kKeyKeptWhileHidden, true);
    keepKey(bar, item);
}

void ShareEditorBar(QMenuBar *bar)
{
    QMenuBar *editor = MenuBarAppVyx();
    // The menus themselves, not copies: one item whatever bar shows it, so its state and its
    // command are the same in every window.
    bar->addActions(editor->actions());
    for (QAction *item : editor->findChildren<QAction *>())
        if (item->property(kKeyKeptWhileHidden).toBool())
            keepKey(bar, item);
}

QString KeySequenceText(const QString &shortcut)
{
    // The command key is the toolkit's Ctrl (Command on macOS), Option is Alt, and Control is
    // the toolkit's Meta (the Control key on macOS).
    QStringList parts = shortcut.split(QLatin1Char('+'));
    // "Cmd+," and "Cmd+[" keep their key after the last "+".
    for (QString &part : parts) {
        if (part == QLatin1String("Cmd"))
            part = QStringLiteral("Ctrl");
        else if (part == QLatin1String("Option"))
            part = QStringLiteral("Alt");
        else if (part == QLatin1String("Control"))
            part = QStringLiteral("Meta");
    }
    return parts.join(QLatin1Char('+'));
}

}  // namespace MenuBars

QMenuBar *MenuBarAppVyx()
{
    return &SingleWindow<QMenuBar, &MenuBarAppVyx>([] {
        QMenuBar *bar = MenuBars::buildOnce(MenuTables::kEditorBar);
        // The way into the spoken list mode is hidden from sight, not from the keyboard of a
        // musician who cannot see the screen.
        MenuBars::KeepKeyWhileHidden(bar, QStringLiteral("VyxforVIM"));
        return bar;
    });
}

QMenuBar *MenuBarAppDeb()
{
    return &SingleWindow<QMenuBar, &MenuBarAppDeb>([] { return MenuBars::buildOnce(MenuTables::kDeveloperBar); });
}
