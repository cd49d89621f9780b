#include "ProtocolFixture.h"

#include "HexBytes.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Global_Module.h"
#include "app/ViewRegistry.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "mixer/Mix_Module.h"
#include "model/Model_Module.h"
#include "model/New_FXModule.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/SpoolView.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

void ProtocolFixture::SetUp()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ObjectModule::I_O_I = std::make_unique<IOClass>();
    ObjectModule::Cur_Chain = 0;
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    Opcode_Module::ACK_OPCODE = 0;
    Opcode_Module::ACK_Message.clear();
    Opcode_Module::ACK_LayerPlus = 0;
    Opcode_Module::ACK_BoxPos = 0;
    Sent_Module::Forget_Replies();
    New_FXModule::RecFX_ON = false;
    RecFX_Module::FlagX = 0;
    RecFX_Module::Exchange_A = 0;
    RecFX_Module::Exchange_B = 0;
    RecFX_Module::Stat.clear();
    ViewRegistry::Register<RecFX_Module::RecFXView>(recFXWindow);
    TestViews().Set(OpenViews::FXMODWin, false);
    TestViews().Set(OpenViews::FXSelect, false);
    TestViews().Set(OpenViews::VinfoP, false);
    TestViews().Set(OpenViews::WriteAlg, false);
    FX_menu_Module::Copy_FXBox = std::make_shared<FXBoxObjClass>();
    FX_menu_Module::Exchange_FXBox = std::make_shared<FXBoxObjClass>();
    Mix_Module::Reset();
    MIDI_Module::SysexSend.clear();
    Global_Module::offline = false;
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    Declaration_Module::MSC_channel = 0;
    Model_Module::Device_ID = 0;
    SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
    Diagnostics::clear();
}

void ProtocolFixture::TearDown()
{
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    ViewRegistry::Withdraw<RecFX_Module::RecFXView>(recFXWindow);
}

QByteArray editMessageWith(int type, int id, int where, int sub, int idx, int op, const QByteArray &data)
{
    QByteArray m;
    for (int b : {0xF0, 0x07, 0x0F, 0x00, type, id / 128, id % 128, where, sub, idx, op})
        m.append(char(b));
    m.append(data);
    m.append(char(0xF7));
    return m;
}

QByteArray editMessage(int type, int id, int where, int sub, int idx, int op, int dataSize)
{
    QByteArray data;
    for (int i = 0; i < dataSize; ++i)
        data.append(char((i + 1) & 0x7F));
    return editMessageWith(type, id, where, sub, idx, op, data);
}

void WiredProtocolFixture::SetUp()
{
    ProtocolFixture::SetUp();
    peer = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    peer->clearReceived();
}

FIFOClass &WiredProtocolFixture::fifo() { return *Vyx_MIDI_Declarations_Module::FIFO; }

QStringList WiredProtocolFixture::sent()
{
    QStringList out;
    for (const QByteArray &m : peer->takeReceived())
        out << QString::fromStdString(hex(m));
    return out;
}
