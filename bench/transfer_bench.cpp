// Receiving a bank of 128 programs from the simulated instrument over in-process MIDI ports, with
// no pacing: the editor's CPU time per byte on the wire, beside the 320 us a byte takes on DIN MIDI
// (10 bits at 31250 baud). The simulated instrument runs in the same thread, so its share of the
// work is counted too: the figure is an upper bound for the editor. Goal: at most 32 ns of CPU per
// wire byte (0.01 % of the byte's DIN wire time), so a receive never loads the computer.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"
#include "StoreStandIn.h"

#include <QCoreApplication>
#include <memory>

#include "WireRate.h"

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"

namespace {

constexpr int kPrograms = 128;
constexpr int kFirstId = 1024;
constexpr int kProgramBytes = 6000;  // a program of a few layers; read in three chunks of 2048

void BM_ReceiveBankOf128Programs(benchmark::State &state)
{
    VirtualMidiPeer &peer = VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    SimInstrument sim(peer);
    SimObjectReads reads(sim);
    for (int i = 0; i < kPrograms; ++i) {
        QByteArray body(kProgramBytes, '\0');
        for (int b = 0; b < body.size(); ++b)
            body[b] = char((b * 31 + i) & 0xFF);
        reads.objects[{ 138, kFirstId + i }] = { QByteArray("Program ") + QByteArray::number(i), body };
    }
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ObjectModule::Chunk_Size_IN = 2048;

    qint64 wireBytes = 0;
    BenchGoal::Rounds rounds(BenchGoal::Rounds::ProcessCpu);
    for (auto _ : state) {
        rounds.start();
        sim.received.clear();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        IOClass &io = *ObjectModule::I_O_I;
        io.REQUEST_ROM_BANK(138, kFirstId, kFirstId + kPrograms - 1, 0, 0);
        while (io.Receive_ON)
            QCoreApplication::processEvents();
        rounds.stop();
        wireBytes = WireRate::objectReceiveBytes(sim.received, reads.reads, kPrograms);
        reads.reads.clear();
    }
    // Every program arrived whole: its name and the bytes the instrument holds.
    int whole = 0;
    for (int i = 0; i < kPrograms; ++i) {
        const auto &sent = reads.objects[{ 138, kFirstId + i }];
        const QByteArray &got = store.Program(kFirstId + i).DATA;
        whole += got.size() == 20 + kProgramBytes && got.startsWith(sent.name) && got.mid(20) == sent.body;
    }
    WireRate::report(state, wireBytes, "wire_bytes_per_bank");
    ObjectModule::I_O_I.reset();
    if (whole != kPrograms)
        return state.SkipWithError("the bank did not arrive whole");
    WireRate::goal(state, rounds, wireBytes);
}
BENCHMARK(BM_ReceiveBankOf128Programs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
