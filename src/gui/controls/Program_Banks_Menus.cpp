/*
 * Builds numbered or named lists, runs them through PopupMenu::exec and returns the number stored
 * with the chosen entry.
 */
#include "Program_Banks_Menus.h"

#include <QAction>
#include <QMenu>

#include "controls/PopupMenu.h"
#include "model/Program_Banks_Module.h"

namespace Program_Banks_Module {

namespace {

qint64 pop(const QString &prefix, qint64 count, qint64 x, qint64 y)
{
    QMenu menu;
    // The text counts from 1 and the stored number from 0: choosing "Layer 3" returns 2. A
    // dismissal therefore gives -1, since 0 is the first entry.
    for (qint64 k = 0; k < count; ++k)
        menu.addAction(prefix + QString::number(k + 1))->setData(k);
    QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->data().toLongLong() : -1;
}

}  // namespace

qint64 PopProgramCatMain(qint64 x, qint64 y)
{
    QMenu menu;
    // The list ends at the first empty name or after 128 categories, so names behind a gap are not
    // offered. The index stored is the category number itself.
    for (qint64 k = 0; k < 128 && !Program_Banks_Module::CategoryMainName(k).isEmpty(); ++k)
        menu.addAction(Program_Banks_Module::CategoryMainName(k))->setData(k);
    QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->data().toLongLong() : -1;
}

qint64 PopProgramLayers(qint64 count, qint64 x, qint64 y)
{
    return pop(QStringLiteral("Layer "), count, x, y);
}

qint64 PopSetupZones(qint64 count, qint64 x, qint64 y)
{
    return pop(QStringLiteral("Zone "), count, x, y);
}

}  // namespace Program_Banks_Module
