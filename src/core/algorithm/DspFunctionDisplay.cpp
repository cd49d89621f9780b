/*
 * Refreshes the four block columns in one pass. SetControlRanges first rewrites the DSPCntOn flags
 * from the current functions; each block then copies the values of its flagged controls into the
 * layer and reports visibility from the same flags, so this order must stay.
 */
#include "DspFunctionDisplay.h"

#include "Alg_Fun_Module.h"
#include "program/LayerDomain.h"
#include "model/ModToVP_module.h"

namespace DspFunctionDisplay {

void DisplayFunction(qint64 channel, qint64 layer, const std::function<void(qint64, bool)> &setVisible,
    const std::function<void(qint64)> &showAnew)
{
    if (layer < 0 || layer >= ModToVP_module::kLayers)
        return;
    Alg_Fun_Module::SetControlRanges();
    for (int b = 0; b < 4; ++b) {
        const bool hasFunction = !Alg_Fun_Module::DSPType[size_t(b)][0].isEmpty();
        auto &on = Alg_Fun_Module::DSPCntOn[size_t(b)];
        const auto &values = ModToVP_module::BlockBox(b)[size_t(layer)];
        for (const int k : kOffsets) {
            if (k <= 10 && showAnew)
                showAnew(Parameter(b, k));
            // SetControlRanges flags controls 4, 6 and 9 for every block, so a block without a
            // function has to be cleared here, before the copy below tests the flag.
            if (!hasFunction)
                on[size_t(k)] = false;
            if (on[size_t(k)])
                New_ProgramModule::PRG_LAY_SET(channel, layer, Parameter(b, k), values[size_t(k)]);
        }
        const auto show = [&](int k, bool visible) {
            if (setVisible)
                setVisible(Parameter(b, k), visible);
        };
        // The source and depth-control menus belong to every function.
        for (const int k : { 4, 6, 9 })
            show(k, hasFunction);
        for (const int k : { 0, 1, 2, 3, 5, 7, 8, 10, 13 })
            show(k, on[size_t(k)]);
    }
}

}  // namespace DspFunctionDisplay
