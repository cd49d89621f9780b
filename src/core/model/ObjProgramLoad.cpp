// Loading a stored program into a channel's program edit buffer, straight from the editor's store.

#include "ObjProgramClass.h"

#include <stdexcept>

#include "Program_Banks_Module.h"
#include "app/Diagnostics.h"

namespace {

VyxProgClass *editBuffer(int channel)
{
    try {
        return &Program_Banks_Module::EditBuffer(channel);
    } catch (const std::out_of_range &) {
        Diagnostics::log(QStringLiteral("no program edit buffer for channel %1").arg(channel + 1));
        return nullptr;
    }
}

}  // namespace

int ObjProgramClass::Bring_Program_Obj(int channel, qint64) const
{
    if (!OK())
        return -1;
    VyxProgClass *buffer = editBuffer(channel);
    if (!buffer)
        return -1;
    buffer->CopyFrom_Common(Name(), GET_Common());
    // Whatever the previous program left in the buffer goes: the blocks after the layers come
    // from this image, and so does the organ block.
    buffer->CopyFrom_Qrn(GET_Qrn());
    buffer->CopyFrom_Info(GET_Info());
    buffer->CopyFrom_VPS(GET_VPS());
    buffer->CopyFrom_ARP(GET_ARP());
    buffer->CopyFrom_PAD(GET_PAD());
    buffer->Display_Common(channel);
    if (Qrnon())
        buffer->Display_Qrn(channel);
    return loadLayers(*buffer, channel);
}

void ObjProgramClass::Mod_Program_Obj(int channel, qint64) const
{
    if (!OK())
        return;
    VyxProgClass *buffer = editBuffer(channel);
    if (!buffer)
        return;
    buffer->CopyFrom_Common(Name(), GET_Common());
    buffer->Display_Common(channel);
    if (Qrnon()) {
        buffer->CopyFrom_Qrn(GET_Qrn());
        buffer->Display_Qrn(channel);
    }
    loadLayers(*buffer, channel);
}

int ObjProgramClass::loadLayers(VyxProgClass &buffer, int channel) const
{
    if (Qrnon()) {
        buffer.Set_Layer(0, GET_Layer(0));
        buffer.Display_Layer(channel, 0);
        return 0;
    }
    const int last = int(qMin<qint64>(FUN_Layer_Count(), kMaxLayers)) - 1;
    for (int n = 0; n <= last; ++n) {
        buffer.Set_Layer(n, GET_Layer(n));
        buffer.Display_Layer(channel, n);
    }
    // The slots above the last layer keep what they held: the program does not use them.
    return last;
}
