/*
 * Builds the kit window's menu bar from its table on first use, then cuts each command item from
 * the binding the shared builder gave it and routes it to TKit().MenuCommand under the item's
 * object name.
 */
#include "MenuBarKit.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include "TKitWindow.h"
#include "controls/SingleWindows.h"
#include "controls/MenuBars.h"

QMenuBar *MenuBarKit()
{
    return &SingleWindow<QMenuBar, &MenuBarKit>([] {
        auto *bar = new QMenuBar;
        MenuBars::Build(bar, MenuBarKitTables::kBar);
        for (QAction *action : bar->findChildren<QAction *>()) {
            // Menus and separators keep what the builder gave them.
            if (action->property("MenuKind").toInt() != int(MenuTables::Kind::Command))
                continue;
            // The shared builder binds every item to the editor's command of its name.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            const QString name = action->objectName();
            QObject::connect(action, &QAction::triggered, action, [name] { TKit().MenuCommand(name); });
        }
        return bar;
    });
}
