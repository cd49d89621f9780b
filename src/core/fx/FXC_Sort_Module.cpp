#include "FXC_Sort_Module.h"

#include <QHash>
#include <array>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/FXChainLayout.h"
#include "model/FX_Module.h"
#include "model/Loader_declar.h"
#include "model/ObjFXChainClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace FXC_Sort_Module {

namespace {

enum Category : int {
    kReverb = 1,
    kChorus,
    kFlanger,
    kPhaser,
    kTremolo,
    kPanner,
    kOrgan,
    kDelay,
    kEcho,
    kDistortion,
    kCompressor,
    kEnhancer,
    kFilter,
    kDrums,
    kPitcher,
    kGuitar,
    kEQ,
};

constexpr const char *kCategoryNames[kCategories] = {
    "Reverb",
    "Chorus",
    "Flanger",
    "Phaser",
    "Tremolo",
    "Panner",
    "Organ",
    "Delay",
    "Echo",
    "Distortion",
    "Compressor",
    "Enhancer",
    "Filter",
    "Drums",
    "Pitcher",
    "Guitar",
    "EQ",
};

struct TypeRow
{
    const char *code;  // always four characters: the name data pads the short codes with a blank
    std::initializer_list<int> categories;
};

// Tried in this order; the first equal code decides.
const TypeRow kTypeRows[] = {
    { "Rvrb", { kReverb } },
    { "CRvb", { kChorus, kReverb } },
    { "CDRv", { kChorus, kReverb } },
    { "GRvb", { kReverb } },
    { "Dly ", { kDelay } },
    { "DlyR", { kReverb, kDelay } },
    { "Chor", { kChorus } },
    { "Flng", { kFlanger } },
    { "FDly", { kDelay } },
    { "Phsr", { kPhaser } },
    { "Cmpr", { kCompressor } },
    { "Dist", { kDistortion } },
    { "Trem", { kTremolo } },
    { "Pan ", { kPanner } },
    { "Qrna", { kOrgan } },
    { "Qrnb", { kOrgan } },
    { "EQ  ", { kEQ } },
    { "Enhc", { kEnhancer } },
    { "Filt", { kFilter } },
    { "Stim", {} },
    { "RMod", { kReverb } },
    { "Freq", { kPitcher } },
    { "PLFO", { kPhaser } },
    { "GLvb", { kGuitar } },
    { "Lvrb", { kReverb } },
    { "Ster", { kPanner } },
    { "CDly", { kChorus, kDelay } },
    { "PchC", { kPitcher, kChorus } },
    { "CmpX", { kCompressor } },
    { "FRvb", { kFlanger, kReverb } },
    { "Pchr", { kPitcher, kChorus } },
    { "Guit", { kGuitar } },
    { "DstC", { kDistortion, kChorus } },
    { "RvCm", { kReverb, kCompressor } },
    { "Shpr", {} },
    { "Kaos", { kDistortion } },
    { "PchF", { kFlanger } },
    { "Qrn ", { kOrgan } },
    { "Rvr ", { kReverb } },
    { "QntA", {} },
    { "Expd", {} },
    { "FDRv", { kFlanger, kReverb } },
    { "FShp", { kFlanger } },
};

std::array<QList<qint64>, kCategories> lists;

// The type code of an FX algorithm as the chain image reads it (empty for the numeric code 5).
QByteArray typeCodeOf(int algorithm, QHash<int, QByteArray> &known)
{
    auto it = known.constFind(algorithm);
    if (it != known.constEnd())
        return *it;
    const QByteArray code = FXChainLayout::ReadAlgRecord(FX_Module::GETFXNAME(algorithm)).category;
    known.insert(algorithm, code);
    return code;
}

// The row of the type table that decides for a code; -1 for none.
int rowIndex(const QByteArray &code)
{
    for (int i = 0; i < int(std::size(kTypeRows)); ++i)
        if (code == kTypeRows[i].code)
            return i;
    return -1;
}

}  // namespace

QString GetFXCatName(qint64 number)
{
    if (number < 1 || number > kCategories)
        return {};
    return QString::fromLatin1(kCategoryNames[number - 1]);
}

std::optional<QList<QByteArray>> BoxTypeCodes(const QByteArray &image)
{
    const FXChainLayout::Boxes boxes = FXChainLayout::WalkBoxes(image);
    if (boxes.declared > FXChainLayout::kMaxBoxes || boxes.count != boxes.declared)
        return std::nullopt;
    QHash<int, QByteArray> known;
    QList<QByteArray> codes;
    for (int n = 0; n < boxes.count; ++n)
        codes.append(typeCodeOf(FXChainLayout::Word(image, boxes.offset[n] + 4), known));
    return codes;
}

void Sort_FX_boxes()
{
    // Built once per run, at the first request: chains stored later join the categories at the
    // next start.
    if (U__sorted)
        return;
    U__sorted = true;
    const VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    for (QList<qint64> &list : lists)
        list.clear();
    if (!store)
        return;
    VyxClass &chains = *Vyx_Program_Setup_Module::VyxOBJ();
    // Each algorithm's row of the type table, looked up once per build: an algorithm runs in
    // many boxes.
    constexpr short kUnread = -2;
    std::vector<short> rowOf(65536, kUnread);
    QHash<int, QByteArray> known;
    for (int id = 1; id <= Loader_declar::OBJrange_Fxc; ++id) {
        const ObjFXChainClass &chain = chains.FXXChain(id);
        if (!chain.OK())
            continue;
        const FXChainLayout::Boxes boxes = FXChainLayout::WalkBoxes(chain.DATA);
        // The box tables hold 16 boxes: a chain that declares more is no chain of any category.
        if (boxes.declared > FXChainLayout::kMaxBoxes)
            continue;
        // A box that cannot be read is passed over; the chain's readable boxes still count.
        if (boxes.count != boxes.declared)
            Diagnostics::log(QStringLiteral("FX chain %1 declares %2 boxes, %3 of them readable: the others "
                                            "are left out of the categories")
                                 .arg(id)
                                 .arg(boxes.declared)
                                 .arg(boxes.count));
        for (int n = 0; n < boxes.count; ++n) {
            const int algorithm = FXChainLayout::Word(chain.DATA, boxes.offset[n] + 4);
            short &row = rowOf[size_t(algorithm)];
            if (row == kUnread)
                row = short(rowIndex(typeCodeOf(algorithm, known)));
            if (row < 0)
                continue;
            for (int category : kTypeRows[row].categories)
                lists[size_t(category - 1)].append(id);
        }
    }
}

std::optional<QList<qint64>> Get_FXBoxType(const QString &name)
{
    // Any request builds the categories, whether or not it names one.
    Sort_FX_boxes();
    for (int i = 0; i < kCategories; ++i)
        if (name == QLatin1String(kCategoryNames[i]))
            return lists[size_t(i)];
    return std::nullopt;
}

void Reset()
{
    U__sorted = false;
    for (QList<qint64> &list : lists)
        list.clear();
}

}  // namespace FXC_Sort_Module
