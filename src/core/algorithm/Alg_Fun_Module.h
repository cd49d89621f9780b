#pragma once
#include <QtGlobal>

class AlgControl;

namespace Alg_Fun_Module {

// The function number a DSP block shows for a stored function number: several numbers share
// one display function.
qint64 AlgFU(qint64 function);

// The editor's one algorithm diagram; replaced each time algorithm data for a layer arrives.
inline AlgControl *AlgCnt = nullptr;

}  // namespace Alg_Fun_Module
