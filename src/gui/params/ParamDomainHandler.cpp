/*
 * Passes a drawn control's value fetches and value texts to the ParamDomain of its code.
 * FetchValue and Label look the domain up, let CoreAt turn the two context numbers into a ParamAt,
 * and then ask the domain. The ParamDomains functions keep no table of their own but work on
 * ParamDomain's registry.
 */
#include "ParamDomainHandler.h"

#include "QmSVirPRGCont.h"
#include "params/ParamDomain.h"
#include "protocol/ObjectModule.h"

ParamAt ParamDomainHandler::CoreAt(
    const ParamDomain &domain, const QmSVirPRGCont &control, qint64 first, qint64 second)
{
    // The FX controls edit the chain being edited, in their own box.
    if (domain.context() == ParamDomain::Context::ChainBox)
        return domain.At(ObjectModule::Cur_Chain, control.BoxNo);
    // A domain may translate the page's two numbers; when it gives no pair, they are used as they
    // came.
    if (const auto ctx = domain.PageContexts(first, second))
        return domain.At(ctx->first, ctx->second);
    return domain.At(first, second);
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
    // Without a core domain the text is the bare number, so 64 reads "64".
    if (!domain)
        return QByteArray::number(value);
    return domain->ValueText(CoreAt(*domain, control, first, second), int(control.xIndex), value).toUtf8();
}

namespace ParamDomains {

void Register(qint64 domain, ParamDomainHandler *handler)
{
    ParamDomain::Attach(int(domain), handler);
}

ParamDomainHandler *Find(qint64 domain)
{
    // One instance can serve every domain without a handler of its own, because it holds no state
    // and finds the domain from the control at each call.
    static ParamDomainHandler core;
    // Only the GUI attaches a windows' half, and only a ParamDomainHandler (Register).
    if (ParamDomainHooks *hooks = ParamDomain::Hooks(int(domain)))
        return static_cast<ParamDomainHandler *>(hooks);
    // A code unknown to the core gives nullptr, so callers must test the result.
    return ParamDomain::Find(int(domain)) ? &core : nullptr;
}

void Clear()
{
    ParamDomain::DetachAll();
}

std::optional<std::pair<qint64, qint64>> PageContexts(qint64 domain, qint64 c1, qint64 c2)
{
    const ParamDomain *core = ParamDomain::Find(int(domain));
    return core ? core->PageContexts(c1, c2) : std::nullopt;
}

}  // namespace ParamDomains
