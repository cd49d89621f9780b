/*
 * Bounds the target count of a macro control and copies its settings onto another control, using
 * that bounded count for the slots.
 */
#include "KitSettings.h"

#include <algorithm>

#include "KitValue.h"

qint64 KitSettings::Targets() const
{
    // A stored count of 500 gives 401 and a negative one 0, so loops over the targets stay inside
    // the vectors.
    return std::clamp<qint64>(KitValue::ToInt(PCount), 0, KitMath::kTargetSlots);
}

void KitSettings::CopyOnto(KitSettings &other) const
{
    if (&other == this)
        return;
    other.Caption = Caption;
    other.Min = Min;
    other.Max = Max;
    other.CntType = CntType;
    other.PCount = PCount;
    for (qint64 j = 0; j < Targets(); ++j) {
        const auto s = size_t(j);
        other.PInx[s] = PInx[s];
        other.PLayer[s] = PLayer[s];
        other.PMin[s] = PMin[s];
        other.PMax[s] = PMax[s];
        other.PAct[s] = PAct[s];
    }
}
