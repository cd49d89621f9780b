/*
 * Creates the shared timers on first use and holds the actions that run without a window. Received
 * notes wait in the PRMC queue until TimerNTO_Action drains it, marks the indicators and arms
 * TimerNT, whose action clears them again. SearchForIF_Action looks for the instrument's port in
 * the name tables and activates it on whichever port layer is in use, so the tables must have been
 * filled before.
 */
#include "MIDI_Timers.h"

#include <QCoreApplication>
#include <memory>

#include "MIDI_Module.h"
#include "MIDI_OSX_Module.h"
#include "MIDI_PC_Module.h"
#include "MidiListeners.h"
#include "Vyx_MIDI_Module.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"

namespace MIDI_Timers {

namespace {

// WinMIDITimer and TimerConn get no action in this constructor; the other timers are connected
// here, so each fresh set made after a Reset is wired the same way.
struct Timers
{
    MidiTimer WinMIDITimer{100};
    MidiTimer TimerNote{10};
    MidiTimer TimerNT{1000};
    MidiTimer TimerNTO{10};
    MidiTimer SpeakTmr{10};
    MidiTimer SearchForIF{1000};
    MidiTimer TimerConn{500, MidiTimer::Multiple};
    MidiTimer PortWatch{1000};

    Timers()
    {
        QObject::connect(&TimerNTO, &MidiTimer::Action, [] { TimerNTO_Action(); });
        QObject::connect(&TimerNT, &MidiTimer::Action, [] { TimerNT_Action(); });
        QObject::connect(&SpeakTmr, &MidiTimer::Action, [] { SpeakTmr_Action(); });
        QObject::connect(&SearchForIF, &MidiTimer::Action, [] { SearchForIF_Action(); });
        QObject::connect(&PortWatch, &MidiTimer::Action, [] { MIDI_OSX_Module::Watch_Ports(); });
        // Nothing here holds notes of the computer keyboard: the release has nothing to do.
        QObject::connect(&TimerNote, &MidiTimer::Action, [](MidiTimer *t) { t->setMode(MidiTimer::Off); });
    }
};

std::unique_ptr<Timers> timers;

Timers &all()
{
    if (!timers) {
        timers = std::make_unique<Timers>();
        // The flag outlives Reset, so timers created again do not register the routine twice.
        // Without an application object it stays false, and the next creation tries again. Reset
        // destroys the timers, so a reference from an accessor must not be kept across it.
        static bool once = false;
        if (!once && QCoreApplication::instance()) {
            once = true;
            qAddPostRoutine(&Reset);  // timers go before the application object does
        }
    }
    return *timers;
}

}  // namespace

MidiTimer &WinMIDITimer() { return all().WinMIDITimer; }
MidiTimer &TimerNote() { return all().TimerNote; }
MidiTimer &TimerNT() { return all().TimerNT; }
MidiTimer &TimerNTO() { return all().TimerNTO; }
MidiTimer &SpeakTmr() { return all().SpeakTmr; }
MidiTimer &SearchForIF() { return all().SearchForIF; }
MidiTimer &TimerConn() { return all().TimerConn; }
MidiTimer &PortWatch() { return all().PortWatch; }

void Reset() { timers.reset(); }

void TimerNTO_Action()
{
    if (!Vyx_MIDI_Module::PRMC)
        return;
    ColClass &queue = *Vyx_MIDI_Module::PRMC;
    while (queue.Count > 0) {
        // Channel and note are read before Remove, which takes the entry off the queue.
        const int c = int(queue.A[0]);
        const int n = int(queue.B[0]);
        queue.Remove();
        // View 1 marks only notes on the current channel, while views 2 and 3 mark them on every
        // channel. With view 1 and CUR_CHANNEL 2, the entries (2, 60) and (5, 64) give one
        // indicator mark, yet both reach the note monitor if its window is open.
        switch (Vyx_MIDI_Module::Accept_Note) {
        case 1:
            if (c == Declaration_Module::CUR_CHANNEL) {
                emit NOTIFY().noteIndicatorMark(1, c, n);
                TimerNT().setMode(MidiTimer::Single);
            }
            break;
        case 2:
        case 3:
            emit NOTIFY().noteIndicatorMark(int(Vyx_MIDI_Module::Accept_Note), c, n);
            TimerNT().setMode(MidiTimer::Single);
            break;
        default:
            break;
        }
        if (VIEWS().IsOpen(OpenViews::WhatPlay))
            emit NOTIFY().noteMonitorMark(c, n);
    }
}

void TimerNT_Action()
{
    // The view is read when the timer fires, not when the note was marked.
    const qint64 view = Vyx_MIDI_Module::Accept_Note;
    if (view >= 1 && view <= 3)
        emit NOTIFY().noteIndicatorReset(int(view));
}

void SpeakTmr_Action()
{
    if (auto *listener = ViewRegistry::Require<MidiListeners::EditorListener>("speech"))
        listener->Speak();
}

void SearchForIF_Action()
{
    using namespace MIDI_Module;
    if (Global_Module::offline)
        return;
    for (int k = 1; k <= MIDIPORT_IN_COUNT && k <= MaxPorts; ++k) {
        if (MIDIPORT_IN_NAME[k].toLower() == USBIF_NAME) {
            // Table entry k is port k - 1, so a match in entry 3 selects number 2. The input is
            // activated before the output search, and thus before POLL runs.
            MIDI_IN_NUMBER = k - 1;
            MacModule::MACX ? MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE() : MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
        }
    }
    for (int k = 1; k <= MIDIPORT_OUT_COUNT && k <= MaxPorts; ++k) {
        if (MIDIPORT_OUT_NAME[k].toLower() == USBIF_NAME) {
            MIDI_OUT_NUMBER = k - 1;
            MacModule::MACX ? MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE() : MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
            POLL();
            if (auto *listener = ViewRegistry::Require<MidiListeners::EditorListener>("the interface found"))
                listener->InterfaceFound();
            return;
        }
    }
}

}  // namespace MIDI_Timers
