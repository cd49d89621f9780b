#pragma once
#include "vpt/ModToVP_Lookup.h"

// The control source names the modulation lookups show, as the algorithm pages name them.
class ControlSourceNames : public ModToVP_module::SourceNames
{
public:
    QString SourceName(qint64 source) const override;

    static void Install();
};
