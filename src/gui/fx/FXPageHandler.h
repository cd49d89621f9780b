#pragma once
#include "params/ParamDomainHandler.h"

// The menus of the FX pages (703: the LFO, ASR and function settings; 704: the modulation slots).
// A function or LFO/ASR setting offers the value menu of the layer parameter it borrows; a slot
// its box menu, its box's parameter menu or the modulation-source menu. The chosen value goes into
// the control and so takes the road of any edit. The rack's controls have no menu.
class FXPageHandler : public ParamDomainHandler
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;
    // A slot's control takes the range its slot gives it before its value.
    std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64 first, qint64 second) override;

    // Registers the handler for both codes (and takes it back when the editor restarts).
    static void Install();
};
