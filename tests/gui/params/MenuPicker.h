#pragma once
#include <QAction>
#include <QMenu>
#include <QStringList>

#include <functional>
#include <vector>

#include "controls/PopupMenu.h"

// Stands in for the user at the editor's pop-up menus: records what each menu offered and picks
// the action a test asks for (by item text path or by data), or dismisses the menu.
class MenuPicker
{
public:
    // Picks from the n-th menu shown; returns the action to choose, or null to dismiss.
    std::vector<std::function<QAction *(QMenu &)>> picks;
    std::vector<QStringList> shown;   // item texts of each menu shown, submenus as "Title/"

    MenuPicker()
    {
        PopupMenu::Runner = [this](QMenu &menu, const QPoint &) -> QAction * {
            QStringList texts;
            for (QAction *a : menu.actions())
                texts << (a->menu() ? a->text() + QLatin1Char('/') : a->isSeparator() ? QStringLiteral("-") : a->text());
            shown.push_back(texts);
            const std::size_t n = shown.size() - 1;
            return n < picks.size() && picks[n] ? picks[n](menu) : nullptr;
        };
    }
    ~MenuPicker() { PopupMenu::Runner = nullptr; }

    // The action whose data is value, searched through submenus.
    static QAction *byData(QMenu &menu, int value)
    {
        for (QAction *a : menu.actions()) {
            if (a->menu()) {
                if (QAction *found = byData(*a->menu(), value))
                    return found;
            } else if (!a->isSeparator() && a->data().isValid() && a->data().toInt() == value) {
                return a;
            }
        }
        return nullptr;
    }
    static QAction *at(QMenu &menu, int index) { return menu.actions().value(index); }
};
