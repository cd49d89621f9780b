#pragma once
#include <QtGlobal>

// The function numbers of the DSP blocks that the instrument shows as another: what the layer
// images read when they decode a block. The lists of functions are in algorithm/Alg_Fun_Module.h.
namespace Alg_Fun_Module {

// The function id a DSP block shows for a stored function id: second ids become the first id of
// their function, ids no list holds become 60 (no function), everything else stays.
qint64 AlgFU(qint64 function);

}  // namespace Alg_Fun_Module
