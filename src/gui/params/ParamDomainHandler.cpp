#include "ParamDomainHandler.h"

#include <map>

namespace ParamDomains {

namespace {
std::map<qint64, ParamDomainHandler *> &handlers()
{
    static std::map<qint64, ParamDomainHandler *> all;
    return all;
}
}  // namespace

void Register(qint64 domain, ParamDomainHandler *handler)
{
    if (handler)
        handlers()[domain] = handler;
    else
        handlers().erase(domain);
}

ParamDomainHandler *Find(qint64 domain)
{
    const auto it = handlers().find(domain);
    return it == handlers().end() ? nullptr : it->second;
}

void Clear() { handlers().clear(); }

std::optional<std::pair<qint64, qint64>> PageContexts(qint64 domain, qint64 c1, qint64 c2)
{
    switch (domain) {
    case 709:
    case 703: return std::make_pair(c1, c2);
    case 701:
    case 707: return std::make_pair(c1, qint64(0));
    case 711: return std::make_pair(qint64(0), qint64(0));
    case 713: return std::make_pair(qint64(0), c2);
    default: return std::nullopt;
    }
}

}  // namespace ParamDomains
