#pragma once
#include <array>

#include "controls/ParameterLAY.h"
#include "program/LayerOverviewRules.h"

// The master control of the layer overview: a layer control that also remembers one value per
// layer and, on a group edit, shifts all of them by its own move since the last snapshot.
class ParameterLAYM : public ParameterLAY
{
    Q_OBJECT

public:
    explicit ParameterLAYM(QWidget *parent = nullptr);

    bool GoupON = false;
    std::array<qint64, 33> lmValue {};
    std::array<qint64, LayerOverviewRules::kLayers> HSMem {};
    qint64 HSMemX = 0;

    void Increment(qint64 step) override;
    // Takes the snapshot the next group moves start from.
    void SetGroups();
    // Reports every layer's snapshot value shifted by the control's move since the snapshot.
    void GroupChange();

signals:
    void GroupChanged(const std::array<qint64, LayerOverviewRules::kLayers> &values);
};
