#include "FXChainClass.h"

#include <algorithm>

#include "FXChainLayout.h"
#include "FXChainParams.h"
#include "ModelSender.h"
#include "NamedImage.h"
#include "ObjFXChainClass.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "Vyx_File_Records.h"
#include "FXPresetNamesModule.h"
#include "FX_Module.h"
#include "New_FXModule.h"
#include "MIDI_codec_Module.h"
#include "Model_Module.h"
#include "ObjectModuleState.h"

using namespace FXChainLayout;

namespace {

constexpr int kEditBlockDefault = 500;
constexpr int kFXChainType = 13;     // the FX chain in the edit protocol
constexpr int kStoredObject = 0x20;  // "where" of a stored object
constexpr int kBaseOp = 1;
constexpr int kBoxOp = 3;
constexpr int kBoxCaptionCode = 12;
constexpr int kBaseCaptionCode = 13;
constexpr int kMinBase = kEditPresetIds;   // the box count must be inside the block

// A text of the edit protocol holds septets only, apart from its closing F7.
bool isPackedText(const QByteArray &packed)
{
    const qsizetype end = packed.endsWith(char(0xF7)) ? packed.size() - 1 : packed.size();
    for (qsizetype i = 0; i < end; ++i) {
        if (uchar(packed[i]) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

void FXChainClass::Constructor()
{
    Chain.clear();
    DAT_C = QByteArray(kEditBlockDefault, '\0');
    for (int n = 0; n < kBoxes; ++n) {
        ChainBox[n].clear();
        DAT_X[n] = QByteArray(kEditBlockDefault, '\0');
        FXBOXNAME[n].clear();
        AlgCat[n].clear();
    }
    FXID.fill(0);
    FXAlg.fill(0);
    NoOfBoxParam.fill(0);
    POffset.fill(0);
    ModExists.fill(-1);
    ModNo.fill(0);
    ModAdj.fill(0);
    ModSrc.fill(0);
    ModDph.fill(0);
    ROM = false;
    ImageHead.clear();
    ImageInfo.clear();
    FromImage = false;
}

int FXChainClass::OwnContext() const
{
    const auto &buffers = Declaration_Module::VyxChain;
    for (int i = 0; i < int(buffers.size()); ++i) {
        if (buffers[i] == this)
            return i;
    }
    return context_ >= 0 ? context_ : int(ObjectModule::Cur_Chain);
}

void FXChainClass::clearBox(int box, bool keepEdits)
{
    ChainBox[box].clear();
    if (!keepEdits)
        BoxEdits[box].ClearEdits();
    DAT_X[box] = QByteArray(kEditBlockDefault, '\0');
    FXAlg[box] = NoOfBoxParam[box] = POffset[box] = 0;
    AlgCat[box].clear();
}

bool FXChainClass::acceptBase(const QByteArray &text, bool keepEdits)
{
    if (text.size() <= kNameLength || !isPackedText(text.mid(kNameLength))) {
        Diagnostics::log(QStringLiteral("FX chain base of %1 bytes is malformed; ignored").arg(text.size()));
        return false;
    }
    const QByteArray block = MIDI_codec_Module::Data_Unpack(text.mid(kNameLength));
    const int count = Byte(block, kEditBoxCount);
    if (block.size() < kMinBase || count > kBoxes || block.size() < kEditPresetIds + 2 * count) {
        Diagnostics::log(QStringLiteral("FX chain base of %1 bytes with %2 boxes is malformed; ignored")
                             .arg(block.size())
                             .arg(count));
        return false;
    }
    // The boxes held so far belong to the chain of the previous base. A base of another chain
    // (another name) drops them all; the same chain's base, sent again or with a box added or
    // removed, drops the boxes it no longer has or that now hold another preset.
    const bool sameName = !Chain.isEmpty() && Chain.left(kNameLength) == text.left(kNameLength);
    if (!sameName && !keepEdits)
        BaseEdits.ClearEdits();
    for (int n = 0; n < kBoxes; ++n) {
        const int at = kEditPresetIds + 2 * n;
        if (!sameName || n >= count || Word(DAT_C, at) != Word(block, at))
            clearBox(n, keepEdits && !sameName);
    }
    Chain = text;
    DAT_C = block;
    ImageHead.clear();
    ImageInfo.clear();
    FromImage = false;
    readBase();
    return true;
}

bool FXChainClass::SetChain(const QByteArray &text, int context)
{
    ObjectModule::Cur_Chain = context;
    // What the editor sent after the answered request left is newer than this answer: a text sent
    // whole stands for it, and the edits go over that. Edits of another chain do not apply.
    const EditsInFlight::Laid laid = BaseEdits.Answer();
    const QByteArray &taken = laid.block ? *laid.block : text;
    const bool sameChain = !Chain.isEmpty() && Chain.left(kNameLength) == taken.left(kNameLength);
    if (!acceptBase(taken, laid.ofTheChosen))
        return false;
    context_ = context;
    // Edits made since another program was taken went to this program's chain, whatever the
    // buffer showed when they were made.
    if (sameChain || laid.ofTheChosen)
        for (const auto &[offset, value] : laid.edits)
            writeBase(offset, int(value));
    readBase();
    NOTIFY().fxChainBaseChanged(OwnContext(), NoOfBoxes());
    return true;
}

void FXChainClass::readBase()
{
    for (int n = 0; n < kModSlots; ++n) {
        const int p = kModFirst + kModSize * n;
        const bool inUse = Byte(DAT_C, p) < 128;
        ModExists[n] = inUse ? Byte(DAT_C, p + 1) : -1;
        ModNo[n] = inUse ? Word(DAT_C, p + 2) : -1;
        ModAdj[n] = SignByteValue(Byte(DAT_C, p + 4), Byte(DAT_C, p + 5));
        ModSrc[n] = SignByteValue(Byte(DAT_C, p + 6), Byte(DAT_C, p + 7));
        ModDph[n] = SignByteValue(Byte(DAT_C, p + 8), Byte(DAT_C, p + 9));
    }
    const int count = boxCount();
    for (int n = 0; n < count; ++n) {
        FXID[n] = Word(DAT_C, kEditPresetIds + 2 * n);
        FXBOXNAME[n] = FXPresetNamesModule::FXPresetName(FXID[n]);
    }
}

bool FXChainClass::acceptBox(const QByteArray &text, int box)
{
    if (box < 0 || box >= kBoxes) {
        Diagnostics::log(QStringLiteral("FX chain box %1 does not exist; ignored").arg(box));
        return false;
    }
    const QByteArray block = isPackedText(text) ? MIDI_codec_Module::Data_Unpack(text) : QByteArray();
    if (block.size() < kEditBoxHeader) {
        Diagnostics::log(QStringLiteral("FX chain box %1 of %2 bytes is malformed; ignored").arg(box).arg(text.size()));
        return false;
    }
    ChainBox[box] = text;
    DAT_X[box] = block;
    FXAlg[box] = Word(block, 2);
    const AlgFields alg = ReadAlgRecord(FX_Module::GETFXNAME(FXAlg[box]));
    NoOfBoxParam[box] = alg.params;
    POffset[box] = alg.wordOffset;
    AlgCat[box] = alg.category;
    return true;
}

bool FXChainClass::SetChainBox(const QByteArray &text, int box)
{
    if (box < 0 || box >= kBoxes)
        return acceptBox(text, box);
    const int algorithm = FXAlg[box];
    // What the editor sent after the answered request left is newer than this answer; edits of
    // another algorithm's parameters do not apply.
    const EditsInFlight::Laid laid = BoxEdits[box].Answer();
    if (!acceptBox(laid.block ? *laid.block : text, box))
        return false;
    // A box emptied by the base of the chain its program brought keeps the edits made since.
    if (FXAlg[box] == algorithm || (algorithm == 0 && laid.ofTheChosen))
        for (const auto &[param, value] : laid.edits)
            writeBox(box, param, int(value));
    showBox(box);
    return true;
}

void FXChainClass::BoxSent(int box, const QByteArray &text)
{
    if (box >= 0 && box < kBoxes)
        BoxEdits[box].BlockSent(text);
}

void FXChainClass::showBox(int box)
{
    FX_Module::ChainMapCaption[box] = AlgCat[box].toUpper();
    std::array<int, kMaxBoxParams> values{};
    const int n = BoxParams(DAT_X[box], POffset[box], values);
    std::copy_n(values.begin(), n, New_FXModule::QMS_FXR[box].begin());
    NOTIFY().fxChainBoxChanged(OwnContext(), box);
}

QByteArray FXChainClass::ChainName() const
{
    if (Chain.size() < kNameLength)
        return {};
    const QByteArray part = Chain.left(kNameLength);
    const qsizetype nul = part.indexOf('\0');
    return nul < 0 ? part : part.left(nul);
}

int FXChainClass::NoOfBoxes() const
{
    return Byte(DAT_C, kEditBoxCount);
}

int FXChainClass::boxCount() const
{
    return qMin(NoOfBoxes(), int(kBoxes));
}

QByteArray FXChainClass::GET_MODS() const
{
    return DAT_C.mid(kModFirst, kModSlots * kModSize);
}

QByteArray FXChainClass::GET_MOD(int slot) const
{
    if (slot < 0 || slot >= kModSlots)
        return {};
    return DAT_C.mid(kModFirst + kModSize * slot, kModSize);
}

void FXChainClass::UpdChain(int offset, int value)
{
    if (offset < 0 || offset >= DAT_C.size()) {
        Diagnostics::log(QStringLiteral("FX chain parameter %1 lies outside the base block; ignored").arg(offset));
        return;
    }
    writeBase(offset, value);
    // An edit that has no message never reaches the instrument: an answer is not turned by it.
    if (const std::optional<ModelSender::Parameter> m
        = ChainMessage(Declaration_Module::CUR_CHANNEL, offset, value)) {
        SENDER().Send_NRPN_Any(*m);
        BaseEdits.Edited(offset, value, true);
    }
}

std::optional<ModelSender::Parameter> FXChainClass::ChainMessage(qint64 channel, int offset, int value) const
{
    const auto address = FXChainParams::Address(offset);
    const auto target = FXChainParams::Target(OwnContext());
    if (!address || !target)
        return std::nullopt;
    // The value goes as it was given, a slot's box index and -1 for none included.
    return ModelSender::Parameter {
        { channel, target->DOM, target->LAY, address->SEG, address->INS, address->PAG }, value
    };
}

void FXChainClass::writeBase(int offset, int value)
{
    if (offset < 0 || offset >= DAT_C.size())
        return;
    const int rel = offset - kModFirst;
    const bool modField = rel >= 0 && rel < kModSlots * kModSize && rel % 2 == 0;
    if (modField) {
        const int slot = rel / kModSize;
        const int field = (rel % kModSize) / 2;
        switch (field) {
        case 0:
            DAT_C[offset] = char(value == -1 ? 0xFF : 0);
            DAT_C[offset + 1] = char(value == -1 ? 0xFF : value & 0xFF);
            ModExists[slot] = value;
            break;
        case 1: {
            const int high = (value / 256) & 0xFF;
            DAT_C[offset] = char(value == -1 ? 0xFF : high);
            DAT_C[offset + 1] = char(value == -1 ? 0xFF : (value - 256 * high) & 0xFF);
            ModNo[slot] = value;
            break;
        }
        default:
            PutSignByte(DAT_C, offset, value);
            (field == 2 ? ModAdj : field == 3 ? ModSrc : ModDph)[slot] = value;
            break;
        }
    } else {
        DAT_C[offset] = char(value & 0xFF);
    }
    // The base text follows the block, so that what is saved, copied or sent carries the edit.
    if (Chain.size() >= kNameLength)
        Chain = Chain.left(kNameLength) + MIDI_codec_Module::Data_Pack(DAT_C);
}

bool FXChainClass::UpdBox(int box, int param, int value)
{
    if (!writeBox(box, param, value))
        return false;
    // Its message leaves right after, before anything else can be asked.
    BoxEdits[box].Edited(param, value, true);
    return true;
}

bool FXChainClass::writeBox(int box, int param, int value)
{
    if (box < 0 || box >= kBoxes || param < 0 || ChainBox[box].isEmpty())
        return false;
    QByteArray &block = DAT_X[box];
    const qsizetype words = Word(block, 4);
    const qsizetype word = POffset[box] + qsizetype(param);
    const qsizetype at = kEditBoxHeader + 2 * word;
    if (word >= words || at + 1 >= block.size())
        return false;
    const int raw = value < 0 ? value + 65536 : value;
    block[at] = char((raw >> 8) & 0xFF);
    block[at + 1] = char(raw & 0xFF);
    ChainBox[box] = MIDI_codec_Module::Data_Pack(block);
    return true;
}

bool FXChainClass::LoadImage(ObjFXChainClass &image)
{
    const QByteArray base = image.GET_BASE();
    const Boxes boxes = WalkBoxes(image.DATA);
    if (base.isEmpty() || boxes.count != boxes.declared) {
        Diagnostics::log(QStringLiteral("FX chain image without a whole base and boxes; not loaded"));
        return false;
    }
    const QByteArray text = image.DATA.left(kNameLength) + MIDI_codec_Module::Data_Pack(base);
    if (!acceptBase(text))
        return false;
    for (int n = 0; n < kBoxes; ++n)
        clearBox(n);
    for (int n = 0; n < boxes.count; ++n)
        acceptBox(MIDI_codec_Module::Data_Pack(EditBox(image.DATA, boxes, n)), n);
    ImageHead = image.DATA.mid(kNameLength, BaseOffset(image.DATA) - kNameLength);
    ImageInfo = image.DATA.mid(boxes.infoOffset);
    FromImage = true;
    return true;
}

QByteArray FXChainClass::Format_FXC(int id) const
{
    if (Chain.isEmpty())
        return {};
    const QByteArray d = NamedImage::IdText(id);
    QByteArray record = "FX***Data>" + d + "FXCh*Data>" + Chain + "<FXCh*Data";
    for (int n = 0; n < boxCount(); ++n) {
        if (ChainBox[n].isEmpty())
            continue;
        const QByteArray nn = QByteArray::number(n).rightJustified(2, '0');
        record += "FXBX*Data>" + nn + ChainBox[n] + "<FXBX*Data" + nn;
    }
    return record + "<FX***Data" + d;
}

QString FXChainClass::TextDamage(const QByteArray &text) const
{
    // Read as U_Format_FXC reads it: the first base between its tags, then each box of the count.
    if (Vyx_File_Module::GET_DATA_FROM_FILE("FXCh*Data>", "<FXCh*Data", text) != Chain)
        return QStringLiteral("its chain base would not read back as it is");
    for (int n = 0; n < boxCount(); ++n) {
        const QByteArray nn = QByteArray::number(n).rightJustified(2, '0');
        if (Vyx_File_Module::GET_DATA_FROM_FILE("FXBX*Data>" + nn, "<FXBX*Data" + nn, text) != ChainBox[n])
            return QStringLiteral("its box %1 would not read back as it is").arg(n + 1);
    }
    return {};
}

void FXChainClass::U_Format_FXC(const QByteArray &text)
{
    const QByteArray base = Vyx_File_Module::GET_DATA_FROM_FILE("FXCh*Data>", "<FXCh*Data", text);
    // A record read in is no answer of the instrument.
    const EditsInFlight::Echo own(BaseEdits);
    if (base.isEmpty() || !SetChain(base, int(ObjectModule::Cur_Chain)))
        return;
    for (int n = 0; n < boxCount(); ++n) {
        const QByteArray nn = QByteArray::number(n).rightJustified(2, '0');
        const QByteArray box = Vyx_File_Module::GET_DATA_FROM_FILE("FXBX*Data>" + nn, "<FXBX*Data" + nn, text);
        // The box block and its tables are derived at once, so the buffer stays whole.
        if (!box.isEmpty())
            acceptBox(box, n);
    }
}

void FXChainClass::Spool(int id, int context)
{
    const bool editBuffer = id == 0;
    if (Chain.size() <= kNameLength || (editBuffer && (context < 0 || context > 127))) {
        Diagnostics::log(QStringLiteral("FX chain not sent: no base loaded, or no chain context %1").arg(context));
        return;
    }
    ModelSender &sender = SENDER();
    if (!sender.HasSpool())
        sender.NewSpool();
    // The chain edit buffer is addressed as the base and box edits address it: where 0, its context
    // as the index.
    const int where = editBuffer ? 0 : kStoredObject;
    const int idx = editBuffer ? context : 0;
    const QString prefix = QString::fromLatin1(NamedImage::IdText(id) + ' ' + ChainName());
    // Name bytes of 80h and above would break the message; every message ends with its F7.
    QByteArray base = NamedImage::SysexName(Chain.left(kNameLength)) + Chain.mid(kNameLength);
    if (!base.endsWith(char(0xF7)))
        base.append(char(0xF7));
    const auto addBase = [&] {
        sender.Spool_Add(Model_Module::Dump_Print(id, kFXChainType, where, 0, idx, base, kBaseOp),
                  prefix + QStringLiteral(" FX Base"), kBaseCaptionCode);
    };
    // A stored chain takes its boxes, then its base. An edit buffer sizes its chain by the base:
    // there the base goes first, so that a chain with more boxes than the one it replaces does
    // not lose the boxes the buffer has no room for yet.
    if (editBuffer) {
        ObjectModule::Cur_Chain = context;
        addBase();
    }
    for (int n = 0; n < boxCount(); ++n) {
        if (ChainBox[n].isEmpty())
            continue;
        QByteArray box = ChainBox[n];
        if (!box.endsWith(char(0xF7)))
            box.append(char(0xF7));
        sender.Spool_Add(Model_Module::Dump_Print(id, kFXChainType, where, 16 + n, idx, box, kBoxOp),
                  prefix + QStringLiteral(" FX Box %1").arg(n + 1), kBoxCaptionCode);
    }
    if (!editBuffer)
        addBase();
}

void FXChainClass::Send_FX(int id, int context, bool newSpool)
{
    if (newSpool)
        SENDER().NewSpool();
    Spool(id, context);
    SENDER().StartSpool();
}
