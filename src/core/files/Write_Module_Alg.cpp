#include "Write_Module.h"

#include "app/UserInterface.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "program/LayerValues.h"
#include "protocol/FIFOClass.h"
#include "protocol/Master_Module.h"

namespace Write_Module {

void Write_Alg_As(qint64 channel, qint64 layer, qint64 id)
{
    if (id < 1) {
        UI().message(QStringLiteral("Cannot save object with ID# 0!"));
        return;
    }
    if (channel < 0 || channel >= Program_Banks_Module::kChannels || layer < 0
        || layer >= qint64(VyxProgClass::kLayerSlots))
        return;
    Master_Module::COM_ALGSave(channel, layer, id);
    constexpr int kAlgParameter = 300;
    New_ProgramModule::PRG_LAY_SET(channel, layer, kAlgParameter, id);
    Program_Banks_Module::EditBuffer(int(channel)).LAY_X[size_t(layer)].DAT_L[kAlgParameter] = id;
    constexpr qint64 kStoredAlgorithm = 201;
    if (Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->RequestOne(kStoredAlgorithm, id);
}

}  // namespace Write_Module
