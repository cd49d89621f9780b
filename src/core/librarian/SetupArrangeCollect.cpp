// Filling an arrangement: from an object set (Ad_) or from arrangement file text (Im_). Each Im_
// operation has an Ad_ twin with the same IDs, tests, rows and marks.
#include "SetupArrangeClass.h"

#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_File_Records.h"

namespace {

constexpr qint64 kCommonInsert = 84;
constexpr qint64 kCommonAux1 = 96;
constexpr qint64 kCommonAux2 = 108;
constexpr qint64 kHighestProgram = VyxClass::kStoreEntries - 1;
constexpr qint64 kHighestAlg = VyxClass::kStoreEntries - 1;
// These limits are the last valid index of each array, so an ID equal to the limit is still
// accepted.
constexpr qint64 kHighestChain = VyxClass::kChainEntries - 1;

QString id4(qint64 id)
{
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}
QByteArray id4Bytes(qint64 id)
{
    return id4(id).toLatin1();
}

const QString kIndent = QStringLiteral("      - ");

// Why a program image cannot enter an arrangement: a layer count beyond the arrangement's layer
// tables, or a reference that collecting it would look up past the end of the object set's array
// (FX chains 0-7000, algorithms 0-5120). A layer's chain is looked up only where the layer has an
// FX chain of its own, unless everyLayerChain (the one-pass collector takes every layer's).
// Empty when it can.
QString refusal(const ObjProgramClass &p, bool everyLayerChain = false)
{
    // The count is tested before any layer is read, so the loop below runs over at most 32 layers.
    // The first reason found is returned and the rest is not examined.
    const qint64 layers = p.FUN_Layer_Count();
    if (layers > SetupArrangeClass::kLayers)
        return QStringLiteral("it claims %1 layers, more than %2")
            .arg(layers)
            .arg(SetupArrangeClass::kLayers);
    const auto chain = [](qint64 id) {
        return id > kHighestChain
            ? QStringLiteral("its FX chain %1 lies beyond %2").arg(id).arg(kHighestChain)
            : QString();
    };
    for (qint64 param : { kCommonInsert, kCommonAux1, kCommonAux2 }) {
        if (const QString why = chain(p.PAR_GET_Common(param)); !why.isEmpty())
            return why;
    }
    for (qint64 l = 0; l < layers; ++l) {
        // Type 1 is the same test that collect uses before it looks up a layer's chain, so the two
        // must change together: a chain looked up there but not checked here could index past the
        // array.
        if (everyLayerChain || p.FUN_FX_Layer_Type(l) == 1) {
            if (const QString why = chain(p.FUN_FX_Layer_ID(l)); !why.isEmpty())
                return why;
        }
        const qint64 alg = p.FUN_Alg_Layer_ID(l);
        if (alg > kHighestAlg)
            return QStringLiteral("its algorithm %1 lies beyond %2").arg(alg).arg(kHighestAlg);
    }
    return {};
}

}  // namespace

// May return null, and its callers then compare with an empty object, so a copy that holds data is
// marked USER.
VyxClass *SetupArrangeClass::FactorySet()
{
    FactorySource *source = ViewRegistry::Require<FactorySource>("factory object set");
    return source ? source->FactorySet() : nullptr;
}

// Checks the program already in ObjPrg[n] and fills the slot's source IDs, FX modes and last layer
// index. It must run before the collecting steps, which read nothing but those tables. It returns
// false only for a slot out of range; a refused program still gives true.
bool SetupArrangeClass::readProgram(qint64 n, bool layerCopies)
{
    if (!slotOk(n))
        return false;
    const size_t s = size_t(n);
    ObjProgramClass &p = ObjPrg[s];
    if (const QString why = refusal(p); !why.isEmpty()) {
        // A program without an ID of its own in the slot is named in the message by the stored
        // program the arrangement was made from.
        const qint64 id = IDP_PN[s] > 0 ? IDP_PN[s] : PrgId;
        UI().message(QStringLiteral("Program %1 is refused: %2.").arg(id4(id), why));
        // The refused image is replaced by an empty one before anything is read from it, so its
        // layer count and references never reach the tables.
        p = ObjProgramClass();
    }
    IDP_Ins[s] = p.PAR_GET_Common(kCommonInsert);
    IDP_Aux1[s] = p.PAR_GET_Common(kCommonAux1);
    IDP_Aux2[s] = p.PAR_GET_Common(kCommonAux2);
    // Holds the index of the last layer, not the count: 4 layers give 3, and none gives -1, which
    // makes every loop up to and including it run zero times.
    IDP_PNLAYS[s] = p.FUN_Layer_Count() - 1;
    for (qint64 i = 0; i <= IDP_PNLAYS[s]; ++i) {
        const size_t l = size_t(i);
        // collect writes an insert copy only for a layer with a chain of its own, so clearing here
        // keeps an earlier program's copy from staying in a layer it skips.
        if (layerCopies)
            ObjFXinsLR[s][l] = ObjFXChainClass();
        IDL_FXMode[s][l] = p.FUN_FX_Layer_Type(i);
        IDL_Ins[s][l] = p.FUN_FX_Layer_ID(i);
        IDL_Alg[s][l] = p.FUN_Alg_Layer_ID(i);
    }
    return true;
}

// Fills one zone from the object set: first the program, then its IDs and row, then the chains and
// algorithms those IDs name.
void SetupArrangeClass::Ad__Zone(VyxClass &objects, qint64 n, qint64 programId)
{
    if (!slotOk(n))
        return;
    const size_t s = size_t(n);
    IDP_PN[s] = programId;
    ObjPrg[s] = ObjProgramClass();
    // The ID is tested before it indexes the store. After a refusal the slot holds an empty
    // program and the steps below still run on it.
    if (programId >= 0 && programId <= kHighestProgram)
        ObjPrg[s].CopyFrom(objects.Program(int(programId)).DATA);
    else
        UI().message(QStringLiteral("Program %1 of zone %2 is refused: its ID lies beyond %3.")
                         .arg(id4(programId))
                         .arg(n + 1)
                         .arg(kHighestProgram));
    // Has to come first: through readProgram it sets the IDs and the layer count that the five
    // collectors read, and it puts the program's row above those of its objects.
    Ad_Program(n);
    Ad_ProgInsert(objects, n);
    Ad_ProgAux1(objects, n);
    Ad_ProgAux2(objects, n);
    Ad_LayIns(objects, n);
    Ad_LayAlg(objects, n);
}

void SetupArrangeClass::Ad_Program(qint64 n)
{
    if (!readProgram(n, false))
        return;
    const size_t s = size_t(n);
    const ObjProgramClass &p = ObjPrg[s];
    const qint64 id = IDP_PN[s];
    // A factory program is known by its ID alone; a user program must be there.
    if (id < Loader_declar::Bank_USER_Prg_start())
        addRow(kProg, n, 0, id, QString::fromLatin1(p.Name()), QStringLiteral("ROM"), true);
    else if (p.OK())
        addRow(kProg, n, 0, id, QString::fromLatin1(p.Name()), QStringLiteral("USER"), true);
    else
        addRow(kProg, n, 0, id, QString(), QStringLiteral("!"), true);
}

// Expects the program in ObjPrg[n] already, takes only its chains and algorithms from the object
// set and adds no row for the program itself.
void SetupArrangeClass::Ad__ProgramEdit(VyxClass &objects, qint64 n)
{
    if (!readProgram(n, true))
        return;
    Ad_ProgInsert(objects, n);
    Ad_ProgAux1(objects, n);
    Ad_ProgAux2(objects, n);
    Ad_LayIns(objects, n);
    Ad_LayAlg(objects, n);
}

// Collects only the layers, in a single pass, so the rows alternate between a layer's insert and
// its algorithm; Ad_LayIns followed by Ad_LayAlg lists all inserts before the algorithms. The
// program must already be in ObjPrg[n].
void SetupArrangeClass::Ad_ProgLayObj(VyxClass &objects, qint64 n)
{
    if (!slotOk(n))
        return;
    const size_t s = size_t(n);
    ObjProgramClass &p = ObjPrg[s];
    // The stricter check is needed because the loop below looks up each layer's chain whatever its
    // FX type is.
    if (const QString why = refusal(p, true); !why.isEmpty()) {
        UI().message(
            QStringLiteral("Program %1 is refused: %2.").arg(id4(IDP_PN[s] > 0 ? IDP_PN[s] : PrgId), why));
        p = ObjProgramClass();
    }
    VyxClass *factory = FactorySet();
    IDP_PNLAYS[s] = p.FUN_Layer_Count() - 1;
    for (qint64 i = 0; i <= IDP_PNLAYS[s]; ++i) {
        const size_t l = size_t(i);
        ObjFXinsLR[s][l] = ObjFXChainClass();
        IDL_FXMode[s][l] = p.FUN_FX_Layer_Type(i);
        IDL_Ins[s][l] = p.FUN_FX_Layer_ID(i);
        IDL_Alg[s][l] = p.FUN_Alg_Layer_ID(i);
        // An ID of 0 means no chain: the copy stays the empty one made above and no row is added.
        // Rows here are added with layer -1, so their labels carry no layer number.
        if (const qint64 id = IDL_Ins[s][l]; id > 0) {
            ObjFXChainClass &copy = ObjFXinsLR[s][l];
            copy.CopyFrom(objects.FXXChain(int(id)).DATA);
            markedRow(copy, factory ? factory->FXXChain(int(id)) : ObjFXChainClass(), kLrIns, n, -1, id,
                kIndent + QString::fromLatin1(copy.Name()));
        }
        Obj_Alg[s][l] = ObjAlgClass();
        if (const qint64 id = IDL_Alg[s][l]; id > 0) {
            ObjAlgClass &copy = Obj_Alg[s][l];
            copy.CopyFrom(objects.Alg(int(id)).DATA);
            markedRow(copy, factory ? factory->Alg(int(id)) : ObjAlgClass(), kLrAlg, n, -1, id,
                kIndent + QStringLiteral("Alg: ") + id4(id));
        }
    }
}

// Compares the copy with the factory object, keeps the result in ROM, where FactoryCopy reads it
// later, and adds the row with the matching mark.
template <typename Image>
void SetupArrangeClass::markedRow(Image &copy, const Image &factory, const QString &kind, qint64 slot,
    qint64 layer, qint64 id, const QString &name)
{
    // Equal to the factory object of its ID (two empty images are equal): a factory object.
    copy.ROM = copy.DATA == factory.DATA;
    // OK() is tested before ROM decides the mark, so a missing object shows "!" even where both
    // images are empty and ROM is therefore true.
    if (copy.OK())
        addRow(kind, slot, layer, id, name, copy.ROM ? QStringLiteral("ROM") : QStringLiteral("USER"));
    else
        addRow(kind, slot, layer, id, QString(), QStringLiteral("!"));
}

// The copy must be filled before this call, since both its name and its comparison with the
// factory chain are taken from it.
void SetupArrangeClass::chainRow(
    ObjFXChainClass &copy, qint64 id, const QString &kind, qint64 slot, qint64 layer)
{
    VyxClass *factory = FactorySet();
    markedRow(copy, factory ? factory->FXXChain(int(id)) : ObjFXChainClass(), kind, slot, layer, id,
        kIndent + QString::fromLatin1(copy.Name()));
}

void SetupArrangeClass::algRow(ObjAlgClass &copy, qint64 id, qint64 slot, qint64 layer)
{
    VyxClass *factory = FactorySet();
    // The row is named by position, not by ID: layer index 0 reads "Layer 1 Alg".
    markedRow(copy, factory ? factory->Alg(int(id)) : ObjAlgClass(), kLrAlg, slot, layer, id,
        kIndent + QStringLiteral("Layer %1 Alg").arg(layer + 1));
}

// The program-level chains and the layers' chains and algorithms of slot n, each copy made by
// chainOf or algOf from the object's source ID.
void SetupArrangeClass::collect(const QString &kind, qint64 n,
    const std::function<ObjFXChainClass(qint64)> &chainOf, const std::function<ObjAlgClass(qint64)> &algOf)
{
    // Works from the tables readProgram filled and leaves the source of the copies to the two
    // callbacks, which is why the object set and the file text give the same rows.
    if (!slotOk(n))
        return;
    const size_t s = size_t(n);
    if (kind == kLrIns || kind == kLrAlg) {
        // The second bound keeps the index inside the 32-entry layer tables whatever the stored
        // layer index says.
        for (qint64 i = 0; i <= IDP_PNLAYS[s] && i < kLayers; ++i) {
            const size_t l = size_t(i);
            if (kind == kLrIns) {
                // Only a layer with an FX chain of its own brings one.
                if (IDL_FXMode[s][l] != 1 || IDL_Ins[s][l] < 1) {
                    // The source ID is dropped as well, so SourceId later reports no chain for
                    // this layer: FX type 0 with chain 55 ends up as 0, without a copy or a row.
                    IDL_Ins[s][l] = 0;
                    continue;
                }
                ObjFXinsLR[s][l] = chainOf(IDL_Ins[s][l]);
                chainRow(ObjFXinsLR[s][l], IDL_Ins[s][l], kLrIns, n, i);
            } else if (IDL_Alg[s][l] > 0) {
                Obj_Alg[s][l] = algOf(IDL_Alg[s][l]);
                algRow(Obj_Alg[s][l], IDL_Alg[s][l], n, i);
            }
        }
        return;
    }
    // Layer 0 is passed because SourceId and Copy check the layer even for program-level kinds.
    const Entry e { kind, int(n), 0 };
    // With an ID of 0 or below the program has no such chain, so no copy is made and no row is
    // added.
    const qint64 id = SourceId(e);
    if (id <= 0)
        return;
    // The callers pass only kIns, kAux1 or kAux2 to this point and the slot is already checked, so
    // Copy returns a chain and not null.
    auto *copy = static_cast<ObjFXChainClass *>(Copy(e));
    *copy = chainOf(id);
    chainRow(*copy, id, kind, n, -1);
}

// The IDs index the object set's arrays directly. They are in range because readProgram has
// replaced any program whose references lie beyond them.
void SetupArrangeClass::fromSet(VyxClass &objects, const QString &kind, qint64 n)
{
    collect(
        kind, n,
        [&objects](qint64 id) {
            ObjFXChainClass copy;
            copy.CopyFrom(objects.FXXChain(int(id)).DATA);
            return copy;
        },
        [&objects](qint64 id) {
            ObjAlgClass copy;
            copy.CopyFrom(objects.Alg(int(id)).DATA);
            return copy;
        });
}

// Looks each ID up in ArrData instead of an object set; the file text must therefore be loaded
// before any Im_ operation runs.
void SetupArrangeClass::fromText(const QString &kind, qint64 n)
{
    collect(
        kind, n, [this](qint64 id) { return chainFromText(id); },
        [this](qint64 id) { return algFromText(id); });
}

// Like its four siblings below, it relies on readProgram having run for slot n; called alone it
// would collect by whatever IDs the slot still holds.
void SetupArrangeClass::Ad_ProgInsert(VyxClass &objects, qint64 n)
{
    fromSet(objects, kIns, n);
}
void SetupArrangeClass::Ad_ProgAux1(VyxClass &objects, qint64 n)
{
    fromSet(objects, kAux1, n);
}
void SetupArrangeClass::Ad_ProgAux2(VyxClass &objects, qint64 n)
{
    fromSet(objects, kAux2, n);
}
void SetupArrangeClass::Ad_LayIns(VyxClass &objects, qint64 n)
{
    fromSet(objects, kLrIns, n);
}
void SetupArrangeClass::Ad_LayAlg(VyxClass &objects, qint64 n)
{
    fromSet(objects, kLrAlg, n);
}

// A record is found by tags that carry the four-digit ID: chain 42 is the text between
// "FX***Data>0042" and "<FX***Data0042".
ObjFXChainClass SetupArrangeClass::chainFromText(qint64 id) const
{
    ObjFXChainClass copy;
    copy.U_Format_FXC(Vyx_File_Module::GET_DATA_FROM_FILE(
        "FX***Data>" + id4Bytes(id), "<FX***Data" + id4Bytes(id), ArrData));
    return copy;
}

ObjAlgClass SetupArrangeClass::algFromText(qint64 id) const
{
    ObjAlgClass copy;
    const QByteArray body = Vyx_File_Module::GET_DATA_FROM_FILE(
        "Alg**Data>" + id4Bytes(id), "<Alg**Data" + id4Bytes(id), ArrData);
    // Without a record the copy stays a newly made object, and markedRow then picks the mark from
    // its OK().
    if (!body.isEmpty())
        copy.CopyFrom(body);
    return copy;
}

void SetupArrangeClass::Im__Zone(qint64 n, qint64 programId)
{
    if (!slotOk(n))
        return;
    const size_t s = size_t(n);
    IDP_PN[s] = programId;
    ObjPrg[s] = ObjProgramClass();
    // The program's record is found by the ID it has in the file, so programId must be the source
    // ID and not a new one.
    ObjPrg[s].U_Format_PRG(Vyx_File_Module::GET_DATA_FROM_FILE(
        "Prog*Dat*>" + id4Bytes(programId), "<Prog*Dat*" + id4Bytes(programId), ArrData));
    // The Ad_ step serves here too, because it works on ObjPrg[n] alone and needs no object set;
    // it sets the IDs the Im_ steps below look up in the text.
    Ad_Program(n);
    Im_ProgInsert(n);
    Im_ProgAux1(n);
    Im_ProgAux2(n);
    Im_LayIns(n);
    Im_LayAlg(n);
}

// Expects the program in ObjPrg[n] already and reads only its chains and algorithms from ArrData,
// without a program row.
void SetupArrangeClass::Im__ProgramEdit(qint64 n)
{
    if (!readProgram(n, true))
        return;
    Im_ProgInsert(n);
    Im_ProgAux1(n);
    Im_ProgAux2(n);
    Im_LayIns(n);
    Im_LayAlg(n);
}

void SetupArrangeClass::Im_ProgInsert(qint64 n)
{
    fromText(kIns, n);
}
void SetupArrangeClass::Im_ProgAux1(qint64 n)
{
    fromText(kAux1, n);
}
void SetupArrangeClass::Im_ProgAux2(qint64 n)
{
    fromText(kAux2, n);
}
void SetupArrangeClass::Im_LayIns(qint64 n)
{
    fromText(kLrIns, n);
}
void SetupArrangeClass::Im_LayAlg(qint64 n)
{
    fromText(kLrAlg, n);
}
