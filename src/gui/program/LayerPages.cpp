#include "LayerPages.h"

#include "program/LayerPageTables.h"

namespace {

std::span<const ParamPlace> placesOf(LayerPageId id)
{
    using namespace New_ProgramModule;
    switch (id) {
    case LayerPageId::Com:
        return kLayerMainPlaces;
    case LayerPageId::Key:
        return kLayerKeyMapPlaces;
    case LayerPageId::Out:
        return kLayerOutputPlaces;
    case LayerPageId::ALGP:
        return kLayerAlgorithmPlaces;
    case LayerPageId::ENV1P:
        return kLayerAmpEnvelopePlaces;
    case LayerPageId::ENV2P:
        return kLayerEnvelope2Places;
    case LayerPageId::ENV3P:
        return kLayerEnvelope3Places;
    case LayerPageId::ECNT:
        return kLayerEnvelopeControlsPlaces;
    case LayerPageId::LFO1:
        return kLayerLfo1Places;
    case LayerPageId::LFO2:
        return kLayerLfo2Places;
    case LayerPageId::FX:
        return kLayerLayerFxPlaces;
    case LayerPageId::ASRP:
        return kLayerAsrPlaces;
    case LayerPageId::BAR:
        return kLayerVelocityKeyZonePlaces;
    }
    return {};
}

}  // namespace

ParamPageCanvas *MakeLayerPage(LayerPageId id, QWidget *parent)
{
    return new ParamPageCanvas(709, placesOf(id), parent);
}
