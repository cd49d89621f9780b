#include "ViewRegistry.h"

#include <QLatin1String>
#include <map>
#include <utility>

#include "Diagnostics.h"

namespace {

struct Registry
{
    std::map<std::type_index, void *> views;
    std::map<std::type_index, void *> installed;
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

void ViewRegistry::drop(std::type_index type, void *view)
{
    auto &views = registry().views;
    if (auto it = views.find(type); it != views.end() && it->second == view)
        views.erase(it);
}

void ViewRegistry::install(std::type_index type, void *handler)
{
    registry().installed[type] = handler;
}

void *ViewRegistry::get(std::type_index type)
{
    for (const auto *table : { &registry().views, &registry().installed })
        if (const auto it = table->find(type); it != table->end())
            return it->second;
    return nullptr;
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
