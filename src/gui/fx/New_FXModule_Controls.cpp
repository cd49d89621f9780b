#include "New_FXModule_Controls.h"

namespace New_FXModule {

void Initialize_QMSFX()
{
    // Every box of the table gets its controls, the last one included, so no element is empty.
    for (size_t box = 0; box < QMSFXR.size(); ++box)
        for (size_t slot = 0; slot < QMSFXR[box].size(); ++slot) {
            auto control = std::make_unique<QmSVirPRGCont>();
            control->InitFXR(qint64(box), qint64(slot), 80, 78);
            QMSFXR[box][slot] = std::move(control);
        }
}

}  // namespace New_FXModule
