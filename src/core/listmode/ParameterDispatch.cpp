#include "ParameterDispatch.h"

#include <functional>
#include <vector>

#include "ListCatalogues.h"
#include "app/Declaration_Module.h"

namespace ParameterDispatch {

namespace {

using Map = std::function<std::optional<qint64>(const QString &name)>;

struct Route
{
    std::vector<const char *> titles;
    Map map;
    const char *mode;
};

std::optional<qint64> setupOffset(std::optional<qint64> n)
{
    return n ? std::optional<qint64>(*n + ListCatalogues::kSetupOffset) : std::nullopt;
}

const std::vector<Route> &routes()
{
    using namespace ListCatalogues;
    static const std::vector<Route> table = {
        { { "Edit Master Table Parameter" }, [](const QString &n) { return Find(MasterTable, n); }, "MT" },
        { { "Edit MIDI Receive Parameter" }, [](const QString &n) { return Find(MidiReceive, n); }, "MM" },
        { { "Edit MIDI Transmit Parameter" }, [](const QString &n) { return Find(MidiTransmit, n); }, "MM" },
        { { "Master Allocate FX Per Channel Parameter", "Master AUX 1 Override Parameter",
              "Master AUX 1 Send Level Parameter", "Master AUX 1 Send Output Parameter",
              "Master AUX 2 Override Parameter", "Master AUX 2 Send Level Parameter",
              "Master AUX 2 Send Output Parameter" },
            [](const QString &n) { return EffectNumber(QStringLiteral("Master "), n); }, "MX" },
        { { "Setup Allocate FX Per Channel Parameter", "Setup AUX 1 Override Parameter",
              "Setup AUX 1 Send Level Parameter", "Setup AUX 1 Send Output Parameter",
              "Setup AUX 2 Override Parameter", "Setup AUX 2 Send Level Parameter",
              "Setup AUX 2 Send Output Parameter" },
            [](const QString &n) { return EffectNumber(QStringLiteral("Setup "), n); }, "SX" },
        { { "Master EQ Bass Parameter\r", "Master EQ Mid 1 Parameter\r", "Master EQ Mid 2 Parameter\r",
              "Master EQ Mid 3 Parameter\r", "Master EQ Output Parameter\r", "Master EQ Treble Parameter" },
            EQNumber, "MEQ" },
        { { "Master Compressor Output parameter", "Master High Band parameter", "Master Low Band parameter",
              "Master Mid Band parameter" },
            CompressorNumber, "MCP" },
        { { "Setup EQ Bass Parameter\r", "Setup EQ Mid 1 Parameter\r", "Setup EQ Mid 2 Parameter\r",
              "Setup EQ Mid 3 Parameter\r", "Setup EQ Output Parameter\r", "Setup EQ Treble Parameter" },
            [](const QString &n) { return setupOffset(EQNumber(n)); }, "STP" },
        { { "Setup Compressor Output parameter", "Setup High Band parameter", "Setup Low Band parameter",
              "Setup Mid Band parameter" },
            [](const QString &n) { return setupOffset(CompressorNumber(n)); }, "STP" },
    };
    return table;
}

// The groups whose titles route to their own names, each group alone or the whole family.
struct GroupRoute
{
    std::span<const ListCatalogues::Group> (*groups)();
    bool familyWide;  // the family shares one map: a name of any of its groups counts
    const char *mode;
};

const GroupRoute kGroupRoutes[] = {
    { ListCatalogues::ProgramCommonGroups, true, "PRG" },
    { ListCatalogues::LayerGroups, true, "LAY" },
    { ListCatalogues::ZoneGroups, false, "ZON" },
    { ListCatalogues::ZoneControlGroups, false, "ZON" },
    { ListCatalogues::ProgramSwitchGroups, false, "ZON" },
    { ListCatalogues::ZoneSliderGroups, false, "ZON" },
    { ListCatalogues::ZoneSwitchGroups, false, "ZON" },
    { ListCatalogues::SetupCommonGroups, false, "STP" },
};

Result found(std::optional<qint64> number, const QString &mode)
{
    if (!number)
        return {};
    return { *number, mode };
}

}  // namespace

Result Dispatch(const QString &title, const QString &name)
{
    using namespace ListCatalogues;
    if (name.isEmpty())
        return {};
    for (const Route &r : routes())
        for (const char *t : r.titles)
            if (title == QLatin1String(t))
                return found(r.map(name), QLatin1String(r.mode));
    for (const GroupRoute &r : kGroupRoutes)
        for (const Group &g : r.groups())
            if (title == QLatin1String(g.title))
                return found(
                    r.familyWide ? FindInAny(r.groups(), name) : Find(g.names, name), QLatin1String(r.mode));
    for (const OrganGroup &g : OrganGroups())
        if (title == QLatin1String(g.title)) {
            const auto entry = Find(g.names, name);
            if (!entry)
                return {};
            return { entry->number, PageMode(entry->page) };
        }
    return {};
}

QString StatusLine(const QString &name, qint64 number)
{
    return QStringLiteral("Parameter: ") + QString::fromLatin1(Declaration_Module::NL) + name
        + QStringLiteral("  ") + QString::number(number);
}

}  // namespace ParameterDispatch
