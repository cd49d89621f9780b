/*
 * Builds a pop-up menu of labelled values and returns the one chosen; each entry carries its value
 * as data, so skipped empty labels do not shift the result.
 */
#include "Vyx_MIDI_MODE_Menus.h"

#include <QAction>
#include <QMenu>

#include "controls/PopupMenu.h"
#include "master/Vyx_MIDI_MODE_Module.h"

namespace Vyx_MIDI_MODE_Module {

qint64 PopUPMidModes(qint64 kind, qint64 min, qint64 max, qint64 x, qint64 y)
{
    QMenu menu;
    for (qint64 v = min; v <= max; ++v)
        if (const QString text = Let_MIDI_Label(kind, v); !text.isEmpty())
            menu.addAction(text)->setData(v);
    QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->data().toLongLong() : kNoChoice;
}

}  // namespace Vyx_MIDI_MODE_Module
