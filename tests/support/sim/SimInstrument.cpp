/*
 * Plays the instrument at the far end of a VirtualMidiPeer. An incoming message first meets the
 * silence check and the loss fault, is then recorded, and goes to the added handlers and last to
 * builtIn(). Answers travel back through reply(), where mute, silence, loss and delay act on them
 * in that order. The loss counters run on across messages, so which message a fault hits depends
 * on the traffic before it.
 */
#include "SimInstrument.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

#include "midi/VirtualMidiBackend.h"

namespace {

constexpr int kHeaderSize = 11;
constexpr int kRequestSize = 12;

bool isIdentityRequest(const QByteArray &m)
{
    return m.size() == 6 && uchar(m[1]) == 0x7E && uchar(m[3]) == 0x06 && uchar(m[4]) == 0x01;
}

bool isEditMessage(const QByteArray &m)
{
    return m.size() >= kRequestSize && uchar(m[0]) == 0xF0 && uchar(m[1]) == 0x07;
}

}  // namespace

SimInstrument::SimInstrument(VirtualMidiPeer &peer)
    : peer_(peer)
{
    peer_.setResponder([this](const QByteArray &m) { onMessage(m); });
}

SimInstrument::~SimInstrument()
{
    // The responder captures this, so it is taken off the peer before the members are destroyed;
    // the peer has to outlive the instrument.
    peer_.setResponder({});
    writeWireLog();
}

// With VYX_WIRE_LOG_DIR set, every message the editor sent to the instrument in a test is kept in
// a file named after the test, one message in hex per line, so the wire of two builds can be
// compared file by file.
void SimInstrument::writeWireLog() const
{
    const QByteArray dir = qgetenv("VYX_WIRE_LOG_DIR");
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test current_test_info() is null and there is no name to file the log
    // under.
    if (dir.isEmpty() || !test)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const QString name
        = QStringLiteral("%1.%2.wire")
              .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))
              .replace(QLatin1Char('/'), QLatin1Char('_'));
    // Appending lets several instruments of one test share a file. A rerun into the same directory
    // adds to it too, so a comparison needs an empty directory.
    QFile file(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
    if (!file.open(QIODevice::Append))
        return;
    for (const QByteArray &message : received)
        file.write(message.toHex(' ').toUpper() + '\n');
}

void SimInstrument::FallSilent(int ms)
{
    // A new call replaces the time still left, so a shorter one cuts a running silence short.
    silence_.setRemainingTime(ms, Qt::PreciseTimer);
}

void SimInstrument::addHandler(Handler handler)
{
    handlers_.prepend(std::move(handler));
}

bool SimInstrument::lost(const QByteArray &message)
{
    if (faults.dropEvery <= 0 || message.size() < 6 || uchar(message[0]) != 0xF0 || uchar(message[1]) != 0x07)
        return false;
    const bool objectProtocol = uchar(message[4]) == 0x5A || uchar(message[4]) == 0x5B;
    if (!objectProtocol && !faults.dropEditToo)
        return false;
    const qint64 n = ++objectMessages;
    // The lost messages close each group: with dropEvery 5 and dropRun 2, messages 1 to 3 pass and
    // 4 and 5 are lost. A dropRun below 1 counts as 1.
    if ((n - 1) % faults.dropEvery < faults.dropEvery - qMax(1, faults.dropRun))
        return false;
    ++dropped;
    return true;
}

bool SimInstrument::answersLostFor(const QByteArray &message)
{
    if (faults.answerLossEvery <= 0 || message.size() < 6 || uchar(message[0]) != 0xF0
        || uchar(message[1]) != 0x07)
        return false;
    if (uchar(message[4]) != 0x5A && !faults.dropEditToo)
        return false;
    const qint64 n = ++objectRequests;
    return (n - 1) % faults.answerLossEvery >= faults.answerLossEvery - qMax(1, faults.answerLossRun);
}

void SimInstrument::reply(const QByteArray &message)
{
    // Checked before lost(), so a muted reply adds to answersLost but does not advance the count
    // behind dropEvery.
    if (muted_) {
        ++answersLost;
        return;
    }
    if (InSilence() || lost(message))
        return;
    // Counted before the delay, so a delayed reply that a silence then swallows is still included.
    bytesSent += message.size();
    if (faults.delay_ms <= 0) {
        peer_.send(message);
        return;
    }
    QTimer::singleShot(faults.delay_ms, delayed_.get(), [this, message] {
        if (!InSilence())
            peer_.send(message);
    });
}

QByteArray SimInstrument::dataReply(const QByteArray &request, const QByteArray &data) const
{
    QByteArray m = request.left(kHeaderSize);
    m[3] = char(device);
    m[10] = 0x01;
    // Only the payload is resized and F7 follows afterwards, so the message stays terminated. A
    // sizeDelta of -5 on 3 data bytes leaves none.
    QByteArray payload = data;
    if (faults.sizeDelta > 0)
        payload.append(QByteArray(faults.sizeDelta, 0x00));
    else if (faults.sizeDelta < 0)
        payload.chop(qMin<qsizetype>(-faults.sizeDelta, payload.size()));
    m.append(payload);
    m.append(char(0xF7));
    return m;
}

QByteArray SimInstrument::ackReply(const QByteArray &message, int code) const
{
    QByteArray m = message.left(kHeaderSize);
    m[3] = char(device);
    m[10] = char(code);
    m.append(char(0xF7));
    return m;
}

void SimInstrument::onMessage(const QByteArray &message)
{
    if (InSilence()) {
        lostInSilence.append(message);
        return;
    }
    if (lost(message))
        return;
    // Messages dropped above never get here, whereas faults.silent still lets them be recorded.
    received.append(message);
    const bool write = isEditMessage(message) && message.size() > kRequestSize && uchar(message[10]) != 0x00;
    if (write)
        writes.append(message);
    if (faults.silent)
        return;
    // Replies are sent from inside the handlers, so the mute covers exactly this message's answers.
    muted_ = answersLostFor(message);
    const auto unmute = qScopeGuard([this] { muted_ = false; });
    // The list is being iterated, so a handler must not call addHandler().
    for (const auto &handler : handlers_)
        if (handler(message, *this))
            return;
    builtIn(message);
}

bool SimInstrument::builtIn(const QByteArray &message)
{
    if (isIdentityRequest(message)) {
        QByteArray m = QByteArray::fromHex("F07E000602070000000000000000F7");
        m[2] = char(device);
        m[9] = char(model);
        // Pads or cuts to exactly four characters: "1.1" is sent as 31 2E 31 00.
        const QByteArray v = version.leftJustified(4, '\0', true);
        for (int i = 0; i < 4; ++i)
            m[10 + i] = v[i];
        reply(m);
        return true;
    }
    if (!isEditMessage(message) || uchar(message[4]) == 0x5A || uchar(message[4]) == 0x5B)
        return false;
    if (message.size() > kRequestSize && uchar(message[10]) != 0x00) {
        // onMessage() has already appended this write, so its index is the last one. Writes that a
        // handler answered count as well.
        const int index = int(writes.size()) - 1;
        const bool refuse = faults.nackCode != 0 && (faults.nackWrite < 0 || faults.nackWrite == index);
        reply(ackReply(message, refuse ? faults.nackCode : 0));
        return true;
    }
    // A request for something it does not hold: a data reply without data.
    reply(dataReply(message, {}).left(kHeaderSize) + char(0xF7));
    return true;
}
