#pragma once
#include <gtest/gtest.h>

#include "app/Declaration_Module.h"
#include "RecordingUserInterface.h"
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

    // The parameter messages the editor sent, one text per message:
    // "ch dom lay seg ins pag value" with the channel counted from 0 and the value as sent.
    QStringList takeParameters()
    {
        QStringList out;
        // The sender leaves out address parts that did not change: keep them across calls.
        int *addr = address_;
        int &msb = msb_;
        for (const QByteArray &m : vyx->takeReceived()) {
            if (m.size() != 3 || (uchar(m[0]) & 0xF0) != 0xB0)
                continue;
            const int cc = uchar(m[1]), v = uchar(m[2]);
            if (cc >= 110 && cc <= 114)
                addr[cc - 110] = v;
            else if (cc == 118)
                msb = v;
            else if (cc == 119)
                out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(uchar(m[0]) & 0x0F)
                           .arg(addr[0]).arg(addr[1]).arg(addr[2]).arg(addr[3]).arg(addr[4])
                           .arg(msb * 128 + v - 8192);
        }
        return out;
    }
    QList<QByteArray> takeSysex()
    {
        QList<QByteArray> out;
        for (const QByteArray &m : vyx->takeReceived())
            if (!m.isEmpty() && uchar(m[0]) == 0xF0)
                out << m;
        return out;
    }

    VirtualMidiPeer *vyx = nullptr;
    int address_[5] = {0, 0, 0, 0, 0};
    int msb_ = 0;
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
