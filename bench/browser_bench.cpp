// The program browser's share of a bank receive: 128 programs from the simulated instrument over
// in-process ports, once with no window and once with the program browser open and shown. The
// browser follows the store once per bank, so the two should differ by about one repaint of the
// grid. The browser keeps up with the wire while its CPU time per wire byte stays below the
// 320 us a byte takes on DIN MIDI.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QApplication>
#include <memory>

#include "WireRate.h"
#include "app/Declaration_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "protocol/ClockWin.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"

namespace {

constexpr int kPrograms = 128;
constexpr int kFirstId = 1024;
constexpr int kProgramBytes = 2000;

void BM_ReceiveBankWithTheBrowser(benchmark::State &state)
{
    VirtualMidiPeer &peer = VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    SimInstrument sim(peer);
    SimObjectReads reads(sim);
    for (int i = 0; i < kPrograms; ++i)
        reads.objects[{ 138, kFirstId + i }]
            = { QByteArray("Program ") + QByteArray::number(i), QByteArray(kProgramBytes, char(i)) };
    VyxClass store;
    Declaration_Module::VyxOBJ = &store;
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ObjectModule::Chunk_Size_IN = 2048;
    std::unique_ptr<ProgBankCon> browser;
    if (state.range(0)) {
        browser = std::make_unique<ProgBankCon>();
        browser->show();
        QApplication::processEvents();
    }

    qint64 wireBytes = 0;
    for (auto _ : state) {
        sim.received.clear();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        IOClass &io = *ObjectModule::I_O_I;
        io.REQUEST_ROM_BANK(138, kFirstId, kFirstId + kPrograms - 1, 0, 0);
        while (io.Receive_ON)
            QApplication::processEvents();
        // The repaint the end of the bank asked for.
        QApplication::processEvents();
        wireBytes = WireRate::objectReceiveBytes(sim.received, reads.reads, kPrograms);
        reads.reads.clear();
    }
    WireRate::report(state, wireBytes, "wire_bytes_per_bank");
    if (!store.Program(kFirstId + kPrograms - 1).OK())
        state.SkipWithError("the bank did not arrive whole");
    if (browser)
        state.counters["browser_refreshes_per_bank"]
            = benchmark::Counter(browser->StoreRefreshes, benchmark::Counter::kAvgIterations);
    browser.reset();
    ObjectModule::I_O_I.reset();
    Declaration_Module::VyxOBJ = nullptr;
}
BENCHMARK(BM_ReceiveBankWithTheBrowser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
