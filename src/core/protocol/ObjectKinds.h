#pragma once
#include <QtGlobal>

class ObjImage;
class VyxClass;

// The object kinds of the object protocol and where each lives in the object store.
namespace ObjectKinds {

inline constexpr int kIntonation = 103;
inline constexpr int kSong = 112;
inline constexpr int kKeyMap = 133;
inline constexpr int kProgram = 138;
inline constexpr int kAlgorithm = 149;
inline constexpr int kFXPreset = 151;
inline constexpr int kSetup = 155;
inline constexpr int kFXChain = 156;
inline constexpr int kSample = 158;
inline constexpr int kShiftPattern = 163;
inline constexpr int kVelocityPattern = 164;

// Every kind code, in the order of the kind table.
inline constexpr int kAll[] = {kIntonation, kSong, kKeyMap, kProgram, kAlgorithm, kFXPreset,
                               kSetup, kFXChain, kSample, kShiftPattern, kVelocityPattern};

bool Known(qint64 kind);
// True when id is an ID the store holds for that kind (0-5120; FX chains 0-7000).
bool ValidId(qint64 kind, qint64 id);
// The highest ID the store holds for a kind; -1 for an unknown kind.
qint64 HighestId(qint64 kind);
// The store's image of (kind, id); null for an unknown kind or an ID the store does not hold.
ObjImage *Slot(VyxClass &store, qint64 kind, qint64 id);
// Replaces the slot by a new, empty image of its class, for every kind but FX presets; true when
// a slot was replaced.
bool Clean(VyxClass &store, qint64 kind, qint64 id);
// Kinds whose image has no name part.
inline bool Unnamed(qint64 kind) { return kind == kAlgorithm; }

}  // namespace ObjectKinds
