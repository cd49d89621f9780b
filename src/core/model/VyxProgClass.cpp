#include "VyxProgClass.h"

#include <algorithm>

#include "Program_Banks_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "WriteMessages.h"
#include "MIDI_codec_Module.h"

using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

QByteArray NameField(const QByteArray &name, int n)
{
    QByteArray field = name;
    MacModule::NameStrN(field, n);
    return field;
}

QByteArray NameBeforeNul(const QByteArray &field)
{
    const qsizetype nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}

QByteArray VyxProgClass::ProgramName() const { return NameBeforeNul(pName); }

int VyxProgClass::UsedLayers() const
{
    return int(std::clamp<qint64>(ProgramLayerNo, 0, kLayerSlots));
}

int VyxProgClass::OwnChannel() const
{
    for (int ch = 0; ch < 16; ++ch)
        if (Program_Banks_Module::VyxEDIT[ch].get() == this)
            return ch;
    return -1;
}

namespace {

qint64 sign8(uchar b) { return b < 128 ? b : qint64(b) - 256; }
// The low 8 bits of a value, as a byte keeps it.
char low8(qint64 v) { return char(v & 0xFF); }

}  // namespace

void VyxProgClass::SetCommonEXP()
{
    if (DAT_C.size() < kCommonSize) {
        Diagnostics::log(QStringLiteral("program common block of %1 bytes not expanded").arg(DAT_C.size()));
        return;
    }
    const auto B = [this](int n) { return qint64(uchar(DAT_C[n])); };
    P_VersionMj = B(31);
    P_VersionMn = B(32);
    ProgramLayerNo = B(35);
    if (ProgramLayerNo > kMaxLayers)
        Diagnostics::log(QStringLiteral("program common block announces %1 layers").arg(ProgramLayerNo));
    ProgramCatM = B(5);
    ProgramCatS = B(6);
    ID_Insert = B(84) * 256 + B(85);
    ID_Aux1 = B(96) * 256 + B(97);
    ID_Aux2 = B(108) * 256 + B(109);
    Qrnon = B(132) == kOrganMark;
    CMN_E[8] = B(7) * 256 + B(8);
    for (int n = 40; n <= 51; ++n)
        CMN_E[n] = B(n);
    CMN_E[52] = B(52) & 1;
    CMN_E[55] = sign8(uchar(B(55)));
    CMN_E[58] = sign8(uchar(B(58)));
    CMN_E[57] = B(57);
    for (int n = 61; n <= 79; ++n)
        CMN_E[n] = B(n);
    CMN_E[84] = ID_Insert;
    CMN_E[96] = ID_Aux1;
    CMN_E[108] = ID_Aux2;
    CMN_E[83] = B(83) & 1;
    CMN_E[176] = (B(83) >> 1) & 1;
    CMN_E[177] = (B(83) >> 2) & 1;
    CMN_E[86] = B(86) % 128;
    CMN_E[87] = B(87) % 128;
    CMN_E[186] = B(86) / 128;
    CMN_E[187] = B(87) / 128;
    CMN_E[90] = B(90);
    CMN_E[91] = B(91);
    CMN_E[95] = B(95) & 1;
    CMN_E[107] = B(107) & 1;
    CMN_E[37] = sign8(uchar(B(37)));
    CMN_E[53] = sign8(uchar(B(53)));
    CMN_E[38] = B(38);
    const qint64 b36 = B(36);
    CMN_E[100] = (b36 >> 2) & 1;
    GlobalsON = CMN_E[100] != 0;
    CMN_E[102] = b36 & 1;
    CMN_E[104] = (b36 >> 1) & 1;
    // The instrument keeps "attack" and "legato play" as inverted bits.
    CMN_E[105] = (b36 >> 3) & 1 ? 0 : 1;
    CMN_E[103] = (b36 >> 4) & 1 ? 0 : 1;
    CMN_E[199] = (b36 >> 7) & 1;
}

void VyxProgClass::CollectCommon()
{
    if (DAT_C.size() < kCommonSize)
        return;
    const auto B = [this](int n) { return qint64(uchar(DAT_C[n])); };
    const auto put = [this](int n, qint64 v) { DAT_C[n] = low8(v); };
    const auto put16 = [&](int n, qint64 v) {
        put(n, v / 256);
        put(n + 1, v - 256 * B(n));
    };
    for (int n = 40; n <= 51; ++n)
        put(n, CMN_E[n] < 0 ? 255 : CMN_E[n]);
    // Byte 52 carries more than the switch: keep its other bits.
    put(52, (B(52) & ~1) | (CMN_E[52] & 1));
    put16(7, CMN_E[8]);
    put(35, ProgramLayerNo);
    put(5, ProgramCatM);
    put(6, ProgramCatS);
    // Byte 54 is the sign extension of the out gain in byte 55. It is rewritten only when the
    // gain changed, so a block that arrived with another byte 54 goes back as it came.
    if (CMN_E[55] != sign8(uchar(B(55))))
        put(54, CMN_E[55] < 0 ? 255 : 0);
    put(55, CMN_E[55]);
    put(58, CMN_E[58]);
    put(57, CMN_E[57]);
    ID_Insert = CMN_E[84];
    put16(84, ID_Insert);
    put(86, CMN_E[186] * 128 + CMN_E[86]);
    put(87, CMN_E[187] * 128 + CMN_E[87]);
    put(90, CMN_E[90]);
    put(91, CMN_E[91]);
    put(95, (B(95) / 2) * 2 + CMN_E[95]);
    put(107, (B(107) / 2) * 2 + CMN_E[107]);
    ID_Aux1 = CMN_E[96];
    put16(96, ID_Aux1);
    ID_Aux2 = CMN_E[108];
    put16(108, ID_Aux2);
    put(37, CMN_E[37]);
    put(53, CMN_E[53]);
    put(38, CMN_E[38]);
    // Bits 3-7 of byte 83 are not routing switches: keep them.
    put(83, (B(83) & ~7) | (CMN_E[177] * 4 + CMN_E[176] * 2 + CMN_E[83]));
    const qint64 b36 = B(36);
    const qint64 b4 = CMN_E[103] == 1 ? 0 : 1;
    const qint64 b3 = CMN_E[105] == 1 ? 0 : 1;
    put(36, CMN_E[199] * 128 + (b36 & 0x60) + b4 * 16 + b3 * 8 + CMN_E[100] * 4 + CMN_E[104] * 2 + CMN_E[102]);
    for (int n = 61; n <= 79; ++n)
        put(n, CMN_E[n]);
}

void VyxProgClass::Unpack_Common(const QByteArray &data)
{
    pName = NameBeforeNul(data.left(kNameField));
    DAT_C = Data_Unpack(data.mid(kNameField));
    SetCommonEXP();
}

void VyxProgClass::CopyFrom_Common(const QByteArray &name, const QByteArray &block)
{
    pName = NameBeforeNul(name);
    DAT_C = QByteArray(block.constData(), block.size());
    SetCommonEXP();
}

QByteArray VyxProgClass::PackCommon() const
{
    // The name field holds 20 bytes; a longer name is cut there, never at 16.
    return NameField(pName, kNameField) + Data_Pack(DAT_C);
}

void VyxProgClass::Unpack_Info(const QByteArray &data)
{
    const QByteArray segment = Data_Unpack(data);
    DAT_I = segment.size() >= 4 ? segment.mid(4) : QByteArray();
}

QByteArray VyxProgClass::Pack_Info() const { return Data_Pack(WriteMessages::IPVP_Header(DAT_I) + DAT_I); }

void VyxProgClass::Unpack_VPTB(const QByteArray &data)
{
    const QByteArray segment = Data_Unpack(data);
    DAT_VPS = segment.size() > 4 ? segment.mid(4) : QByteArray();
}

QByteArray VyxProgClass::Pack_VPS() const { return Data_Pack(WriteMessages::IPVP_Header(DAT_VPS) + DAT_VPS); }

namespace {

void putId(QByteArray &block, int high, int low, qint64 id)
{
    if (block.size() <= std::max(high, low)) {
        Diagnostics::log(QStringLiteral("id %1 not written into a block of %2 bytes").arg(id).arg(block.size()));
        return;
    }
    block[high] = low8(id / 256);
    block[low] = low8(id - 256 * uchar(block[high]));
}

}  // namespace

void VyxProgClass::Change_Insert(qint64 id)
{
    ID_Insert = id;
    CMN_E[84] = id;
    putId(DAT_C, 84, 85, id);
}

void VyxProgClass::Change_AUX1(qint64 id)
{
    ID_Aux1 = id;
    CMN_E[96] = id;
    putId(DAT_C, 96, 97, id);
}

void VyxProgClass::Change_AUX2(qint64 id)
{
    ID_Aux2 = id;
    CMN_E[108] = id;
    putId(DAT_C, 108, 109, id);
}

void VyxProgClass::Change_LayInsert(int layer, qint64 id)
{
    ID_LayInsert.at(layer) = id;
    putId(LAY_X.at(layer).MLbL, 276, 277, id);
}

void VyxProgClass::Change_LayAlg(int layer, qint64 id)
{
    ID_Alg.at(layer) = id;
    putId(LAY_X.at(layer).MLbL, 158, 160, id);
}

QByteArray VyxProgClass::Render_Obj() const
{
    QByteArray image = NameField(pName, kNameField);
    image += QByteArrayLiteral("Vyx\x04\x05");
    image += DAT_C;
    // The organ bytes keep their place in every program image: a buffer whose organ block never
    // arrived (a normal program read from the instrument) gets them as zeros, so its layers still
    // start where a reader of the image looks for them. A buffer without its common block holds
    // no program, and its image stays one that no reader takes for a program.
    QByteArray organ = DAT_K.mid(1);
    if (DAT_C.size() >= kCommonSize && organ.size() < kOrganSize - 1)
        organ.append(kOrganSize - 1 - organ.size(), '\0');
    image += organ;
    for (int n = 0; n < UsedLayers(); ++n)
        image += LAY_X[n].MLbL;
    image += '\0';
    image += DAT_I;
    image += DAT_VPS;
    image += DAT_ARP;
    image += DAT_PAD;
    return image;
}
