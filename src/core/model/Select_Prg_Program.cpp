#include "Select_Prg_Program.h"

#include "app/Declaration_Module.h"
#include "app/Notify.h"

namespace Vyx_Program_Setup_Module {

void Select_Prg_Program(qint64 channel, qint64 programId)
{
    if (channel < 0 || channel > 15)
        return;
    Declaration_Module::CUR_Prg[channel] = int(programId);
    emit NOTIFY().programSelected(int(channel), int(programId));
}

}  // namespace Vyx_Program_Setup_Module
