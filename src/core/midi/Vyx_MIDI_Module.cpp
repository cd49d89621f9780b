/*
 * Sorts each delivery from the instrument by its first byte. SysEx pieces gather in MIDImex until
 * one ends in F7 and then go to the installed receiver, while channel messages are split into
 * notes, controllers and program changes. Their handlers keep the last values in shared arrays and
 * pass them on to views that are open or listening. A bank select takes effect with the program
 * change that follows it, so deliveries must be handled in order of arrival.
 */
#include "Vyx_MIDI_Module.h"

#include "MIDI_Timers.h"
#include "MidiListeners.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"

namespace Vyx_MIDI_Module {

namespace {

MidiListeners::EditorListener *editor(const char *what)
{
    return ViewRegistry::Require<MidiListeners::EditorListener>(what);
}

// Reads a byte past the end as 0, so SysexFilter can pick out key and value before it knows how
// long the message should be.
uchar byteAt(const QByteArray &message, int i) { return i < message.size() ? uchar(message[i]) : 0; }

void dropTooLong()
{
    Diagnostics::log(QStringLiteral("SysEx longer than %1 bytes dropped").arg(MaxSysexBytes));
    MIDImex.clear();
}

// Restarts or extends the collection; hands a complete message to the dispatcher.
void collectSysex(const QByteArray &delivery, bool start)
{
    if (start) {
        if (delivery.size() > MaxSysexBytes)
            return dropTooLong();
        MIDImex = delivery;
    } else {
        // The sum is checked before the append, so joining pieces cannot take MIDImex past the
        // limit.
        if (MIDImex.size() + delivery.size() > MaxSysexBytes)
            return dropTooLong();
        MIDImex += delivery;
    }
    // Only the last byte decides whether the message is complete. back() needs at least one byte,
    // which holds because SysexFilter turns empty deliveries away.
    if (uchar(MIDImex.back()) != 0xF7)
        return;
    // Emptied before the dispatcher runs: a message that a handler feeds back in starts afresh.
    // A collection that never had its F0 goes on as well: the dispatcher judges every message.
    const QByteArray message = std::exchange(MIDImex, {});
    MINM = message;
    emit NOTIFY().sysexTraffic(true, message);
    if (auto *receiver = ViewRegistry::Require<MidiListeners::SysexReceiver>("the SysEx receiver"))
        receiver->Receive(message);
}

// Without an editor listener the piano counts as not listening, so no key or wheel signal goes
// out.
bool pianoListensTo(int channel)
{
    auto *listener = editor("the virtual piano");
    return listener && listener->PianoListensTo(channel);
}

void noteOn(int n, int key, int velocity)
{
    const OpenViews &views = VIEWS();
    if (views.IsOpen(OpenViews::NoteCatch))
        emit NOTIFY().noteCatchKey(key);
    if (views.IsOpen(OpenViews::VeloCatch))
        emit NOTIFY().veloCatchValue(velocity);
    if (Accept_Note > 0 || views.IsOpen(OpenViews::WhatPlay))
        Accept_NT(n, key, velocity);
    if (pianoListensTo(n))
        emit NOTIFY().virtualPianoKey(key, true);
    if (views.IsOpen(OpenViews::PatShiftEdit))
        emit NOTIFY().shiftPatternKey(key);
}

}  // namespace

void SysexFilter(const QByteArray &message)
{
    if (message.isEmpty())
        return;
    const uchar s = byteAt(message, 0);
    if (s == 0xF0)
        return collectSysex(message, true);
    // A first byte below 0x80 is data and F7 is an end mark, so both continue a SysEx message
    // begun by an earlier delivery.
    if (s < 0x80 || s == 0xF7)
        return collectSysex(message, false);

    // The low four bits are the channel counted from 0, the high four the kind: 0x93 is a note-on
    // for channel 3.
    const int n = s & 0x0F;
    const int key = byteAt(message, 1);
    const int value = byteAt(message, 2);
    switch (s & 0xF0) {
    case 0x80:
        if (pianoListensTo(n))
            emit NOTIFY().virtualPianoKey(key, false);
        break;
    case 0x90:
        noteOn(n, key, value);
        break;
    case 0xB0:
        Accept_CC(message.left(3));
        // The size is tested here as well as in Accept_CC: without it a missing value would read
        // as 0 and move the wheel there.
        if (message.size() >= 3 && key == 1 && pianoListensTo(n))
            emit NOTIFY().virtualPianoWheel(0, value);
        break;
    case 0xC0:
        Accept_PC(message.left(2));
        break;
    case 0xE0:
        // The wheel follows the second data byte, the upper seven bits of the bend; the lower
        // seven are left out.
        if (pianoListensTo(n))
            emit NOTIFY().virtualPianoWheel(1, value);
        break;
    default:  // pressure, system common and real time
        break;
    }
}

void Accept_CC(const QByteArray &block)
{
    if (block.size() < 3) {
        Diagnostics::log(QStringLiteral("controller message of %1 bytes dropped").arg(block.size()));
        return;
    }
    const int n = byteAt(block, 0) % 16;
    const int c = byteAt(block, 1);
    const int v = byteAt(block, 2);
    // Bank select is only remembered for the next program change, and controller 0 is passed over,
    // so neither reaches CC_DATA from here.
    if (c == 32)
        MIDI_bn[n] = v;
    else if (c != 0)
        UpdateCCcontrols(n, c, v);
}

void Accept_PC(const QByteArray &block)
{
    if (block.size() < 2) {
        Diagnostics::log(QStringLiteral("program change of %1 bytes dropped").arg(block.size()));
        return;
    }
    // Asked before anything is stored, so an ignored program change leaves MIDI_Pr as it was.
    auto *listener = editor("the General MIDI mode");
    if (!listener || listener->ProgramChangesIgnored())
        return;
    const int n = byteAt(block, 0) % 16;
    MIDI_Pr[n] = byteAt(block, 1);
    // Bank 2 with program 5 selects 2 * 128 + 5 = 261. A program for another channel is just
    // remembered.
    if (n == Declaration_Module::CUR_CHANNEL && Declaration_Module::Vyx_Mode == 0)
        listener->SelectProgram(n, qint64(MIDI_bn[n]) * 128 + MIDI_Pr[n]);
}

void Accept_NT(int channel, int key, int velocity)
{
    if (!PRMC)
        PRMC = std::make_unique<ColClass>();
    if (!PRMC->Add(channel, key, velocity))
        Diagnostics::log(QStringLiteral("received-note queue full: note %1 not shown").arg(key));
    // Reached after a failed Add too, so a full queue does not keep the timer from being set.
    MIDI_Timers::TimerNTO().setMode(MidiTimer::Single);
}

void UpdateCCcontrols(int channel, int controller, int value)
{
    // Keeps both indexes inside CC_DATA, which has 16 channels of 128 controllers; the value
    // itself is not checked.
    if (channel < 0 || channel > 15 || controller < 0 || controller > 127)
        return;
    // Stored before the views are asked, so the value is kept even with both windows closed.
    CC_DATA[channel][controller] = value;
    if (VIEWS().IsOpen(OpenViews::CCSliders))
        UpdateSliders(channel, controller, value);
    if (VIEWS().IsOpen(OpenViews::QrnWin) && channel == Declaration_Module::CUR_CHANNEL)
        UpdateQrnwin(controller, value);
}

void UpdateSliders(int channel, int controller, int value)
{
    // The sliders window keeps its own channel and defers its redraw; it takes every controller.
    emit NOTIFY().controllerSlidersFollow(channel, controller, value);
}

void UpdateQrnwin(int controller, int value)
{
    for (const Drawbar &d : kDrawbars)
        if (d.controller == controller)
            return UpdateQrnDrawBar(d.parameter, value);
}

void UpdateQrnDrawBar(int parameter, int value)
{
    if (auto *listener = editor("the organ drawbars"))
        listener->OrganDrawbar(parameter, value);
}

}  // namespace Vyx_MIDI_Module
