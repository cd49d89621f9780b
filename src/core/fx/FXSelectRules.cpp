#include "FXSelectRules.h"

#include <algorithm>

#include "app/Declaration_Module.h"
#include "model/Loader_declar.h"
#include "model/ObjFXChainClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"

namespace FXSelectRules {

namespace {

struct ContextTitle
{
    qint64 context;
    const char *first;  // joined with the number when second is given
    const char *second;
    bool layer;  // the number is the layer, else the channel
};

constexpr ContextTitle kTitles[] = {
    { 501, "Program Chn: ", "  Select FX Chain for Aux 1", false },
    { 502, "Program Chn: ", "  Select FX Chain for Aux 2", false },
    { 503, "Program Chn: ", "  Select FX Chain for Insert", false },
    { 504, "Layer: ", "  Select FX Chain for Insert", true },
    { 601, "Multi AUX 1 Override", nullptr, false },
    { 602, "Multi AUX 2 Override", nullptr, false },
    { 701, "Master AUX 1 Override", nullptr, false },
    { 702, "Master AUX 2 Override", nullptr, false },
};

constexpr GridView kViews[] = {
    { "Found:", "A...Z", 1, true, false },
    { "Sorted A...Z:", "All FX", 2, true, true },
    { "All FX:", "Found", 0, false, false },
};

}  // namespace

QString Title(qint64 context, qint64 channel, qint64 layer)
{
    for (const ContextTitle &t : kTitles) {
        if (t.context != context)
            continue;
        if (!t.second)
            return QString::fromLatin1(t.first);
        return QString::fromLatin1(t.first) + QString::number((t.layer ? layer : channel) + 1)
            + QString::fromLatin1(t.second);
    }
    return QStringLiteral("Select FX Chain");
}

int SendKnobParameter(qint64 context)
{
    return context == 501 ? 86 : context == 502 ? 87 : 0;
}

std::optional<GridView> View(qint64 code)
{
    if (code < 0 || code > 2)
        return std::nullopt;
    return kViews[code];
}

QString ChainName(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id > Loader_declar::OBJrange_Fxc)
        return {};
    return QString::fromLatin1(store->FXXChain(int(id)).Name());
}

QString ChainLine(qint64 id)
{
    return QString::number(id) + QStringLiteral("   ") + ChainName(id);
}

QList<qint64> StoredChains(bool byName)
{
    QList<qint64> ids;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return ids;
    QList<std::pair<QByteArray, qint64>> named;
    // The stored views walk the IDs every object list walks for FX chains, not the whole range.
    const int last = CommandModule::ObjectListLast(ObjFXChainClass::kKind);
    for (int id = 1; id <= last; ++id) {
        const ObjFXChainClass &chain = store->FXXChain(id);
        if (!chain.OK())
            continue;
        if (byName)
            named.append({ chain.Name(), id });
        else
            ids.append(id);
    }
    if (byName) {
        std::stable_sort(
            named.begin(), named.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &n : named)
            ids.append(n.second);
    }
    return ids;
}

qint64 AllChains()
{
    return Loader_declar::OBJrange_Fxc;
}

Layout ResizeMe(int h)
{
    return { (h - kListTop - 24) / 20 * 20 + 24, h - 36, h };
}

int BoxButtonTop(int i)
{
    return i < 8 ? 108 + 22 * i : 285 + 22 * (i - 8);
}

UsageLayout UsageResize(int h)
{
    const int button = h - 36;
    const int bar = button - 18;
    return { button, bar, bar - 35 };
}

}  // namespace FXSelectRules
