#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "midi/MidiListeners.h"
#include "model/ModelHooks.h"

// The receive dispatcher as the floors below it see it: each complete SysEx message from the MIDI
// layer goes to the current FIFOClass, made afresh when there is none, and a program common the
// model sent is taken in as its answer would be. The shell installs the one object at start-up.
class ReceiveDispatch final : public MidiListeners::SysexReceiver, public ModelHooks::CommonEcho
{
public:
    static ReceiveDispatch &Instance();

    void Receive(const QByteArray &message) override;
    // Only while a dispatcher is there: the echo never makes one.
    void ProgramCommonSent(qint64 channel, const QByteArray &block) override;
};
