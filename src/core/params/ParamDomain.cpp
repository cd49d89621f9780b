#include "ParamDomain.h"

#include <map>

#include "app/Diagnostics.h"
#include "app/Notify.h"

namespace {

// What the registry keeps under a code: the editor's own domain, as the area that owns it installed
// it at start-up (the core sends a parameter whether or not a page was ever built), a domain put in
// its place (by the windows, by tests) and the windows' half.
struct Registered
{
    ParamDomain *own = nullptr;
    ParamDomain *replaced = nullptr;
    ParamDomainHooks *hooks = nullptr;
};

std::map<int, Registered> &registry()
{
    static std::map<int, Registered> all;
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
    const int edited = Edited(number);
    const ParamDef *def = Definition(edited);
    if (!def) {
        Log(number, QStringLiteral("has no definition: not changed"));
        return false;
    }
    if (!Accepts(at, edited, *def, value))
        return false;
    if (!Store(at, *def, value))
        return false;
    Send(at, *def, value);
    const auto [first, second] = Contexts(at);
    emit NOTIFY().parameterChanged(code_, int(first), int(second), edited);
    Changed(at, edited, value);
    return true;
}

bool ParamDomain::Accepts(const ParamAt &, int number, const ParamDef &def, qint64 value) const
{
    if (value >= def.min && value <= def.max)
        return true;
    Log(number,
        QStringLiteral("value %1 outside %2 to %3: not changed").arg(value).arg(def.min).arg(def.max));
    return false;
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

std::optional<std::pair<qint64, qint64>> ParamDomain::PageContexts(qint64 first, qint64 second) const
{
    switch (context_) {
    case Context::Channel:
        return std::pair { first, qint64(0) };
    case Context::ChannelLayer:
    case Context::ChainBox:
        return std::pair { first, second };
    case Context::Zone:
        return std::pair { qint64(0), second };
    case Context::None:
        break;
    }
    return std::pair { qint64(0), qint64(0) };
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
    const auto it = registry().find(code);
    if (it == registry().end())
        return nullptr;
    return it->second.replaced ? it->second.replaced : it->second.own;
}

void ParamDomain::Install(ParamDomain *domain)
{
    ++registrations;
    if (domain)
        registry()[domain->code()].own = domain;
}

void ParamDomain::Register(int code, ParamDomain *domain)
{
    ++registrations;
    if (domain)
        registry()[code].replaced = domain;
    else if (const auto it = registry().find(code); it != registry().end())
        it->second.replaced = nullptr;
}

void ParamDomain::Reset()
{
    ++registrations;
    for (auto &[code, entry] : registry())
        entry.replaced = nullptr;
}

std::vector<ParamDomain *> ParamDomain::All()
{
    std::vector<ParamDomain *> all;
    for (const auto &[code, entry] : registry())
        if (entry.own)
            all.push_back(entry.own);
    return all;
}

void ParamDomain::Attach(int code, ParamDomainHooks *hooks)
{
    if (hooks)
        registry()[code].hooks = hooks;
    else if (const auto it = registry().find(code); it != registry().end())
        it->second.hooks = nullptr;
}

ParamDomainHooks *ParamDomain::Hooks(int code)
{
    const auto it = registry().find(code);
    return it == registry().end() ? nullptr : it->second.hooks;
}

void ParamDomain::DetachAll()
{
    for (auto &[code, entry] : registry())
        entry.hooks = nullptr;
}

const ValueTextSource &ParamDomain::Texts()
{
    return ValueTextSource::editor();
}

ParamShowing ParamDomain::Showing(int, int, int) const
{
    return {};
}

ParamStep ParamDomain::Stepping(int, int, int, int) const
{
    return ParamStep::Report;
}

ParamMenu ParamDomain::Menu(int, int) const
{
    return ParamMenu::AtPage;
}

ParamLayout ParamDomain::Layout() const
{
    return ParamLayout::WithArrow;
}

ParamNames ParamDomain::Names(int textKind) const
{
    // The layer vocabulary names the layer and block values, the common one the common values.
    switch (textKind) {
    case 0:
    case 5:
        return { ParamNames::Kind::Vocabulary, 709 };
    case 1:
        return { ParamNames::Kind::Vocabulary, 701 };
    case -1:
        return { ParamNames::Kind::Number };
    default:
        return {};
    }
}
