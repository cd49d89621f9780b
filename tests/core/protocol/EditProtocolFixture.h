#pragma once
#include <gtest/gtest.h>

#include <QStringList>

#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "SentMessages.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "model/Model_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Opcode_Module.h"
#include "protocol/Sent_Module.h"

// A fresh model and a fresh parameter sender for every test, talking to an in-process instrument
// port whose traffic the test reads back.
class EditProtocolFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Model_Module::Model_ID = 15;
        Model_Module::Device_ID = 0;
        NRPN_Module::Reset();
        MIDI_Module::SysexSend.clear();
        Opcode_Module::Arm(0, {});
        Sent_Module::Forget_Replies();
        Diagnostics::clear();
        // The deferred asks remember whether one is already on its way; a test starts with none.
        ClockWinClass::reset();
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    }

    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Opcode_Module::Arm(0, {});
        Opcode_Module::ACK_LayerPlus = 0;
        Opcode_Module::ACK_BoxPos = 0;
        Sent_Module::Forget_Replies();
    }

    // The controllers of each message sent since the last call, one text per message: the status
    // byte in hex, then the controller numbers in the order they went out ("B0 114 118 119").
    QStringList takeControllerRuns()
    {
        QStringList runs;
        QString run;
        for (const QByteArray &m : vyx->takeReceived()) {
            if (m.size() != 3 || (uchar(m[0]) & 0xF0) != 0xB0)
                continue;
            if (run.isEmpty())
                run = QString::number(uchar(m[0]), 16).toUpper();
            run += QStringLiteral(" %1").arg(uchar(m[1]));
            if (uchar(m[1]) == 119) {
                runs << run;
                run.clear();
            }
        }
        return runs;
    }

    // The parameter messages and the SysEx messages sent since the last call.
    QStringList takeParameters() { return parameters_.take(*vyx); }
    QList<QByteArray> takeSysex() { return ::takeSysex(*vyx); }

    VyxProgClass &edit(int ch) { return *Program_Banks_Module::VyxEDIT[ch]; }
    LayerIntClass &layer(int ch, int l) { return edit(ch).LAY_X[l]; }

    VirtualMidiPeer *vyx = nullptr;
    RecordingUserInterface ui;
    RecordingWindowRequests windows;

private:
    ParameterReader parameters_;
};
