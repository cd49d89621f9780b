// Single-object files: programs, setups, layers, FX chains and algorithms.

#include <QFileInfo>
#include <algorithm>

#include "Check_Obj_Module.h"
#include "FileKinds.h"
#include "Orf_FileM_Module.h"
#include "Vyx_File_Module.h"
#include "app/Declaration_Module.h"
#include "app/OpenViews.h"
#include "app/UserInterface.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/ModToVP_module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"

namespace Vyx_File_Module {

namespace {

constexpr int kAlgDialog = 2;
constexpr int kFXChainDialog = 5;
constexpr int kQrnDialog = 6;
constexpr int kLayerDialog = 11;
constexpr int kProgramDialog = 13;
constexpr int kSetupDialog = 16;
constexpr int kLayerImage = 318;
constexpr int kShortestPackedLayer = 100;
// The algorithm record's content: its ID digits and the packed 24-byte algorithm; then the four
// boxes' 15 MOD settings. Either may spell its own closing tag.
constexpr qsizetype kAlgRecordLength = 4 + MIDI_codec_Module::PackedSize(24);
constexpr qsizetype kModSectionLength = 4 * 15;

bool validLayer(int layer)
{
    return layer >= 0 && layer < VyxProgClass::kLayerSlots;
}

}  // namespace

// --- algorithm texts

QByteArray S_Format_vYx_AlgFun(
    const QByteArray &alg, const ModArray &a, const ModArray &b, const ModArray &c, const ModArray &d)
{
    QByteArray mods;
    for (const ModArray *box : { &a, &b, &c, &d })
        for (qint64 v : *box)
            mods.append(char(uchar(v & 0xFF)));
    return "Alg**Data>0000" + alg + "<Alg**Data0000" + "AlgFnData>" + mods + "<AlgFnData";
}

void U_Format_Vyx_AlgFun(const QByteArray &text, AlgText &out)
{
    out.alg = GET_BLOCK_OF_LENGTH("Alg**Data>", "<Alg**Data", text, kAlgRecordLength).mid(4);
    const QByteArray mods = GET_BLOCK_OF_LENGTH("AlgFnData>", "<AlgFnData", text, kModSectionLength);
    ModArray *boxes[] = { &out.a, &out.b, &out.c, &out.d };
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 15; ++j) {
            const qsizetype at = qsizetype(k) * 15 + j;
            // A setting beyond a short section reads as 0.
            (*boxes[k])[size_t(j)] = at < mods.size() ? uchar(mods.at(at)) : 0;
        }
}

void U_Format_Vyx_Alg(const QByteArray &text, QByteArray &alg)
{
    const QByteArray content = GET_BLOCK_OF_LENGTH("Alg**Data>", "<Alg**Data", text, kAlgRecordLength);
    if (content.size() == kAlgRecordLength)
        alg = content.mid(4);
    else if (content.size() == 24)
        alg = content;
}

QByteArray U_Format_Vyx_Alg_One(const QByteArray &text, int id)
{
    return GET_DATA_FROM_FILE(
        "Alg**Data>" + FileKinds::Digits(id, 4), "<Alg**Data" + FileKinds::Digits(id, 4), text);
}

QByteArray Layer_AlgText(int channel, int layer)
{
    if (!validLayer(layer))
        return {};
    // The layer's own algorithm, not whatever the shared diagram shows; packed from a copy, since
    // packing turns the layer's sources into the stored numbering.
    LayerIntClass own = Program_Banks_Module::EditBuffer(channel).LAY_X[size_t(layer)];
    const QByteArray alg = own.PackAlg();
    ModArray m[4];
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 15; ++j)
            m[k][size_t(j)] = ModToVP_module::BlockBox(k)[size_t(layer)][size_t(j)];
    return S_Format_vYx_AlgFun(alg, m[0], m[1], m[2], m[3]);
}

bool Save_Single_Alg(const QByteArray &text, bool showDialog, const QString &path)
{
    return !text.isEmpty() && Orf_FileM_Module::WriteChosen(kAlgDialog, showDialog, path, text);
}

void Apply_AlgText(int channel, int layer, const AlgText &text)
{
    if (!validLayer(layer))
        return;
    const ModArray *boxes[] = { &text.a, &text.b, &text.c, &text.d };
    for (int k = 0; k < 4; ++k) {
        auto &row = ModToVP_module::BlockBox(k)[size_t(layer)];
        for (int j = 0; j < ModToVP_module::kColumns; ++j) {
            const bool function = j == ModToVP_module::kFunctionColumn;
            // The text keeps each setting as its byte; the tables hold the settings signed and the
            // block's DSP function unsigned, as a received layer fills them. The layer send that
            // follows keeps a stored function whose catalogue number the text gives.
            const qint64 byte = (*boxes[k])[size_t(j)];
            row[size_t(j)] = byte > 127 && !function ? byte - 256 : byte;
        }
    }
    Sent_Module::Send_Edit_Alg(channel, layer, text.alg, 1, true);
    Sent_Module::Send_Edit_Layer(channel, layer, QByteArray(), 5);
}

bool LoadTo_Single_Alg_Edit(int channel, int layer, bool showDialog, const QString &path)
{
    QByteArray text;
    QString name;
    if (!validLayer(layer) || !Orf_FileM_Module::ReadChosen(kAlgDialog, showDialog, path, text, name))
        return false;
    AlgText alg;
    U_Format_Vyx_AlgFun(text, alg);
    const QString why = AlgTextDamage(alg);
    if (!why.isEmpty()) {
        Orf_FileM_Module::Refuse(name, why);
        return false;
    }
    Apply_AlgText(channel, layer, alg);
    return true;
}

QString AlgTextDamage(const AlgText &alg)
{
    // The algorithm goes into the edit message as it stands: bytes of 80h and more inside it (the
    // 24-byte image among them), or a missing closing F7, would not make one SysEx message.
    if (alg.alg.isEmpty())
        return {};
    if (uchar(alg.alg.back()) != 0xF7
        || std::any_of(alg.alg.begin(), alg.alg.end() - 1, [](char c) { return uchar(c) >= 0x80; }))
        return QStringLiteral("its algorithm is not in the 7-bit form the instrument takes");
    return {};
}

// --- programs, setups, layers, FX chains

namespace {

// The file of an object that its record would not give back is not written, and the user hears
// which object it is (kind: "program", "setup", "FX chain") before choosing a file for it.
bool refuseUnreadable(const char *kind, const QString &name, const QString &why)
{
    if (why.isEmpty())
        return false;
    UI().message(QStringLiteral("The %1 \"%2\" was not saved, as it would not read back: %3.")
                     .arg(QLatin1String(kind), name, why));
    return true;
}

}  // namespace

bool Save_Single_Program(VyxProgClass &buffer, bool showDialog, const QString &path)
{
    if (refuseUnreadable("program", QString::fromLatin1(buffer.ProgramName()), buffer.RecordDamage(0)))
        return false;
    return Orf_FileM_Module::WriteChosen(
        buffer.Qrnon ? kQrnDialog : kProgramDialog, showDialog, path, buffer.Format_PRG(0));
}

bool Save_Single_Program_ROM(int id, bool showDialog, const QString &path)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return false;
    const ObjProgramClass &p = store->Program(id);
    const QByteArray record = p.Format_PRG(id);
    const QString why = FileKinds::WrittenDamage(
        *FileKinds::Find(ObjectKinds::kProgram), p.DATA, FileKinds::Payload(record));
    if (refuseUnreadable("program", QString::fromLatin1(p.Name()), why))
        return false;
    return Orf_FileM_Module::WriteChosen(p.Qrnon() ? kQrnDialog : kProgramDialog, showDialog, path, record);
}

bool Save_Single_Setup_ROM(int id, bool showDialog, const QString &path)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id >= VyxClass::kStoreEntries || !store->Setup(id).OK())
        return false;
    const ObjSetupClass &s = store->Setup(id);
    const QByteArray record = s.Format_STP(id);
    // The file is read whole, its tags searched from its first byte: the record as it stands is
    // read back, as well as the payload a data file would hold.
    const QString why = FileKinds::TextDamage(
        *FileKinds::Find(ObjectKinds::kSetup), s.DATA, record,
        [&record] {
            ObjSetupClass read;
            read.U_Format_STP(record);
            return read.DATA;
        },
        "file");
    if (refuseUnreadable("setup", QString::fromLatin1(s.Name()).trimmed(), why))
        return false;
    return Orf_FileM_Module::WriteChosen(kSetupDialog, showDialog, path, record);
}

QByteArray S_Format_Vyx_Layer(VyxProgClass &buffer, int layer)
{
    if (!validLayer(layer))
        return {};
    const QByteArray d = FileKinds::Digits(layer, 3);
    return "Layer*Dat>" + d + buffer.PackLayer(layer) + "<Layer*Dat" + d;
}

QByteArray U_Format_Vyx_Layer(const QByteArray &text, int layer)
{
    // The closer that ends the file's own layer stands behind the packed layer; the layer's
    // packing may spell it earlier.
    if (layer < 0)
        return GET_BLOCK_OF_LENGTH("Layer*Dat>", "<Layer*Dat", text, 3 + kPackedLayerLength).mid(3);
    return GET_BLOCK_OF_LENGTH(
        "Layer*Dat>" + FileKinds::Digits(layer, 3), "<Layer*Dat", text, kPackedLayerLength);
}

bool Save_Single_Layer(VyxProgClass &buffer, int layer, bool showDialog, const QString &path)
{
    const QByteArray text = S_Format_Vyx_Layer(buffer, layer);
    return !text.isEmpty() && Orf_FileM_Module::WriteChosen(kLayerDialog, showDialog, path, text);
}

bool LoadTo_Single_Layer_Edit(int channel, int layer, bool showDialog, const QString &path)
{
    if (channel < 0 || channel > 15 || !validLayer(layer))
        return false;
    QByteArray text;
    QString name;
    // The layer window, active again when the dialog closes, must not ask for the layer meanwhile.
    const bool window = (showDialog || path.isEmpty()) && VIEWS().IsOpen(OpenViews::LAYR);
    if (window)
        Declaration_Module::LAYR_NoDump = true;
    const bool chosen = Orf_FileM_Module::ReadChosen(kLayerDialog, showDialog, path, text, name);
    if (window)
        Declaration_Module::LAYR_NoDump = false;
    if (!chosen)
        return false;
    // A text without a layer record, or with a packed layer too short to be one, is no layer: the
    // load ends without a word.
    const QByteArray packed = text.isEmpty() ? QByteArray() : U_Format_Vyx_Layer(text, -1);
    if (packed.size() < kShortestPackedLayer)
        return false;
    // Packed data is 7-bit up to its closing F7; a byte of 80h or more is damage, not a setting.
    const qsizetype septets = uchar(packed.back()) == 0xF7 ? packed.size() - 1 : packed.size();
    if (std::any_of(packed.begin(), packed.begin() + septets, [](char c) { return uchar(c) >= 0x80; })) {
        Orf_FileM_Module::Refuse(name, QStringLiteral("its packed layer holds a byte of 80h or more"));
        return false;
    }
    const QByteArray image = MIDI_codec_Module::Data_Unpack(packed);
    if (image.size() != kLayerImage) {
        Orf_FileM_Module::Refuse(
            name, QStringLiteral("its layer is %1 bytes instead of %2").arg(image.size()).arg(kLayerImage));
        return false;
    }
    Sent_Module::Send_Edit_Layer(channel, layer, image, 1);
    return true;
}

bool Save_Single_FXChain(FXChainClass *chain, bool showDialog, const QString &path)
{
    const QByteArray problem = Check_Obj_Module::Check_FXChain(chain);
    if (!problem.isEmpty()) {
        UI().message(QString::fromLatin1(problem));
        return false;
    }
    // A name that spells the base's or a box's tags would end them early when the file is loaded:
    // such a chain is not saved, and the file keeps what it held.
    const QByteArray text = chain->Format_FXC(0);
    if (refuseUnreadable(
            "FX chain", QString::fromLatin1(chain->ChainName()).trimmed(), chain->TextDamage(text)))
        return false;
    return Orf_FileM_Module::WriteChosen(kFXChainDialog, showDialog, path, text);
}

bool LoadTo_Single_FXChain_Edit(int context, bool showDialog, const QString &path)
{
    QByteArray text;
    QString name;
    if (!Orf_FileM_Module::ReadChosen(kFXChainDialog, showDialog, path, text, name))
        return false;
    // The base and the boxes are found by their tags; a text without a base is refused below.
    FXChainClass chain;
    chain.U_Format_FXC(text);
    const QByteArray problem = Check_Obj_Module::Check_FXChain(&chain);
    if (!problem.isEmpty()) {
        Orf_FileM_Module::Refuse(name,
            chain.Chain.isEmpty() ? QStringLiteral("its chain base is missing or damaged")
                                  : QString::fromLatin1(problem).section(QLatin1String(" - "), 0, 0)
                    + QStringLiteral(" is missing"));
        return false;
    }
    chain.Send_FX(0, context, true);
    return true;
}

void Save_Received(qint64 recType, qint64 channel, qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // A stored program or setup suggests its name field as it stands; the edit buffer and the FX
    // chain suggest theirs without the blanks around it.
    const auto field = [](const QByteArray &bytes) { return QString::fromLatin1(bytes); };
    const auto name = [](const QByteArray &bytes) { return QString::fromLatin1(bytes).trimmed(); };
    switch (recType) {
    case 5:
        if (store && id >= 0 && id < VyxClass::kStoreEntries)
            Save_Single_Program_ROM(int(id), true, field(store->Program(int(id)).Name()));
        break;
    case 205:
        if (channel >= 0 && channel <= 15) {
            VyxProgClass &buffer = Program_Banks_Module::EditBuffer(int(channel));
            Save_Single_Program(buffer, true, name(buffer.ProgramName()));
        }
        break;
    case 9:
        if (store && id >= 0 && id < VyxClass::kStoreEntries)
            Save_Single_Setup_ROM(int(id), true, field(store->Setup(int(id)).Name()));
        break;
    case 502: {
        const qint64 context = ObjectModule::Cur_Chain;
        FXChainClass *chain = context >= 0 && context < Declaration_Module::kChainBuffers
            ? Declaration_Module::VyxChain[size_t(context)]
            : nullptr;
        Save_Single_FXChain(chain, true, chain ? name(chain->ChainName()) : QString());
        break;
    }
    default:
        break;
    }
}

}  // namespace Vyx_File_Module
