#pragma once
#include "params/ParamDomainHandler.h"

// The setup pages' value boxes (domain 713): the setup runtime decides what a click opens (a value
// list, the destination or source menu, a chooser, a toggle) and applies the choice once through
// the setup domain, whose range applies; the menus pop up through the setup window's view, so
// nothing opens without the window. A dismissed menu changes nothing.
class SetupMenuHandler : public ParamDomainHandler
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;

    // Registers the handler for 713.
    static void Install();
};
