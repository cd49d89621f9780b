#include "New_FXModule_Controls.h"

#include "fx/FXRackDefinitions.h"

namespace New_FXModule {

void Initialize_QMSFX()
{
    // Every box of the table gets its controls, the last one included, so no element is empty.
    for (size_t box = 0; box < QMSFXR.size(); ++box)
        for (const ParamPlace &place : kRackPage) {
            auto control = std::make_unique<QmSVirPRGCont>();
            control->InitFXR(qint64(box), place.number, place.width, place.height);
            control->Left = place.left;
            control->Top = place.top;
            QMSFXR[box][size_t(place.number)] = std::move(control);
        }
}

}  // namespace New_FXModule
