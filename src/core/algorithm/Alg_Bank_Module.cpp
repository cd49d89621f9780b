/*
 * Stores a chosen algorithm number in a layer's edit buffer and reads it back from there. Choosing
 * writes the buffer first, then sends the parameter, then asks the instrument for the data that
 * depends on it. Both entry points use the same index check before touching the buffer.
 */
#include "Alg_Bank_Module.h"

#include "app/Diagnostics.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/NRPN_Module.h"

namespace Alg_Bank_Module {

namespace {

constexpr int kAlgParameter = 300;
constexpr qint64 kStoredAlgorithm = 201;

// Runs before the callers narrow channel and layer to int and size_t, so a negative number cannot
// turn into a huge index.
bool validLayer(qint64 channel, qint64 layer)
{
    return channel >= 0 && channel < Program_Banks_Module::kChannels && layer >= 0
        && layer < qint64(VyxProgClass::kLayerSlots);
}

}  // namespace

bool ChooseAlgorithm(qint64 channel, qint64 layer, qint64 id)
{
    if (id < kFirstId || id > kLastId || !validLayer(channel, layer))
        return false;
    LayerIntClass &l = Program_Banks_Module::EditBuffer(int(channel)).LAY_X[size_t(layer)];
    l.DAT_L[kAlgParameter] = id;
    // A failed send is just logged: the buffer keeps the new id, the requests below still go out
    // and the result is true.
    if (!NRPN_Module::Send_NRPN_Layer(channel, layer, kAlgParameter, id))
        Diagnostics::log(QStringLiteral("layer parameter 300 has no address; algorithm %1 not sent").arg(id));
    if (Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->RequestOne(kStoredAlgorithm, id);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    DumpReq_Module::ASK_ALG(0, channel, layer);
    return true;
}

qint64 LayerAlgorithm(qint64 channel, qint64 layer)
{
    // 0 lies below kFirstId, so it cannot be mistaken for a stored algorithm.
    if (!validLayer(channel, layer))
        return 0;
    return Program_Banks_Module::EditBuffer(int(channel)).LAY_X[size_t(layer)].DAT_L[kAlgParameter];
}

}  // namespace Alg_Bank_Module
