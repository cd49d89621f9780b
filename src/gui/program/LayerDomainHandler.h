#pragma once
#include "algorithm/DspControlPage.h"
#include "params/ParamDomainHandler.h"

// The layer page's half of the layer domain (709): value menus and selector windows, the envelope
// graphs after a drag, the ranges that follow other parameters, and the DSP block controls the
// algorithm catalogue sets up.
class LayerDomainHandler : public ParamDomainHandler, public DspControlPage
{
public:
    void ValueChangedBlock(
        qint64 channel, qint64 layer, qint64 block, qint64 controlNo, qint64 value) override;
    void ShowMenu(QmSVirPRGCont &control, qint64 channel, qint64 layer, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;
    void MouseUp(
        QmSVirPRGCont &control, qint64 channel, qint64 layer, qint64 parameter, qint64 value) override;
    std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 layer) override;

    void SetMinMax(qint64 parameter, qint64 minimum, qint64 maximum) override;
    void SetValue(qint64 channel, qint64 layer, qint64 parameter, qint64 value) override;

    // Registers the handler for 709 and as the algorithm catalogue's layer page.
    static void Install();
    static LayerDomainHandler &instance();
};
