// The arrangement's model: its entries, the dependency list rows and the small list operations.
#include "SetupArrangeClass.h"

#include "model/VyxClass.h"

namespace {

// Pads with zeros to four digits, so 42 becomes "0042"; a longer number is not cut.
QString id4(qint64 id)
{
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

bool layerOk(qint64 layer)
{
    return layer >= 0 && layer < SetupArrangeClass::kLayers;
}

}  // namespace

// Gives 4 + 2 * 32 = 68 entries however many layers the program has, with each layer's insert
// directly before its algorithm.
QList<SetupArrangeClass::Entry> SetupArrangeClass::EntriesOfSlot(int slot)
{
    QList<Entry> entries { { kProg, slot, 0 }, { kIns, slot, 0 }, { kAux1, slot, 0 }, { kAux2, slot, 0 } };
    for (int l = 0; l < kLayers; ++l) {
        entries.append({ kLrIns, slot, l });
        entries.append({ kLrAlg, slot, l });
    }
    return entries;
}

// Compares whole labels, so the numbered text of a row such as "PROG_1" gives 0 here; Det_Type is
// the one that accepts it.
int SetupArrangeClass::KindCode(const QString &kind)
{
    if (kind == kProg)
        return ObjProgramClass::kObjectKind;
    if (kind == kIns || kind == kAux1 || kind == kAux2 || kind == kLrIns)
        return ObjFXChainClass::kKind;
    if (kind == kLrAlg)
        return ObjAlgClass::kKind;
    if (kind == kSetup)
        return ObjSetupClass::kObjectKind;
    return 0;
}

// Only the first four characters count, so "PROG_3" matches kProg and gives 138. The two layer
// labels still differ within them ("Lr I" and "Lr A"). A text shorter than four characters matches
// no label.
qint64 SetupArrangeClass::Det_Type(const QString &label)
{
    const QString head = label.left(4);
    if (head.isEmpty())
        return 0;
    const struct
    {
        const QString &label;
        qint64 code;
    } table[] = { { kLrAlg, 149 }, { kLrIns, 156 }, { kAux1, 156 }, { kAux2, 156 }, { kIns, 156 },
        { kProg, 138 }, { kSetup, 155 } };
    for (const auto &row : table) {
        if (row.label.left(4) == head)
            return row.code;
    }
    return 0;
}

// The element of one of six parallel arrays (program, insert, aux 1, aux 2, layer insert, layer
// algorithm) that a kind label, slot and layer name; null for anything else.
template <typename T>
T *SetupArrangeClass::pick(const QString &kind, qint64 slot, qint64 layer, PerSlot<T> &program,
    PerSlot<T> &insert, PerSlot<T> &aux1, PerSlot<T> &aux2, PerLayer<T> &layerInsert, PerLayer<T> &layerAlg)
{
    // The layer is tested even for the program-level kinds that ignore it, so callers must pass 0
    // for those; -1 would give null.
    if (!slotOk(slot) || !layerOk(layer))
        return nullptr;
    const size_t s = size_t(slot), l = size_t(layer);
    if (kind == kProg)
        return &program[s];
    if (kind == kIns)
        return &insert[s];
    if (kind == kAux1)
        return &aux1[s];
    if (kind == kAux2)
        return &aux2[s];
    if (kind == kLrIns)
        return &layerInsert[s][l];
    if (kind == kLrAlg)
        return &layerAlg[s][l];
    return nullptr;
}

qint64 SetupArrangeClass::SourceId(const Entry &e) const
{
    // pick takes its arrays as mutable references, hence the cast; the ID is only read here.
    auto *self = const_cast<SetupArrangeClass *>(this);
    const qint64 *id = self->pick(e.kind, e.slot, e.layer, self->IDP_PN, self->IDP_Ins, self->IDP_Aux1,
        self->IDP_Aux2, self->IDL_Ins, self->IDL_Alg);
    return id ? *id : 0;
}

qint64 SetupArrangeClass::TargetId(const Entry &e) const
{
    const qint64 *n = NewId(e.kind, e.slot, e.layer);
    // A new ID of 0 keeps the source: source 700 with new ID 0 gives 700, with new ID 1200 it
    // gives 1200.
    return n && *n > 0 ? *n : SourceId(e);
}

const qint64 *SetupArrangeClass::NewId(const QString &kind, qint64 slot, qint64 layer) const
{
    return const_cast<SetupArrangeClass *>(this)->NewId(kind, slot, layer);
}

qint64 *SetupArrangeClass::NewId(const QString &kind, qint64 slot, qint64 layer)
{
    return pick(kind, slot, layer, nIDP_PN, nIDP_Ins, nIDP_Aux1, nIDP_Aux2, nIDL_Ins, nIDL_Alg);
}

bool *SetupArrangeClass::Flag(const QString &kind, qint64 slot, qint64 layer)
{
    return pick(kind, slot, layer, okIDP_PN, okIDP_Ins, okIDP_Aux1, okIDP_Aux2, okIDL_Ins, okIDL_Alg);
}

const ObjImage *SetupArrangeClass::Copy(const Entry &e) const
{
    return const_cast<SetupArrangeClass *>(this)->Copy(e);
}

bool SetupArrangeClass::FactoryCopy(const Entry &e) const
{
    const ObjImage *copy = Copy(e);
    // A program is never reported as a factory copy. After this test, any kind other than kLrAlg
    // is an FX chain, because Copy returns null for unknown labels; the casts below depend on
    // that.
    if (!copy || e.kind == kProg)
        return false;
    return e.kind == kLrAlg ? static_cast<const ObjAlgClass *>(copy)->ROM
                            : static_cast<const ObjFXChainClass *>(copy)->ROM;
}

// Does by hand what pick does for the ID and flag arrays: the copies are of three different
// classes, so they can only be returned through their common base.
ObjImage *SetupArrangeClass::Copy(const Entry &e)
{
    if (!slotOk(e.slot) || !layerOk(e.layer))
        return nullptr;
    const size_t s = size_t(e.slot), l = size_t(e.layer);
    if (e.kind == kProg)
        return &ObjPrg[s];
    if (e.kind == kIns)
        return &ObjFXins[s];
    if (e.kind == kAux1)
        return &ObjFXaux1[s];
    if (e.kind == kAux2)
        return &ObjFXaux2[s];
    if (e.kind == kLrIns)
        return &ObjFXinsLR[s][l];
    if (e.kind == kLrAlg)
        return &Obj_Alg[s][l];
    return nullptr;
}

// Clears the list, the setup copy and the source and new IDs. The program, chain and algorithm
// copies, the layer counts, the FX modes and the enable flags keep their values.
void SetupArrangeClass::Reset()
{
    if (DepList) {
        DepList->visible = false;
        DepList->clear();
    }
    ObjSet = ObjSetupClass();
    for (auto *a : { &IDP_PN, &IDP_Ins, &IDP_Aux1, &IDP_Aux2, &nIDP_PN, &nIDP_Ins, &nIDP_Aux1, &nIDP_Aux2 })
        a->fill(0);
    for (auto *a : { &IDL_Ins, &IDL_Alg, &nIDL_Ins, &nIDL_Alg }) {
        for (auto &slot : *a)
            slot.fill(0);
    }
}

// Empties the new ID cells together with the arrays behind them, so list and model agree. Without
// a list neither is touched.
void SetupArrangeClass::ClearAllnewdest()
{
    if (!DepList)
        return;
    for (auto &row : DepList->rows)
        row.cells[3].clear();
    for (auto *a : { &nIDP_PN, &nIDP_Ins, &nIDP_Aux1, &nIDP_Aux2 })
        a->fill(0);
    for (auto *a : { &nIDL_Ins, &nIDL_Alg }) {
        for (auto &slot : *a)
            slot.fill(0);
    }
}

void SetupArrangeClass::EditSelectAll(bool on)
{
    if (!DepList)
        return;
    for (auto &row : DepList->rows) {
        // A missing object is never selected: its flag stays off with its check box, so
        // nothing tries to write or send what is not there.
        row.checked = row.cells[5] != QLatin1String("!") && on;
        // The model's flag follows the check box in the same step, so the two cannot differ after
        // a select-all.
        ObjEnable(row.kind, row.slot, row.layer, row.checked);
    }
}

// The layer is replaced by 0 for program-level kinds, since pick refuses a layer outside 0-31 for
// every kind. An unknown kind or a bad slot changes nothing.
void SetupArrangeClass::ObjEnable(const QString &kind, qint64 slot, qint64 layer, bool on)
{
    const bool layered = kind == kLrIns || kind == kLrAlg;
    if (bool *flag = Flag(kind, slot, layered ? layer : 0))
        *flag = on;
}

void SetupArrangeClass::RenameSet(const QByteArray &name)
{
    if (ObjSet.OK())
        ObjSet.ReName(name);
}

void SetupArrangeClass::RenamePrg(const QByteArray &name)
{
    // The slot is tested before the cast, because a negative mCHAN would turn into a huge index.
    if (slotOk(mCHAN) && ObjPrg[size_t(mCHAN)].OK())
        ObjPrg[size_t(mCHAN)].ReName(name);
}

// Copies the new IDs from the arrays into the cells, one way. A new ID of 0 leaves the cell's text
// as it is; emptying cells is done by ClearAllnewdest.
void SetupArrangeClass::Reset_NewIDs()
{
    if (!DepList)
        return;
    for (auto &row : DepList->rows) {
        const qint64 *n = NewId(row.kind, row.slot, row.kind == kLrIns || row.kind == kLrAlg ? row.layer : 0);
        if (n && *n > 0)
            row.cells[3] = id4(*n);
    }
}

// A negative layer means the object has none: it is stored as 0 with hasLayer off. The new ID cell
// (3) is not filled here, and a mark of "!" in cell 5 keeps the row from being selected by
// EditSelectAll.
void SetupArrangeClass::addRow(const QString &kind, qint64 slot, qint64 layer, qint64 id, const QString &name,
    const QString &mark, bool bold)
{
    if (!DepList)
        return;
    DependencyList::Row row;
    row.kind = kind;
    row.slot = slot;
    row.hasLayer = layer >= 0;
    row.layer = qMax<qint64>(layer, 0);
    row.bold = bold;
    // The program kind is tested first because its rows arrive with layer 0, which sets hasLayer.
    // Numbers are shown from 1: slot 2 gives "PROG_3", layer 4 of an insert gives "Lr INS 5", and
    // an aux chain stays "AUX1".
    if (kind == kProg)
        row.cells[1] = kind + QString::number(slot + 1);
    else if (row.hasLayer)
        row.cells[1] = kind + QString::number(layer + 1);
    else
        row.cells[1] = kind;
    row.cells[2] = id4(id);
    row.cells[4] = name;
    row.cells[5] = mark;
    DepList->rows.append(row);
}
