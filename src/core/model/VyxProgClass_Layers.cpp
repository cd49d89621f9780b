// Layer slots, the organ block and whole-program copies of the program edit buffer.
#include "VyxProgClass.h"

#include "LayerMap.h"
#include "MIDI_codec_Module.h"
#include "ModelSender.h"
#include "ObjProgramClass.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"

using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

namespace {

// Byte positions in a layer image that the buffer's per-layer values mirror.
constexpr int kLayerCatM = 16;
constexpr int kLayerCatS = 17;
constexpr int kInsertChain = 276;   // high byte; low byte follows
constexpr int kFXMode = 280;
constexpr int kNameStart = LayerMap::kNameFirst;
constexpr int kNameLength = LayerMap::kNameLength;

}  // namespace

void VyxProgClass::Set_Layer(int layer, const QByteArray &block)
{
    LAY_X.at(layer).SETLayer(layer, block);
    Set_LayerDataEXP(layer);
}

void VyxProgClass::Unpack_Layer(int layer, const QByteArray &data) { Set_Layer(layer, Data_Unpack(data)); }

void VyxProgClass::Answer_Layer(int layer, const QByteArray &data)
{
    const EditsInFlight::Laid laid = LayerEdits.at(layer).Answer();
    if (laid.block)
        Set_Layer(layer, *laid.block);
    else
        Unpack_Layer(layer, data);
    if (laid.edits.empty())
        return;
    LayerIntClass &slot = LAY_X[size_t(layer)];
    for (const auto &[parameter, value] : laid.edits)
        slot.SetValue(parameter, value);
    // The buffer's copies of the image's bytes and the modulation rows follow the edits.
    Set_Layer(layer, QByteArray(slot.MLbL));
}

void VyxProgClass::LayerEdited(int layer, int slot, qint64 value, bool sent)
{
    LayerEdits.at(layer).Edited(slot, value, sent);
}

QByteArray VyxProgClass::PackLayer(int layer)
{
    const QByteArray image = LAY_X.at(layer).Collect_Layer(layer);
    return image.isEmpty() ? QByteArray() : Data_Pack(image);
}

void VyxProgClass::Set_LayerDataEXP(int layer)
{
    LayerIntClass &slot = LAY_X.at(layer);
    const QByteArray &img = slot.MLbL;
    const auto B = [&img](qint64 n) -> qint64 { return n >= 0 && n < img.size() ? uchar(img[n]) : 0; };
    const auto &LMN = Program_Banks_Module::LMN;
    if (!img.isEmpty() && img.size() < LayerIntClass::kImageSize)
        Diagnostics::log(QStringLiteral("layer %1 image of %2 bytes is short").arg(layer).arg(img.size()));

    LayerCatM[layer] = B(kLayerCatM);
    LayerCatS[layer] = B(kLayerCatS);
    QByteArray name;
    for (int i = kNameStart; i < kNameStart + kNameLength && i < img.size(); ++i) {
        if (uchar(img[i]) <= 20)
            break;
        name.append(img[i]);
    }
    // A name starting with a blank stands for the name of the layer's first key map.
    if (name.startsWith(' ')) {
        const qint64 k = B(LMN[0]) * 256 + B(LMN[0] + 1);
        if (Vyx_Program_Setup_Module::VyxOBJ() && k < VyxClass::kStoreEntries)
            name = Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(int(k)).Name();
    }
    if (name == " ")
        name.clear();
    slot.Layer_Name = name;
    LayFXMode[layer] = B(kFXMode);
    ID_LayInsert[layer] = B(kInsertChain) * 256 + B(kInsertChain + 1);
    // The algorithm ID's two bytes are not neighbours: byte 159 belongs to another parameter.
    ID_Alg[layer] = B(LMN[299]) * 256 + B(LMN[300]);
}

void VyxProgClass::Unpack_Qrn(const QByteArray &data) { DAT_K = Data_Unpack(data); }

QByteArray VyxProgClass::PackQrn() const { return Data_Pack(DAT_K); }

void VyxProgClass::UpDateQrn(int p, qint64 v, bool send)
{
    if (p < 0 || p >= DAT_K.size()) {
        // Nothing to edit before the organ block has arrived, and nothing to send for it.
        Diagnostics::log(QStringLiteral("organ parameter %1 outside a block of %2 bytes").arg(p).arg(DAT_K.size()));
        return;
    }
    const auto in = [p](int lo, int hi) { return p >= lo && p <= hi; };
    if (p == 5) {
        DAT_K[p] = char(v == 0 ? 0xFF : 0x00);
        v = uchar(DAT_K[p]);
    } else if (p == 9 || p == 7 || p == 8) {
        DAT_K[p] = char(v == 1 ? 0xFF : 0x00);
        v = uchar(DAT_K[p]);
    } else if (in(28, 37) || p == 64 || p == 65 || p == 25 || p == 85 || in(14, 22) || in(60, 63) || p == 24) {
        DAT_K[p] = char((v < 0 ? v + 256 : v) & 0xFF);
    } else if (p == 40) {
        DAT_K[p] = char(v & 0xFF);
    }
    if (!send)
        return;
    // The edit goes to the channel whose buffer changed; a buffer on no channel edits the
    // current one.
    const int ch = OwnChannel() >= 0 ? OwnChannel() : Declaration_Module::CUR_CHANNEL;
    if (SENDER().Send_NRPN_Qrn(ch, p, v))
        emit NOTIFY().organParameterSent(p);
}

void VyxProgClass::CopyFrom_VyxProgClass(const VyxProgClass &source)
{
    if (&source == this)
        return;
    CopyFrom_Common(source.pName, source.DAT_C);
    // Without a whole common block there is no layer count to copy by: stop as the expansion did.
    if (DAT_C.size() < kCommonSize)
        return;
    CopyFrom_Qrn(source.DAT_K);
    // Slots above the new layer count keep what they held: the program does not use them.
    for (int n = 0; n < UsedLayers(); ++n)
        CopyFrom_Layer(n, source.LAY_X[n].MLbL);
    CopyFrom_Info(source.DAT_I);
    CopyFrom_VPS(source.DAT_VPS);
    CopyFrom_ARP(source.DAT_ARP);
    CopyFrom_PAD(source.DAT_PAD);
}

void VyxProgClass::CopyFrom_Obj(const ObjProgramClass &program)
{
    CopyFrom_Common(program.EXPORT_Common().left(kNameField), program.GET_Common());
    if (DAT_C.size() < kCommonSize)
        return;
    CopyFrom_Qrn(program.GET_Qrn());
    for (int n = 0; n < UsedLayers(); ++n)
        CopyFrom_Layer(n, program.GET_Layer(n));
    CopyFrom_Info(program.GET_Info());
    CopyFrom_VPS(program.GET_VPS());
    CopyFrom_ARP(program.GET_ARP());
    CopyFrom_PAD(program.GET_PAD());
}
