#include "MasterDomain.h"

#include "MasterDefinitions.h"
#include "MasterRoutingDefinitions.h"
#include "New_MasterModule.h"
#include "app/Declaration_Module.h"
#include "model/FXParameterBlock.h"
#include "model/MasterClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/DumpReq_Module.h"

using namespace New_MasterModule;

namespace {

// The byte of the master FX block a group edits: the EQ and compressor at their own byte, the
// aux-FX routing by its number; none for the groups sent otherwise or not at all.
std::optional<int> fxByte(int group, int p)
{
    switch (group) {
    case 1:
    case 3:
    case 5:
        return p;
    case 7:
    case 11:
    case 13:
    case 19:
    case 21:
    case 23:
    case 25:
    case 27:
    case 29:
        return FXParameterBlock::RoutingByte(p);
    default:
        return std::nullopt;
    }
}

}  // namespace

MasterDomain::MasterDomain()
    : ParamDomain(711, "master", Context::None,
        { kMasterMidiDefinitions, kMasterCommonDefinitions, kMasterEQDefinitions, kMasterCompDefinitions,
            kMasterEQBarDefinitions, kMasterModeDefinitions, kMasterRouting3000Definitions,
            kMasterRouting3100Definitions, kMasterRouting3200Definitions, kMasterRouting3300Definitions,
            kMasterRouting3400Definitions, kMasterBusDefinitions, kMasterBusOutputDefinitions,
            kMasterRouting3500Definitions, kMasterRouting3600Definitions })
{
}

std::optional<qint64> MasterDomain::Value(const ParamAt &, int number) const
{
    if (number < 0 || number >= int(MST_PAR.size()))
        return std::nullopt;
    return MST_PAR[size_t(number)];
}

QString MasterDomain::ValueText(const ParamAt &, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (!def || def->group == -1)
        return QString::number(value);
    // The MIDI and common settings have texts of their own.
    if (def->group == 30 || def->group == 31)
        return Texts().midiText(def->text, value);
    return Texts().setupText(def->text, value);
}

bool MasterDomain::Store(const ParamAt &, const ParamDef &def, qint64 value)
{
    if (def.number >= int(MST_PAR.size()))
        return false;
    MST_PAR[size_t(def.number)] = value;
    return true;
}

void MasterDomain::Send(const ParamAt &, const ParamDef &def, qint64 value)
{
    const int p = def.number;
    // General MIDI closes what it must before the instrument hears of it.
    if (p == kGeneralMidi)
        GM_Change();
    // The instrument's transmit destination and SysEx ID are only stored: sent at once, either
    // could cut the editor off from the instrument in the middle of the session.
    if (p == kTransmitDestination || p == kSysexId)
        return;
    MasterClass *master = Vyx_Program_Setup_Module::VyxMASTER();
    if (!master) {
        Log(p, QStringLiteral("not sent: no master buffer"));
        return;
    }
    if (def.group == 30 || def.group == 31) {
        master->UpdMM(p, value);
        return;
    }
    const std::optional<int> byte = fxByte(def.group, p);
    if (!byte)
        return;
    master->UpdFX(*byte, value);
    // The instrument settles the allocation of the other channels: read the whole block back.
    if (def.group == 7)
        DumpReq_Module::ASK_MASTER_FX();
}

ParamShowing MasterDomain::Showing(int, int group, int) const
{
    using Text = ParamShowing::Text;
    Text text = Text::Nothing;
    switch (group) {
    case 30:
    case 31:
    case 1:
    case 3:
    case 5:
    case 7:
    case 23:
    case 27:
        text = Text::Vocabulary;
        break;
    case -1:
        text = Text::Number;
        break;
    default:
        break;
    }
    return { .text = text, .form = ParamShowing::Form::Plain };
}
