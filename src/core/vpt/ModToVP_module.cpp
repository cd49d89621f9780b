#include "ModToVP_module.h"

namespace ModToVP_module {

void Set_MODS(qint64 n, const QByteArray &image)
{
    // The modulation displays that read the control-source assignments are not built yet; the
    // block rows themselves are filled by the layer decoder.
    Q_UNUSED(n);
    Q_UNUSED(image);
}

}  // namespace ModToVP_module
