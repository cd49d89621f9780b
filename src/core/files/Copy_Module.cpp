/*
 * Passes a layer or zone copy on as a window request in mode 0; other modes do nothing.
 */
#include "Copy_Module.h"

#include "app/WindowRequests.h"

namespace Copy_Module {

void CALL_Layer_Copy(qint64 mode, qint64 channel, qint64 layer)
{
    if (mode == 0)
        WINDOWS().M_BAR_PN_ShowRecR(1011, 206, channel, layer, 0);
}

void CALL_Zone_Copy(qint64 mode, qint64 zone)
{
    // The zone takes the argument place that the layer has above, and the channel is passed as 0.
    if (mode == 0)
        WINDOWS().M_BAR_PN_ShowRecR(1012, 2006, 0, zone, 0);
}

}  // namespace Copy_Module
