#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QString>
#include <cstdio>
#include <csignal>
#include <ctime>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

#include "JackInstrument.h"
#include "midi/VirtualMidiBackend.h"
#include "protocol/ObjectKinds.h"
#include "sim/SimCommands.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimParameters.h"
#include "sim/SimProgramStore.h"

// The simulated instrument as a program of its own: the benchmark starts itself again with
// kInstrumentArgument, and that process is the instrument on a JACK client of its own, so that
// what the instrument costs (its JACK period, its answers) is never counted as the editor's.
// The benchmark tells it what to hold and asks what went over the wire through its standard input
// and output, one line each way, never while a transfer is measured.
namespace InstrumentProcess {

inline constexpr char kInstrumentArgument[] = "--simulated-instrument";
// A program of four layers, as the instrument stores it: the common part and four layer blocks,
// less the 20 bytes of its name.
inline constexpr int kProgramBytes = 249 + 4 * 318 - 20;

// The program the instrument holds under `id`: a name and bytes of its own.
inline QByteArray programName(int id) { return QByteArray("Real ") + QByteArray::number(id); }
inline QByteArray programBody(int id)
{
    QByteArray body(kProgramBytes, '\0');
    for (int b = 0; b < body.size(); ++b)
        body[b] = char((b * 31 + id * 7) & 0x7F);
    return body;
}

inline qint64 processCpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The instrument's side, run by main() when started with kInstrumentArgument. Answers
//   hold FIRST COUNT    holds programs FIRST.. with programBody's bytes  -> ok
//   clear               forgets what went over the wire                  -> ok
//   bytes               bytes over the wire both ways since clear        -> the count
//   whole FIRST COUNT   whether those programs were saved as held        -> 1 or 0
//   cpu                 CPU time of this process so far, ns              -> the count
// and first says "ready CLIENT" (its JACK client's name) once its ports are open.
inline int runInstrument(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VirtualMidiBackend bridge;
    VirtualMidiPeer &peer = bridge.addPeer(QStringLiteral("sim"));
    JackSessionParts::JackInstrument instrument(bridge, QStringLiteral("sim"));
    if (!instrument.in || !instrument.out)
        return 1;
    SimInstrument sim(peer);
    AnswerCommands(sim);
    SimParameters parameters(sim);
    SimEditBuffers editBuffers(sim);
    SimProgramStore programs(sim, parameters, &editBuffers);
    SimObjectWrites writes(sim);
    SimObjectReads reads(sim, &writes);

    const auto answer = [](const QByteArray &line) {
        const QByteArray out = "= " + line + '\n';
        fwrite(out.constData(), 1, size_t(out.size()), stdout);
        fflush(stdout);
    };
    QByteArray typed;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[256];
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0)
            return QCoreApplication::quit();  // the benchmark is gone
        typed.append(chunk, got);
        for (qsizetype end; (end = typed.indexOf('\n')) >= 0;) {
            const QList<QByteArray> words = typed.left(end).split(' ');
            typed.remove(0, end + 1);
            const QByteArray &command = words.value(0);
            const int first = words.value(1).toInt(), count = words.value(2).toInt();
            if (command == "hold") {
                for (int id = first; id < first + count; ++id)
                    reads.objects[{ ObjectKinds::kProgram, id }] = { programName(id), programBody(id) };
                answer("ok");
            } else if (command == "clear") {
                sim.received.clear();
                sim.bytesSent = 0;
                writes.saved.clear();
                answer("ok");
            } else if (command == "bytes") {
                qint64 bytes = sim.bytesSent;
                for (const QByteArray &m : sim.received)
                    bytes += m.size();
                answer(QByteArray::number(bytes));
            } else if (command == "whole") {
                bool whole = true;
                for (int id = first; id < first + count && whole; ++id) {
                    const auto saved = writes.saved.constFind({ ObjectKinds::kProgram, id });
                    whole = saved != writes.saved.cend() && saved->body == programBody(id);
                }
                answer(whole ? "1" : "0");
            } else if (command == "cpu") {
                answer(QByteArray::number(processCpuNs()));
            } else {
                answer("?");
            }
        }
    });
    answer("ready " + QByteArray::fromStdString(JackSessionParts::kClient));
    return app.exec();
}

// The benchmark's side: the instrument process, started on the JACK server this process uses
// (JACK_DEFAULT_SERVER is inherited), gone with the benchmark.
class Instrument
{
public:
    Instrument()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kInstrumentArgument) });
        const QByteArray ready = reply(10000);
        if (ready.startsWith("ready "))
            client_ = QString::fromUtf8(ready.mid(6));
    }
    ~Instrument()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.terminate();
            if (!process_.waitForFinished(3000))
                process_.kill();
        }
    }
    // Its JACK client's name; empty when it did not start.
    const QString &client() const { return client_; }
    // The answer to one command line (empty when none came).
    QByteArray ask(const QByteArray &command)
    {
        process_.write(command + '\n');
        process_.waitForBytesWritten(3000);
        return reply(30000);
    }

private:
    QByteArray reply(int waitMs)
    {
        for (;;) {
            while (!process_.canReadLine())
                if (!process_.waitForReadyRead(waitMs))
                    return {};
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith("= "))
                return line.mid(2);
        }
    }

    QProcess process_;
    QString client_;
};

}  // namespace InstrumentProcess
