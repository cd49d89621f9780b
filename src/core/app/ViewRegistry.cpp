#include "ViewRegistry.h"

#include <QLatin1String>
#include <map>
#include <utility>

#include "Diagnostics.h"

namespace {

struct Registry
{
    std::map<std::type_index, void *> views;
    std::map<std::type_index, void *> handlers;  // installed at start-up, kept by the reset
    bool keepMissing = false;
    QStringList missing;
};

Registry &registry()
{
    static Registry made;
    return made;
}

}  // namespace

void ViewRegistry::put(std::type_index type, void *view)
{
    registry().views[type] = view;
}

void ViewRegistry::install(std::type_index type, void *handler)
{
    registry().handlers[type] = handler;
}

void ViewRegistry::drop(std::type_index type, void *view)
{
    auto &views = registry().views;
    if (auto it = views.find(type); it != views.end() && it->second == view)
        views.erase(it);
}

void *ViewRegistry::get(std::type_index type)
{
    const auto &views = registry().views;
    if (const auto it = views.find(type); it != views.end())
        return it->second;
    const auto &handlers = registry().handlers;
    const auto it = handlers.find(type);
    return it == handlers.end() ? nullptr : it->second;
}

void ViewRegistry::Missing(const char *what)
{
    const QString line = QStringLiteral("no view or handler registered for %1").arg(QLatin1String(what));
    Diagnostics::log(line);
    if (registry().keepMissing)
        registry().missing << line;
}

void ViewRegistry::KeepMissing(bool keep)
{
    registry().keepMissing = keep;
    if (!keep)
        registry().missing.clear();
}

QStringList ViewRegistry::TakeMissing()
{
    return std::exchange(registry().missing, {});
}

void ViewRegistry::Reset()
{
    registry().views.clear();
}
