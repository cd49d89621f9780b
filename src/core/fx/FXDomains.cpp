#include "FXDomains.h"

#include "New_FXModuleSlots.h"

#include <array>

#include "FXFunctionDefinitions.h"
#include "FXLFODefinitions.h"
#include "FXRackDefinitions.h"
#include "model/FX_Module.h"
#include "model/New_FXModule.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "model/FXChainClass.h"
#include "model/FXChainParams.h"
#include "params/FXParRecord.h"
#include "protocol/NRPN_Module.h"

namespace {

constexpr int kChainBoxes = 17;  // the rack's boxes 0-16

// The parameter record of a rack slot: the algorithm of the box in the chain being edited.
std::optional<FXParRecord> recordOf(const ParamAt &at, int number)
{
    const FXChainClass *chain = New_FXModule::ChainAt(at.chain);
    if (!chain || at.box < 0 || at.box >= FXChainClass::kBoxes || chain->FXAlg[size_t(at.box)] == 0)
        return std::nullopt;
    return FXParRecord::Read(FX_Module::GETFXPAR(chain->FXAlg[size_t(at.box)], number));
}

}  // namespace

// --- 705 rack

FXRackDomain::FXRackDomain()
    : ParamDomain(705, "FX rack", Context::ChainBox, { New_FXModule::kRackSlotDefinitions })
{
}

std::optional<qint64> FXRackDomain::Value(const ParamAt &at, int number) const
{
    if (number < 0 || number >= New_FXModule::kRackSlots || at.box < 0 || at.box >= kChainBoxes)
        return std::nullopt;
    return New_FXModule::QMS_FXR[size_t(at.box)][size_t(number)];
}

bool FXRackDomain::Change(const ParamAt &at, int number, qint64 value)
{
    const ParamDef *def = Definition(number);
    if (!def || at.box < 0 || at.box >= kChainBoxes) {
        Log(number, QStringLiteral("of box %1 has no definition: not changed").arg(at.box));
        return false;
    }
    qint64 min = def->min, max = def->max;
    if (const auto record = recordOf(at, number)) {
        min = record->min;
        max = record->max;
    }
    if (value < min || value > max) {
        Log(number, QStringLiteral("value %1 outside %2 to %3: not changed").arg(value).arg(min).arg(max));
        return false;
    }
    if (!Store(at, *def, value))
        return false;
    Send(at, *def, value);
    emit NOTIFY().parameterChanged(code(), at.chain, at.box, number);
    return true;
}

QString FXRackDomain::ValueText(const ParamAt &at, int number, qint64 value) const
{
    const auto record = recordOf(at, number);
    return record ? Texts().fxValueText(record->displayType, record->unitType, value)
                  : QString::number(value);
}

bool FXRackDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    New_FXModule::QMS_FXR[size_t(at.box)][size_t(def.number)] = int(value);
    // The box block keeps the edit too, so a chain written or saved afterwards carries it.
    if (FXChainClass *chain = New_FXModule::ChainAt(at.chain))
        chain->UpdBox(at.box, def.number, int(value));
    return true;
}

std::optional<NRPN_Module::Message> FXRackDomain::RackMessage(
    qint64 channel, qint64 chain, qint64 box, qint64 parameter, qint64 value)
{
    // A chain's rack goes where its page goes: a layer's chain to that layer, which need not be the
    // layer being edited (the layer mixer opens any layer's chain), the program chains to their
    // aux or insert.
    const std::optional<FXChainParams::ChainTarget> target
        = chain >= 0 && chain <= 34 ? FXChainParams::Target(int(chain)) : std::nullopt;
    if (!target)
        return std::nullopt;
    return NRPN_Module::AnyMessage(channel, target->DOM, target->LAY, 4, box, parameter, value);
}

void FXRackDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    const std::optional<NRPN_Module::Message> m
        = RackMessage(Declaration_Module::CUR_CHANNEL, at.chain, at.box, def.number, value);
    if (m)
        NRPN_Module::Send(*m);
    else
        Log(def.number, QStringLiteral("of chain context %1: kept, not sent").arg(at.chain));
}

// --- 703 LFO, ASR, function and modulation pages

FXPageDomain::FXPageDomain()
    : ParamDomain(703, "FX page", Context::ChainBox,
          { New_FXModule::kFXFunctionDefinitions, New_FXModule::kFXLFODefinitions })
{
}

std::optional<qint64> FXPageDomain::Value(const ParamAt &at, int number) const
{
    // The function generators, LFOs and ASRs are shown from what was last loaded or set.
    if (New_FXModule::FXFunctionRow(number) || New_FXModule::FXLFORow(number))
        return New_FXModule::QMS_FXF[size_t(number)];
    const FXChainClass *chain = New_FXModule::ChainAt(at.chain);
    if (!chain || number < 0 || number >= chain->DAT_C.size())
        return std::nullopt;
    return uchar(chain->DAT_C[number]);
}

QString FXPageDomain::ValueText(const ParamAt &, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (def && def->group == New_FXModule::kFXFunctionGroup)
        return Texts().layerText(0, 0, number, value);
    return def ? Texts().fxComText(def->text, value) : QString::number(value);
}

bool FXPageDomain::Change(const ParamAt &at, int number, qint64 value)
{
    // A source selector reaches 998 on the layer's pages, but the chain keeps it in one byte: a
    // value that byte cannot hold is refused rather than sent whole and kept cut.
    const ParamDef *def = Definition(number);
    if (def && (def->group == New_FXModule::kFXFunctionGroup || def->group == New_FXModule::kFXLFOGroup)
        && value > 255 && value <= def->max) {
        Log(number, QStringLiteral("value %1 does not fit the chain's byte: not changed").arg(value));
        return false;
    }
    return ParamDomain::Change(at, number, value);
}

bool FXPageDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    if (def.group == New_FXModule::kFXFunctionGroup || def.group == New_FXModule::kFXLFOGroup) {
        New_FXModule::QMS_FXF[size_t(def.number)] = int(value);
        return true;
    }
    if (New_FXModule::ChainAt(at.chain))
        return true;
    Log(def.number, QStringLiteral("of chain context %1: no chain edit buffer").arg(at.chain));
    return false;
}

void FXPageDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    FXChainClass *chain = New_FXModule::ChainAt(at.chain);
    if (!chain) {
        Log(def.number, QStringLiteral("of chain context %1: kept, not sent").arg(at.chain));
        return;
    }
    // The chain edit buffer writes the base byte and sends it; a function generator's byte is its
    // row's.
    chain->UpdChain(def.group == New_FXModule::kFXFunctionGroup ? def.param : def.number, int(value));
}

// --- how the drawn controls show the values

ParamShowing FXRackDomain::Showing(int, int, int) const
{
    return { .form = ParamShowing::Form::Rack };
}

ParamShowing FXPageDomain::Showing(int, int group, int) const
{
    // Only the page's named groups show a text of their value.
    const bool named = group == 7 || group == 3 || group == 5;
    return { .text = named ? ParamShowing::Text::Vocabulary : ParamShowing::Text::Nothing,
        .form = ParamShowing::Form::Layer };
}

ParamMenu FXRackDomain::Menu(int, int) const
{
    return ParamMenu::AtChainBox;
}

ParamMenu FXPageDomain::Menu(int, int) const
{
    return ParamMenu::AtNoContext;
}

ParamLayout FXRackDomain::Layout() const
{
    return ParamLayout::Own;
}

ParamLayout FXPageDomain::Layout() const
{
    return ParamLayout::WithoutArrow;
}
