// The bulk sends of Write_Module: ranges of one kind, whole stores, programs and setups with what
// they use, and the dependency listings.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>

#include "Write_Module.h"
#include "app/Notify.h"
#include "app/ProgressView.h"
#include "app/UserInterface.h"
#include "model/Loader_declar.h"
#include "model/NamedImage.h"
#include "model/VyxClass.h"
#include "protocol/SpoolClass.h"

namespace Write_Module {

namespace {

constexpr int kStartLarge = 0;
constexpr int kStartMixed = 2;
constexpr qint64 kYieldEveryMs = 10;
constexpr int kCallsPerClockLook = 16;

// One bulk run: refuses while another run is filling its queue, takes the place of a queue still
// sending, holds the new queue while it is filled, remembers what went in (so that with only
// changed objects an object used twice goes once) and starts the queue at the end.
class BulkRun
{
public:
    explicit BulkRun(bool onlyChanged)
        : onlyChanged_(onlyChanged)
    {
        if (SpoolBuilding) {
            UI().message(kBusyText);
            return;
        }
        if (SendSpool && SendSpool->isRunning())
            SendSpool->Drop();
        ok_ = true;
        SpoolBuilding = true;
        SendSpool = std::make_shared<SpoolClass>();
        spool_ = SendSpool;
    }
    ~BulkRun()
    {
        if (ok_)
            SpoolBuilding = false;
    }
    BulkRun(const BulkRun &) = delete;
    BulkRun &operator=(const BulkRun &) = delete;

    bool ok() const { return ok_; }
    bool onlyChanged() const { return onlyChanged_; }

    // False when only changed objects go and this object already went into this run's queue: an
    // object several programs use then goes once (the store takes it only when it is acknowledged,
    // so the images would still differ at its next use). When every object goes, it goes at every
    // use.
    bool first(int kind, qint64 id)
    {
        if (!onlyChanged_)
            return true;
        const qint64 key = qint64(kind) << 32 | id;
        if (queued_.contains(key))
            return false;
        queued_.insert(key);
        return true;
    }
    qint64 queuedCount() const { return SendSpool ? SendSpool->Count : 0; }
    // Notes an object the queue took since the count was before.
    void touched(int kind, qint64 id, qint64 before)
    {
        if (queuedCount() == before)
            return;
        auto &range = ranges_[kind];
        range.first = range.first == 0 ? id : qMin(range.first, id);
        range.second = qMax(range.second, id);
    }
    // A pass gives way to the event loop as it begins (what an earlier transfer left to do is done
    // first) and then every few milliseconds, so the windows stay live and a progress bar moves
    // without a turn of the loop (and a look at the clock) for each of thousands of IDs.
    static void beginPass()
    {
        QCoreApplication::processEvents();
        sinceYield().start();
        calls() = 0;
    }
    static void yield()
    {
        if (++calls() % kCallsPerClockLook != 0 || sinceYield().elapsed() < kYieldEveryMs)
            return;
        QCoreApplication::processEvents();
        sinceYield().start();
    }

    // Starts the queue this run filled (even if a single-object send replaced the global one
    // meanwhile); once it has ended, the lists re-read what the store took, once per kind.
    void start(qint64 mode = kStartLarge)
    {
        SpoolBuilding = false;
        ok_ = false;
        if (const std::shared_ptr<SpoolClass> spool = std::move(spool_))
            spool->Start(mode);
        for (auto it = ranges_.cbegin(); it != ranges_.cend(); ++it)
            emit NOTIFY().storeObjectsChanged(it.key(), int(it->first), int(it->second));
    }

private:
    static QElapsedTimer &sinceYield()
    {
        static QElapsedTimer timer;
        return timer;
    }
    static int &calls()
    {
        static int n = 0;
        return n;
    }

    bool ok_ = false;
    bool onlyChanged_;
    std::shared_ptr<SpoolClass> spool_;
    QSet<qint64> queued_;
    QMap<int, QPair<qint64, qint64>> ranges_;
};

// The object protocol kind of an image class.
template <typename Image> constexpr int kindOf()
{
    if constexpr (requires { Image::kKind; })
        return Image::kKind;
    else
        return Image::KindTraits::kKind;
}

// The store's image of a kind at an ID, or null outside the kind's array.
template <typename Image> using Accessor = Image &(VyxClass::*)(int);

template <typename Image>
Image *imageAt(VyxClass &store, Accessor<Image> at, qint64 id, qint64 entries = VyxClass::kStoreEntries)
{
    return id >= 0 && id < entries ? &(store.*at)(int(id)) : nullptr;
}

void spoolProgram(BulkRun &run, VyxClass &store, qint64 id)
{
    if (ObjProgramClass *p = imageAt(store, &VyxClass::Program, id);
        p && run.first(ObjProgramClass::kObjectKind, id)) {
        const qint64 before = run.queuedCount();
        p->Spool_Object(id, false, run.onlyChanged());
        run.touched(ObjProgramClass::kObjectKind, id, before);
    }
}

void spoolSetup(BulkRun &run, VyxClass &store, qint64 id)
{
    if (ObjSetupClass *s = imageAt(store, &VyxClass::Setup, id);
        s && run.first(ObjSetupClass::kObjectKind, id)) {
        const qint64 before = run.queuedCount();
        s->Spool_Object(id, run.onlyChanged());
        run.touched(ObjSetupClass::kObjectKind, id, before);
    }
}

template <typename Image>
void spoolNamed(
    BulkRun &run, VyxClass &store, Accessor<Image> at, qint64 id, qint64 entries = VyxClass::kStoreEntries)
{
    if (Image *image = imageAt(store, at, id, entries); image && run.first(kindOf<Image>(), id)) {
        const qint64 before = run.queuedCount();
        image->Spool_Object(int(id), run.onlyChanged());
        run.touched(kindOf<Image>(), id, before);
    }
}

void spoolChain(BulkRun &run, VyxClass &store, qint64 id)
{
    spoolNamed(run, store, &VyxClass::FXXChain, id, VyxClass::kChainEntries);
}

// A program followed by the FX chains and algorithms it uses.
void spoolProgramWithUses(BulkRun &run, VyxClass &store, qint64 id)
{
    const ObjProgramClass *p = imageAt(store, &VyxClass::Program, id);
    if (!p || !p->OK())
        return;
    spoolProgram(run, store, id);
    // The program's chains are the ones it lists, 1-2560 only: a chain above 2560 is not taken
    // along, though the store holds chains up to 7000 and the chain sends reach them all.
    for (qint64 chain : p->Get_ObjDep_PrgFX()) {
        spoolChain(run, store, chain);
        BulkRun::yield();
    }
    for (qint64 alg : p->Get_ObjDep_PrgAlg()) {
        if (const ObjAlgClass *a = imageAt(store, &VyxClass::Alg, alg); a && a->OK())
            spoolNamed(run, store, &VyxClass::Alg, alg);
        BulkRun::yield();
    }
}

template <typename Visit> void range(qint64 from, qint64 to, qint64 top, Visit visit)
{
    BulkRun::beginPass();
    for (qint64 id = qMax<qint64>(from, 1); id <= qMin(to, top); ++id) {
        visit(id);
        BulkRun::yield();
    }
}

template <typename Image>
void sendRange(VyxClass &store, Accessor<Image> at, qint64 from, qint64 to, qint64 top, bool onlyChanged,
    qint64 entries = VyxClass::kStoreEntries)
{
    BulkRun run(onlyChanged);
    if (!run.ok())
        return;
    range(from, to, top, [&](qint64 id) { spoolNamed(run, store, at, id, entries); });
    run.start();
}

// A listing line: the tag and the ID in at least four digits ("Alg ID# 1025").
QString line(QLatin1String tag, qint64 id)
{
    return QString(tag) + QLatin1String(NamedImage::IdText(int(id)));
}

// "PRG 0007 name": then a blank and the name.
QString line(QLatin1String tag, qint64 id, const QByteArray &name)
{
    return line(tag, id) + QLatin1Char(' ') + QLatin1String(name);
}

void showBar(ProgressView *bar, int maximum)
{
    if (bar)
        bar->setMaximum(maximum);
}

// A pass's bar shows only while the pass runs.
void hideBar(ProgressView *bar)
{
    if (bar)
        bar->closeAfter(0);
}

void barAt(ProgressView *bar, qint64 id)
{
    if (bar)
        bar->setValue(int(id));
}

// A program followed by the FX chains and user algorithms it uses that the store holds, once per
// use.
void listProgram(QList<Listed> &listed, VyxClass &store, qint64 id)
{
    const ObjProgramClass *p = imageAt(store, &VyxClass::Program, id);
    if (!p || !p->OK())
        return;
    listed.append({ ObjProgramClass::kObjectKind, id });
    for (qint64 chain : p->Get_ObjDep_PrgFX()) {
        if (const ObjFXChainClass *c = imageAt(store, &VyxClass::FXXChain, chain, VyxClass::kChainEntries);
            c && c->OK())
            listed.append({ ObjFXChainClass::kKind, chain });
        BulkRun::yield();
    }
    for (qint64 alg : p->Get_ObjDep_PrgAlg()) {
        if (const ObjAlgClass *a = imageAt(store, &VyxClass::Alg, alg); a && a->OK())
            listed.append({ ObjAlgClass::kKind, alg });
        BulkRun::yield();
    }
}

QStringList linesOf(VyxClass &store, const QList<Listed> &listed)
{
    QStringList lines;
    lines.reserve(listed.size());
    for (const Listed &object : listed)
        lines << ListingLine(store, object);
    return lines;
}

}  // namespace

void SpoolProgram_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    BulkRun run(onlyChanged);
    if (!run.ok())
        return;
    range(from, to, Loader_declar::OBJrange_Prg, [&](qint64 id) { spoolProgram(run, store, id); });
    run.start();
}

void SpoolSetup_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    BulkRun run(onlyChanged);
    if (!run.ok())
        return;
    range(from, to, Loader_declar::OBJrange_Stp, [&](qint64 id) { spoolSetup(run, store, id); });
    run.start();
}

void SpoolFXChain_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::FXXChain, from, to, Loader_declar::OBJrange_Fxc, onlyChanged,
        VyxClass::kChainEntries);
}
void SpoolAlg_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::Alg, from, to, Loader_declar::OBJrange_alg, onlyChanged);
}
void SpoolSong_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::Song, from, to, Loader_declar::OBJrange_Song, onlyChanged);
}
void SpoolPattShift_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::Patt_Shift, from, to, Loader_declar::OBJrange_PatShift, onlyChanged);
}
void SpoolPattVel_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::Patt_Vel, from, to, Loader_declar::OBJrange_PatVel, onlyChanged);
}
void SpoolPattInt_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::Patt_Int, from, to, Loader_declar::OBJrange_PatInt, onlyChanged);
}
void SpoolKeyMap_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::KeyMap, from, to, Loader_declar::OBJrange_KeyM, onlyChanged);
}
void SpoolSample_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged)
{
    sendRange(store, &VyxClass::Sample, from, to, Loader_declar::OBJrange_Sample, onlyChanged);
}

void Spool_ALL(VyxClass &store, bool onlyChanged)
{
    BulkRun run(onlyChanged);
    if (!run.ok())
        return;
    using namespace Loader_declar;
    range(1, OBJrange_Stp, OBJrange_Stp, [&](qint64 id) { spoolSetup(run, store, id); });
    range(1, OBJrange_Prg, OBJrange_Prg, [&](qint64 id) { spoolProgram(run, store, id); });
    range(1, OBJrange_Fxc, OBJrange_Fxc, [&](qint64 id) { spoolChain(run, store, id); });
    range(1, OBJrange_KeyM, OBJrange_KeyM, [&](qint64 id) { spoolNamed(run, store, &VyxClass::KeyMap, id); });
    range(1, OBJrange_Sample, OBJrange_Sample,
        [&](qint64 id) { spoolNamed(run, store, &VyxClass::Sample, id); });
    range(1, OBJrange_PatShift, OBJrange_PatShift,
        [&](qint64 id) { spoolNamed(run, store, &VyxClass::Patt_Shift, id); });
    range(1, OBJrange_PatVel, OBJrange_PatVel,
        [&](qint64 id) { spoolNamed(run, store, &VyxClass::Patt_Vel, id); });
    range(1, OBJrange_PatInt, OBJrange_PatInt,
        [&](qint64 id) { spoolNamed(run, store, &VyxClass::Patt_Int, id); });
    range(1, OBJrange_Song, OBJrange_Song, [&](qint64 id) { spoolNamed(run, store, &VyxClass::Song, id); });
    range(1, OBJrange_alg, OBJrange_alg, [&](qint64 id) { spoolNamed(run, store, &VyxClass::Alg, id); });
    run.start();
}

void Spool_USER_ALL(VyxClass &store)
{
    BulkRun run(false);
    if (!run.ok())
        return;
    using namespace Loader_declar;
    // Factory objects stay out: a loaded file flags them, and the instrument holds them already.
    const auto user = [&](auto &image, int kind, qint64 id) {
        if (image.ROM || !image.OK())
            return;
        const qint64 before = run.queuedCount();
        image.Spool_Object_USER(int(id));
        run.touched(kind, id, before);
    };
    range(1, OBJrange_Stp, OBJrange_Stp,
        [&](qint64 id) { user(store.Setup(int(id)), ObjSetupClass::kObjectKind, id); });
    range(1, OBJrange_Prg, OBJrange_Prg,
        [&](qint64 id) { user(store.Program(int(id)), ObjProgramClass::kObjectKind, id); });
    range(1, OBJrange_Fxc, OBJrange_Fxc,
        [&](qint64 id) { user(store.FXXChain(int(id)), ObjFXChainClass::kKind, id); });
    range(
        1, OBJrange_alg, OBJrange_alg, [&](qint64 id) { user(store.Alg(int(id)), ObjAlgClass::kKind, id); });
    run.start(kStartMixed);
}

void SpoolProgram_ALL_obj(VyxClass &store, ProgressView *bar, bool onlyChanged)
{
    BulkRun run(onlyChanged);
    if (!run.ok())
        return;
    showBar(bar, Loader_declar::OBJrange_Prg);
    range(1, Loader_declar::OBJrange_Prg, Loader_declar::OBJrange_Prg, [&](qint64 id) {
        barAt(bar, id);
        spoolProgramWithUses(run, store, id);
    });
    hideBar(bar);
    run.start();
}

void SpoolSetup_ALL_obj(VyxClass &store, ProgressView *bar, bool onlyChanged)
{
    BulkRun run(onlyChanged);
    if (!run.ok())
        return;
    showBar(bar, Loader_declar::OBJrange_Stp);
    range(1, Loader_declar::OBJrange_Stp, Loader_declar::OBJrange_Stp, [&](qint64 id) {
        barAt(bar, id);
        const ObjSetupClass &s = store.Setup(int(id));
        if (!s.OK())
            return;
        spoolSetup(run, store, id);
        for (qint64 program : s.Get_ObjDep_Setup()) {
            spoolProgramWithUses(run, store, program);
            BulkRun::yield();
        }
    });
    hideBar(bar);
    run.start();
}

QList<Listed> ListProgram_ALL_obj(VyxClass &store, ProgressView *bar)
{
    QList<Listed> listed;
    // The listing looks at the whole file range of programs, past the 2048 a send scans.
    constexpr qint64 kListed = Loader_declar::FILErange_Prg;
    showBar(bar, int(kListed));
    range(1, kListed, kListed, [&](qint64 id) {
        barAt(bar, id);
        listProgram(listed, store, id);
    });
    hideBar(bar);
    return listed;
}

QList<Listed> ListSetup_ALL_obj(VyxClass &store, ProgressView *bar)
{
    QList<Listed> listed;
    constexpr qint64 kListed = Loader_declar::FILErange_Stp;
    showBar(bar, int(kListed));
    range(1, kListed, kListed, [&](qint64 id) {
        barAt(bar, id);
        const ObjSetupClass &s = store.Setup(int(id));
        if (!s.OK())
            return;
        listed.append({ ObjSetupClass::kObjectKind, id });
        for (qint64 program : s.Get_ObjDep_Setup()) {
            listProgram(listed, store, program);
            BulkRun::yield();
        }
    });
    hideBar(bar);
    return listed;
}

QString ListingLine(VyxClass &store, const Listed &object)
{
    const qint64 id = object.id;
    switch (object.kind) {
    case ObjSetupClass::kObjectKind:
        if (const ObjSetupClass *s = imageAt(store, &VyxClass::Setup, id))
            return line(QLatin1String("SET "), id, s->Name());
        break;
    case ObjProgramClass::kObjectKind:
        if (const ObjProgramClass *p = imageAt(store, &VyxClass::Program, id))
            return line(QLatin1String("PRG "), id, p->Name());
        break;
    case ObjFXChainClass::kKind:
        if (const ObjFXChainClass *c = imageAt(store, &VyxClass::FXXChain, id, VyxClass::kChainEntries))
            return line(QLatin1String("FXC "), id, c->Name());
        break;
    case ObjAlgClass::kKind:
        return line(QLatin1String("Alg ID# "), id);
    default:
        break;
    }
    return {};
}

QStringList DisplayProgram_ALL_obj(VyxClass &store, ProgressView *bar)
{
    return linesOf(store, ListProgram_ALL_obj(store, bar));
}

QStringList DisplaylSetup_ALL_obj(VyxClass &store, ProgressView *bar)
{
    return linesOf(store, ListSetup_ALL_obj(store, bar));
}

}  // namespace Write_Module
