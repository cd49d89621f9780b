#pragma once
#include <QtGlobal>
#include <array>
#include <span>
#include <utility>

// The layer values every drawn layer control shows, per channel and layer, and the ranges of the
// four parameters whose range follows other parameters of the same layer.
namespace New_ProgramModule {

inline constexpr int kLayerChannels = 16;
inline constexpr int kLayerCount = 33;
inline constexpr int kLayerValueSlots = 1001;  // layer parameters 0-340, 302 = copy of 76, DSP 400-713

using LayerValueStore
    = std::array<std::array<std::array<qint64, kLayerValueSlots>, kLayerCount>, kLayerChannels>;
using LayerRangeTable = std::array<std::array<qint64, kLayerCount>, kLayerChannels>;

// By channel, layer and slot.
inline LayerValueStore PRG_LAY {};
// Range of 2 ("XPose") that keeps XPose plus "Timbre Shift" within -128..127.
inline LayerRangeTable PRG_LAY_MIN_2 {}, PRG_LAY_MAX_2 {};
// Range of 218 ("Pitch Coarse"), likewise.
inline LayerRangeTable PRG_LAY_MIN_218 {}, PRG_LAY_MAX_218 {};
// Highest send level of 278 and 279: 120 in dB, 100 in percent.
inline LayerRangeTable PRG_LAY_MAX_278 {}, PRG_LAY_MAX_279 {};

// True for a channel 0-15, layer 0-32 and slot 0-1000.
bool LayerSlotExists(qint64 channel, qint64 layer, qint64 slot);

// Stores a value and keeps the dependent ranges in step: 76 is copied to 302, 7 sets the ranges of
// 2 and 218 (and brings 218 back within range on a normal program), 290 and 291 set the highest
// send level of 278 and 279. Sends and redraws nothing. A place outside the store is logged.
void PRG_LAY_SET(qint64 channel, qint64 layer, qint64 parameter, qint64 value);

// Stores a received layer (its parameter array by number) through PRG_LAY_SET, 7 first so the
// ranges that follow it are in place before 2 and 218. An array too short is logged and ignored.
void APL_StdLayer(qint64 channel, qint64 layer, std::span<const qint64> values, qint64 count = 0);

// The range a layer parameter has now for a channel and layer: the definition's, or the range
// table's for 2, 218, 278 and 279.
std::pair<qint64, qint64> LayerRange(qint64 channel, qint64 layer, int parameter, qint64 min, qint64 max);

// Every value 0 and the range tables seeded from the definitions of 2, 218, 278 and 279.
void ResetLayerValues();

}  // namespace New_ProgramModule
