/*
 * Finds the stored programs that use a given algorithm or FX chain by asking two usage caches, one
 * for each kind of object. Each cache is built from the highest program ID, a presence test, a
 * count of slots per program, a function giving the object ID in a slot and one giving its row
 * text. Both searches hand over the store's serial number with the wanted ID, and both leave the
 * rows untouched while there is no store.
 */
#include "Property_Module.h"

#include "app/Declaration_Module.h"
#include "model/UsageCache.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace Property_Module {

namespace {

constexpr int kHighestAlgorithmProgram = 2560;
constexpr int kHighestChainProgram = VyxClass::kStoreEntries - 1;
// The program insert, Aux 1 and Aux 2 chains, by common parameter, before the layers' chains.
constexpr qint64 kProgramChains[] = { 84, 96, 108 };
constexpr int kChainColumns = 3;

// Needs a store: the two Find functions test VyxOBJ() before they let a cache call back into here.
const ObjProgramClass &program(int id)
{
    return Vyx_Program_Setup_Module::VyxOBJ()->Program(id);
}
bool present(int id)
{
    return program(id).OK();
}

// A damaged count reads no layer block the image does not have.
int layers(int id)
{
    return int(qBound<qint64>(0, program(id).FUN_Layer_Count(), ObjProgramClass::kMaxLayers));
}

QString layerRow(int id, int layer)
{
    return UsageRow(id, program(id).Name(), QStringLiteral("Layer %1").arg(layer + 1));
}

UsageCache &algorithmsInPrograms()
{
    static UsageCache cache(
        { kHighestAlgorithmProgram, present, layers,
            [](int id, int layer) { return program(id).FUN_Alg_Layer_ID(layer); }, layerRow },
        ResetAlgInPrograms);
    return cache;
}

// Slots 0 to 2 are the program's own chains and slot 3 + n is layer n, so slot 5 reads layer index
// 2. A layer whose chain is switched off yields 0, as if it used none.
qint64 chainOf(int id, int slot)
{
    const ObjProgramClass &p = program(id);
    if (slot < kChainColumns)
        return p.PAR_GET_Common(kProgramChains[slot]);
    const int layer = slot - kChainColumns;
    return p.FUN_FX_Layer_ON(layer) ? p.FUN_FX_Layer_ID(layer) : 0;
}

QString chainRow(int id, int slot)
{
    static const QString kLabels[]
        = { QStringLiteral("FX Insert"), QStringLiteral("Aux 1"), QStringLiteral("Aux 2") };
    return slot < kChainColumns ? UsageRow(id, program(id).Name(), kLabels[slot])
                                : layerRow(id, slot - kChainColumns);
}

UsageCache &chainsInPrograms()
{
    // The slot count must match the numbering in chainOf and chainRow: a program with 4 layers has
    // 3 + 4 = 7 slots.
    static UsageCache cache({ kHighestChainProgram, present,
                                [](int id) { return kChainColumns + layers(id); }, chainOf, chainRow },
        ResetFXChainInPrograms);
    return cache;
}

}  // namespace

void FindAlgInPrograms(qint64 id, QStringList &rows, const std::function<void(int)> &progress)
{
    if (Vyx_Program_Setup_Module::VyxOBJ())
        algorithmsInPrograms().Find(Vyx_Program_Setup_Module::VyxOBJ()->Serial(), id, rows, progress);
}

void FindFXChainInPrograms(qint64 id, QStringList &rows, const std::function<void(int)> &progress)
{
    if (Vyx_Program_Setup_Module::VyxOBJ())
        chainsInPrograms().Find(Vyx_Program_Setup_Module::VyxOBJ()->Serial(), id, rows, progress);
}

}  // namespace Property_Module
