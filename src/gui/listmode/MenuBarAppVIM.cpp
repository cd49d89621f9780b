#include "MenuBarAppVIM.h"

#include <QAction>
#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

#include "controls/SingleWindows.h"
#include "controls/AppView.h"
#include "controls/MenuBars.h"

namespace {

// Items that share a name are told apart by their order in the bar; choosing one records its
// index before the command of the name runs, so one handler serves the whole set.
void numberSharedNames(QMenuBar *bar)
{
    QHash<QString, int> seen;
    const QList<QAction *> items = bar->findChildren<QAction *>();
    for (QAction *item : items)
        if (!item->objectName().isEmpty())
            ++seen[item->objectName()];
    QHash<QString, int> next;
    for (QAction *item : items) {
        const QString name = item->objectName();
        if (seen.value(name) < 2)
            continue;
        const int index = next[name]++;
        item->setProperty("MenuIndex", index);
        item->setCheckable(true);
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QObject::connect(item, &QAction::triggered, item, [name, index] {
            MenuBarAppVIMItems::ChosenIndex = index;
            AppView::current().MenuCommand(name);
        });
    }
}

}  // namespace

QMenuBar *MenuBarAppVIM()
{
    return &SingleWindow<QMenuBar, &MenuBarAppVIM>([] {
        auto *bar = new QMenuBar;
        MenuBars::Build(bar, MenuTables::kVIMBar);
        numberSharedNames(bar);
#ifdef Q_OS_MACOS
        // There the application's own menu holds Quit, as for the editor's bar.
        MenuBars::Find(bar, QStringLiteral("FileExit"))->setVisible(false);
#endif
        return bar;
    });
}

namespace MenuBarAppVIMItems {

QAction *Find(const QString &name, int index)
{
    // An item of a name of its own has no index property, which reads as 0.
    for (QAction *item : MenuBarAppVIM()->findChildren<QAction *>(name))
        if (item->property("MenuIndex").toInt() == index)
            return item;
    return nullptr;
}

bool HasKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return false;
    const QList<QAction *> items = MenuBarAppVIM()->findChildren<QAction *>();
    return std::any_of(
        items.begin(), items.end(), [&](const QAction *item) { return item->shortcut() == key; });
}

}  // namespace MenuBarAppVIMItems
