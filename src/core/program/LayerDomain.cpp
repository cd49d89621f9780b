#include "LayerDomain.h"

#include "LayerDefinitions.h"
#include "LayerHandlers.h"
#include "LayerPageTables.h"
#include "LayerValues.h"
#include "Layer_Module.h"
#include "New_ProgramModule.h"
#include "ProgramDomains.h"
#include "app/Declaration_Module.h"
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
    if (param == 301 || param == 281) {
        // The alternative input and the FX source name another layer of the program, or none
        // (127); never the layer itself.
        VyxProgClass *b = ProgramBuffer(*this, at.channel, param);
        if (!b)
            return false;
        if (value != 127 && (value == at.layer || value < 0 || value >= b->UsedLayers())) {
            Log(param,
                QStringLiteral("of layer %1: layer %2 cannot be its input: not changed")
                    .arg(at.layer)
                    .arg(value));
            return false;
        }
        return true;
    }
    const auto [min, max] = LayerRange(at.channel, at.layer, param, def.min, def.max);
    if (value < min || value > max) {
        Log(param, QStringLiteral("value %1 outside %2 to %3: not changed").arg(value).arg(min).arg(max));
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
    // The one write of a layer value, into its one home, the edit buffer's layer, with the rules
    // that come with it (the organ's XPose, Pitch Coarse kept in reach of Timbre Shift).
    New_ProgramModule::PRG_LAY_SET(at.channel, at.layer, def.number, value);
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
    if (Declaration_Module::Qrn_MODE[size_t(channel)]) {
        NRPN_Module::Send_NRPN_LayerSTQrn(channel, layer, parameter, value);
        return;
    }
    // A parameter without a parameter message asks for the edited layer's algorithm 100 ms later.
    if (!NRPN_Module::Send_NRPN_Layer(channel, layer, parameter, value))
        ClockWin().AskAlgorithm(channel, layer);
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
    // While the MIDI window sets its lists the message waits for it, rather than being lost.
    const auto send = [channel = at.channel, layer = at.layer, number = def.number, value] {
        sendLayerEdit(channel, layer, number, value);
    };
    if (Declaration_Module::GONOT)
        HeldEdits::Hold(QStringLiteral("layer %1 %2 %3").arg(at.channel).arg(at.layer).arg(def.number), send);
    else
        send();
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
