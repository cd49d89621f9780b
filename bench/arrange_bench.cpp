// A bank of 128 user programs arranged with what they depend on, as the arrangement windows do it
// for eight setups of sixteen zones: every program's insert, aux and layer chains and its layer
// algorithms collected into the arrangement, new IDs given to every object at the empty places of
// a full store, and each program rewritten to name them. Reports the time for the whole bank and,
// beside it, the least time the send of what it arranged takes on DIN MIDI (the packed images
// alone at 320 us a byte). Goal: the project's budget for the editor's CPU per wire byte, at most
// 32 ns per byte of that send (0.01 % of its DIN wire time), so planning never holds up the send it
// comes before.
#include <benchmark/benchmark.h>

#include <QSet>

#include "CoreBenchMain.h"
#include "WireRate.h"

#include "core/model/ObjProgramTestImages.h"
#include "librarian/DependencyList.h"
#include "librarian/SetupArrangeClass.h"
#include "model/VyxClass.h"

namespace {

constexpr int kFirst = 1025;
constexpr int kPrograms = 128;

// Each program of the bank uses an insert chain of its own, a layer chain and two user algorithms;
// half of the other IDs of each kind are taken, so the search for empty places has to walk.
VyxClass &bankStore()
{
    static VyxClass *store = [] {
        auto *s = new VyxClass;
        for (int i = 0; i < kPrograms; ++i) {
            const int id = kFirst + i;
            ObjProgramClass &p = s->Program(id);
            p.CopyFrom(ObjProgramTestImages::unlinked(2, "Bank " + QByteArray::number(id)));
            p.Change_Insert(3000 + i);
            p.Change_LayAlg(0, 1100 + 2 * i);
            p.Change_LayAlg(1, 1101 + 2 * i);
        }
        for (int id = 2; id < VyxClass::kChainEntries; id += 2)
            s->FXXChain(id).CopyFrom(QByteArray("Chain").leftJustified(20, '\0') + QByteArray(120, '\x05'));
        for (int id = 2; id <= 2560; id += 2)
            s->Alg(id).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x03'));
        for (int id = 2; id < 2048; id += 2)
            if (!s->Program(id).OK())
                s->Program(id).CopyFrom(ObjProgramTestImages::unlinked(1, "Taken"));
        return s;
    }();
    return *store;
}

// The bytes of an image packed into septets, as the object protocol carries it.
qint64 packedBytes(const QByteArray &image)
{
    const qint64 n = image.size();
    return 8 * (n / 7) + (n % 7 ? n % 7 + 1 : 0);
}

// The packed bytes of the bank's programs and of the chains and algorithms they use.
qint64 bankWireBytes(VyxClass &store)
{
    qint64 bytes = 0;
    for (int i = 0; i < kPrograms; ++i) {
        const ObjProgramClass &p = store.Program(kFirst + i);
        bytes += packedBytes(p.DATA);
        for (qint64 chain : p.Get_ObjDep_PrgFX())
            bytes += packedBytes(store.FXXChain(int(chain)).DATA);
        for (qint64 alg : p.Get_ObjDep_PrgAlg())
            bytes += packedBytes(store.Alg(int(alg)).DATA);
    }
    return bytes;
}

// The rows the arrangements list: each setup's sixteen programs and the distinct chains and
// algorithms they use.
qint64 expectedRows(VyxClass &store)
{
    qint64 rows = 0;
    for (int setup = 0; setup < kPrograms / SetupArrangeClass::kSlots; ++setup) {
        QSet<qint64> chains, algs;
        for (int zone = 0; zone < SetupArrangeClass::kSlots; ++zone) {
            const ObjProgramClass &p = store.Program(kFirst + setup * SetupArrangeClass::kSlots + zone);
            for (qint64 chain : p.Get_ObjDep_PrgFX())
                chains.insert(chain);
            for (qint64 alg : p.Get_ObjDep_PrgAlg())
                algs.insert(alg);
        }
        rows += SetupArrangeClass::kSlots + chains.size() + algs.size();
    }
    return rows;
}

void ArrangeABankOf128ProgramsWithDependencies(benchmark::State &state)
{
    VyxClass &store = bankStore();
    qint64 rows = 0;
    int unapplied = 0;
    BenchGoal::Rounds rounds(BenchGoal::Rounds::ProcessCpu);
    for (auto _ : state) {
        rows = 0;
        unapplied = 0;
        rounds.start();
        for (int setup = 0; setup < kPrograms / SetupArrangeClass::kSlots; ++setup) {
            DependencyList list;
            SetupArrangeClass arrangement;
            arrangement.DepList = &list;
            arrangement.Reset();
            for (int zone = 0; zone < SetupArrangeClass::kSlots; ++zone)
                arrangement.Ad__Zone(store, zone, kFirst + setup * SetupArrangeClass::kSlots + zone);
            arrangement.EditSelectAll(true);
            arrangement.AssignUnused(store, SetupArrangeClass::kProg);
            arrangement.AssignUnused(store, SetupArrangeClass::kIns);
            arrangement.AssignUnused(store, SetupArrangeClass::kLrAlg);
            for (int zone = 0; zone < SetupArrangeClass::kSlots; ++zone) {
                const ObjProgramClass rewritten
                    = arrangement.ApplyNewDest(zone, [](const SetupArrangeClass::Entry &) { return true; });
                const ObjProgramClass &before = store.Program(kFirst + setup * SetupArrangeClass::kSlots + zone);
                unapplied += rewritten.Get_ObjDep_PrgFX() == before.Get_ObjDep_PrgFX()
                    || rewritten.Get_ObjDep_PrgAlg() == before.Get_ObjDep_PrgAlg();
            }
            rows += list.count();
        }
        rounds.stop();
    }
    const qint64 wireBytes = bankWireBytes(store);
    const qint64 expected = expectedRows(store);
    state.counters["rows"] = double(rows);
    state.counters["expected_rows"] = double(expected);
    state.counters["din_wire_ms"] = double(wireBytes) * WireRate::kDinMicrosecondsPerByte / 1000;
    if (rows != expected)
        return state.SkipWithError("the arrangements do not list every program with what it uses");
    if (unapplied)
        return state.SkipWithError("a program was not rewritten to name its new objects");
    WireRate::goal(state, rounds, wireBytes);
}
BENCHMARK(ArrangeABankOf128ProgramsWithDependencies)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
