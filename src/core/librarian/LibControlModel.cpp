/*
 * Runs the bank/file browser's data side by looking up the kind code in a table of member-function
 * adapters, so one set of routines serves differently typed stores. InitializeLib fixes the kind
 * and makes the file-side store; until then the kind is 0, which no table row has, so lists hold
 * only their placeholder and captions are empty. The two ShowType methods share one listing
 * builder and differ in the store they scan and the selection they reset. Caption supplies the
 * cell texts and the hover text, while Send_Obj goes through the same table to write.
 */
#include "LibControlModel.h"

#include <algorithm>

#include "model/VyxClass.h"

namespace {

// clang-format off
constexpr LibControlModel::Kind kKinds[] = {
    {133, "Key Maps", 17, true},
    {103, "Intonation Table ", 18, true},
    {156, "FX Chains", 3, true},
    {163, "Shifts Patterns", 19, true},
    {164, "Velocity Patterns", 20, true},
    {112, " Songs and Riffs", 21, true},
    {149, "Algs", 1, true},
    {158, "Samples", 22, false},
    {155, "Setups", 15, true},
    {138, "Programs", 10, false},
};
// clang-format on

// How the browser reaches one kind's images in a store: the image, its name, and the write of
// one image to an instrument ID (none for the kinds the browser does not write).
struct Access
{
    qint64 kind;
    bool listed;  // the found and sorted modes list it
    // Without captions, Caption returns empty text for both columns, the ID included.
    bool captions;  // its cells show the ID and the name
    ObjImage &(*image)(VyxClass &, int);
    QByteArray (*name)(VyxClass &, int);
    void (*send)(VyxClass &, int, int);
};

template <auto Member> ObjImage &imageOf(VyxClass &s, int id)
{
    return (s.*Member)(id);
}
// Name() is called on the type the member returns, not through ObjImage, so each kind's own Name()
// is chosen at compile time.
template <auto Member> QByteArray nameOf(VyxClass &s, int id)
{
    return (s.*Member)(id).Name();
}
template <auto Member> void sendOf(VyxClass &s, int source, int destination)
{
    (s.*Member)(source).SendMe(destination);
}
template <auto Member> constexpr Access row(qint64 kind, bool listed, bool captions)
{
    return { kind, listed, captions, &imageOf<Member>, &nameOf<Member>, &sendOf<Member> };
}
// sendOf is never instantiated for these kinds, so their image type needs no SendMe that takes an
// ID. The null pointer must be tested before a call, as Send_Obj does.
template <auto Member> constexpr Access unsent(qint64 kind, bool listed, bool captions)
{
    return { kind, listed, captions, &imageOf<Member>, &nameOf<Member>, nullptr };
}

const Access kAccess[] = {
    row<&VyxClass::Patt_Int>(103, true, true),
    row<&VyxClass::Song>(112, true, true),
    row<&VyxClass::KeyMap>(133, true, true),
    unsent<&VyxClass::Program>(138, true, false),
    unsent<&VyxClass::FXpreset>(151, true, false),
    unsent<&VyxClass::Setup>(155, true, false),
    row<&VyxClass::FXXChain>(156, true, true),
    row<&VyxClass::Sample>(158, true, true),
    row<&VyxClass::Patt_Shift>(163, true, true),
    row<&VyxClass::Patt_Vel>(164, true, true),
    row<&VyxClass::Alg>(149, false, false),
};

const Access *access(qint64 kind)
{
    for (const Access &a : kAccess)
        if (a.kind == kind)
            return &a;
    return nullptr;
}

// Valid IDs end one below this count. Caption and Send_Obj both take their upper bound from here,
// since the chain store has its own size.
int storeEntries(qint64 kind)
{
    return kind == 156 ? VyxClass::kChainEntries : VyxClass::kStoreEntries;
}

}  // namespace

LibControlModel::LibControlModel() = default;
LibControlModel::~LibControlModel() = default;

const LibControlModel::Kind *LibControlModel::FindKind(qint64 code)
{
    for (const Kind &k : kKinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

// A code missing from the kind table still counts as loaded: the store is made and the code kept,
// but the type name stays empty and the file type 0.
bool LibControlModel::InitializeLib(qint64 kind)
{
    if (Loaded)
        return false;
    LIBOBJ = std::make_unique<VyxClass>();
    TypeObj = kind;
    Loaded = true;
    if (const Kind *k = FindKind(kind)) {
        TypeOfFile = k->typeOfFile;
        TypeName = QString::fromLatin1(k->typeName);
    }
    return true;
}

// An ID counts as held when its image has any bytes, whatever its name. If 3 is "bass" and 7 is
// "Alto", the result is {0, 3, 7} by ID and {0, 7, 3} by name. A kind that is unknown or not
// listed gives just {0}.
QList<qint64> LibControlModel::ListObjects(VyxClass &store, qint64 kind, bool byName)
{
    struct Found
    {
        qint64 id;
        QString name;
    };
    QList<Found> found;
    const Access *a = access(kind);
    if (a && a->listed) {
        for (int id = 1; id <= kLastListedId; ++id)
            if (!a->image(store, id).DATA.isEmpty())
                found.append({ id, QString::fromLatin1(a->name(store, id)) });
    }
    // The sort ignores case and is stable, so objects with equal names stay in ascending ID order.
    if (byName)
        std::stable_sort(found.begin(), found.end(),
            [](const Found &x, const Found &y) { return x.name.compare(y.name, Qt::CaseInsensitive) < 0; });
    QList<qint64> ids { 0 };
    ids.reserve(found.size() + 1);
    for (const Found &f : found)
        ids.append(f.id);
    return ids;
}

namespace {

// A null store, as the file side has before InitializeLib, lists as empty instead of failing. Mode
// 2 never looks at the store and leaves ids empty, because its rows are the IDs themselves.
std::optional<LibControlModel::Listing> listing(
    VyxClass *store, qint64 kind, const QString &typeName, qint64 mode)
{
    LibControlModel::Listing l;
    switch (mode) {
    case 0:
    case 1:
    case 99: {
        const bool byName = mode != 0;
        l.ids = store ? LibControlModel::ListObjects(*store, kind, byName) : QList<qint64> { 0 };
        l.heading = typeName + (byName ? QStringLiteral(" - Sorted A...Z:") : QStringLiteral(" - Found:"));
        l.buttonCaption = byName ? QStringLiteral("All") : QStringLiteral("A...Z");
        l.gridMode = 1;
        // The placeholder at element 0 is not a row: {0, 3, 7} counts 2.
        l.count = l.ids.size() - 1;
        return l;
    }
    case 2:
        l.heading = typeName + QStringLiteral(" - All:");
        l.buttonCaption = QStringLiteral("Found");
        l.gridMode = 0;
        l.count = LibControlModel::kLastListedId;
        return l;
    default:
        return std::nullopt;
    }
}

// The cycle is 0, 1, 2 and back to 0; 99 sorts like 1 and also leads to 2. This order must agree
// with the button captions set in listing, which name the mode that follows.
qint64 nextMode(qint64 mode)
{
    return mode == 0 ? 1 : mode == 2 ? 0 : 2;
}

}  // namespace

// A mode that listing rejects leaves GridMode_BN as it was, yet the chosen destination is still
// cleared.
std::optional<LibControlModel::Listing> LibControlModel::ShowType_BN(VyxClass &instrument, qint64 mode)
{
    std::optional<Listing> l = listing(&instrument, TypeObj, TypeName, mode);
    if (l)
        GridMode_BN = nextMode(mode);
    Cur_obj_Bn = 0;
    return l;
}

std::optional<LibControlModel::Listing> LibControlModel::ShowType_LB(qint64 mode)
{
    std::optional<Listing> l = listing(LIBOBJ.get(), TypeObj, TypeName, mode);
    // The chosen source stays: the write button's hover text names it before any write.
    if (l)
        GridMode_LB = nextMode(mode);
    return l;
}

// The ID column is answered before the range check, so any ID gets its number; only the name
// column reads the store, and there the check keeps the index within it.
QString LibControlModel::Caption(VyxClass &store, qint64 id, qint64 column) const
{
    const Access *a = access(TypeObj);
    if (!a || !a->captions)
        return {};
    if (column == 0)
        return QString::number(id);
    if (column != 1 || id < 0 || id >= storeEntries(TypeObj))
        return {};
    return QString::fromLatin1(a->name(store, int(id)));
}

// The checks run in the order the user works: source first, then destination. Only an empty source
// name stops the text; an unnamed destination still gives the write line, with nothing after its
// colon.
QString LibControlModel::HoverText(
    VyxClass &instrument, const QString &fileCaption, const QString &bankCaption) const
{
    if (Cur_obj_Lb < 1 || !LIBOBJ)
        return QStringLiteral("Select source from the ") + fileCaption;
    if (Cur_obj_Bn < 1)
        return QStringLiteral("Select destination from the ") + bankCaption;
    // Trimming makes a name of nothing but blanks count as empty.
    const QString source = Caption(*LIBOBJ, Cur_obj_Lb, 1).trimmed();
    const QString destination = Caption(instrument, Cur_obj_Bn, 1).trimmed();
    if (source.isEmpty())
        return QStringLiteral("Selected source is empty");
    return QStringLiteral("Write ") + Caption(*LIBOBJ, Cur_obj_Lb, 0) + QStringLiteral("  : ") + source
        + QStringLiteral(" to ") + Caption(instrument, Cur_obj_Bn, 0) + QStringLiteral("  : ") + destination;
}

// True means that both sides had a choice, not that something was sent: a kind without a send
// function, or an ID past the store's last entry, sends nothing and still returns true.
bool LibControlModel::Send_Obj(VyxClass &source, qint64 sourceId, qint64 destinationId) const
{
    if (sourceId < 1 || destinationId < 1)
        return false;
    const int last = storeEntries(TypeObj) - 1;
    const Access *a = access(TypeObj);
    if (a && a->send && sourceId <= last && destinationId <= last)
        a->send(source, int(sourceId), int(destinationId));
    return true;
}
