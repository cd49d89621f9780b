#pragma once
#include <QWidget>

#include "controls/SingleWindows.h"

// A window that counts as an open Window for the code that asks whether one is open, without
// making the real one (whose opening would talk to the instrument): for code that only asks.
template <typename Window> class OpenStandIn
{
public:
    OpenStandIn() { SingleWindows::MarkOpenAs(Window::staticMetaObject, &widget_); }
    void Close() { SingleWindows::MarkClosed(&widget_); }

private:
    QWidget widget_;
};
