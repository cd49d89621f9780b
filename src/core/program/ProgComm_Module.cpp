#include "ProgComm_Module.h"

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/HeldEdits.h"
#include "app/Notify.h"
#include "model/Program_Banks_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Sent_Module.h"

namespace ProgComm_Module {

namespace {

// The edit buffer keeps the block's own form, which the parameter messages are made from: the
// bend down range counts the other way there.
qint64 bufferValue(qint64 parameter, qint64 value)
{
    return parameter == 53 ? -value : value;
}

}  // namespace

Effects EffectsOf(int parameter)
{
    Effects e;
    e.redrawn << parameter;
    if (parameter == 176 || parameter == 177) {
        // A new unit makes the old send level meaningless; the instrument resets it by itself.
        e.cleared = parameter - 90;
        e.redrawn << e.cleared;
    }
    e.globals = parameter == 100;
    return e;
}

void COM_Parameter(qint64 channel, qint64 parameter, qint64 value)
{
    VyxProgClass *b
        = channel >= 0 && channel < 16 ? Program_Banks_Module::VyxEDIT[size_t(channel)].get() : nullptr;
    if (!b || parameter < 0 || parameter >= VyxProgClass::kCommonValues) {
        Diagnostics::log(QStringLiteral("program-common parameter %1 of channel %2 has no place: not sent")
                             .arg(parameter)
                             .arg(channel));
        return;
    }
    const Effects e = EffectsOf(int(parameter));
    // The buffer follows every edit, whichever windows happen to be open: the sender reads the
    // partners of folded parameters from it and the deferred block is packed from it.
    b->CMN_E[size_t(parameter)] = bufferValue(parameter, value);
    if (e.cleared >= 0)
        b->CMN_E[size_t(e.cleared)] = 0;
    if (e.globals)
        b->GlobalsON = value != 0;
    for (int n : e.redrawn)
        emit NOTIFY().parameterChanged(701, int(channel), 0, n);
    const auto send = [channel, parameter, value] { SendEdit(channel, parameter, value); };
    // While the MIDI window sets its lists the message waits for it, rather than being lost.
    if (Declaration_Module::GONOT)
        HeldEdits::Hold(QStringLiteral("common %1 %2").arg(channel).arg(parameter), send);
    else
        send();
}

void SendEdit(qint64 channel, qint64 parameter, qint64 value)
{
    // Without a parameter address the whole common block goes, for an organ program too: an edit
    // that reaches the buffer but never the instrument would leave the two disagreeing. A refused
    // message ends the send, the whole block included; the sender has logged why.
    try {
        if (!NRPN_Module::Send_NRPN_Prg(channel, 0, parameter, value))
            Sent_Module::Send_Edit_ProgCom_Later(channel);
    } catch (const NRPN_Module::SendRefused &) {
    }
}

}  // namespace ProgComm_Module
