#pragma once
#include <QtGlobal>

// The plain state of the object-transfer protocol (ObjectModule); the protocol object itself
// lives with the protocol. The chain being edited is kept here so the FX chain buffers can read it.
namespace ObjectModule {

inline qint64 Chunk_Size_IN = 0;  // bytes per read chunk
inline qint64 Chunk_Size_OUT = 0;  // bytes per write chunk
inline qint64 Cur_Chain = 0;  // FX chain slot being edited

}  // namespace ObjectModule
