// The whole librarian round trip against the simulated instrument over in-process MIDI ports, with
// no pacing: a bank of 128 programs and a range of every other kind received into the store, then
// sent back through one send queue. Reports the bytes both ways per second and the CPU time per
// wire byte beside the 320 us a byte takes on DIN MIDI (10 bits at 31250 baud). The simulated
// instrument runs in the same thread, so its work is counted too: an upper bound for the editor.
// Goal: at most 32 ns of CPU per wire byte (0.01 % of the byte's DIN wire time).
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"
#include "StoreStandIn.h"

#include <QCoreApplication>
#include <memory>

#include "WireRate.h"

#include "app/Declaration_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"

namespace {

constexpr int kProgramBytes = 6000;   // a program of a few layers
constexpr int kOtherBytes = 1500;

struct Range
{
    int kind, first, last, size;
};

QList<Range> ranges()
{
    QList<Range> r{{ObjectKinds::kProgram, 1024, 1151, kProgramBytes}};
    for (int kind : ObjectKinds::kAll)
        if (kind != ObjectKinds::kProgram)
            r.append({kind, 1, 8, kOtherBytes});
    return r;
}

void BM_ReceiveAndSendBackEveryKind(benchmark::State &state)
{
    VirtualMidiPeer &peer = VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    SimInstrument sim(peer);
    SimObjectWrites writes(sim);
    SimObjectReads reads(sim, &writes);
    int objects = 0;
    for (const Range &r : ranges())
        for (int id = r.first; id <= r.last; ++id, ++objects) {
            QByteArray body(r.size, '\0');
            for (int b = 0; b < body.size(); ++b)
                body[b] = char((b * 31 + id + r.kind) & 0xFF);
            reads.objects[{r.kind, id}] = {QByteArray("Object ") + QByteArray::number(id), body};
        }
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 1024;

    qint64 wireBytes = 0;
    bool whole = true;
    BenchGoal::Rounds rounds(BenchGoal::Rounds::ProcessCpu);
    for (auto _ : state) {
        rounds.start();
        sim.received.clear();
        sim.bytesSent = 0;
        writes.saved.clear();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        IOClass &io = *ObjectModule::I_O_I;
        for (const Range &r : ranges()) {
            io.REQUEST_ROM_BANK(r.kind, r.first, r.last, 0, 0);
            while (io.Receive_ON)
                QCoreApplication::processEvents();
        }
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        for (const Range &r : ranges())
            for (int id = r.first; id <= r.last; ++id) {
                const QByteArray &data = ObjectKinds::Slot(store, r.kind, id)->DATA;
                const int nameSize = ObjectKinds::Unnamed(r.kind) ? 0 : 20;
                io.SPOOL_OBJECT(data.mid(nameSize), data.left(nameSize), r.kind, id, QStringLiteral("bench"));
            }
        Write_Module::SendSpool->Start(1);
        while (writes.saved.size() < objects && Write_Module::SendSpoolON)
            QCoreApplication::processEvents();
        rounds.stop();
        whole = whole && writes.saved.size() == objects;
        qint64 requests = 0;
        for (const QByteArray &m : sim.received)
            requests += m.size();
        wireBytes = requests + sim.bytesSent;
    }
    // What the instrument saved is what it sent: every object's bytes came back unchanged.
    int changed = 0;
    for (auto it = reads.objects.cbegin(); it != reads.objects.cend(); ++it)
        changed += writes.saved.value(it.key()).body != it.value().body;
    WireRate::report(state, wireBytes, "wire_bytes_per_round");
    Write_Module::SendSpool.reset();
    ObjectModule::I_O_I.reset();
    state.counters["objects_changed"] = changed;
    if (!whole)
        return state.SkipWithError("the objects did not go round whole");
    if (changed)
        return state.SkipWithError("objects came back with other bytes than they were received with");
    WireRate::goal(state, rounds, wireBytes);
}
BENCHMARK(BM_ReceiveAndSendBackEveryKind)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
