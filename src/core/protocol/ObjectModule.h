#pragma once
#include <QtGlobal>
#include <memory>

#include "IOClass.h"

// State of the object-transfer protocol.
namespace ObjectModule {

inline std::unique_ptr<IOClass> I_O_I;  // the object-transfer protocol object
inline qint64 Chunk_Size_IN = 0;        // bytes per read chunk
inline qint64 Chunk_Size_OUT = 0;       // bytes per write chunk
inline qint64 Cur_Chain = 0;            // FX chain slot being edited

}  // namespace ObjectModule
