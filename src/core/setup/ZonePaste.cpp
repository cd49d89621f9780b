/*
 * Replaces one zone of the setup edit buffer and then sends that zone, with the awaited copy
 * cleared and any follow-up armed beforehand.
 */
#include "ZonePaste.h"

#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "protocol/Opcode_Module.h"

namespace ZonePaste {

bool Send(qint64 zone, const QByteArray &block, bool import)
{
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup || zone < 0 || zone >= qint64(setup->DAT_Z.size()))
        return false;
    Declaration_Module::WinCopyZone_Awaited = -1;
    if (import) {
        Opcode_Module::Arm(2000, {});
        // With four zones this is 3, the index of the last zone.
        Opcode_Module::ACK_VALUE[0] = setup->NoOfZones - 1;
        Opcode_Module::ACK_VALUE[1] = Declaration_Module::MSC_channel;
    }
    // Building from pointer and size makes a deep copy, sharing no bytes with the caller's block.
    setup->DAT_Z.at(size_t(zone)) = QByteArray(block.constData(), block.size());
    setup->Send_Edit_SetupZone(int(zone), 1);
    return true;
}

}  // namespace ZonePaste
