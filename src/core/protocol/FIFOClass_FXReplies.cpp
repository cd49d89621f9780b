// Replies of the FX chain being edited: its base and its boxes, and the steps of a running FX box
// operation (copy, exchange, re-read, paste) that they carry forward.
#include <array>
#include <map>

#include "DumpReq_Module.h"
#include "FIFOClass.h"
#include "MIDI_codec_Module.h"
#include "ObjectModule.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "fx/FX_menu_Module.h"
#include "fx/New_FXModule.h"
#include "fx/RecFX_Module.h"

namespace {

constexpr int kNameSize = 20;
constexpr int kBoxes = 16;
constexpr int kFXChain = 13;

// Stand-in for the chain edit buffers until they are built: per chain context the last base text,
// its unpacked base and the unpacked boxes.
struct ChainBuffer
{
    QByteArray Chain;
    QByteArray DAT_C;
    std::array<QByteArray, kBoxes> DAT_X;

    QByteArray ChainName() const
    {
        if (Chain.size() < kNameSize)
            return {};
        const QByteArray name = Chain.left(kNameSize);
        const qsizetype nul = name.indexOf('\0');
        return nul < 0 ? name : name.left(nul);
    }
    int NoOfBoxes() const { return DAT_C.size() > 201 ? uchar(DAT_C[201]) : 0; }
    int FXID(int box) const
    {
        const int at = 202 + 2 * box;
        return DAT_C.size() > at + 1 ? uchar(DAT_C[at]) * 256 + uchar(DAT_C[at + 1]) : 0;
    }
};
std::map<int, ChainBuffer> chainBuffers;

bool contextInRange(qint64 context)
{
    if (context >= 0 && context < Declaration_Module::kChainBuffers)
        return true;
    Diagnostics::log(QStringLiteral("dropped FX chain reply for context %1").arg(context));
    return false;
}

ChainBuffer &currentChain() { return chainBuffers[ObjectModule::Cur_Chain]; }

// Fills entry `entry` of a box operation object from box `box` of the current chain.
void copyBox(FXBoxObjClass &target, int entry, int box)
{
    const ChainBuffer &chain = currentChain();
    target.FromBX[entry] = box;
    target.FID[entry] = chain.FXID(box);
    target.NameX[entry].clear();  // the preset's name comes with the FX preset names
    target.DATAX[entry] = chain.DAT_X[box];
}

void askBox(qint64 box)
{
    DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, int(box), ObjectModule::Cur_Chain);
}

}  // namespace

void FIFOClass::Receive_Edit_FX_Chain(const QByteArray &data, qint64 context)
{
    if (!contextInRange(context) || !contextInRange(ObjectModule::Cur_Chain))
        return;
    // The buffer of the current context takes the base; the reply's context becomes current.
    ChainBuffer &buffer = currentChain();
    ObjectModule::Cur_Chain = int(context);
    buffer.Chain = data;
    buffer.DAT_C = MIDI_codec_Module::Data_Unpack(data.mid(kNameSize));
    emit NOTIFY().editBlockReceived(kFXChain, Declaration_Module::CUR_CHANNEL, 0, int(context), data);
    if (!New_FXModule::RecFX_ON)
        return;
    RecFX_Module::SetStatus(QStringLiteral("Base: ") + QString::fromLatin1(chainBuffers[int(context)].ChainName()));
    const qint64 step = RecFX_Module::FlagX;
    if (step == 111 || step == 113 || step == 115) {
        askBox(RecFX_Module::Exchange_A);
    } else if (step == 117) {
        RecFX_Module::FlagX = 114;
        FX_menu_Module::Copy_FXBox->Paste_Send_Box();
    }
}

void FIFOClass::Receive_Edit_FX_ChainBox(const QByteArray &data, qint64 box)
{
    if (box < 0 || box >= kBoxes || !contextInRange(ObjectModule::Cur_Chain)) {
        Diagnostics::log(QStringLiteral("dropped FX box reply for box %1").arg(box));
        return;
    }
    ChainBuffer &chain = currentChain();
    chain.DAT_X[box] = MIDI_codec_Module::Data_Unpack(data);
    emit NOTIFY().editBlockReceived(kFXChain, Declaration_Module::CUR_CHANNEL, 16 + int(box),
                                    ObjectModule::Cur_Chain, data);
    if (!New_FXModule::RecFX_ON)
        return;
    RecFX_Module::SetStatus(QStringLiteral("Receiving FX Box: %1").arg(box + 1));
    const qint64 a = RecFX_Module::Exchange_A;
    const qint64 b = RecFX_Module::Exchange_B;
    // RecFX_Module::Action may start the exchange or end the operation; nothing after it here.
    switch (RecFX_Module::FlagX) {
    case 111:
        if (a == box) {
            copyBox(*FX_menu_Module::Exchange_FXBox, 0, int(box));
            askBox(b);
        }
        if (b == box) {
            copyBox(*FX_menu_Module::Exchange_FXBox, 1, int(box));
            RecFX_Module::Action();
            return;
        }
        break;
    case 113:
        if (a == box)
            askBox(b);
        if (b == box) {
            RecFX_Module::Action();
            return;
        }
        break;
    case 110:
        if (a == box) {
            FX_menu_Module::Copy_FXBox = std::make_shared<FXBoxObjClass>();
            copyBox(*FX_menu_Module::Copy_FXBox, 0, int(box));
            RecFX_Module::Action();
            return;
        }
        break;
    case 115:
        if (a == box) {
            RecFX_Module::Action();
            return;
        }
        break;
    default:
        break;
    }
    if (box == chain.NoOfBoxes() - 1)
        RecFX_Module::Close();
}
