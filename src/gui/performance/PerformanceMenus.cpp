/*
 * Builds each menu afresh, runs it at the given point and turns the chosen row's data into a
 * zero-based result.
 */
#include "PerformanceMenus.h"

#include <QAction>
#include <QMenu>

#include "controls/PopupMenu.h"
#include "performance/ChordClass.h"

namespace PerformanceMenus {

qint64 PopMe(ChordClass &chord, qint64 x, qint64 y)
{
    QMenu menu;
    // Rows carry their index plus one, taken off again after the choice: the first row carries 1
    // and chooses type 0.
    for (qint64 i = 0; i < ChordClass::kTypes; ++i)
        menu.addAction(ChordClass::ChordName(i))->setData(i + 1);
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    if (!chosen)
        return kNoChoice;
    chord.Choose(chosen->data().toLongLong() - 1);
    return chord.ChordNo;
}

qint64 Popchannel(qint64 x, qint64 y)
{
    QMenu menu;
    for (int i = 1; i <= 16; ++i)
        menu.addAction(QStringLiteral("Channel %1").arg(i))->setData(i);
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->data().toLongLong() - 1 : -1;
}

}  // namespace PerformanceMenus
