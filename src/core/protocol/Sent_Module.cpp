#include "Sent_Module.h"

#include "FIFOClass.h"
#include "Model_Module.h"
#include "ObjectModule.h"
#include "app/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"

namespace Sent_Module {

void Send_Edit_FXChainBox(int context, int box, const QByteArray &data, int op, bool echo)
{
    if (data.isEmpty())
        return;
    ObjectModule::Cur_Chain = context;
    if (context >= 0 && context < Declaration_Module::kChainBuffers && Declaration_Module::VyxChain[context])
        Declaration_Module::VyxChain[context]->SetChainBox(data, box);
    MIDI_Module::Send_sysex(true, Model_Module::Dump_Print(0, 13, Declaration_Module::CUR_CHANNEL, 0x10 + box,
                                                           context, data, op));
    if (echo && Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->Receive_Edit_FX_ChainBox(data, box);
}

}  // namespace Sent_Module
