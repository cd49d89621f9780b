/*
 * Puts the MIDI modules' global state back to known values and connects a virtual instrument, so
 * that a test can send messages and read them back without hardware. The state lives in module
 * globals shared by the whole test process, so SetUp resets it first and TearDown closes the ports
 * afterwards. Tests reach the far end through vyx and the backend itself through backend, and
 * compare messages as hex text made by hexList.
 */
#pragma once
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "TestOpenViews.h"

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Global_Module.h"
#include "app/MacModule.h"
#include "master/New_MasterModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_Timers.h"
#include "midi/OffLineNotice.h"
#include "midi/VirtualMidiBackend.h"
#include "midi/Vyx_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "program/New_ProgramModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"

// Messages as the hex the instrument speaks, one entry per message.
inline QStringList hexList(const QList<QByteArray> &messages)
{
    QStringList out;
    for (const auto &m : messages)
        out << QString::fromStdString(hex(m));
    return out;
}

// Every MIDI test starts from the module state of a fresh start and an instrument on virtual ports.
class MidiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset empties the saved port names, so it must run before the instrument is
        // installed: tests find VyxK in MIDI_OUT_STRING right after SetUp.
        resetMidiState();
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        // The cast holds because the line above has just installed a VirtualMidiBackend. A test
        // that installs another backend must use the reference from its own install call, not this
        // pointer or vyx.
        backend = static_cast<VirtualMidiBackend *>(MidiBackend::current());
        Diagnostics::clear();
    }

    // Leaves the editor without ports, as a test process starts: later tests see sends fail.
    void TearDown() override
    {
        // The ports are let go while the backend that opened them is still installed; it is
        // replaced further down.
        MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_DEACTIVATE();
        MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
        MIDI_OSX_Module::MIDI_VOUT_OSX_DEACTIVATE();
        MIDI_OSX_Module::outportVIR.reset();
        MIDI_OSX_Module::currentDest.clear();
        MIDI_Timers::Reset();
        MidiBackend::install(std::make_unique<VirtualMidiBackend>());
        // Runs deliveries still waiting in the event loop now, so that none of them lands in the
        // next test.
        QCoreApplication::processEvents();
    }

    // Static and without any port set-up, so a fixture with its own SetUp, or a test in
    // mid-course, can call it alone.
    static void resetMidiState()
    {
        using namespace MIDI_Module;
        ResetOptions();
        // 0 is the first port of a list, not "no port", which is -1.
        MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
        MIDI_IN_STRING.clear();
        MIDI_OUT_STRING.clear();
        MIDI_KBD_STRING.clear();
        SysexSend.clear();
        Global_Module::offline = false;
        MacModule::MACX = true;  // as the start-up sets it everywhere but on Windows
        Vyx_MIDI_Module::MIDImex.clear();
        Vyx_MIDI_Module::MINM.clear();
        Vyx_MIDI_Module::MIDI_bn = {};
        Vyx_MIDI_Module::MIDI_Pr = {};
        Vyx_MIDI_Module::CC_DATA = {};
        Vyx_MIDI_Module::PRMC = std::make_unique<ColClass>();
        Vyx_MIDI_Module::Accept_Note = 0;
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        MIDI_Timers::Reset();
        OffLineNotice::Reset();
        using namespace Declaration_Module;
        TestViews().Set(OpenViews::NoteCatch, false);
        TestViews().Set(OpenViews::VeloCatch, false);
        TestViews().Set(OpenViews::WhatPlay, false);
        TestViews().Set(OpenViews::PatShiftEdit, false);
        TestViews().Set(OpenViews::CCSliders, false);
        TestViews().Set(OpenViews::QrnWin, false);
        TestViews().Set(OpenViews::VPiano, false);
        CUR_CHANNEL = 0;
        CUR_Prg = {};
        Declaration_Module::Vyx_Mode = 0;
        Key_Piano_Module::MIDI_CH = 0;
        New_MasterModule::MST_PAR[18] = 0;
        New_ProgramModule::PRG_Qrn = {};
    }

    // Messages sent by a peer reach the editor's handlers through the event loop, so call this
    // between a peer's send and the check.
    static void runEvents() { QCoreApplication::processEvents(); }

    // Both stay null in a fixture whose SetUp does not call this one.
    VirtualMidiPeer *vyx = nullptr;
    VirtualMidiBackend *backend = nullptr;
};
