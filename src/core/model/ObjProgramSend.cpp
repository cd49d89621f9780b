// Sending a program image: as a stored object, segment by segment, or one organ parameter.

#include "ObjProgramClass.h"

#include "protocol/NRPN_Module.h"

void ObjProgramClass::Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value)
{
    NRPN_Module::Send_NRPN_Qrn(int(channel), int(parameter), value);
}
