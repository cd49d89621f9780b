#include "FXBoxObjClass.h"

#include "model/FXPresetNamesModule.h"
#include "app/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "midi/MIDI_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/Model_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"

namespace {
constexpr int kFXChain = 13;
constexpr int kBaseOp = 1;   // the operations the chain buffer's own sender uses
constexpr int kBoxOp = 3;
constexpr int kKeptHeader = 12;
}  // namespace

void FXBoxObjClass::TakeBox(const FXChainClass &chain, int entry, int box)
{
    FromBX[size_t(entry)] = box;
    FID[size_t(entry)] = chain.FXID[size_t(box)];
    NameX[size_t(entry)] = QString::fromLatin1(FXPresetNamesModule::FXPresetName(chain.FXID[size_t(box)]));
    DATAX[size_t(entry)] = chain.DAT_X[size_t(box)];
}

QByteArray FXBoxObjClass::sendBox(qint64 box, const QByteArray &unpacked)
{
    Sent_Module::Send_Edit_FXChainBox(ObjectModule::Cur_Chain, int(box), MIDI_codec_Module::Data_Pack(unpacked),
                                      kBoxOp, false);
    return MIDI_Module::SysexSend.left(kKeptHeader);
}

QByteArray FXBoxObjClass::sendBase()
{
    MIDI_Module::Send_sysex(true, Model_Module::Dump_Print(0, kFXChain, Declaration_Module::CUR_CHANNEL, 0,
                                                           ObjectModule::Cur_Chain, Base, kBaseOp));
    return MIDI_Module::SysexSend.left(kKeptHeader);
}

void FXBoxObjClass::Paste_Send_Box() { Err_Mess_A = sendBox(ToBX_A, DATAX[0]); }
void FXBoxObjClass::Paste_Send_Base() { Err_Mess_Base = sendBase(); }

void FXBoxObjClass::Exchange(qint64 a, qint64 b)
{
    ToBX_A = a;
    ToBX_B = b;
    Exchange_Send_Box_A();
}

// Each place takes the other box's copy.
void FXBoxObjClass::Exchange_Send_Box_A() { Err_Mess_A = sendBox(ToBX_A, DATAX[1]); }
void FXBoxObjClass::Exchange_Send_Box_B() { Err_Mess_B = sendBox(ToBX_B, DATAX[0]); }
void FXBoxObjClass::Exchange_Send_Base() { Err_Mess_Base = sendBase(); }
