#include "LayerInfoLines.h"

namespace LayerInfoLines {

QStringList Lines(int layer, const Captions &c, bool organ)
{
    if (organ)
        return { QString() };
    // A second key map is what makes the layer stereo.
    const bool stereo = !c.keyMap2.isEmpty();
    return {
        QStringLiteral(" Layer %1 ").arg(layer + 1) + c.name,
        stereo ? QStringLiteral("Stereo Yes") : QStringLiteral("Stereo No "),
        QStringLiteral("KeyMap 1 ") + c.keyMap1,
        stereo ? QStringLiteral("KeyMap 2 ") + c.keyMap2 : QString(),
        QStringLiteral("Key Zone ") + c.lowKey + QStringLiteral(" to ") + c.highKey,
    };
}

}  // namespace LayerInfoLines
