#pragma once
#include <map>
#include <optional>

#include "params/QmSVirPRGCont.h"
#include "program/LayerDomainHandler.h"

// The layer page's handler, counting the values the layer controls of the pages fetch, by
// parameter: one fetch is one refresh of a control.
class CountingLayerHandler : public LayerDomainHandler
{
public:
    std::map<qint64, int> fetches;
    std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 layer) override
    {
        ++fetches[control.xIndex];
        return LayerDomainHandler::FetchValue(control, channel, layer);
    }
};
