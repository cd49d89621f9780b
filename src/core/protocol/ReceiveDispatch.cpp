/*
 * Hands received messages and sent program commons to whatever FIFO holds at that moment; keeping
 * no pointer of its own, it follows a replaced dispatcher.
 */
#include "ReceiveDispatch.h"

#include "Vyx_MIDI_Declarations_Module.h"

ReceiveDispatch &ReceiveDispatch::Instance()
{
    static ReceiveDispatch dispatch;
    return dispatch;
}

void ReceiveDispatch::Receive(const QByteArray &message)
{
    // Reset_FIFO has to leave FIFO set, since the call after it dereferences the pointer.
    if (!Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Vyx_MIDI_Declarations_Module::FIFO->Receive(message);
}

void ReceiveDispatch::ProgramCommonSent(qint64 channel, const QByteArray &block)
{
    if (Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->Receive_Edit_Prog_Comm(channel, block);
}
