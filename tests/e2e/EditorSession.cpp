/*
 * Builds one complete editor run per test: global state is reset, a simulated instrument is
 * attached to a virtual MIDI port, and the editor is opened on that port. Tests then call
 * goOnLine() before selectProgram(), and both pump the event loop until shared state shows that
 * the answers have come. TearDown() takes the objects apart in reverse order, because the
 * simulator parts hold references to one another.
 */
#include "EditorSession.h"

#include <QTest>
#include <QWidget>

#include "PumpEvents.h"
#include "RememberedPorts.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Global_Module.h"
#include "mainwindow/HMAIN.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/MIDI_Timers.h"
#include "midi/MidiTimer.h"
#include "objects/CommandModule.h"
#include "protocol/EditReads.h"
#include "protocol/Master_Module.h"
#include "protocol/Sent_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimCommands.h"

void EditorSession::SetUp()
{
    Diagnostics::clear();
    // goOnLine() waits for this flag to turn true, so a true left by an earlier test would end
    // that wait at once.
    Global_Module::offline = false;
    CommandModule::Loaded_PN = false;  // no program taken yet, as at every start
    // Program mode, with the Edit menu of no window yet, as at every start: a test that left the
    // editor in setup mode would have the next one's Edit > Write open the setup write dialog.
    Declaration_Module::Vyx_Mode = 0;
    Win_Manage_Module::FRM_FunctionSet(0);
    const auto [input, output] = plugInInstrument();
    // A skip inside plugInInstrument() only returns from that function; stopping here leaves app
    // null, which TearDown() checks.
    if (IsSkipped())
        return;
    sim = std::make_unique<SimInstrument>(*peer);
    AnswerCommands(*sim);
    parameters = std::make_unique<SimParameters>(*sim);
    editBuffers = std::make_unique<SimEditBuffers>(*sim);
    programs = std::make_unique<SimProgramStore>(*sim, *parameters, editBuffers.get());
    objectWrites = std::make_unique<SimObjectWrites>(*sim);
    objectReads = std::make_unique<SimObjectReads>(*sim, objectWrites.get());

    // Must come before Open_Editor(), whose start-up opens the remembered ports.
    RememberPorts(input, output);

    app = std::make_unique<App>();
    app->Open_Editor();
    ui.questions.clear();
}

QPair<QString, QString> EditorSession::plugInInstrument()
{
    backend = &VirtualMidiBackend::install();
    peer = &backend->addPeer(kInstrument);
    return {kInstrument, kInstrument};
}

void EditorSession::TearDown()
{
    if (!app)
        return;
    Sent_Module::Forget_Replies();
    EditReads::Forget();
    app->Close_Editor();
    app.reset();
    objectReads.reset();
    objectWrites.reset();
    programs.reset();
    editBuffers.reset();
    parameters.reset();
    sim.reset();
    delete &HMAIN();
    delete MIDI_IO();
    MIDI_Timers::SearchForIF().setMode(MidiTimer::Off);
}

bool EditorSession::pumpUntil(const std::function<bool()> &done, int limit_ms)
{
    return PumpEvents::until(done, limit_ms);
}

void EditorSession::settle() { PumpEvents::settle(); }

void EditorSession::settleLine(int quiet_ms, int limit_ms) const
{
    settle();
    if (!sim)
        return;
    // No real count is -1, so the first check always differs and starts the timer before elapsed()
    // is read. With quiet_ms 250, a message noticed at 200 ms moves the earliest end to about 450
    // ms.
    qsizetype heard = -1;
    qint64 said = -1;
    QElapsedTimer still;
    PumpEvents::until([&] {
        if (sim->received.size() != heard || sim->bytesSent != said) {
            heard = sim->received.size();
            said = sim->bytesSent;
            still.restart();
        }
        return still.elapsed() >= quiet_ms;
    }, limit_ms);
    settle();
}

void EditorSession::reactivate(QWidget &w)
{
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

bool EditorSession::goOnLine()
{
    HMAIN().showMe();
    return pumpUntil([] { return Global_Module::offline; });
}

bool EditorSession::selectProgram(int channel, int id)
{
    Declaration_Module::CUR_CHANNEL = channel;
    Master_Module::COM_ChangeProgram(channel, id);
    // Any recorded change satisfies this wait, so a caller selecting again clears
    // programs->changes first.
    if (!pumpUntil([&] { return !programs->changes.isEmpty(); }))
        return false;
    settle();
    // A new view keeps the closedAfter of an earlier read from ending the wait below.
    view = RecordingProgressView();
    Vyx_MIDI_Declarations_Module::FIFO->StartRec(205, 0, channel, &view);
    return pumpUntil([this] { return view.closedAfter >= 0; });
}

int EditorSession::requestsFor(int channel, int sub) const
{
    int n = 0;
    // The size test comes first, so shorter messages are never indexed; each full match adds 1.
    for (const QByteArray &m : sim->received)
        n += m.size() == 12 && uchar(m[1]) == 0x07 && uchar(m[4]) == 2 && uchar(m[7]) == channel && uchar(m[8]) == sub &&
             uchar(m[10]) == 0;
    return n;
}
