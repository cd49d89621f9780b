#pragma once
#include <QString>
#include <memory>

class VyxClass;

// The factory object set: the instrument's factory FX chains and algorithms, read once per run
// from the bundle's data files, so an arrangement or a loaded file can tell a factory object (equal
// to the factory object of its ID) from a user object. It holds nothing of any other kind.
namespace ROM_Obj_Module {

inline std::unique_ptr<VyxClass> rom_OBJECT;  // null until first built
inline bool rom_OBJECT_intialized = false;  // true once built from factory files none of which was damaged
inline bool rom_OBJECT_tried = false;  // true from the moment building begins

// The highest IDs the set reads at least, whatever ID a factory file ends with.
inline constexpr int kAlgReadUpTo = 2560;
inline constexpr int kChainReadUpTo = 5120;

// Builds the set on the first call; later calls change nothing. A factory file that cannot be read
// ends the build there, and one without records leaves its kind as constructed, neither with a
// word. When a factory file is damaged the set keeps every whole record of it, the fault is
// reported once and rom_OBJECT_intialized stays false, so no one takes the set for whole.
void Initialize_ROM_Obj();

// What the last build could not read, in words for the user; empty after a whole build.
inline QString LastFault;

}  // namespace ROM_Obj_Module
