#include "FIFOClass.h"

#include "app/Diagnostics.h"

void FIFOClass::Receive(const QByteArray &msg)
{
    Diagnostics::log(QStringLiteral("received %1 bytes, no handler yet").arg(msg.size()));
}
