#include "MasterDomain.h"

#include "New_MasterModule.h"
#include "app/Declaration_Module.h"
#include "model/FXParameterBlock.h"
#include "model/MasterClass.h"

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
    : ParamDomain(711, "master", Context::None, {})
{
}

std::optional<qint64> MasterDomain::Value(const ParamAt &, int number) const
{
    if (number < 0 || number >= int(New_MasterModule::MST_PAR.size()))
        return std::nullopt;
    return New_MasterModule::MST_PAR[size_t(number)];
}

QString MasterDomain::ValueText(const ParamAt &, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (!def || def->group == -1)
        return QString::number(value);
    return Texts().setupText(def->text, value);
}

bool MasterDomain::Store(const ParamAt &, const ParamDef &def, qint64 value)
{
    if (def.number >= int(New_MasterModule::MST_PAR.size()))
        return false;
    New_MasterModule::MST_PAR[size_t(def.number)] = value;
    return true;
}

void MasterDomain::Send(const ParamAt &, const ParamDef &def, qint64 value)
{
    MasterClass *master = Declaration_Module::VyxMASTER;
    if (!master) {
        Log(def.number, QStringLiteral("not sent: no master buffer"));
        return;
    }
    const int p = def.number;
    if (def.group == 30 || def.group == 31) {
        // Two MIDI settings are kept by the editor only.
        if (p != 43 && p != 58)
            master->UpdMM(p, value);
    } else if (const std::optional<int> byte = fxByte(def.group, p)) {
        master->UpdFX(*byte, value);
    }
}
