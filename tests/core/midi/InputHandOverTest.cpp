#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "PumpEvents.h"
#include "midi/MidiBackend.h"
#include "midi/MidiInputPort.h"

namespace {

// A backend whose one input hands its receiver to the test, so that the test can deliver from a
// thread of its own, as a real service's callback thread does.
class HandOverBackend : public MidiBackend
{
public:
    Receiver receiver;

    QString apiName() const override { return QStringLiteral("hand-over"); }
    bool isAvailable() const override { return true; }
    QStringList sources() override { return { QStringLiteral("src") }; }
    QStringList destinations() override { return {}; }
    std::unique_ptr<Output> openOutput(const QString &) override { return nullptr; }
    std::unique_ptr<Input> openInput(const QString &, Receiver r) override
    {
        receiver = std::move(r);
        return std::make_unique<Input>();
    }
    std::unique_ptr<Output> openVirtualSource(const QString &) override { return nullptr; }
    std::unique_ptr<Input> openVirtualDestination(const QString &, Receiver) override { return nullptr; }
};

class RecordingPort : public MidiInputPort
{
public:
    QList<QByteArray> read;
    int calls = 0;
    std::function<void(const QByteArray &)> onRead;
    void Event_Read(const QList<QByteArray> &packets) override
    {
        ++calls;
        for (const QByteArray &p : packets) {
            read.append(p);
            if (onRead)
                onRead(p);
        }
    }
};

// Counts the calls posted to the application (each is one wake-up of the GUI thread).
class PostedCalls : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::MetaCall;
        return false;
    }
};

QByteArray message(int i) { return QByteArray("F0 ") + QByteArray::number(i) + " F7"; }

void deliverFromAnotherThread(const MidiBackend::Receiver &receiver, int count)
{
    std::unique_ptr<QThread> thread(QThread::create([&] {
        for (int i = 0; i < count; ++i)
            receiver(message(i));
    }));
    thread->start();
    thread->wait();
}

}  // namespace

class InputHandOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<HandOverBackend>();
        backend = owned.get();
        MidiBackend::install(std::move(owned));
        ASSERT_TRUE(port.ConnectSource(QStringLiteral("src")));
    }
    void TearDown() override
    {
        port.DisconnectSource();
        MidiBackend::install(nullptr);
    }
    HandOverBackend *backend = nullptr;
    RecordingPort port;
};

// What a service's thread delivers reaches the port on the GUI thread, every delivery as a packet
// of its own and in the order it came; a burst that came while the GUI thread was busy wakes it
// once, not once a delivery.
TEST_F(InputHandOver, ABurstFromTheServiceThreadArrivesWholeInOrderWithOneWakeUp)
{
    constexpr int kCount = 500;
    PumpEvents::settle();  // what other work left posted runs before the count starts
    PostedCalls posted;
    QCoreApplication::instance()->installEventFilter(&posted);
    deliverFromAnotherThread(backend->receiver, kCount);
    const bool all = PumpEvents::until([&] { return port.read.size() == kCount; }, 5000);
    QCoreApplication::instance()->removeEventFilter(&posted);
    ASSERT_TRUE(all) << port.read.size();
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(port.read[i], message(i)) << i;
    EXPECT_EQ(port.calls, kCount);
    EXPECT_LT(posted.count, 10);  // one for the burst; a call posted per delivery would be 500
}

// A delivery whose reading runs the event loop (waiting there for a reply) sees the deliveries
// after it read in that loop, in order, and none twice.
TEST_F(InputHandOver, AReadThatWaitsInTheEventLoopSeesTheLaterDeliveries)
{
    bool sawLaterInside = false;
    port.onRead = [&](const QByteArray &m) {
        if (m != message(0))
            return;
        deliverFromAnotherThread(
            [this](const QByteArray &d) { backend->receiver(d + " later"); }, 3);
        sawLaterInside = PumpEvents::until([&] { return port.read.size() >= 4; }, 5000);
    };
    backend->receiver(message(0));
    ASSERT_TRUE(PumpEvents::until([&] { return port.read.size() >= 4; }, 5000));
    PumpEvents::settle();
    EXPECT_TRUE(sawLaterInside);
    ASSERT_EQ(port.read.size(), 4);
    EXPECT_EQ(port.read[0], message(0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(port.read[i + 1], message(i) + " later");
}

// Deliveries still waiting when the port is disconnected are dropped with the connection.
TEST_F(InputHandOver, DeliveriesWaitingWhenThePortIsClosedAreDropped)
{
    deliverFromAnotherThread(backend->receiver, 10);
    port.DisconnectSource();
    PumpEvents::settle();
    EXPECT_TRUE(port.read.isEmpty());
}

namespace {

// Hands each delivery over from a thread of its own, one after another, letting the GUI thread
// run between them: every delivery that wakes it is read before the next one comes.
void deliverOneByOne(const MidiBackend::Receiver &receiver, const QList<QByteArray> &deliveries)
{
    for (const QByteArray &d : deliveries) {
        deliverFromAnotherThread([&](const QByteArray &) { receiver(d); }, 1);
        PumpEvents::settle();
    }
}

}  // namespace

// A long SysEx message arrives in the pieces the service's periods carried it in; the GUI thread
// can do nothing with a piece before the last, so it is woken once, with the last piece, and reads
// every piece in order. Anything other than a piece (a note) ends the wait, as an end does.
TEST_F(InputHandOver, APieceOfAnUnendedSysExWakesNoOneUntilTheMessageEnds)
{
    const QByteArray start = QByteArray::fromHex("F00700150A0B0C");
    const QByteArray middle = QByteArray::fromHex("01020304");
    const QByteArray end = QByteArray::fromHex("0506F7");
    const QByteArray note = QByteArray::fromHex("903C40");
    struct Case
    {
        const char *what;
        QList<QByteArray> before;  // read by no one yet
        QByteArray wakes;
    };
    const Case cases[] = {
        { "the last piece", { start, middle }, end },
        { "a message of its own", { start, middle }, note },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        port.read.clear();
        PumpEvents::settle();
        PostedCalls posted;
        QCoreApplication::instance()->installEventFilter(&posted);
        deliverOneByOne(backend->receiver, c.before);
        const bool readEarly = !port.read.isEmpty();
        deliverOneByOne(backend->receiver, { c.wakes });
        QCoreApplication::instance()->removeEventFilter(&posted);
        EXPECT_FALSE(readEarly);
        EXPECT_EQ(port.read, c.before + QList<QByteArray> { c.wakes });
        EXPECT_EQ(posted.count, 1);
    }
}

// A stream that starts a SysEx message and never ends it still reaches the GUI thread (whose
// collector drops a message too long), a large amount at a time.
TEST_F(InputHandOver, AnUnendedSysExIsHandedOverOnceItGrowsLarge)
{
    QList<QByteArray> pieces { QByteArray::fromHex("F007") };
    for (int i = 0; i < 100; ++i)
        pieces.append(QByteArray(1024, '\x11'));
    deliverOneByOne(backend->receiver, pieces);
    EXPECT_GE(port.read.size(), 60);
}
