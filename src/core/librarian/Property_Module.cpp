#include "Property_Module.h"

#include "app/Declaration_Module.h"
#include "model/VyxClass.h"

#include <vector>

namespace Property_Module {

namespace {

constexpr int kHighestProgram = 2560;

// The algorithm of every layer of every stored program, by program ID (element 0 unused).
std::vector<QList<qint64>> &algorithmsInPrograms()
{
    static std::vector<QList<qint64>> table;
    return table;
}

void rebuildAlgorithmTable(VyxClass &store, const std::function<void(int)> &progress)
{
    std::vector<QList<qint64>> &table = algorithmsInPrograms();
    table.assign(size_t(kHighestProgram) + 1, {});
    for (int id = 1; id <= kHighestProgram; ++id) {
        if (progress)
            progress(id);
        const ObjProgramClass &program = store.Program(id);
        if (!program.OK())
            continue;
        const qint64 count = program.FUN_Layer_Count();
        for (qint64 n = 0; n < count; ++n)
            table[size_t(id)].append(program.FUN_Alg_Layer_ID(n));
    }
    ResetAlgInPrograms = true;
}

}  // namespace

void FindAlgInPrograms(qint64 id, QStringList &rows, const std::function<void(int)> &progress)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    if (id == 0 || !store)
        return;
    if (!ResetAlgInPrograms || algorithmsInPrograms().empty())
        rebuildAlgorithmTable(*store, progress);
    const std::vector<QList<qint64>> &table = algorithmsInPrograms();
    for (size_t program = 1; program < table.size(); ++program)
        for (qsizetype layer = 0; layer < table[program].size(); ++layer)
            if (table[program][layer] == id)
                rows.append(QStringLiteral("%1  %2:  Layer %3")
                                .arg(program, 4, 10, QLatin1Char('0'))
                                .arg(QString::fromLatin1(store->Program(int(program)).Name()))
                                .arg(layer + 1));
}

}  // namespace Property_Module
