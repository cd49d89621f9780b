#include "Opcode_Module.h"

#include "app/Diagnostics.h"

namespace Opcode_Module {

void ACK_ACTION(int id, int type, int where, int sub, int idx, int code)
{
    const int pending = ACK_OPCODE;
    ACK_OPCODE = 0;
    Diagnostics::log(QStringLiteral("acknowledgement for step %1 (ID %2 type %3 where %4 sub %5 idx %6 code %7)")
                         .arg(pending).arg(id).arg(type).arg(where).arg(sub).arg(idx).arg(code));
}

}  // namespace Opcode_Module
