#pragma once
#include <QLatin1String>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

#include "app/Diagnostics.h"

// A lower floor of the core reaches a higher one only through a handler the higher one installs at
// start-up (MIDI listeners, model hooks, reply handlers). A call of a handler nobody installed
// leaves one line in the diagnostics log and gives the default value of its result, so a build
// without that area (a test, a tool) runs on instead of crashing.
template <typename Result, typename... Params, typename... Args>
Result CallHandler(const std::function<Result(Params...)> &handler, const char *name, Args &&...args)
{
    if (handler)
        return handler(std::forward<Args>(args)...);
    Diagnostics::log(QStringLiteral("no handler installed for %1").arg(QLatin1String(name)));
    if constexpr (!std::is_void_v<Result>)
        return Result {};
}
