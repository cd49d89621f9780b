#pragma once
#include <QProcess>
#include <QThread>
#include <QtGlobal>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

#include "midi/RtMidiBackend.h"

// A JACK server of the benchmark's own (dummy driver, 48 kHz, periods of 256 frames), named after
// the process so that it shares nothing with a server other programs use: every client this
// process opens finds it through JACK_DEFAULT_SERVER. Made before anything opens a client, gone
// with the benchmark.
class PrivateJackServer
{
public:
    PrivateJackServer()
    {
        name_ = QStringLiteral("vyxbench%1").arg(QCoreApplication::applicationPid());
        qputenv("JACK_DEFAULT_SERVER", name_.toUtf8());
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_->setStandardOutputFile(QProcess::nullDevice());
        // The server goes with the benchmark, even when the benchmark is killed.
        process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_->start(QStringLiteral("jackd"),
            { QStringLiteral("-n"), name_, QStringLiteral("-S"), QStringLiteral("--no-realtime"),
                QStringLiteral("-t"), QStringLiteral("10000"), QStringLiteral("-d"), QStringLiteral("dummy"),
                QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-p"), QStringLiteral("256") });
        if (!process_->waitForStarted(5000))
            return;
        for (int i = 0; i < 100 && !running_; ++i) {
            QThread::msleep(50);
            running_ = RtMidiBackend::jackServerRunning();
        }
    }
    ~PrivateJackServer()
    {
        if (process_->state() != QProcess::NotRunning) {
            process_->terminate();
            if (!process_->waitForFinished(5000))
                process_->kill();
            process_->waitForFinished(2000);
        }
    }
    bool running() const { return running_; }

private:
    QString name_;
    std::unique_ptr<QProcess> process_;
    bool running_ = false;
};
