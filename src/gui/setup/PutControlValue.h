#pragma once
#include <QtGlobal>

// Hands a value to the drawn control of a parameter as a pick from a menu or a learning window
// does (QmSVirPRGCont::PutValue): a value outside the parameter's range is dropped; otherwise it
// reaches the domain's page handler, which stores, sends and shows it. The editor's control table
// entry is used where it was built (setup STPPAR, layer QMSLAY, master MSTPAR); otherwise a control made from
// the domain's definition. False for a parameter the domain does not define.
namespace PutControlValue {

bool Setup(int parameter, qint64 zone, qint64 value);
bool Layer(int parameter, qint64 channel, qint64 layer, qint64 value);
bool Master(int parameter, qint64 value);

}  // namespace PutControlValue
