#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

// The grouped menu of the modulation sources, as data: the window pops it up and returns the
// number of the item chosen.
struct FXMenuEntry
{
    QString caption;
    qint64 number = -1;  // the source an item stands for; unused by a submenu
    std::vector<FXMenuEntry> items;  // a submenu's items; empty for an item

    bool isSubmenu() const { return !items.empty(); }
};

namespace FX_Fun_Module {

// What a menu gives when it is closed without a choice.
inline constexpr qint64 kNoChoice = 999;

// The top-level entries of the modulation-source menu, in display order: "OFF", "ON", thirteen
// submenus, then seven loose items. Every number from 0 to 255 with a short name but 128 ("-ON")
// is offered once.
std::vector<FXMenuEntry> ModSourceMenu();

}  // namespace FX_Fun_Module
