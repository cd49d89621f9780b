/*
 * Maps a kind code and an ID to an image in the object store, and empties such images. Both store
 * operations first pass through the same ID check, which rests on the highest ID of the kind, so
 * an unknown kind and an ID out of range are refused before the store is touched. A new kind needs
 * an entry in the kind list and a case in each switch.
 */
#include "ObjectKinds.h"

#include <algorithm>

#include "model/VyxClass.h"

namespace ObjectKinds {

namespace {

// Assigns a fresh image into the existing slot. Image is deduced from the store accessor's own
// return type, which is why the caller switches over the kinds instead of assigning through the
// ObjImage base that Slot returns.
template <typename Image> bool replace(Image &slot)
{
    slot = Image();
    return true;
}

}  // namespace

qint64 HighestId(qint64 kind)
{
    // A kind's IDs are the store's: every kind but FX chains holds 0-5120 there, whatever number
    // of objects the instrument has of it; the instrument refuses the IDs it lacks.
    if (std::find(std::begin(kAll), std::end(kAll), kind) == std::end(kAll))
        return -1;
    return kind == kFXChain ? VyxClass::kChainEntries - 1 : VyxClass::kStoreEntries - 1;
}

bool Known(qint64 kind) { return HighestId(kind) >= 0; }

bool ValidId(qint64 kind, qint64 id) { return id >= 0 && id <= HighestId(kind); }

ObjImage *Slot(VyxClass &store, qint64 kind, qint64 id)
{
    if (!ValidId(kind, id))
        return nullptr;
    // The range check has already bounded the ID, so narrowing it to int loses nothing.
    const int i = int(id);
    switch (kind) {
    case kIntonation: return &store.Patt_Int(i);
    case kSong: return &store.Song(i);
    case kKeyMap: return &store.KeyMap(i);
    case kProgram: return &store.Program(i);
    case kAlgorithm: return &store.Alg(i);
    case kFXPreset: return &store.FXpreset(i);
    case kSetup: return &store.Setup(i);
    case kFXChain: return &store.FXXChain(i);
    case kSample: return &store.Sample(i);
    case kShiftPattern: return &store.Patt_Shift(i);
    case kVelocityPattern: return &store.Patt_Vel(i);
    default: return nullptr;
    }
}

bool Clean(VyxClass &store, qint64 kind, qint64 id)
{
    if (!ValidId(kind, id))
        return false;
    const int i = int(id);
    switch (kind) {
    case kIntonation: return replace(store.Patt_Int(i));
    case kSong: return replace(store.Song(i));
    case kKeyMap: return replace(store.KeyMap(i));
    case kProgram: return replace(store.Program(i));
    case kAlgorithm: return replace(store.Alg(i));
    case kSetup: return replace(store.Setup(i));
    case kFXChain: return replace(store.FXXChain(i));
    case kSample: return replace(store.Sample(i));
    case kShiftPattern: return replace(store.Patt_Shift(i));
    case kVelocityPattern: return replace(store.Patt_Vel(i));
    default: return false;  // FX presets keep their slot
    }
}

}  // namespace ObjectKinds
