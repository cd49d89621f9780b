#pragma once

#include "model/ModelHooks.h"

// The algorithm diagram shown for the current layer (Alg_Fun_Module::AlgCnt), as a layer packs
// its connections from it; all zeros while none is shown. The shell installs the one object at
// start-up.
class DiagramShown final : public ModelHooks::DiagramSource
{
public:
    static DiagramShown &Instance();

    ModelHooks::AlgDiagram CurrentDiagram() override;
    void ConfigureLayer(qint64 layer) override;
};
