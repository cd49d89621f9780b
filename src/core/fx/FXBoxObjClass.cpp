#include "FXBoxObjClass.h"

#include "New_FXModuleSlots.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "model/FXPresetNamesModule.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"

namespace {
constexpr int kWriteOp = 1;
constexpr int kMoveBaseOp = 5;  // the base of a move: the instrument keeps its boxes
constexpr int kKeptHeader = 12;
constexpr int kNameField = 20;

// The header of the message just sent; none when nothing went out, so that no reply matches it.
QByteArray header(bool sent)
{
    return sent ? MIDI_Module::SysexSend.left(kKeptHeader) : QByteArray();
}

const FXChainClass *currentChain()
{
    return New_FXModule::ChainAt(ObjectModule::Cur_Chain);
}
}  // namespace

void FXBoxObjClass::TakeBox(const FXChainClass &chain, int entry, int box)
{
    FromBX[size_t(entry)] = box;
    FID[size_t(entry)] = chain.FXID[size_t(box)];
    NameX[size_t(entry)] = QString::fromLatin1(FXPresetNamesModule::FXPresetName(chain.FXID[size_t(box)]));
    DATAX[size_t(entry)] = chain.DAT_X[size_t(box)];
}

void FXBoxObjClass::ResetMOD(int n)
{
    const int p = kModFirst + kModSize * n;
    if (n < 0 || n >= kModSlots || p + kModSize > Base.size())
        return;
    Base.replace(p, 4, QByteArray(4, char(0xFF)));
    Base.replace(p + 4, 6, QByteArray(6, '\0'));
}

void FXBoxObjClass::SetMOD(int n, const QByteArray &block)
{
    const int p = kModFirst + kModSize * n;
    if (n < 0 || n >= kModSlots || p + kModSize > Base.size() || block.size() < kModSize)
        return;
    Base.replace(p, kModSize, block.left(kModSize));
}

int FXBoxObjClass::GetBASEMODno(int n) const
{
    const int p = kModFirst + kModSize * n + 1;
    if (n < 0 || n >= kModSlots || p >= Base.size())
        return -1;
    const int box = uchar(Base[p]);
    return box > 127 ? -1 : box;
}

void FXBoxObjClass::SetBASEMODno(int n, int box)
{
    const int p = kModFirst + kModSize * n + 1;
    if (n >= 0 && n < kModSlots && p < Base.size())
        Base[p] = char(box);
}

void FXBoxObjClass::SetNewFID(int n, qint64 id)
{
    const int p = kBoxIds + 2 * n;
    if (n < 0 || n >= FXChainClass::kBoxes || p + 1 >= Base.size())
        return;
    const qint64 high = qint64(double(id) / 256.0);
    Base[p] = char(high);
    Base[p + 1] = char(id - 256 * qint64(uchar(Base[p])));
}

void FXBoxObjClass::ClearBoxSlots(int t)
{
    for (int n = 0; n < kModSlots; ++n) {
        const int k = GetBASEMODno(n);
        if (k >= 0 && k == t)
            ResetMOD(n);
    }
}

void FXBoxObjClass::RenumberSlots(int a, int c)
{
    for (int n = 0; n < kModSlots; ++n) {
        const int k = GetBASEMODno(n);
        if (k < 0)
            continue;
        if (k == a)
            SetBASEMODno(n, c);
        else if (k == c)
            SetBASEMODno(n, a);
    }
}

void FXBoxObjClass::takeBase()
{
    const FXChainClass *chain = currentChain();
    Base = chain ? QByteArray(chain->DAT_C.constData(), chain->DAT_C.size()) : QByteArray();
}

// The name field of the chain as last received or sent, then the packed working copy.
QByteArray FXBoxObjClass::baseText() const
{
    const FXChainClass *chain = currentChain();
    if (!chain || Base.isEmpty() || chain->Chain.size() < kNameField)
        return {};
    return chain->Chain.left(kNameField) + MIDI_codec_Module::Data_Pack(Base);
}

void FXBoxObjClass::SendBox(qint64 pos)
{
    if (DATAX[0].isEmpty())
        return;
    const qint64 chain = ObjectModule::Cur_Chain;
    ToBX_A = pos;
    Sent_Module::Send_Edit_FXChainBox(chain, pos, MIDI_codec_Module::Data_Pack(DATAX[0]), kWriteOp, true);
    Err_Mess_A = header(pos >= 0 && pos < FXChainClass::kBoxes);
    takeBase();
    ClearBoxSlots(int(pos));
    SetNewFID(int(pos), FID[0]);
    const QByteArray text = baseText();
    Sent_Module::Send_Edit_FXBase(chain, text, kWriteOp, false);
    Err_Mess_Base = header(!text.isEmpty());
}

// The pasted box goes out without entering the editor's buffer: the chain is read back at the
// end, so that a refused paste never shows as done.
void FXBoxObjClass::Paste_Send_Box()
{
    takeBase();
    ClearBoxSlots(int(ToBX_A));
    if (DATAX[0].isEmpty())
        return;
    Sent_Module::Send_Edit_FXChainBox_JS(
        ObjectModule::Cur_Chain, ToBX_A, MIDI_codec_Module::Data_Pack(DATAX[0]), kWriteOp);
    Err_Mess_A = header(ToBX_A >= 0 && ToBX_A < FXChainClass::kBoxes);
}

void FXBoxObjClass::Paste_Send_Base()
{
    SetNewFID(int(ToBX_A), FID[0]);
    const QByteArray text = baseText();
    Sent_Module::Send_Edit_FXBase_JS(ObjectModule::Cur_Chain, text, kWriteOp);
    Err_Mess_Base = header(!text.isEmpty());
}

void FXBoxObjClass::Exchange(qint64 a, qint64 c)
{
    ToBX_A = a;
    ToBX_B = c;
    if (DATAX[0].isEmpty() || DATAX[1].isEmpty())
        return;
    takeBase();
    RenumberSlots(int(a), int(c));
    // Each place takes the FX id of the box that moves into it.
    SetNewFID(int(a), FID[1]);
    SetNewFID(int(c), FID[0]);
    Exchange_Send_Box_A();
}

void FXBoxObjClass::Exchange_Send_Box_A()
{
    Sent_Module::Send_Edit_FXChainBox_JS(
        ObjectModule::Cur_Chain, ToBX_A, MIDI_codec_Module::Data_Pack(DATAX[1]), kWriteOp);
    Err_Mess_A = header(ToBX_A >= 0 && ToBX_A < FXChainClass::kBoxes);
}

void FXBoxObjClass::Exchange_Send_Box_B()
{
    Sent_Module::Send_Edit_FXChainBox_JS(
        ObjectModule::Cur_Chain, ToBX_B, MIDI_codec_Module::Data_Pack(DATAX[0]), kWriteOp);
    Err_Mess_B = header(ToBX_B >= 0 && ToBX_B < FXChainClass::kBoxes);
}

void FXBoxObjClass::Exchange_Send_Base()
{
    const QByteArray text = baseText();
    Sent_Module::Send_Edit_FXBase_JS(ObjectModule::Cur_Chain, text, kMoveBaseOp);
    Err_Mess_Base = header(!text.isEmpty());
}
