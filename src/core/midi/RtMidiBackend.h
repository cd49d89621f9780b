#pragma once
#include <memory>

#include "MidiBackend.h"

// The computer's real MIDI ports: JACK when a JACK server runs (through the editor's one JACK
// client, JackMidiBackend), otherwise the platform's default service through RtMidi (ALSA on
// Linux, CoreMIDI on macOS, WinMM on Windows). A computer with no MIDI service at all gives a
// backend that is not available: it lists and opens nothing.
class RtMidiBackend : public MidiBackend
{
public:
    RtMidiBackend();
    ~RtMidiBackend() override;

    QString apiName() const override;
    bool isAvailable() const override;
    QStringList sources() override;
    QStringList destinations() override;
    std::unique_ptr<Output> openOutput(const QString &destination) override;
    std::unique_ptr<Input> openInput(const QString &source, Receiver receiver) override;
    std::unique_ptr<Output> openVirtualSource(const QString &name) override;
    std::unique_ptr<Input> openVirtualDestination(const QString &name, Receiver receiver) override;
    std::optional<bool> takePortsChanged() override;

    // True when a JACK server answers right now (a JACK client can be opened without starting one).
    static bool jackServerRunning();

private:
    struct State;
    std::unique_ptr<State> d;
};
