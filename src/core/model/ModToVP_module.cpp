#include "ModToVP_module.h"

namespace ModToVP_module {

BoxTable &BlockBox(int block)
{
    static BoxTable *const tables[4] = {&Mod_A_Box, &Mod_B_Box, &Mod_C_Box, &Mod_D_Box};
    return *tables[block];
}

void Set_MODS(qint64 n, const QByteArray &image)
{
    // The modulation displays that read the control-source assignments are not built yet; the
    // block rows themselves are filled by the layer decoder.
    Q_UNUSED(n);
    Q_UNUSED(image);
}

}  // namespace ModToVP_module
