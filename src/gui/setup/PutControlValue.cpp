/*
 * Routes a value to the code that stores and sends it. Setup checks the zone and the definition,
 * then calls the setup runtime; Layer and Master share put, which uses the table's control or
 * builds a temporary one. True means the value was handed over, not that it lay in range.
 */
#include "PutControlValue.h"

#include "app/Diagnostics.h"
#include "params/MasterControlTables.h"
#include "params/ParamControlDefinition.h"
#include "params/ParamDomain.h"
#include "params/ParamRows.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupChanges.h"
#include "setup/SetupDefinitions.h"

namespace PutControlValue {

namespace {

template <size_t N>
QmSVirPRGCont *tableEntry(std::array<std::unique_ptr<QmSVirPRGCont>, N> &table, int parameter, int domain)
{
    // The bounds are checked before the table is indexed.
    if (parameter < 0 || size_t(parameter) >= N)
        return nullptr;
    QmSVirPRGCont *c = table[size_t(parameter)].get();
    // An empty slot, or one whose control belongs to another domain or number, counts as not
    // built.
    return c && c->DomainType == domain && c->xIndex == parameter ? c : nullptr;
}

bool put(QmSVirPRGCont *entry, int domain, int parameter, qint64 first, qint64 second, qint64 value)
{
    if (entry) {
        entry->PutValue(first, second, value);
        return true;
    }
    const ParamDomain *d = ParamDomain::Find(domain);
    const ParamDef *def = d ? d->Definition(parameter) : nullptr;
    if (!def) {
        Diagnostics::log(QStringLiteral("parameter %1 of domain %2 has no definition: value %3 not taken")
                             .arg(parameter)
                             .arg(domain)
                             .arg(value));
        return false;
    }
    // This control lives only for the one call; it must be defined before PutValue, since the
    // definition gives it its domain and parameter.
    QmSVirPRGCont control;
    ParamControlDefinition::Define(control, domain, *def, ParamPlace { .number = parameter });
    control.PutValue(first, second, value);
    return true;
}

}  // namespace

bool Setup(int parameter, qint64 zone, qint64 value)
{
    // The setup runtime takes a value as a drawn setup control gives it.
    if (zone < 0 || zone >= New_SetupModule::kZones || !New_SetupModule::Definition(parameter)) {
        Diagnostics::log(QStringLiteral("setup parameter %1 of zone %2: value %3 not taken")
                             .arg(parameter)
                             .arg(zone)
                             .arg(value));
        return false;
    }
    New_SetupModule::PutValue(int(zone), parameter, value);
    return true;
}

bool Layer(int parameter, qint64 channel, qint64 layer, qint64 value)
{
    return put(tableEntry(New_ProgramModule::QMSLAY, parameter, 709), 709, parameter, channel, layer, value);
}

bool Master(int parameter, qint64 value)
{
    // Master parameters have neither channel nor layer, so both address arguments are 0.
    return put(tableEntry(New_MasterModule::MSTPAR, parameter, 711), 711, parameter, 0, 0, value);
}

}  // namespace PutControlValue
