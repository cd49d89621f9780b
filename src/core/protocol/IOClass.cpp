#include "IOClass.h"

#include "SpoolClass.h"
#include "app/Diagnostics.h"
#include "files/Write_Module.h"

void IOClass::Receive(const QByteArray &block)
{
    Diagnostics::log(QStringLiteral("object-protocol message of %1 bytes not handled").arg(block.size()));
}

void IOClass::Resp_Dack(const QByteArray &)
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Send();
}
