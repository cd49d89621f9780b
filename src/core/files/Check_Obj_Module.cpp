/*
 * Finds the first gap in an FX chain edit buffer and returns its message, with boxes counted from
 * 1: an empty ChainBox[0] is reported as No. 1.
 */
#include "Check_Obj_Module.h"

#include "model/FXChainClass.h"

namespace Check_Obj_Module {

QByteArray Check_FXChain(const FXChainClass *chain)
{
    if (!chain || chain->Chain.isEmpty())
        return "FXChain data missing - Receive object again.";
    // The second bound stops a box count larger than kBoxes from indexing beyond it.
    for (int i = 0; i < chain->NoOfBoxes() && i < FXChainClass::kBoxes; ++i)
        if (chain->ChainBox[size_t(i)].isEmpty())
            return "FXChain Box No. " + QByteArray::number(i + 1) + " - Receive object again.";
    return {};
}

}  // namespace Check_Obj_Module
