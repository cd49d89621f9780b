// The program record text and the send order of a program edit buffer.
#include "VyxProgClass.h"

#include "ModelSender.h"
#include "Model_Module.h"
#include "ObjProgramClass.h"
#include "Vyx_File_Records.h"
#include "app/Diagnostics.h"

namespace {

constexpr int kProgramType = 2;
constexpr int kSubCommon = 0;
constexpr int kSubLayer = 1;
constexpr int kSubOrgan = 2;
constexpr int kSubInfo = 4;
constexpr int kSubVPT = 5;
constexpr int kFiller = -1;

QByteArray digits(int value, int width) { return QByteArray::number(value).rightJustified(width, '0'); }

// What stands in the instrument for a block the program does not use: zeros, packed size.
const QByteArray kZeroOrgan = QByteArray(106, '\0') + char(0xF7);
const QByteArray kZeroLayer = QByteArray(364, '\0') + char(0xF7);

}  // namespace

QByteArray VyxProgClass::Format_PRG(int id)
{
    QByteArray text = "Prog*Dat*>" + digits(id, 4) + "Prog*Comm>" + PackCommon() + "<Prog*Comm";
    if (!DAT_K.isEmpty())
        text += "Qrn**Data>000" + PackQrn() + "<Qrn**Data000";
    for (int i = 0; i < UsedLayers(); ++i)
        text += "Layer*Dat>" + digits(i, 3) + PackLayer(i) + "<Layer*Dat" + digits(i, 3);
    text += "<InfoPages" + Pack_Info() + "InfoPages>";
    text += "<VirParTab" + Pack_VPS() + "VirParTab>";
    return text + "<Prog*Dat*" + digits(id, 4);
}

QString VyxProgClass::RecordDamage(int id)
{
    const QByteArray record = Format_PRG(id);
    // A record read as the whole form would not be read as this buffer's blocks at all.
    if (ObjProgramClass::IsWholeForm_PRG(record))
        return QStringLiteral("it would be read as a stored program's image");
    VyxProgClass read;
    read.U_Format_PRG(record);
    if (read.Format_PRG(id) != record)
        return QStringLiteral("its blocks would not read back as they are");
    return {};
}

void VyxProgClass::U_Format_PRG(const QByteArray &record)
{
    using namespace Vyx_File_Module;
    // Each block the editor writes is of one length, or of the length its transfer head gives,
    // and ends at the closer behind it, wherever the name, a typed text or the packing spells that
    // closer earlier; the info pages and the table are searched behind the blocks before them,
    // which may spell their tags too.
    qsizetype behind = 0;
    const QByteArray common
        = GET_BLOCK_OF_LENGTH("Prog*Comm>", "<Prog*Comm", record, kPackedCommonLength, &behind);
    if (common.isEmpty())
        return;
    Unpack_Common(common);
    if (DAT_C.size() < kCommonSize)
        return;
    // A record without an organ section is a program without organ data: the previous
    // program's organ block must not stay behind.
    const QByteArray organ
        = GET_BLOCK_OF_LENGTH("Qrn**Data>000", "<Qrn**Data000", record, kPackedOrganLength, &behind);
    if (organ.isEmpty())
        DAT_K.clear();
    else
        Unpack_Qrn(organ);
    qsizetype pos = 0;
    for (int i = 0; i < UsedLayers(); ++i) {
        const QByteArray layer = GET_BLOCK_OF_LENGTH_fast(
            "Layer*Dat>" + digits(i, 3), "<Layer*Dat" + digits(i, 3), record, kPackedLayerLength, pos);
        if (!layer.isEmpty())
            Unpack_Layer(i, layer);
    }
    behind = qMax(behind, pos);
    Unpack_Info(GET_BLOCK_OF_FORM_BEHIND("<InfoPages", "InfoPages>", record, TransferFormLength, behind, &behind));
    Unpack_VPTB(GET_BLOCK_OF_FORM_BEHIND("<VirParTab", "VirParTab>", record, TransferFormLength, behind));
}

void VyxProgClass::U_Format_PRG_no(const QByteArray &text, int id)
{
    U_Format_PRG(Vyx_File_Module::GET_DATA_FROM_FILE("Prog*Dat*>" + digits(id, 4), "<Prog*Dat*" + digits(id, 4), text));
}

std::vector<SpoolItem> VyxProgClass::SpoolItems(int id, int channel)
{
    std::vector<SpoolItem> items;
    const bool stored = id != 0;
    const int where = stored ? kWhereStored : channel;
    const QString name = QString::fromLatin1(ProgramName());
    const QString id4 = QString::fromLatin1(digits(id, 4));
    const auto add = [&](int sub, int idx, int op, const QByteArray &data, const QString &text, int type) {
        items.push_back({Model_Module::Dump_Print(id, kProgramType, where, sub, idx, data, op), text, type});
    };
    const auto layerText = [&](int k) {
        return stored ? QStringLiteral("%1 %2 Layer %3").arg(id4, name).arg(k) : QStringLiteral("%1 Layer %2").arg(name).arg(k);
    };
    const QString fillerText = stored ? QString() : QStringLiteral(" *** ");

    if (!DAT_I.isEmpty())
        add(kSubInfo, 0, 3, Pack_Info(), stored ? id4 + QStringLiteral(" Info Page ") : QStringLiteral(" Info Page "), kSubInfo);
    if (!stored || !DAT_VPS.isEmpty())
        add(kSubVPT, 0, 3, Pack_VPS(),
            stored ? id4 + QStringLiteral(" Virrual Par Table ") : QStringLiteral(" Virtual Parameter Table  "), kSubVPT);
    if (Qrnon) {
        add(kSubLayer, 0, 3, PackLayer(0), layerText(1), kSubLayer);
        add(kSubLayer, 1, 3, kZeroLayer, fillerText, kFiller);
        add(kSubOrgan, 0, 3, PackQrn(), stored ? id4 + QStringLiteral("  Qrn Seg") : name + QStringLiteral(" Qrn Segment"),
            kSubOrgan);
    } else {
        add(kSubOrgan, 0, 3, kZeroOrgan, fillerText, kFiller);
        const int n = UsedLayers();
        for (int i = 0; i < n; ++i) {
            // A slot that never received its layer goes out as an empty layer, never as a
            // message without data.
            const QByteArray layer = PackLayer(i);
            add(kSubLayer, i, 3, layer.isEmpty() ? kZeroLayer : layer, layerText(i + 1), kSubLayer);
        }
        if (n < kMaxLayers)
            add(kSubLayer, n, 3, kZeroLayer, fillerText, kFiller);
    }
    add(kSubCommon, 0, 1, PackCommon(), stored ? QStringLiteral("%1 %2 Common ").arg(id4, name) : QStringLiteral("Common"),
        kSubCommon);
    return items;
}

void VyxProgClass::Spool(int id, int channel)
{
    ModelSender &sender = SENDER();
    if (!sender.HasSpool()) {
        Diagnostics::log(QStringLiteral("program not queued: no send queue"));
        return;
    }
    for (const SpoolItem &item : SpoolItems(id, channel))
        sender.Spool_Add(item.message, item.description, item.type);
}

void VyxProgClass::Send(int channel, int id, bool newQueue)
{
    if (newQueue)
        SENDER().NewSpool();
    Spool(id, channel);
    SENDER().StartSpool();
}
