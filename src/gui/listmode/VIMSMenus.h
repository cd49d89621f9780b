#pragma once
#include <QHash>
#include <QString>
#include <functional>

class QAction;
class QMenuBar;
class QWidget;
class VIMS;

// The menus of the spoken list-mode window: puts the list mode's own bar above the window's
// controls, serves the items that are the window's (modes, the Menus commands, the value-chooser
// pair, the effect placeholder) and keeps the Menus items and the chooser ticks right. Every other
// item of the bar goes on to the application's command of its name.
class VIMSMenus
{
public:
    // Installs the bar on a window whose controls all exist, binds the window's commands, ticks the
    // value-chooser item in force and hides the Menus items.
    explicit VIMSMenus(VIMS &window);
    // Gives the bar back, so it outlives the window with its items as they are.
    ~VIMSMenus();
    VIMSMenus(const VIMSMenus &) = delete;
    VIMSMenus &operator=(const VIMSMenus &) = delete;

    // The window's command of an item name (any case); false when the window has none or it failed.
    bool MenuHandler(const QString &itemName);
    // Hides the nine Menus items, then shows those that fit the level lists on show.
    void ShowFitting();

    // The window's commands, each true once done.
    bool _OptionsPrefVB_Action(qint64 index);
    bool _EditEffect_Action();

    // The items of the bar the window works with.
    static QAction *Item(const QString &name, int index = 0);
    static QAction *OptionsPrefVB(qint64 index);
    // The window's area under the bar, which holds every control.
    QWidget *Area() const { return area_; }

private:
    void placeBelowBar();
    void addMenuHandlers();
    void hideMenusItems();

    VIMS &window_;
    QMenuBar *bar_;
    QWidget *area_ = nullptr;
    QHash<QString, std::function<bool()>> handlers_;
};
