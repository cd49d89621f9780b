#include "ParamDomainHandler.h"

#include <map>

#include "QmSVirPRGCont.h"
#include "params/ParamDomain.h"
#include "protocol/ObjectModule.h"

ParamAt ParamDomainHandler::CoreAt(
    const ParamDomain &domain, const QmSVirPRGCont &control, qint64 first, qint64 second)
{
    // The FX controls edit the chain being edited, in their own box.
    if (domain.context() == ParamDomain::Context::ChainBox)
        return domain.At(ObjectModule::Cur_Chain, control.BoxNo);
    if (const auto ctx = domain.PageContexts(first, second))
        return domain.At(ctx->first, ctx->second);
    return domain.At(first, second);
}

void ParamDomainHandler::ValueChanged(
    QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value)
{
    if (ParamDomain *domain = ParamDomain::Find(int(control.DomainType)))
        domain->Change(CoreAt(*domain, control, first, second), int(parameter), value);
}

std::optional<qint64> ParamDomainHandler::FetchValue(QmSVirPRGCont &control, qint64 first, qint64 second)
{
    ParamDomain *domain = ParamDomain::Find(int(control.DomainType));
    if (!domain)
        return std::nullopt;
    return domain->Value(CoreAt(*domain, control, first, second), int(control.xIndex));
}

QByteArray ParamDomainHandler::Label(const QmSVirPRGCont &control, qint64 first, qint64 second, qint64 value)
{
    ParamDomain *domain = ParamDomain::Find(int(control.DomainType));
    if (!domain)
        return QByteArray::number(value);
    return domain->ValueText(CoreAt(*domain, control, first, second), int(control.xIndex), value).toUtf8();
}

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
    static ParamDomainHandler core;
    const auto it = handlers().find(domain);
    if (it != handlers().end())
        return it->second;
    return ParamDomain::Find(int(domain)) ? &core : nullptr;
}

void Clear() { handlers().clear(); }

std::optional<std::pair<qint64, qint64>> PageContexts(qint64 domain, qint64 c1, qint64 c2)
{
    const ParamDomain *core = ParamDomain::Find(int(domain));
    return core ? core->PageContexts(c1, c2) : std::nullopt;
}

}  // namespace ParamDomains
