#pragma once
#include <QString>

// A window that offers commands of its own for some menu items (the main window's full screen).
class MenuHandlerWindow
{
public:
    virtual ~MenuHandlerWindow() = default;
    // True when the window handled the item.
    virtual bool MenuHandler(const QString &itemName) = 0;
};
