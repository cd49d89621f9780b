#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

// The pick menus of the virtual parameter table as data: a tree of tagged items the window pops up
// at a screen point. The GUI installs the popper; the core builds the tree anew on every call.
namespace VPTMenu {

// What a menu gives when it is dismissed (or its title item is chosen).
inline constexpr qint64 kNoChoice = 999;

struct Item
{
    enum class Kind { Choice, Separator, Submenu };
    Kind kind = Kind::Choice;
    QString text;
    qint64 tag = kNoChoice;  // a choice's number
    std::vector<Item> items;  // a submenu's items (may be empty)
};
using Items = std::vector<Item>;

inline Item Choice(const QString &text, qint64 tag)
{
    return { Item::Kind::Choice, text, tag, {} };
}
inline Item Separator()
{
    return { Item::Kind::Separator, QStringLiteral("-"), kNoChoice, {} };
}
inline Item Submenu(const QString &text, Items items = {})
{
    return { Item::Kind::Submenu, text, kNoChoice, std::move(items) };
}

// The GUI's pop-up menus for the table, registered at start-up (ViewRegistry).
class MenuView
{
public:
    virtual ~MenuView() = default;
    // Pops the items up at (x, y) modally and gives the chosen item's tag, or kNoChoice.
    virtual qint64 Pop(const Items &items, qint64 x, qint64 y) = 0;
};

// The registered menu's answer; without one nothing is chosen and the call is reported missing.
qint64 Pop(const Items &items, qint64 x, qint64 y);

}  // namespace VPTMenu
