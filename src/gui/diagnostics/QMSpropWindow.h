#pragma once
#include "DevWindow.h"

class QTreeWidget;

// "Control Property": a two-column list for the properties of a drawn control. Nothing opens or
// fills it yet; a caller adds rows through LB.
class QMSpropWindow : public DevWindow
{
    Q_OBJECT
public:
    QMSpropWindow();

    QTreeWidget *LB = nullptr;
};
