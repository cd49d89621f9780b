#pragma once
#include <memory>

class VyxClass;

// The factory object set: the instrument's factory FX chains and algorithms, read once per run
// from the bundle's data files, so an arrangement or a loaded file can tell a factory object (equal
// to the factory object of its ID) from a user object. It holds nothing of any other kind.
namespace ROM_Obj_Module {

inline std::unique_ptr<VyxClass> rom_OBJECT;  // null until first built
inline bool rom_OBJECT_intialized = false;  // true from the moment building begins

// Builds the set on the first call; later calls, a call after a failed build included, change
// nothing.
void Initialize_ROM_Obj();

}  // namespace ROM_Obj_Module
