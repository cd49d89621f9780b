/*
 * Gives the layer controls one numbering over two stores: numbers from kFirstDspValue up live in a
 * local display array, the lower ones in the channel's edit buffer. LayerValue and PRG_LAY_SET
 * share the same bounds check, slot mapping and organ offset, so reading undoes what writing
 * applied. Writing 7, 290 or 291 also updates the range tables that LayerRange reads. A layer that
 * reached the buffer by another way needs APL_StdLayer to bring those tables into step.
 */
#include "LayerValues.h"

#include "LayerPageTables.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/Program_Banks_Module.h"

namespace New_ProgramModule {

namespace {

constexpr int kXPose = 2;
constexpr int kTimbreShift = 7;
constexpr int kLevel = 76;
constexpr int kPitchCoarse = 218;
// 290 governs the highest value of 278, and 291 that of 279.
constexpr int kSendType1 = 290;
constexpr int kSendType2 = 291;
constexpr int kLevelCopy = 302;
// The organ keeps its first layer's transposition this much higher in the buffer.
constexpr qint64 kOrganXPoseOffset = 40;

using DspStore = std::array<std::array<std::array<qint64, kLayerValueSlots - kFirstDspValue>, kLayerCount>,
    kLayerChannels>;
// The DSP block controls' values, copied from the layer's block settings for display.
DspStore dspValues {};

// Channel, layer and number must have passed LayerSlotExists, and number must be at least
// kFirstDspValue, which maps to index 0. The reference serves both reading and writing.
qint64 &dspValue(qint64 channel, qint64 layer, qint64 number)
{
    return dspValues[size_t(channel)][size_t(layer)][size_t(number - kFirstDspValue)];
}

// Null when the channel has no edit buffer. The indices are not checked here, so callers run
// LayerSlotExists first.
LayerIntClass *bufferLayer(qint64 channel, qint64 layer)
{
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
    return buffer ? &buffer->LAY_X[size_t(layer)] : nullptr;
}

// The slot of the buffer's layer a page number stands for.
int slotOf(qint64 number)
{
    // 302 and 76 share one slot, so the two level controls cannot drift apart.
    return number == kLevelCopy ? kLevel : int(number);
}

// Only the first layer of a channel in organ mode is shifted: a shown 5 is stored as 45 and read
// back as 5. Other layers store XPose as shown.
bool organXPose(qint64 channel, qint64 layer, int slot)
{
    return slot == kXPose && layer == 0 && Declaration_Module::Qrn_MODE[size_t(channel)];
}

// The ranges move against the shift so that the sum stays within -128..127: a shift of 12 allows
// XPose -140..115. In organ mode Pitch Coarse keeps the full -128..127 whatever the shift.
void followTimbreShift(size_t c, size_t l, qint64 shift)
{
    PRG_LAY_MIN_2[c][l] = -128 - shift;
    PRG_LAY_MAX_2[c][l] = 127 - shift;
    const bool organ = Declaration_Module::Qrn_MODE[c];
    PRG_LAY_MIN_218[c][l] = organ ? -128 : -128 - shift;
    PRG_LAY_MAX_218[c][l] = organ ? 127 : 127 - shift;
}

// Type 0 allows up to 120 and type 1 up to 100; another type leaves the previous maximum in place.
void followSendType(size_t c, size_t l, qint64 parameter, qint64 type)
{
    auto &table = parameter == kSendType1 ? PRG_LAY_MAX_278 : PRG_LAY_MAX_279;
    if (type == 0)
        table[c][l] = 120;
    else if (type == 1)
        table[c][l] = 100;
}

// 7 on a normal program: "Pitch Coarse" keeps its value where the new shift leaves room for it,
// else the nearest value that fits.
void writeTimbreShift(LayerIntClass &target, qint64 channel, qint64 shift)
{
    // In organ mode the range of Pitch Coarse does not depend on the shift, so its value is left
    // alone.
    if (Declaration_Module::Qrn_MODE[size_t(channel)]) {
        target.SetValue(kTimbreShift, shift);
        return;
    }
    qint64 coarse = target.Value(kPitchCoarse);
    target.SetValue(kTimbreShift, shift);
    // With a shift of 100 a coarse value of 40 would sum to 140, so it becomes 27; with -100 a
    // value of -50 becomes -28.
    if (shift + coarse > 127)
        coarse = 127 - shift;
    if (shift + coarse < -128)
        coarse = -128 - shift;
    target.SetValue(kPitchCoarse, coarse);
}

}  // namespace

// The test is made on the signed numbers, before the casts to size_t that would turn a negative
// one into a huge index.
bool LayerSlotExists(qint64 channel, qint64 layer, qint64 slot)
{
    return channel >= 0 && channel < kLayerChannels && layer >= 0 && layer < kLayerCount && slot >= 0
        && slot < kLayerValueSlots;
}

// 0 also stands for a place outside the store or a channel without an edit buffer, so callers
// cannot tell these from a stored 0.
qint64 LayerValue(qint64 channel, qint64 layer, qint64 number)
{
    if (!LayerSlotExists(channel, layer, number))
        return 0;
    if (number >= kFirstDspValue)
        return dspValue(channel, layer, number);
    const LayerIntClass *target = bufferLayer(channel, layer);
    if (!target)
        return 0;
    const int slot = slotOf(number);
    const qint64 value = target->Value(slot);
    return organXPose(channel, layer, slot) ? value - kOrganXPoseOffset : value;
}

void PRG_LAY_SET(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    if (!LayerSlotExists(channel, layer, parameter)) {
        Diagnostics::log(QStringLiteral("layer value %1 of channel %2 layer %3 not stored: no such place")
                             .arg(parameter)
                             .arg(channel)
                             .arg(layer));
        return;
    }
    // DSP values need no edit buffer and move no range, so they are finished here.
    if (parameter >= kFirstDspValue) {
        dspValue(channel, layer, parameter) = value;
        return;
    }
    const auto c = size_t(channel), l = size_t(layer);
    if (parameter == kTimbreShift)
        followTimbreShift(c, l, value);
    else if (parameter == kSendType1 || parameter == kSendType2)
        followSendType(c, l, parameter, value);
    LayerIntClass *target = bufferLayer(channel, layer);
    if (!target) {
        Diagnostics::log(QStringLiteral("layer value %1 of channel %2 layer %3 not stored: no edit buffer")
                             .arg(parameter)
                             .arg(channel)
                             .arg(layer));
        return;
    }
    const int slot = slotOf(parameter);
    if (slot == kTimbreShift)
        writeTimbreShift(*target, channel, value);
    else
        target->SetValue(slot, organXPose(channel, layer, slot) ? value + kOrganXPoseOffset : value);
}

// Stores no values; it only recomputes the dependent ranges from what the layer holds now. Slot 0
// in the check merely stands for a valid slot, as channel and layer are what is tested.
void APL_StdLayer(qint64 channel, qint64 layer)
{
    if (!LayerSlotExists(channel, layer, 0)) {
        Diagnostics::log(
            QStringLiteral("layer %1 of channel %2 not shown: no such layer").arg(layer).arg(channel));
        return;
    }
    const auto c = size_t(channel), l = size_t(layer);
    followTimbreShift(c, l, LayerValue(channel, layer, kTimbreShift));
    followSendType(c, l, kSendType1, LayerValue(channel, layer, kSendType1));
    followSendType(c, l, kSendType2, LayerValue(channel, layer, kSendType2));
}

// For 278 and 279 only the maximum comes from the tables and the caller's min is kept. A place
// outside the store gets the caller's range back unchanged.
std::pair<qint64, qint64> LayerRange(qint64 channel, qint64 layer, int parameter, qint64 min, qint64 max)
{
    if (!LayerSlotExists(channel, layer, parameter))
        return { min, max };
    const auto c = size_t(channel), l = size_t(layer);
    switch (parameter) {
    case 2:
        return { PRG_LAY_MIN_2[c][l], PRG_LAY_MAX_2[c][l] };
    case 218:
        return { PRG_LAY_MIN_218[c][l], PRG_LAY_MAX_218[c][l] };
    case 278:
        return { min, PRG_LAY_MAX_278[c][l] };
    case 279:
        return { min, PRG_LAY_MAX_279[c][l] };
    default:
        return { min, max };
    }
}

// Clears the DSP values only and leaves the edit buffers untouched. The seeded ranges ignore any
// shift or send type already in a buffer until APL_StdLayer runs or those parameters are written.
void ResetLayerValues()
{
    for (auto &channel : dspValues)
        for (auto &layer : channel)
            layer.fill(0);
    // Every layer starts with the ranges of the definitions, so a control drawn before its layer
    // arrives can still be edited.
    const auto seed = [](LayerRangeTable &table, qint64 value) {
        for (auto &channel : table)
            channel.fill(value);
    };
    seed(PRG_LAY_MIN_2, LayerPageDefinition(2)->min);
    seed(PRG_LAY_MAX_2, LayerPageDefinition(2)->max);
    seed(PRG_LAY_MIN_218, LayerPageDefinition(218)->min);
    seed(PRG_LAY_MAX_218, LayerPageDefinition(218)->max);
    seed(PRG_LAY_MAX_278, LayerPageDefinition(278)->max);
    seed(PRG_LAY_MAX_279, LayerPageDefinition(279)->max);
}

}  // namespace New_ProgramModule

namespace {
// The ranges are in place before the first layer arrives or the first control is drawn.
const bool kSeeded = (New_ProgramModule::ResetLayerValues(), true);
}  // namespace
