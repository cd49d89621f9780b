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

}  // namespace ParamDomains
