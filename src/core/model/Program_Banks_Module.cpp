/*
 * Looks up a channel's program edit buffer, refusing entry 16 although the array holds one.
 */
#include "Program_Banks_Module.h"

#include <stdexcept>

namespace Program_Banks_Module {

VyxProgClass &EditBuffer(int channel)
{
    if (channel < 0 || channel >= kChannels || !VyxEDIT[channel])
        throw std::out_of_range("no program edit buffer for this channel");
    return *VyxEDIT[channel];
}

}  // namespace Program_Banks_Module
