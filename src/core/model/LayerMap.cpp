/*
 * Rebuilds the whole slot-to-byte table, overwriting any entry changed since startup.
 */
#include "LayerMap.h"

namespace Program_Banks_Module {

void SetLayerMap()
{
    LMN = LayerMap::build();
}

}  // namespace Program_Banks_Module
