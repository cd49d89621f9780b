#pragma once
#include <QtGlobal>

// Hands a value to a parameter as a pick from a menu or a learning window does: a value outside the
// parameter's range is dropped; otherwise it is stored, sent and shown as a drawn control's would
// be. Setup values go to the setup runtime (New_SetupModule::PutValue); layer and master values to
// the drawn control of the editor's control table (QMSLAY, MSTPAR) where it was built, otherwise to
// one made from the domain's definition. False for a parameter the domain does not define.
namespace PutControlValue {

bool Setup(int parameter, qint64 zone, qint64 value);
bool Layer(int parameter, qint64 channel, qint64 layer, qint64 value);
bool Master(int parameter, qint64 value);

}  // namespace PutControlValue
