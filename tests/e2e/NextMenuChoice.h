#pragma once
#include <QMenu>

#include "controls/PopupMenu.h"

// Picks the item of the next menu the editor pops up whose text starts with `text`.
inline void PickFromNextMenu(const QString &text)
{
    PopupMenu::Runner = [text](QMenu &menu, const QPoint &) -> QAction * {
        PopupMenu::Runner = nullptr;
        for (QAction *a : menu.actions())
            if (a->text().startsWith(text))
                return a;
        return nullptr;
    };
}
