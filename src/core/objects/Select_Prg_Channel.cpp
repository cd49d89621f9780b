/*
 * Records a channel from 0 to 15 as current, and only when it differs from the previous one
 * announces it and selects its program.
 */
#include "Select_Prg_Channel.h"

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "model/Select_Prg_Program.h"
#include "protocol/Master_Module.h"

namespace Vyx_Program_Setup_Module {

void Select_Prg_Channel(qint64 channel)
{
    if (channel < 0 || channel > 15)
        return;
    const int old = Declaration_Module::CUR_CHANNEL;
    Declaration_Module::CUR_CHANNEL = int(channel);
    if (Declaration_Module::Vyx_Mode == 0)
        Master_Module::COM_ChangeChannel(channel);
    // Choosing the current channel again still sends the channel change in mode 0, but stops
    // before the signal and program selection.
    if (old == channel)
        return;
    emit NOTIFY().channelSelected(old, int(channel), QStringLiteral("Channel: %1").arg(channel));
    Select_Prg_Program(channel, Declaration_Module::CUR_Prg[size_t(channel)]);
}

}  // namespace Vyx_Program_Setup_Module
