#include "ObjectKinds.h"

#include "model/Loader_declar.h"
#include "model/VyxClass.h"

namespace ObjectKinds {

namespace {

struct KindRange { int kind; int highest; };
// FX presets have no range of their own: the store's size bounds them.
constexpr KindRange kRanges[] = {
    {kIntonation, Loader_declar::OBJrange_PatInt - 1},
    {kSong, Loader_declar::OBJrange_Song - 1},
    {kKeyMap, Loader_declar::OBJrange_KeyM - 1},
    {kProgram, Loader_declar::OBJrange_Prg - 1},
    {kAlgorithm, Loader_declar::OBJrange_alg - 1},
    {kFXPreset, VyxClass::kStoreEntries - 1},
    {kSetup, Loader_declar::OBJrange_Stp - 1},
    {kFXChain, Loader_declar::OBJrange_Fxc},
    {kSample, Loader_declar::OBJrange_Sample - 1},
    {kShiftPattern, Loader_declar::OBJrange_PatShift - 1},
    {kVelocityPattern, Loader_declar::OBJrange_PatVel - 1},
};

template <typename Image> bool replace(Image &slot)
{
    slot = Image();
    return true;
}

}  // namespace

qint64 HighestId(qint64 kind)
{
    for (const auto &r : kRanges)
        if (r.kind == kind)
            return r.highest;
    return -1;
}

bool Known(qint64 kind) { return HighestId(kind) >= 0; }

bool ValidId(qint64 kind, qint64 id) { return id >= 0 && id <= HighestId(kind); }

ObjImage *Slot(VyxClass &store, qint64 kind, qint64 id)
{
    if (!ValidId(kind, id))
        return nullptr;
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
