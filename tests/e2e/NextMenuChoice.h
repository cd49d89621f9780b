#pragma once
#include <QMenu>

#include "controls/PopupMenu.h"

// Picks the item of the next menu the editor pops up whose text starts with `text`.
inline void PickFromNextMenu(const QString &text)
{
    PopupMenu::Runner = [text](QMenu &menu, const QPoint &) -> QAction * {
        // Clearing the runner destroys this very lambda and its copy of the text: keep it first.
        const QString wanted = text;
        PopupMenu::Runner = nullptr;
        for (QAction *a : menu.actions())
            if (a->text().startsWith(wanted))
                return a;
        return nullptr;
    };
}
