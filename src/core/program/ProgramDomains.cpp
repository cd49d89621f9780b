/*
 * Connects the parameter numbers of domains 701 and 707 to the per-channel value arrays and the
 * program edit buffers. An edit enters through Change, which checks definition, buffer and range
 * before it calls the domain's change handler. Store and Send are the separate single steps behind
 * that road. Reads come from PRG_COM and PRG_Qrn rather than from the edit buffer, so they also
 * work for a channel that has none. The remaining overrides tell the drawn controls how to format,
 * step and name the values.
 */
#include "ProgramDomains.h"

#include "New_ProgramModule.h"
#include "OrganDefinitions.h"
#include "ProgComm_Module.h"
#include "ProgramCommonDefinitions.h"
#include "app/Diagnostics.h"
#include "model/Program_Banks_Module.h"

namespace {

// The text of the program pages' own value-text kinds; none for the domain's vocabulary.
std::optional<QString> plainText(int kind, qint64 value)
{
    // Kind -1 is the bare number. Kind 99 turns a negative value into NONE, so -1 reads NONE and 0
    // reads 0.
    if (kind == -1)
        return QString::number(value);
    if (kind == 99)
        return value < 0 ? QStringLiteral("NONE") : QString::number(value);
    return std::nullopt;
}

}  // namespace

// The channel is range-checked before the cast to size_t, which would turn a negative one into a
// huge index. The pointer is borrowed: VyxEDIT keeps ownership.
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

// The two function pointers supply what differs between the domains: the upper limit that holds
// now and the handler that carries the change out. A refusal here is logged and leaves the value
// as it was; after that the handler's own result is returned.
bool ChannelProgramDomain::ChangeInRange(const ParamAt &at, int number, qint64 value,
    qint64 (*maximum)(qint64, int, qint64), bool (*changed)(qint64, qint64, qint64))
{
    const ParamDef *def = Definition(number);
    if (!def) {
        Log(number, QStringLiteral("has no definition: not changed"));
        return false;
    }
    // Tested before the limit is asked for, so maximum and changed are called only for channels 0
    // to 15 that have a buffer.
    if (!ProgramBuffer(*this, at.channel, number))
        return false;
    // The definition's max is only the starting point. For send 86 the limit is 100 while its unit
    // is %, so 110 is too high there although it lies within the 120 allowed in dB. The lower end
    // stays the definition's.
    const qint64 max = maximum(at.channel, number, def->max);
    if (value < def->min || value > max) {
        Log(number,
            QStringLiteral("value %1 outside %2 to %3: not changed").arg(value).arg(def->min).arg(max));
        return false;
    }
    return changed(at.channel, number, value);
}

// --- 701 program common

ProgramCommonDomain::ProgramCommonDomain()
    : ChannelProgramDomain(701, "program-common", Context::Channel, { New_ProgramModule::kCommonDefinitions })
{
}

std::optional<qint64> ProgramCommonDomain::Value(const ParamAt &at, int number) const
{
    // An undefined number, or a channel or number outside the array, gives no value instead of a
    // read past its end. Nothing is logged.
    if (!Definition(number) || at.channel < 0 || at.channel > 15 || number < 0
        || number >= New_ProgramModule::kCommonParameters)
        return std::nullopt;
    return New_ProgramModule::PRG_COM[size_t(at.channel)][size_t(number)];
}

bool ProgramCommonDomain::Change(const ParamAt &at, int number, qint64 value)
{
    // The sends' range follows their unit.
    return ChangeInRange(
        at, number, value, New_ProgramModule::CommonMaximum, New_ProgramModule::PCMN_ValueChanged);
}

QString ProgramCommonDomain::ValueText(const ParamAt &at, int number, qint64 value) const
{
    // A number without a definition counts as kind 0, which plainText leaves to the vocabulary.
    const ParamDef *def = Definition(number);
    if (const auto text = plainText(def ? def->text : 0, value))
        return *text;
    return Texts().prgCommonText(at.channel, number, value);
}

bool ProgramCommonDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    // Changes take PCMN_ValueChanged's road (Change); this stores one value without its effects.
    if (!ProgramBuffer(*this, at.channel, def.number))
        return false;
    // PRG_COM_SET still updates what hangs on the value, such as a send's maximum when its unit
    // 176 is stored, but it sends nothing.
    New_ProgramModule::PRG_COM_SET(at.channel, def.number, value);
    return true;
}

void ProgramCommonDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    ProgComm_Module::SendEdit(at.channel, def.number, value);
}

// --- 707 organ

OrganDomain::OrganDomain()
    : ChannelProgramDomain(707, "organ", Context::Channel, { New_ProgramModule::kOrganDefinitions })
{
}

std::optional<qint64> OrganDomain::Value(const ParamAt &at, int number) const
{
    // The same guard as for the common values, with the organ block's own parameter count as the
    // upper bound.
    if (!Definition(number) || at.channel < 0 || at.channel > 15 || number < 0
        || number >= New_ProgramModule::kOrganParameters)
        return std::nullopt;
    return New_ProgramModule::PRG_Qrn[size_t(at.channel)][size_t(number)];
}

// For param 25 the text is the present maximum less the stored value: with a top of 8, a stored 0
// reads 8 and a stored 8 reads 0.
QString OrganDomain::ValueText(const ParamAt &at, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (!def)
        return QString::number(value);
    // A drawbar counts down from the channel's top.
    if (def->param == 25)
        return QString::number(New_ProgramModule::OrganMaximum(at.channel, number, def->max) - value);
    return Texts().organText(at.channel, def->param, value);
}

bool OrganDomain::Change(const ParamAt &at, int number, qint64 value)
{
    // The drawbars' range follows the step mode.
    return ChangeInRange(
        at, number, value, New_ProgramModule::OrganMaximum, New_ProgramModule::QrnL_ValueChanged);
}

bool OrganDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    if (!ProgramBuffer(*this, at.channel, def.number))
        return false;
    New_ProgramModule::PRG_Qrn_SET(at.channel, def.number, value);
    return true;
}

void OrganDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    // The buffer keeps the organ byte in the instrument's form and sends that.
    ProgramBuffer(*this, at.channel, def.number)->UpDateQrn(def.number, value, true);
}

// --- how the drawn controls show the values

ParamShowing ProgramCommonDomain::Showing(int textKind, int, int) const
{
    using Text = ParamShowing::Text;
    // Splits the kinds as plainText does, so a control and its value text agree on -1 and 99. Only
    // the kinds left to the vocabulary join the mono group.
    const Text text = textKind == -1 ? Text::Number : textKind == 99 ? Text::NumberOrNone : Text::Vocabulary;
    return { .text = text,
        .form = ParamShowing::Form::Program,
        .drawbar = true,
        .monoGroup = text == Text::Vocabulary };
}

ParamShowing OrganDomain::Showing(int textKind, int, int param) const
{
    using Text = ParamShowing::Text;
    // The organ's routing buttons show their value as text; a reversed scale counts from the top.
    return { .text = textKind == -1         ? Text::Number
            : textKind == 99 || param == 25 ? Text::FromTop
                                            : Text::Vocabulary,
        .form = ParamShowing::Form::Program,
        .drawbar = true,
        .routingFace = false };
}

// --- what a step and a click of the drawn controls do

namespace {

// Organ values whose sources are numbered otherwise than they are listed.
bool OrganRemaps(int number)
{
    constexpr int kRemap[] = { 9, 14, 17, 83, 86, 91, 98, 104 };
    for (int s : kRemap)
        if (number == s)
            return true;
    return false;
}

}  // namespace

ParamStep ProgramCommonDomain::Stepping(int textKind, int number, int, int) const
{
    // Both conditions must hold: number 90 with text kind 0 gets Report like the other controls.
    return textKind == 1 && (number == 90 || number == 91) ? ParamStep::SkipUnnamed : ParamStep::Report;
}

ParamNames ProgramCommonDomain::Names(int textKind) const
{
    // On the program-common controls both vocabularies are the common one.
    if (textKind == 0 || textKind == 1)
        return { ParamNames::Kind::Vocabulary, 701 };
    // Kinds such as -1 and 99 keep the base class's answer.
    return ParamDomain::Names(textKind);
}

ParamStep OrganDomain::Stepping(int textKind, int number, int, int) const
{
    // The remapped numbers count only with text kind 0; number 9 with another kind is simply
    // reported.
    return textKind == 0 && OrganRemaps(number) ? ParamStep::OrganRemap : ParamStep::Report;
}

ParamLayout OrganDomain::Layout() const
{
    return ParamLayout::WithoutArrow;
}
