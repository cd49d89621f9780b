#pragma once
#include <QString>
#include <QVariant>
#include <vector>

#include "KitMath.h"

// What a macro control carries from one control to another (a copy, a paste, a deletion that
// closes the gap) and to and from a template file: its caption, range, type and targets. The
// values keep whatever their writer stored (see KitValue).
struct KitSettings
{
    QString Caption;
    QVariant Min, Max, CntType, PCount;
    // Target r: layer-parameter number (-1 none), layer from 0, the values sent at Min and at
    // Max, and 1 for active. Slots 0 .. 400, made once and never resized.
    std::vector<QVariant> PInx = std::vector<QVariant>(KitMath::kTargetSlots);
    std::vector<QVariant> PLayer = std::vector<QVariant>(KitMath::kTargetSlots);
    std::vector<QVariant> PMin = std::vector<QVariant>(KitMath::kTargetSlots);
    std::vector<QVariant> PMax = std::vector<QVariant>(KitMath::kTargetSlots);
    std::vector<QVariant> PAct = std::vector<QVariant>(KitMath::kTargetSlots);

    // The number of targets in use, within the slots.
    qint64 Targets() const;

    // Writes caption, range, type, count and targets 0 .. count - 1 onto other; the slots from the
    // count upward keep what they held there.
    void CopyOnto(KitSettings &other) const;
};
