#include <QThread>
#include <QtTest/QTest>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <atomic>
#include <mutex>

#include "HexBytes.h"
#include "JackOverrun.h"
#include "JackTestLock.h"
#include "MidiTestFixture.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/RtMidiBackend.h"

namespace {

// Test processes may share the JACK server: each peer's name is its own. (JACK may add a suffix
// to the second client of the same name, so names are matched by their start.)
const std::string kPeerName = "Vyx Test Peer " + std::to_string(QCoreApplication::applicationPid());

// A second program on the JACK server: one port the editor sends to, one it reads from.
struct JackPeer
{
    RtMidiOut out{RtMidi::UNIX_JACK, kPeerName};
    RtMidiIn in{RtMidi::UNIX_JACK, kPeerName};
    std::mutex mutex;
    std::vector<QByteArray> received;

    JackPeer()
    {
        out.openVirtualPort("to editor");
        in.ignoreTypes(false, false, false);
        in.setCallback(&JackPeer::onMessage, this);
        in.openVirtualPort("from editor");
    }
    static void onMessage(double, std::vector<unsigned char> *m, void *user)
    {
        auto *self = static_cast<JackPeer *>(user);
        std::lock_guard lock(self->mutex);
        self->received.emplace_back(reinterpret_cast<const char *>(m->data()), qsizetype(m->size()));
    }
    std::vector<QByteArray> takeReceived()
    {
        std::lock_guard lock(mutex);
        return std::exchange(received, {});
    }
};

// True when the JACK server carries a message between two ports of the peer at all. A shared server
// that is overloaded or stuck (its clients timed out) carries nothing; the test then says so
// instead of blaming the editor.
bool jackCarriesMessages(JackPeer &peer)
{
    RtMidiIn loop(RtMidi::UNIX_JACK, "Vyx Loop " + std::to_string(QCoreApplication::applicationPid()));
    loop.ignoreTypes(false, false, false);
    for (unsigned i = 0; i < loop.getPortCount(); ++i)
        if (const std::string name = loop.getPortName(i); name.rfind(kPeerName, 0) == 0 && name.ends_with(":to editor"))
            loop.openPort(i);
    if (!loop.isPortOpen())
        return false;
    std::vector<unsigned char> clock{0xF8}, got;
    return QTest::qWaitFor(
        [&] {
            peer.out.sendMessage(&clock);
            loop.getMessage(&got);
            return !got.empty();
        },
        5000);
}

// The instrument input, noting the thread it is handed each delivery on.
class WatchedInput : public MIDIInPortInClass
{
public:
    std::atomic<int> offGuiThread{0};
    void Event_Read(const QList<QByteArray> &packets) override
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offGuiThread;
        MIDIInPortInClass::Event_Read(packets);
    }
};

QString portNamed(const QStringList &ports, const char *part)
{
    for (const QString &p : ports)
        if (p.startsWith(QString::fromStdString(kPeerName)) && p.endsWith(QLatin1String(part)))
            return p;
    return {};
}

}  // namespace

class RealPorts : public MidiTest
{
protected:
    void SetUp() override
    {
        jackLock = std::make_unique<JackTestLock>();   // first: the server is looked at in our turn
        if (!RtMidiBackend::jackServerRunning())
            GTEST_SKIP() << "no JACK server is running; the real-port test needs one (scripts/test starts it)";
        resetMidiState();
        MidiBackend::install(std::make_unique<RtMidiBackend>());
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        MIDI_OSX_Module::KillMIDI_OSX();
        MidiTest::TearDown();
    }
    // Waits until the peer's ports are listed, then starts the MIDI layer with them as the saved
    // instrument ports, as the start-up after they were chosen does.
    static ::testing::AssertionResult openPortsOnPeer(QString &destination)
    {
        MidiBackend *backend = MidiBackend::current();
        QString source;
        const bool listed = QTest::qWaitFor([&] {
            destination = portNamed(backend->destinations(), "from editor");
            source = portNamed(backend->sources(), "to editor");
            return !destination.isEmpty() && !source.isEmpty();
        });
        if (!listed)
            return ::testing::AssertionFailure() << "sources: " << backend->sources().join(", ").toStdString()
                                                 << "; destinations: " << backend->destinations().join(", ").toStdString();
        MIDI_Module::MIDI_OUT_STRING = destination;
        MIDI_Module::MIDI_IN_STRING = source;
        MIDI_OSX_Module::Open_Ports();
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<JackTestLock> jackLock;
};

TEST_F(RealPorts, TheEditorAndAnotherJackClientExchangeMessagesWhole)
{
    ASSERT_EQ(MidiBackend::current()->apiName().toUpper().toStdString(), "JACK");
    auto owner = std::make_unique<JackPeer>();
    JackPeer &peer = *owner;
    if (!jackCarriesMessages(peer))
        GTEST_SKIP() << "the JACK server carries no messages (overloaded or stuck); real-port test not run";
    MidiBackend *backend = MidiBackend::current();
    QString destination;
    ASSERT_TRUE(openPortsOnPeer(destination));
    ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0);
    ASSERT_GE(MIDI_Module::MIDI_IN_NUMBER, 0);
    auto watched = std::make_unique<WatchedInput>();
    WatchedInput *input = watched.get();
    MIDI_OSX_Module::MIDIOSXPortIN = std::move(watched);
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    // The editor's own virtual ports are on the server, but not in its own lists.
    for (const QString &p : backend->sources() + backend->destinations())
        EXPECT_FALSE(p.contains(QLatin1String("Halvorne")) || p.startsWith(RtMidiBackend::ClientName)) << p.toStdString();

    Diagnostics::clear();
    MIDI_Module::POLL();
    std::vector<QByteArray> got;
    const bool polled = QTest::qWaitFor([&] {
        for (auto &m : peer.takeReceived())
            got.push_back(m);
        return !got.empty();
    }, 5000);
    if (!polled && jackOverran())
        GTEST_SKIP() << "identity request not received, and " << kLostInJack;
    ASSERT_TRUE(polled);
    EXPECT_EQ(hex(got.front()), "F0 7E 7F 06 01 F7");

    QByteArray big(2000, '\0');
    big.front() = char(0xF0);
    for (int i = 1; i < big.size() - 1; ++i)
        big[i] = char(i % 128);
    big.back() = char(0xF7);
    std::vector<unsigned char> wire(big.begin(), big.end());
    peer.out.sendMessage(&wire);
    // Nothing reaches the handler from JACK's thread: only the GUI thread's event loop delivers.
    QThread::msleep(200);
    EXPECT_TRUE(Vyx_MIDI_Module::MINM.isEmpty());
    const bool arrived = QTest::qWaitFor([] { return !Vyx_MIDI_Module::MINM.isEmpty(); }, 5000);
    if (!arrived && jackOverran())
        GTEST_SKIP() << "SysEx not received, and " << kLostInJack;
    ASSERT_TRUE(arrived);
    EXPECT_EQ(Vyx_MIDI_Module::MINM, big);
    EXPECT_EQ(input->offGuiThread, 0);

    // The other program goes away: its ports are closed cleanly and the editor is off line again.
    Global_Module::offline = true;
    owner.reset();
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            MIDI_OSX_Module::Watch_Ports();
            return !MIDI_OSX_Module::outport && MIDI_OSX_Module::currentSource.isEmpty();
        },
        5000));
    EXPECT_FALSE(Global_Module::offline);
    MIDI_Module::Send_sysex(true, MIDI_Module::IdentityRequest);  // reported, not a crash
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("no MIDI output"));
}

TEST_F(RealPorts, ABurstLongerThanAJackPeriodReachesAnotherClientWholeAndInOrder)
{
    JackPeer peer;
    if (!jackCarriesMessages(peer))
        GTEST_SKIP() << "the JACK server carries no messages (overloaded or stuck); real-port test not run";
    MidiBackend *backend = MidiBackend::current();
    QString destination;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(destination = portNamed(backend->destinations(), "from editor")).isEmpty(); }));
    auto out = backend->openOutput(destination);
    ASSERT_TRUE(out);

    // Forty 2,000-byte messages and one of 40,000 (more than a JACK period holds) with a note
    // between: sent at once, far more than one period carries.
    const auto sysex = [](int size, int mark) {
        QByteArray m(size, char(mark & 0x7F));
        m.front() = char(0xF0);
        m[1] = char(mark & 0x7F);
        m.back() = char(0xF7);
        return m;
    };
    QList<QByteArray> sent;
    for (int i = 0; i < 40; ++i)
        sent << sysex(2000, i);
    sent << bytes("90 3C 40") << sysex(40000, 99) << bytes("80 3C 00");
    Diagnostics::clear();
    for (const QByteArray &m : sent)
        ASSERT_TRUE(out->send(m));

    std::vector<QByteArray> got;
    const bool all = QTest::qWaitFor([&] {
        for (auto &m : peer.takeReceived())
            got.push_back(m);
        return got.size() >= size_t(sent.size());
    }, 20000);
    const bool whole = all && std::equal(got.begin(), got.end(), sent.begin(), sent.end());
    if (!whole && jackOverran())
        GTEST_SKIP() << got.size() << " of " << sent.size() << " messages arrived, and " << kLostInJack;
    ASSERT_TRUE(all) << got.size() << " of " << sent.size() << " messages arrived";
    ASSERT_EQ(got.size(), size_t(sent.size()));
    for (int i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[size_t(i)].size(), sent[i].size());
        EXPECT_TRUE(got[size_t(i)] == sent[i]);
    }
}

TEST_F(RealPorts, EveryPortOfTheEditorIsOnOneJackClient)
{
    JackPeer peer;
    QString destination;
    ASSERT_TRUE(openPortsOnPeer(destination));
    ASSERT_TRUE(MIDI_OSX_Module::outport);
    ASSERT_TRUE(MIDI_OSX_Module::MIDIOSXPortIN->isConnected());

    // The whole server as another program sees it. The editor's client is the one whose port
    // feeds the peer (other test processes may have editors of their own on the server).
    jack_client_t *look = jack_client_open(("Vyx Test Look " + std::to_string(QCoreApplication::applicationPid())).c_str(),
                                           JackNoStartServer, nullptr);
    ASSERT_TRUE(look);
    const auto all = [&](unsigned long flags) {
        QStringList names;
        const char **ports = jack_get_ports(look, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
        for (const char **p = ports; p && *p; ++p)
            names << QString::fromUtf8(*p);
        jack_free(ports);
        return names;
    };
    const QStringList sources = all(JackPortIsOutput), destinations = all(JackPortIsInput);
    QString client;
    if (const char **feeds = jack_port_get_all_connections(look, jack_port_by_name(look, destination.toUtf8().constData()))) {
        client = QString::fromUtf8(feeds[0]).section(QLatin1Char(':'), 0, 0);
        jack_free(feeds);
    }
    jack_client_close(look);
    ASSERT_FALSE(client.isEmpty()) << sources.join(", ").toStdString();
    EXPECT_TRUE(client.startsWith(MidiBackend::ClientName)) << client.toStdString();
    const auto ofClient = [&](const QStringList &ports) {
        QStringList mine;
        for (const QString &p : ports)
            if (p.section(QLatin1Char(':'), 0, 0) == client)
                mine << p.section(QLatin1Char(':'), 1);
        mine.sort();
        return mine;
    };
    EXPECT_EQ(ofClient(sources), (QStringList{MIDI_OSX_Module::VirtualOutputName, "outport"}));
    EXPECT_EQ(ofClient(destinations), (QStringList{MIDI_OSX_Module::VirtualInputName, "inport"}));
}
