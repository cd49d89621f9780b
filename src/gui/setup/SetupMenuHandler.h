#pragma once
#include "params/ParamDomainHandler.h"

// The setup pages' value menus (domain 713): a controller destination chooses from the grouped
// destination menu, any other control from the list of its values that have a text. A chosen
// value goes to the control, whose range applies; a dismissed menu changes nothing.
class SetupMenuHandler : public ParamDomainHandler
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;

    // Registers the handler for 713.
    static void Install();
};
