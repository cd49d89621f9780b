// Layer insertion and deletion, the references of a program to FX chains and algorithms, and the
// values of a layer's DSP blocks.

#include "ObjProgramClass.h"

#include "Alg_Fun_Aliases.h"
#include "ImageBytes.h"

using namespace ImageBytes;

namespace {

constexpr qint64 kInsertChain = 109;
constexpr qint64 kAux1Chain = 121;
constexpr qint64 kAux2Chain = 133;
constexpr qint64 kUserAlgorithmsAbove = 1024;   // algorithms up to here are the instrument's own
constexpr qint64 kDependentChainsUpTo = 2560;  // the chains a program takes along

}  // namespace

void ObjProgramClass::Layer_Insert(qint64 position)
{
    const qint64 count = FUN_Layer_Count();
    if (count >= kMaxLayers || !OK())
        return;
    const qint64 at = qBound<qint64>(0, position, count);
    const qint64 d = OF_Layer(at);
    // The new layer starts as a copy of layer 0; an image without a whole layer 0 to copy, or
    // whose layer area is cut short, is left as it is.
    const QByteArray layer = GET_Layer(0);
    if (layer.size() != kLayerLength || d > DATA.size())
        return;
    DATA.insert(d, layer);
    Change_Layer_Count(count + 1);
    Stamp_Version_Layer(at);
}

void ObjProgramClass::Layer_Delete(qint64 position)
{
    const qint64 count = FUN_Layer_Count();
    if (count < 2 || !OK())
        return;
    const qint64 at = qBound<qint64>(0, position, count - 1);
    const qint64 c = OF_Layer(at);
    if (c + kLayerLength > DATA.size())
        return;
    DATA.remove(c, kLayerLength);
    Change_Layer_Count(count - 1);
}

void ObjProgramClass::Change_Insert(qint64 id)
{
    if (OK())
        putWord(DATA, kInsertChain, id);
}

void ObjProgramClass::Change_AUX1(qint64 id)
{
    if (OK())
        putWord(DATA, kAux1Chain, id);
}

void ObjProgramClass::Change_AUX2(qint64 id)
{
    if (OK())
        putWord(DATA, kAux2Chain, id);
}

void ObjProgramClass::Change_LayInsert(qint64 layer, qint64 id)
{
    if (OK() && layer >= 0)
        putWord(DATA, OF_Layer(layer) + kLayerFXChain, id);
}

void ObjProgramClass::Change_LayAlg(qint64 layer, qint64 id)
{
    // The algorithm id straddles byte 159, which belongs to something else.
    if (!OK() || layer < 0 || !holds(DATA, OF_Layer(layer) + kLayerAlgLow))
        return;
    const qint64 high = (id / 256) & 0xFF;
    put(DATA, OF_Layer(layer) + kLayerAlgHigh, high);
    put(DATA, OF_Layer(layer) + kLayerAlgLow, id - 256 * high);
}

QList<qint64> ObjProgramClass::Get_ObjDep_PrgFX() const
{
    QList<qint64> chains;
    // Only the chains 1-2560 go with a program, although the store holds chains up to the top of
    // the chain range.
    const auto add = [&chains](qint64 id) {
        if (id > 0 && id <= kDependentChainsUpTo)
            chains.append(id);
    };
    add(PAR_GET_Common(84));
    add(PAR_GET_Common(96));
    add(PAR_GET_Common(108));
    const qint64 count = FUN_Layer_Count();
    for (qint64 n = 0; n < count; ++n)
        add(FUN_FX_Layer_ID(n));
    return chains;
}

QList<qint64> ObjProgramClass::Get_ObjDep_PrgAlg() const
{
    QList<qint64> algorithms;
    const qint64 count = FUN_Layer_Count();
    for (qint64 n = 0; n < count; ++n) {
        const qint64 id = FUN_Alg_Layer_ID(n);
        if (id > kUserAlgorithmsAbove)
            algorithms.append(id);
    }
    return algorithms;
}

qint64 ObjProgramClass::modBox(qint64 layer, qint64 item, qint64 function, qint64 first, qint64 item13) const
{
    if (layer < 0)
        return 0;
    const qint64 base = OF_Layer(layer);
    if (item >= 0 && item <= 10)
        return signedAt(DATA, base + first + item);
    if (item == 13)
        return signedAt(DATA, base + item13);
    if (item == 14)
        return Alg_Fun_Module::AlgFU(at(DATA, base + function));
    return 0;
}

qint64 ObjProgramClass::get_Mod_A_Box(qint64 layer, qint64 item) const { return modBox(layer, item, 163, 164, 177); }
qint64 ObjProgramClass::get_Mod_B_Box(qint64 layer, qint64 item) const { return modBox(layer, item, 185, 186, 199); }
qint64 ObjProgramClass::get_Mod_C_Box(qint64 layer, qint64 item) const { return modBox(layer, item, 229, 230, 243); }
qint64 ObjProgramClass::get_Mod_D_Box(qint64 layer, qint64 item) const { return modBox(layer, item, 251, 252, 265); }
