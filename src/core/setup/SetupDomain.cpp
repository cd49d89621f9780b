#include "SetupDomain.h"

#include "New_SetupModule.h"
#include "SetupChanges.h"
#include "SetupDefinitions.h"
#include "Setup_LE_Module.h"
#include "app/Refusals.h"
#include "model/FXParameterBlock.h"
#include "model/Program_Banks_Module.h"

namespace {

// The EQ and compressor groups: their values leave with the whole setup FX block.
bool goesWithTheBlock(const ParamDef &def)
{
    return def.group == 5 || def.group == 9 || def.group == 11;
}

// The last byte of the setup FX block a value of an effect group is written to; none for the
// groups that are not kept there.
std::optional<int> lastFXByte(const ParamDef &def)
{
    if (goesWithTheBlock(def))
        return def.number - 2000;  // the EQ and compressor end at their own byte
    if (!New_SetupModule::IsRoutingGroup(def.group))
        return std::nullopt;
    const std::optional<int> byte = FXParameterBlock::RoutingByte(def.number);
    if (!byte)
        return std::nullopt;
    // The send tables and the chains are two bytes wide.
    return *byte + (*byte >= 34 && *byte <= 164 ? 1 : 0);
}

// The row of the store: the zone's, or row 0 for what belongs to the whole setup.
int rowOf(const ParamDef &def, const ParamAt &at)
{
    return New_SetupModule::IsZoneGroup(def.group) ? at.zone : 0;
}

}  // namespace

SetupDomain::SetupDomain()
    : ParamDomain(713, "setup", Context::Zone,
        { std::begin(New_SetupModule::kSetupTables), std::end(New_SetupModule::kSetupTables) })
{
}

const ParamDef *SetupDomain::Definition(int number) const
{
    if (const ParamDef *pad = Setup_LE_Module::Definition(number))
        return pad;
    return ParamDomain::Definition(number);
}

std::optional<qint64> SetupDomain::Value(const ParamAt &at, int number) const
{
    const ParamDef *def = Definition(number);
    if (!def || at.zone < 0 || at.zone >= New_SetupModule::kZones || number >= New_SetupModule::kParameters)
        return std::nullopt;
    return New_SetupModule::STP_PAR[size_t(rowOf(*def, at))][size_t(number)];
}

QString SetupDomain::ValueText(const ParamAt &, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (!def || def->group == -1)
        return QString::number(value);
    return Texts().setupText(def->text, value);
}

bool SetupDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    // The change handler keeps the value itself: the zone channel's rule reads the old channel first.
    if (at.zone < 0 || at.zone >= New_SetupModule::kZones || def.number >= New_SetupModule::kParameters) {
        Log(def.number, QStringLiteral("of zone %1: no such zone").arg(at.zone));
        return false;
    }
    if (!New_SetupModule::FitsMessage(def, value)) {
        Log(def.number, QStringLiteral("value %1 does not fit a parameter message: not changed").arg(value));
        return false;
    }
    // An effect value has its place in the setup FX block: without the block there is nothing to
    // write it into, so the edit is refused rather than lost on the way. So is an EQ or compressor
    // value while the block the editor holds is another setup's: the instrument has taken a setup
    // since, and the whole-block send that carries the value would write that other setup's
    // effects into this one. A routing value leaves as its own message and is taken.
    if (const std::optional<int> last = lastFXByte(def)) {
        const VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
        if (!setup || (setup->FXOfAnotherSetup() && goesWithTheBlock(def)) || *last >= setup->DAT_F.size()) {
            Log(def.number, QStringLiteral("not changed: no setup FX block from the instrument yet"));
            Refusals::Tell(QStringLiteral(
                "The setup's effects have not arrived from the instrument yet: the change was not made."));
            return false;
        }
    }
    return true;
}

void SetupDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    New_SetupModule::STP_ValueChanged(def, at.zone, value);
}

ParamShowing SetupDomain::Showing(int, int group, int) const
{
    // A setup page shows the zone's own stored value, also one below the control's range (a zone
    // block may hold one): holding the value shown last would show an empty control on a new
    // page, and another zone's value as this zone's once the zone changes.
    return { .text = group == -1 ? ParamShowing::Text::Number : ParamShowing::Text::Vocabulary,
        .form = ParamShowing::Form::Plain,
        .showsBelowRange = true };
}

ParamMenu SetupDomain::Menu(int group, int number) const
{
    // The zone's program display opens the program chooser.
    return group == 43 && number == 93 ? ParamMenu::ZoneProgramChooser : ParamMenu::AtPage;
}
