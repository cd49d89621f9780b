#include "ParamDomain.h"

#include <map>

#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "fx/FXDomains.h"
#include "master/MasterDomain.h"
#include "program/ProgramDomains.h"
#include "setup/SetupDomain.h"

namespace {

// The editor's own domains, built on first use: the core sends a parameter whether or not a page
// was ever built.
const std::map<int, ParamDomain *> &standard()
{
    static ProgramCommonDomain common;
    static FXPageDomain fxPages;
    static FXRackDomain fxRack;
    static OrganDomain organ;
    static LayerDomain layer;
    static MasterDomain master;
    static SetupDomain setup;
    static const std::map<int, ParamDomain *> all = {
        { common.code(), &common },
        { fxPages.code(), &fxPages },
        { fxRack.code(), &fxRack },
        { organ.code(), &organ },
        { layer.code(), &layer },
        { master.code(), &master },
        { setup.code(), &setup },
    };
    return all;
}

std::map<int, ParamDomain *> &registered()
{
    static std::map<int, ParamDomain *> all = standard();
    return all;
}

}  // namespace

ParamDomain::ParamDomain(
    int code, const char *name, Context context, std::vector<std::span<const ParamDef>> tables)
    : code_(code)
    , name_(name)
    , context_(context)
    , tables_(std::move(tables))
{
    int last = -1;
    for (const auto &table : tables_)
        for (const ParamDef &row : table)
            last = qMax(last, row.number);
    index_.assign(size_t(last + 1), nullptr);
    for (const auto &table : tables_)
        for (const ParamDef &row : table)
            if (row.number >= 0)
                index_[size_t(row.number)] = &row;
}

const ParamDef *ParamDomain::Definition(int number) const
{
    return number >= 0 && number < int(index_.size()) ? index_[size_t(number)] : nullptr;
}

bool ParamDomain::Change(const ParamAt &at, int number, qint64 value)
{
    const ParamDef *def = Definition(number);
    if (!def) {
        Log(number, QStringLiteral("has no definition: not changed"));
        return false;
    }
    if (value < def->min || value > def->max) {
        Log(number,
            QStringLiteral("value %1 outside %2 to %3: not changed").arg(value).arg(def->min).arg(def->max));
        return false;
    }
    if (!Store(at, *def, value))
        return false;
    Send(at, *def, value);
    const auto [first, second] = Contexts(at);
    emit NOTIFY().parameterChanged(code_, int(first), int(second), number);
    return true;
}

QString ParamDomain::ValueText(const ParamAt &, int, qint64 value) const
{
    return QString::number(value);
}

ParamAt ParamDomain::At(qint64 first, qint64 second) const
{
    switch (context_) {
    case Context::Channel:
        return { .channel = int(first) };
    case Context::ChannelLayer:
        return { .channel = int(first), .layer = int(second) };
    case Context::Zone:
        return { .zone = int(second) };
    case Context::ChainBox:
        return { .chain = int(first), .box = int(second) };
    case Context::None:
        break;
    }
    return {};
}

std::pair<qint64, qint64> ParamDomain::Contexts(const ParamAt &at) const
{
    switch (context_) {
    case Context::Channel:
        return { at.channel, 0 };
    case Context::ChannelLayer:
        return { at.channel, at.layer };
    case Context::Zone:
        return { 0, at.zone };
    case Context::ChainBox:
        return { at.chain, at.box };
    case Context::None:
        break;
    }
    return { 0, 0 };
}

void ParamDomain::Log(int number, const QString &what) const
{
    Diagnostics::log(QStringLiteral("%1 parameter %2 %3").arg(QLatin1String(name_)).arg(number).arg(what));
}

namespace {
unsigned registrations = 0;
}  // namespace

unsigned ParamDomain::Registrations()
{
    return registrations;
}

ParamDomain *ParamDomain::Find(int code)
{
    const auto it = registered().find(code);
    return it == registered().end() ? nullptr : it->second;
}

void ParamDomain::Register(int code, ParamDomain *domain)
{
    ++registrations;
    if (domain) {
        registered()[code] = domain;
        return;
    }
    registered().erase(code);
    if (const auto it = standard().find(code); it != standard().end())
        registered()[code] = it->second;
}

void ParamDomain::Reset()
{
    ++registrations;
    registered() = standard();
}

std::vector<ParamDomain *> ParamDomain::All()
{
    std::vector<ParamDomain *> all;
    for (const auto &[code, domain] : standard())
        all.push_back(domain);
    return all;
}

ValueTexts &ParamDomain::Texts()
{
    static ValueTexts texts = ValueTexts::editor();
    return texts;
}

ParamShowing ParamDomain::Showing(int, int, int) const
{
    return {};
}
