#pragma once
#include <gtest/gtest.h>

#include "app/Declaration_Module.h"
#include "RecordingUserInterface.h"
#include "SentMessages.h"
#include "app/Diagnostics.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/NRPN_Module.h"

// A freshly built model for every test, on channel 1 and zone 1.
class ModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::MSC_channel = 0;
        NRPN_Module::Reset();
        Diagnostics::clear();
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    }

    // The parameter messages and the SysEx messages the editor sent since the last call.
    QStringList takeParameters() { return parameters_.take(*vyx); }
    QList<QByteArray> takeSysex() { return ::takeSysex(*vyx); }

    VirtualMidiPeer *vyx = nullptr;
    ParameterReader parameters_;
    RecordingUserInterface ui;
    VyxProgClass &edit(int ch) { return *Program_Banks_Module::VyxEDIT[ch]; }
    VyxSetupClass &setup() { return *Program_Banks_Module::VyxSET; }
};

// A common block whose byte i is the given pattern value, 133 bytes.
inline QByteArray patternBlock(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 37 + seed * 11 + 5) & 0xFF);
    return b;
}
