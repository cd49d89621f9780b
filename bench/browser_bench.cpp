// The program browser's and the receive dialog's share of a bank receive: 128 programs from the
// simulated instrument over in-process ports, once with no window, once with the program browser
// open and shown, and once with the receive dialog following it. The browser follows the store
// once per bank, so the two should differ by about one repaint of the grid; the dialog paints at
// most once a frame. A window keeps up with the wire while its CPU time per wire byte stays below
// the 320 us a byte takes on DIN MIDI. Goal: the editor's CPU (the whole process, the simulated
// instrument's share included) at most 32 ns per wire byte, 0.01 % of the byte's DIN wire time.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "StoreStandIn.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <memory>

#include "WireRate.h"
#include "app/Declaration_Module.h"
#include "dialogs/M_REC.h"
#include "mainwindow/ProgBankCon.h"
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
constexpr int kProgramBytes = 2000;
constexpr int kFrame_ms = 16;

// The simulated instrument holding a bank of `programs` programs from kFirstId, and the store
// they are received into.
struct BankOnTheInstrument
{
    explicit BankOnTheInstrument(int programs)
        : peer(VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")))
        , sim(peer)
        , reads(sim)
        , count(programs)
    {
        for (int i = 0; i < programs; ++i)
            reads.objects[{ 138, kFirstId + i }]
                = { QByteArray("Program ") + QByteArray::number(i), QByteArray(kProgramBytes, char(i)) };
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::Chunk_Size_IN = 2048;
    }
    ~BankOnTheInstrument() { ObjectModule::I_O_I.reset(); }

    // One receive of the whole bank, its progress shown in `view` when there is one, up to the
    // repaint its end asked for; the bytes it put on the wire.
    qint64 receive(ProgressView *view)
    {
        sim.received.clear();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        IOClass &io = *ObjectModule::I_O_I;
        if (view)
            io.PREPARE_CONTROLS(view, 200);
        io.REQUEST_ROM_BANK(138, kFirstId, kFirstId + count - 1, 0, 0);
        while (io.Receive_ON)
            QApplication::processEvents();
        QApplication::processEvents();
        const qint64 bytes = WireRate::objectReceiveBytes(sim.received, reads.reads, count);
        reads.reads.clear();
        return bytes;
    }
    // Every program arrived with its name and the bytes the instrument holds.
    bool arrivedWhole()
    {
        for (int i = 0; i < count; ++i) {
            const SimObjectReads::Object &sent = reads.objects[{ 138, kFirstId + i }];
            const QByteArray &got = store.Program(kFirstId + i).DATA;
            if (!got.startsWith(sent.name) || got.mid(20) != sent.body)
                return false;
        }
        return true;
    }

    VirtualMidiPeer &peer;
    SimInstrument sim;
    SimObjectReads reads;
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    int count;
};

void BM_ReceiveBankWithTheBrowser(benchmark::State &state)
{
    BankOnTheInstrument bank(kPrograms);
    std::unique_ptr<ProgBankCon> browser;
    if (state.range(0)) {
        browser = std::make_unique<ProgBankCon>();
        browser->show();
        QApplication::processEvents();
    }

    qint64 wireBytes = 0;
    BenchGoal::Rounds rounds(BenchGoal::Rounds::ProcessCpu);
    for (auto _ : state) {
        rounds.start();
        wireBytes = bank.receive(nullptr);
        rounds.stop();
    }
    WireRate::report(state, wireBytes, "wire_bytes_per_bank");
    if (!bank.arrivedWhole())
        return state.SkipWithError("the bank did not arrive whole");
    if (browser) {
        state.counters["browser_refreshes_per_bank"]
            = benchmark::Counter(browser->StoreRefreshes, benchmark::Counter::kAvgIterations);
        if (browser->StoreRefreshes == 0)
            return state.SkipWithError("the browser did not follow the store");
    }
    WireRate::goal(state, rounds, wireBytes);
}
BENCHMARK(BM_ReceiveBankWithTheBrowser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same receive with the receive dialog shown and following it, as the Receive command shows
// it: its bar and status line are told of every object. Banks of 128 and of 16 programs.
void BM_ReceiveBankWithTheReceiveDialog(benchmark::State &state)
{
    const int programs = int(state.range(0));
    BankOnTheInstrument bank(programs);
    QPointer<M_RECDialog> dialog = new M_RECDialog;
    dialog->show();
    QApplication::processEvents();

    qint64 wireBytes = 0;
    BenchGoal::Rounds rounds(BenchGoal::Rounds::ProcessCpu);
    for (auto _ : state) {
        rounds.start();
        wireBytes = bank.receive(dialog.data());
        // The frame after the last object: the dialog shows where the receive ended and paints.
        QEventLoop frame;
        QTimer::singleShot(2 * kFrame_ms, &frame, &QEventLoop::quit);
        frame.exec();
        rounds.stop();
        // The dialog stays open for the next round instead of closing after the receive.
        dialog->TimerClose()->stop();
    }
    WireRate::report(state, wireBytes, "wire_bytes_per_bank");
    state.counters["s_per_object"] = benchmark::Counter(
        double(programs), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    dialog->ShowProgressNow();
    const bool barAtEnd = dialog->PBar()->value() == programs - 1;
    delete dialog.data();
    if (!bank.arrivedWhole())
        return state.SkipWithError("the bank did not arrive whole");
    if (!barAtEnd)
        return state.SkipWithError("the dialog's bar did not reach the end of the bank");
    WireRate::goal(state, rounds, wireBytes);
}
BENCHMARK(BM_ReceiveBankWithTheReceiveDialog)->Arg(kPrograms)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
