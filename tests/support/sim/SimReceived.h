#pragma once
#include <QStringList>
#include <string>

#include "HexBytes.h"
#include "PumpEvents.h"
#include "sim/SimInstrument.h"

// Every message the simulated instrument received since the last call, as hex joined by " | ",
// once the messages in flight have arrived.
inline std::string TakeReceived(SimInstrument &sim)
{
    PumpEvents::settle();
    QStringList out;
    for (const QByteArray &m : sim.received)
        out << QString::fromStdString(hex(m));
    sim.received.clear();
    return out.join(QStringLiteral(" | ")).toStdString();
}
