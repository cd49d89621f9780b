#include "ViewRegistry.h"

#include <QLatin1String>
#include <unordered_map>
#include <utility>

#include "Diagnostics.h"

namespace {

// Hashed: the receive path looks a view up for every message that arrives, and a search of a
// tree ordered by type names walks (and compares the names of) several nodes each time.
struct Registry
{
    std::unordered_map<std::type_index, void *> views;
    std::unordered_map<std::type_index, void *> installed;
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
    registry().installed[type] = handler;
    registry().views[type] = handler;
}

void ViewRegistry::drop(std::type_index type, void *view)
{
    auto &views = registry().views;
    const auto it = views.find(type);
    if (it == views.end() || it->second != view)
        return;
    // One registered in place of the handler start-up installed gives way to it again; the
    // installed one itself leaves none.
    const auto &installed = registry().installed;
    if (const auto kept = installed.find(type); kept != installed.end() && kept->second != view)
        it->second = kept->second;
    else
        views.erase(it);
}

void *ViewRegistry::get(std::type_index type)
{
    const auto &views = registry().views;
    const auto it = views.find(type);
    return it == views.end() ? nullptr : it->second;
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
    registry().views = registry().installed;
}
