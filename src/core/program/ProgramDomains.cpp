#include "ProgramDomains.h"

#include "LayerDefinitions.h"
#include "New_ProgramModule.h"
#include "ProgramCommonDefinitions.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/Program_Banks_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Sent_Module.h"

namespace {

// The text of the program pages' own value-text kinds; none for the domain's vocabulary.
std::optional<QString> plainText(int kind, qint64 value)
{
    if (kind == -1)
        return QString::number(value);
    if (kind == 99)
        return value < 0 ? QStringLiteral("NONE") : QString::number(value);
    return std::nullopt;
}

}  // namespace

VyxProgClass *ProgramBuffer(const ParamDomain &domain, int channel, int number)
{
    if (channel >= 0 && channel < 16 && Program_Banks_Module::VyxEDIT[size_t(channel)])
        return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
    Diagnostics::log(QStringLiteral("%1 parameter %2: channel %3 has no edit buffer")
                         .arg(QLatin1String(domain.name()))
                         .arg(number)
                         .arg(channel));
    return nullptr;
}

// --- 701 program common

ProgramCommonDomain::ProgramCommonDomain()
    : ParamDomain(701, "program-common", Context::Channel, { New_ProgramModule::kCommonDefinitions })
{
}

std::optional<qint64> ProgramCommonDomain::Value(const ParamAt &at, int number) const
{
    if (!Definition(number) || at.channel < 0 || at.channel > 15 || number < 0
        || number >= VyxProgClass::kCommonValues)
        return std::nullopt;
    const auto &b = Program_Banks_Module::VyxEDIT[size_t(at.channel)];
    return b ? std::optional<qint64>(b->CMN_E[size_t(number)]) : std::nullopt;
}

QString ProgramCommonDomain::ValueText(const ParamAt &at, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (const auto text = plainText(def ? def->text : 0, value))
        return *text;
    return Texts().prgCommonText(at.channel, number, value);
}

bool ProgramCommonDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    VyxProgClass *b = ProgramBuffer(*this, at.channel, def.number);
    if (!b || def.number >= VyxProgClass::kCommonValues)
        return false;
    b->CMN_E[size_t(def.number)] = value;
    return true;
}

void ProgramCommonDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    if (!NRPN_Module::Send_NRPN_Prg(at.channel, 0, def.number, value))
        Sent_Module::Send_Edit_ProgCom_Later(at.channel);
}

// --- 707 organ

OrganDomain::OrganDomain()
    : ParamDomain(707, "organ", Context::Channel, {})
{
}

std::optional<qint64> OrganDomain::Value(const ParamAt &at, int number) const
{
    if (!Definition(number) || at.channel < 0 || at.channel > 15 || number < 0
        || number >= New_ProgramModule::kOrganParameters)
        return std::nullopt;
    return New_ProgramModule::PRG_Qrn[size_t(at.channel)][size_t(number)];
}

QString OrganDomain::ValueText(const ParamAt &at, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    const int kind = def ? def->text : 0;
    if (kind == -1)
        return QString::number(value);
    if (kind == 99 || (def && def->param == 25))
        return QString::number(def->max - value);  // counted down from the top
    return Texts().organText(at.channel, kind, value);
}

bool OrganDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    if (!ProgramBuffer(*this, at.channel, def.number) || def.number >= New_ProgramModule::kOrganParameters)
        return false;
    New_ProgramModule::PRG_Qrn[size_t(at.channel)][size_t(def.number)] = value;
    return true;
}

void OrganDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    // The buffer keeps the organ byte in the instrument's form and sends that.
    ProgramBuffer(*this, at.channel, def.number)->UpDateQrn(def.number, value, true);
}

// --- 709 layer

LayerDomain::LayerDomain()
    : ParamDomain(709, "layer", Context::ChannelLayer, { New_ProgramModule::kLayerDefinitions })
{
}

std::optional<qint64> LayerDomain::Value(const ParamAt &at, int number) const
{
    if (!Definition(number) || at.channel < 0 || at.channel > 15 || at.layer < 0
        || at.layer >= VyxProgClass::kLayerSlots || number < 0 || number >= LayerIntClass::kParameters)
        return std::nullopt;
    const auto &b = Program_Banks_Module::VyxEDIT[size_t(at.channel)];
    return b ? std::optional<qint64>(b->LAY_X[size_t(at.layer)].DAT_L[size_t(number)]) : std::nullopt;
}

QString LayerDomain::ValueText(const ParamAt &at, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (def && def->text == -1)
        return QString::number(value);
    return Texts().layerText(at.channel, at.layer, number, value);
}

bool LayerDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    VyxProgClass *b = ProgramBuffer(*this, at.channel, def.number);
    if (!b)
        return false;
    if (at.layer < 0 || at.layer >= VyxProgClass::kLayerSlots || def.number >= LayerIntClass::kParameters) {
        Log(def.number, QStringLiteral("of layer %1: no such layer").arg(at.layer));
        return false;
    }
    b->LAY_X[size_t(at.layer)].DAT_L[size_t(def.number)] = value;
    return true;
}

void LayerDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    // A layer of an organ program travels by the organ-mode rules.
    if (Declaration_Module::Qrn_MODE[size_t(at.channel)])
        NRPN_Module::Send_NRPN_LayerSTQrn(at.channel, at.layer, def.number, value);
    else
        NRPN_Module::Send_NRPN_Layer(at.channel, at.layer, def.number, value);
}
