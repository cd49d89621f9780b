#include "LayerDomain.h"

#include <algorithm>
#include <tuple>

#include "LayerDefinitions.h"
#include "LayerHandlers.h"
#include "LayerPageTables.h"
#include "Layer_Module.h"
#include "New_ProgramModule.h"
#include "ProgramDomains.h"
#include "SharedLayout.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/HeldEdits.h"
#include "app/Notify.h"
#include "model/Program_Banks_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

std::vector<std::span<const ParamDef>> layerPageTables()
{
    std::vector<std::span<const ParamDef>> tables;
    for (const New_ProgramModule::LayerRun &run : New_ProgramModule::kLayerRuns)
        tables.push_back(run.definitions);
    return tables;
}

bool validLayer(const ParamAt &at)
{
    return New_ProgramModule::LayerSlotExists(at.channel, at.layer, 0);
}

}  // namespace

LayerDomain::LayerDomain()
    : ParamDomain(709, "layer", Context::ChannelLayer, layerPageTables())
{
}

const ParamDef *LayerDomain::Definition(int number) const
{
    if (const ParamDef *def = ParamDomain::Definition(number))
        return def;
    for (const ParamDef &row : New_ProgramModule::kLayerDefinitions)
        if (row.number == number)
            return &row;
    return nullptr;
}

std::optional<qint64> LayerDomain::Value(const ParamAt &at, int number) const
{
    if (!Definition(number) || !New_ProgramModule::LayerSlotExists(at.channel, at.layer, number))
        return std::nullopt;
    return New_ProgramModule::LayerValue(at.channel, at.layer, number);
}

QString LayerDomain::ValueText(const ParamAt &at, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (def && def->text == -1)
        return QString::number(value);
    if (def && def->text == 5)
        return Texts().dspText((number - 400) / 100, (number - 400) % 100, value);
    return Texts().layerText(at.channel, at.layer, New_ProgramModule::LayerParameterOf(number), value);
}

int LayerDomain::Edited(int number) const
{
    return New_ProgramModule::LayerParameterOf(number);
}

bool LayerDomain::Accepts(const ParamAt &at, int param, const ParamDef &def, qint64 value) const
{
    using namespace New_ProgramModule;
    if (!validLayer(at)) {
        Log(param, QStringLiteral("of layer %1: no such layer").arg(at.layer));
        return false;
    }
    // "Use FX From Layer" takes any layer number of its range, or none (127).
    if (param == 281 && value == 127)
        return true;
    // The alternative input takes any layer number of its range, or none (127), but never the
    // layer itself: the instrument is never told of a layer feeding itself, and a value kept here
    // alone would show and save an input the instrument does not use.
    if (param == 301 && value == 127)
        return true;
    if (param == 301 && value == at.layer) {
        Log(param, QStringLiteral("of layer %1: a layer cannot be its own input: not changed").arg(at.layer));
        return false;
    }
    const auto [min, max] = LayerRange(at.channel, at.layer, param, def.min, def.max);
    if (value < min || value > max) {
        Log(param, QStringLiteral("value %1 outside %2 to %3: not changed").arg(value).arg(min).arg(max));
        return false;
    }
    // A range that waits for the layer to be stored again may still take a value that the
    // layer's bytes cannot hold with its "Timbre Shift" now: kept, it would read back wrapped.
    const auto [lowest, highest] = LayerByteRoom(at.channel, at.layer, param);
    if (value < lowest || value > highest) {
        Log(param,
            QStringLiteral("value %1 not held by the layer with Timbre Shift %2 (%3 to %4): not changed")
                .arg(value)
                .arg(LayerValue(at.channel, at.layer, 7))
                .arg(lowest)
                .arg(highest));
        return false;
    }
    return true;
}

void LayerDomain::Changed(const ParamAt &at, int param, qint64 value)
{
    using namespace New_ProgramModule;
    if (IsDspControl(param)) {
        LAYR_Update_STD(at.channel, at.layer, param);
        return;
    }
    Layer_Module::ShowLayerEdit(at.channel, at.layer, param, value);
    for (const LayerAlias &a : kLayerAliases)
        if (a.parameter == param)
            emit NOTIFY().parameterChanged(code(), at.channel, at.layer, a.number);
    // A new algorithm is shown on the layer window whatever the program.
    if (param != 300 && Declaration_Module::Qrn_MODE[size_t(at.channel)])
        LAYR_Update_Qrn(at.channel, at.layer, param);
    else
        LAYR_Update_STD(at.channel, at.layer, param);
}

bool LayerDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    // A block control's value lives in the algorithm area's blocks, which Send hands it to.
    if (New_ProgramModule::IsDspControl(def.number))
        return true;
    if (!ProgramBuffer(*this, at.channel, def.number))
        return false;
    // Into the value's one home, the edit buffer's layer (the organ's XPose in its stored form),
    // as it stands: the ranges that follow "Timbre Shift" and the send types wait for the layer to
    // be stored again.
    New_ProgramModule::StoreLayerValue(at.channel, at.layer, def.number, value);
    return true;
}

namespace {

// What leaves for one layer edit: the parameter message (the organ form for an organ program) and,
// for a normal program, the rebuilt image of the layer.
void sendLayerEdit(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    VyxProgClass *buffer = Program_Banks_Module::VyxEDIT[size_t(channel)].get();
    if (!buffer)
        return;
    // A refused message (the layer's image not yet arrived, say) ends the send: nothing goes and
    // nothing is asked for; the sender has logged why.
    if (Declaration_Module::Qrn_MODE[size_t(channel)]) {
        try {
            NRPN_Module::Send_NRPN_LayerSTQrn(channel, layer, parameter, value);
        } catch (const NRPN_Module::SendRefused &) {
        }
        // Held while the channel had a normal program, the edit waited to leave as a layer's; it
        // leaves as the organ's, and no layer answer takes it.
        buffer->LayerEdits[size_t(layer)].Dropped(int(parameter));
        return;
    }
    // A parameter without a parameter message asks for the edited layer's algorithm 100 ms later.
    // An answer to a request that left before the message does not hold the edit yet; one to a
    // request after it is the instrument's own word. Nothing sent, no answer holds it.
    bool sent = false;
    try {
        sent = NRPN_Module::Send_NRPN_Layer(channel, layer, parameter, value);
        if (!sent)
            ClockWin().AskAlgorithm(channel, layer);
    } catch (const NRPN_Module::SendRefused &) {
    }
    if (sent)
        buffer->LayerEdited(int(layer), int(parameter), value, true);
    else
        buffer->LayerEdits[size_t(layer)].Dropped(int(parameter));
    // The value is in the image already; the buffer's copies of its bytes (algorithm, insert, FX
    // mode, name) and the modulation rows follow it. A layer never received has no image.
    const QByteArray image = buffer->LAY_X[size_t(layer)].Collect_Layer(int(layer));
    if (!image.isEmpty())
        buffer->Set_Layer(int(layer), image);
}

}  // namespace

void LayerDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    if (New_ProgramModule::IsDspControl(def.number)) {
        const int n = def.number - New_ProgramModule::kFirstDspValue;
        New_ProgramModule::LAYR_StoreBlockControl(at.channel, at.layer, n / 100, n % 100, value);
        return;
    }
    // While the MIDI window sets its lists the message waits for it, rather than being lost. It is
    // an edit of the program the channel has now: another program taken meanwhile has brought its
    // own layers, and the edit goes with the one it was made in.
    const auto send = [channel = at.channel, layer = at.layer, number = def.number, value,
                          program = Declaration_Module::CUR_Prg[size_t(at.channel)]] {
        if (Declaration_Module::CUR_Prg[size_t(channel)] != program) {
            Diagnostics::log(QStringLiteral("layer edit held for program %1 not sent: channel %2 has another")
                                 .arg(program)
                                 .arg(channel + 1));
            if (VyxProgClass *buffer = Program_Banks_Module::VyxEDIT[size_t(channel)].get())
                buffer->LayerEdits[size_t(layer)].Dropped(number);
            return;
        }
        sendLayerEdit(channel, layer, number, value);
    };
    if (Declaration_Module::GONOT) {
        // Every answer until its message leaves is without it: the edit is laid over them all.
        if (VyxProgClass *buffer = Program_Banks_Module::VyxEDIT[size_t(at.channel)].get();
            buffer && !Declaration_Module::Qrn_MODE[size_t(at.channel)])
            buffer->LayerEdited(int(at.layer), def.number, value, false);
        HeldEdits::Hold(QStringLiteral("layer %1 %2 %3").arg(at.channel).arg(at.layer).arg(def.number), send);
    } else {
        send();
    }
    if (def.number != 300)
        return;
    // A new algorithm number makes the layer's algorithm and its block values stale.
    const auto ask = [channel = at.channel, layer = at.layer, value] {
        if (Vyx_MIDI_Declarations_Module::FIFO)
            Vyx_MIDI_Declarations_Module::FIFO->RequestOne(201, value);
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        DumpReq_Module::ASK_ALG(0, channel, layer);
    };
    if (Declaration_Module::GONOT)
        HeldEdits::Hold(QStringLiteral("algorithm of layer %1 %2").arg(at.channel).arg(at.layer), ask);
    else
        ask();
}

// --- how the drawn controls show the values, what a step and a click do

ParamShowing LayerDomain::Showing(int textKind, int group, int) const
{
    using Text = ParamShowing::Text;
    return { .text = textKind == 0 || textKind == 5 ? Text::Vocabulary
            : textKind == -1                        ? Text::Number
                                                    : Text::Nothing,
        .form = ParamShowing::Form::Layer,
        .blockControl = group == 379 };
}

namespace {

// Layer values whose vocabulary leaves gaps a step passes over.
bool LayerSkips(int number)
{
    constexpr int kSkip[] = { 9, 14, 17, 83, 86, 91, 98, 99, 103, 104, 212, 214, 217, 222, 224, 227 };
    for (int s : kSkip)
        if (number == s)
            return true;
    return (number >= 112 && number <= 123) || (number >= 136 && number <= 139);
}

}  // namespace

ParamStep LayerDomain::Stepping(int textKind, int number, int block, int lookKind) const
{
    // The algorithm is chosen from its menu only; a control without a look only holds a value.
    if (lookKind == -1)
        return ParamStep::Hold;
    // The alternative input refuses the layer's own number, so a step goes on past it.
    if (textKind == 0 && number == 301)
        return ParamStep::OverOwnLayer;
    if (textKind == 0) {
        if (number == 300)
            return ParamStep::Hold;
        return LayerSkips(number) ? ParamStep::SkipUnnamed : ParamStep::Report;
    }
    if (textKind == 5) {
        const int control = number - (100 * block + 400);
        return control == 4 || control == 6 || control == 9 ? ParamStep::SkipUnnamed : ParamStep::Report;
    }
    return ParamStep::Report;
}

ParamMenu LayerDomain::Menu(int group, int number) const
{
    return group == 363 && number == 277 ? ParamMenu::FXChooser : ParamMenu::AtPage;
}

ParamLayout LayerDomain::Layout() const
{
    return ParamLayout::WithoutArrow;
}

// --- the layer values the pages read and write, and the ranges that follow other parameters

namespace New_ProgramModule {

namespace {

constexpr int kXPose = 2;
constexpr int kTimbreShift = 7;
constexpr int kLevel = 76;
constexpr int kPitchCoarse = 218;
constexpr int kSendType1 = 290;
constexpr int kSendType2 = 291;
constexpr int kLevelCopy = 302;
// An organ program keeps its first layer's transposition this much higher in the buffer: the
// layer send adds it on that layer only, so shown and sent values agree on every layer.
constexpr qint64 kOrganXPoseOffset = 40;

using DspStore = std::array<std::array<std::array<qint64, kLayerValueSlots - kFirstDspValue>, kLayerCount>,
    kLayerChannels>;
// The DSP block controls' values, copied from the layer's block settings for display.
DspStore dspValues {};

qint64 &dspValue(qint64 channel, qint64 layer, qint64 number)
{
    return dspValues[size_t(channel)][size_t(layer)][size_t(number - kFirstDspValue)];
}

LayerIntClass *bufferLayer(qint64 channel, qint64 layer)
{
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
    return buffer ? &buffer->LAY_X[size_t(layer)] : nullptr;
}

// The slot of the buffer's layer a page number stands for.
int slotOf(qint64 number)
{
    return number == kLevelCopy ? kLevel : int(number);
}

bool organXPose(qint64 channel, qint64 layer, int slot)
{
    return slot == kXPose && layer == 0 && Declaration_Module::Qrn_MODE[size_t(channel)];
}

// The values a page may give "XPose" or "Pitch Coarse" with a "Timbre Shift": what the layer's
// bytes can hold of it (an organ program's first layer shows XPose 40 lower than it keeps it).
std::pair<qint64, qint64> shownRoom(qint64 channel, qint64 layer, int slot, qint64 shift)
{
    const auto [min, max] = LayerIntClass::RelativeRoom(slot, shift);
    const qint64 offset = organXPose(channel, layer, slot) ? kOrganXPoseOffset : 0;
    return { min - offset, max - offset };
}

}  // namespace

std::pair<qint64, qint64> LayerByteRoom(qint64 channel, qint64 layer, int parameter)
{
    if (!LayerSlotExists(channel, layer, parameter) || (parameter != kXPose && parameter != kPitchCoarse))
        return LayerIntClass::RelativeRoom(parameter, 0);
    return shownRoom(channel, layer, parameter, LayerValue(channel, layer, kTimbreShift));
}

namespace {

void followTimbreShift(size_t c, size_t l, qint64 shift)
{
    // XPose plus the shift stays within -128..127; of that, the page offers only what the byte,
    // which keeps XPose less the shift, can hold.
    const auto [lowest, highest] = shownRoom(qint64(c), qint64(l), kXPose, shift);
    PRG_LAY_MIN_2[c][l] = std::max(lowest, -128 - shift);
    PRG_LAY_MAX_2[c][l] = std::min(highest, 127 - shift);
    // An organ program's Pitch Coarse keeps its full byte whatever the shift.
    std::tie(PRG_LAY_MIN_218[c][l], PRG_LAY_MAX_218[c][l]) = Declaration_Module::Qrn_MODE[c]
        ? std::pair<qint64, qint64> { -128, 127 }
        : LayerIntClass::RelativeRoom(kPitchCoarse, shift);
}

void followSendType(size_t c, size_t l, qint64 parameter, qint64 type)
{
    auto &table = parameter == kSendType1 ? PRG_LAY_MAX_278 : PRG_LAY_MAX_279;
    if (type == 0)
        table[c][l] = 120;
    else if (type == 1)
        table[c][l] = 100;
}

// 7: "XPose" and "Pitch Coarse", which the layer's bytes hold relative to the shift, keep their
// values where the new shift leaves room for them, else take the nearest value that fits; a value
// out of that room would be kept wrapped, as another value.
void writeTimbreShift(LayerIntClass &target, qint64 shift)
{
    const auto within = [shift](int slot, qint64 value) {
        const auto [min, max] = LayerIntClass::RelativeRoom(slot, shift);
        return std::clamp(value, min, max);
    };
    const qint64 xpose = within(kXPose, target.Value(kXPose));
    const qint64 coarse = within(kPitchCoarse, target.Value(kPitchCoarse));
    target.SetValue(kTimbreShift, shift);
    target.SetValue(kXPose, xpose);
    target.SetValue(kPitchCoarse, coarse);
}

}  // namespace

bool LayerSlotExists(qint64 channel, qint64 layer, qint64 slot)
{
    return channel >= 0 && channel < kLayerChannels && layer >= 0 && layer < kLayerCount && slot >= 0
        && slot < kLayerValueSlots;
}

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

void StoreLayerValue(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    if (!LayerSlotExists(channel, layer, parameter)) {
        Diagnostics::log(QStringLiteral("layer value %1 of channel %2 layer %3 not stored: no such place")
                             .arg(parameter)
                             .arg(channel)
                             .arg(layer));
        return;
    }
    if (parameter >= kFirstDspValue) {
        dspValue(channel, layer, parameter) = value;
        return;
    }
    // 302 only mirrors "Level": its control shows 76, so a value stored under 302 itself reaches
    // nothing, and the level stays as it is.
    if (parameter == kLevelCopy)
        return;
    LayerIntClass *target = bufferLayer(channel, layer);
    if (!target) {
        Diagnostics::log(QStringLiteral("layer value %1 of channel %2 layer %3 not stored: no edit buffer")
                             .arg(parameter)
                             .arg(channel)
                             .arg(layer));
        return;
    }
    const int slot = int(parameter);
    if (slot == kTimbreShift)
        writeTimbreShift(*target, value);
    else
        target->SetValue(slot, organXPose(channel, layer, slot) ? value + kOrganXPoseOffset : value);
}

void PRG_LAY_SET(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    if (LayerSlotExists(channel, layer, parameter)) {
        const auto c = size_t(channel), l = size_t(layer);
        if (parameter == kTimbreShift)
            followTimbreShift(c, l, value);
        else if (parameter == kSendType1 || parameter == kSendType2)
            followSendType(c, l, parameter, value);
    }
    StoreLayerValue(channel, layer, parameter, value);
}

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

std::pair<qint64, qint64> LayerRange(qint64 channel, qint64 layer, int parameter, qint64 min, qint64 max)
{
    if (!LayerSlotExists(channel, layer, parameter))
        return { min, max };
    const auto c = size_t(channel), l = size_t(layer);
    switch (parameter) {
    case 0:
        return { min, KeyMap1Narrowed ? kNarrowedKeyMap1Max : max };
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

void ResetLayerValues()
{
    for (auto &channel : dspValues)
        for (auto &layer : channel)
            layer.fill(0);
    // Layers 0-31 start with the ranges of the definitions of 218, 278 and 279; layer 32 and both
    // ranges of parameter 2 stay 0 until a received layer sets them.
    constexpr int kSeededLayers = 32;
    const auto seed = [](LayerRangeTable &table, qint64 value) {
        for (auto &channel : table) {
            channel.fill(0);
            std::fill(channel.begin(), channel.begin() + kSeededLayers, value);
        }
    };
    seed(PRG_LAY_MIN_2, 0);
    seed(PRG_LAY_MAX_2, 0);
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
