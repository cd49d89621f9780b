#include "VyxSetupClass.h"

#include "FXParameterBlock.h"
#include "MIDI_codec_Module.h"
#include "ModelHooks.h"
#include "ModelSender.h"
#include "Model_Module.h"
#include "Program_Banks_Module.h"
#include "SetupParameterSends.h"
#include "Vyx_File_Records.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"

namespace {

constexpr int kSetupType = 11;
constexpr int kSubBase = 0;
constexpr int kSubFX = 1;
constexpr int kSubZone = 2;
constexpr int kPadTypeStart = 1055;

qint64 padLength(uchar type)
{
    static constexpr qint64 kLengths[] = {10, 12, 19, 39, 9};
    return type < 5 ? kLengths[type] : 0;
}

qint64 byteAt(const QByteArray &block, qint64 n) { return n >= 0 && n < block.size() ? uchar(block[n]) : 0; }


}  // namespace

QByteArray VyxSetupClass::packed(const QByteArray &block) { return MIDI_codec_Module::Data_Pack(block); }

int VyxSetupClass::zoneCount() const { return int(std::clamp<qint64>(NoOfZones, 0, kMaxZones)); }

QByteArray VyxSetupClass::PackBase()
{
    if (DAT_B.size() > 26) {
        DAT_B[26] = char(NoOfZones & 0xFF);
        DAT_B[2] = char(CatM & 0xFF);
    }
    return NameField(pName, kNameField) + packed(DAT_B);
}

qint64 VyxSetupClass::x_Len_Zn_Pad(int zone) const
{
    const QByteArray &z = DAT_Z.at(zone);
    qint64 pos = kPadTypeStart;
    qint64 p = 0;
    for (int pad = 0; pad < 8; ++pad) {
        const qint64 len = padLength(uchar(byteAt(z, pos)));
        p += len;
        pos += len;
    }
    return p;
}

qint64 VyxSetupClass::ZoneProgram(int zone) const
{
    const QByteArray &z = DAT_Z.at(zone);
    return byteAt(z, 1208) * 256 + byteAt(z, 1209);
}

std::array<qint64, 5> VyxSetupClass::ZoneSumValues(int zone) const
{
    const QByteArray &z = DAT_Z.at(zone);
    const qint64 q = x_Of_Zone_Program(zone);
    return {byteAt(z, q), byteAt(z, q + 1), byteAt(z, 18), byteAt(z, 19), byteAt(z, 3)};
}

void VyxSetupClass::Unpack_Base(const QByteArray &payload)
{
    Set_Base(payload.left(kNameField), MIDI_codec_Module::Data_Unpack(payload.mid(kNameField)));
}

void VyxSetupClass::Set_Base(const QByteArray &name, const QByteArray &block)
{
    pName = NameBeforeNul(name);
    DAT_B = block;
    if (block.size() < kBaseSize)
        Diagnostics::log(QStringLiteral("setup base block of %1 bytes").arg(block.size()));
    CatM = byteAt(block, 2);
    const qint64 zones = byteAt(block, 26);
    if (zones > kMaxZones)
        Diagnostics::log(QStringLiteral("setup base announces %1 zones; taken as %2").arg(zones).arg(kMaxZones));
    NoOfZones = std::min<qint64>(zones, kMaxZones);
}

void VyxSetupClass::Unpack_FX(const QByteArray &payload)
{
    DAT_F = MIDI_codec_Module::Data_Unpack(payload);
    // An answer of the instrument may predate some edits, which it holds all the same. One that
    // may answer a request from before another setup was taken holds that setup's effects; only
    // one certainly after it is this setup's.
    const EditsInFlight::Laid laid = fxEdits_.Answered(DAT_F);
    if (laid.from)
        fxOtherSetup_ = laid.ofAnother;
}

void VyxSetupClass::FXBlockSent(const QByteArray &payload)
{
    fxEdits_.BlockSent(MIDI_codec_Module::Data_Unpack(payload));
}

void VyxSetupClass::FXSetupChanged()
{
    fxOtherSetup_ = true;
    // Another setup's block answers the requests from now on: the edits of this one are not laid
    // over it, and an answer to a request before is still the setup's before.
    fxEdits_.Chosen(MIDI_Module::MessagesSent);
}

void VyxSetupClass::Unpack_Zone(int zone, const QByteArray &payload)
{
    DAT_Z.at(zone) = MIDI_codec_Module::Data_Unpack(payload);
}

QStringList VyxSetupClass::BaseCaptions() const
{
    const qint64 cat = CatM;
    const QString category =
        cat >= 0 && cat < Program_Banks_Module::kCategoryNames ? Program_Banks_Module::CategorySet[cat] : QString();
    return {QStringLiteral("%1   %2")
                .arg(Declaration_Module::CUR_SetNo, 4, 10, QLatin1Char('0'))
                .arg(QString::fromLatin1(pName)),
            category, QStringLiteral("Zones: %1").arg(NoOfZones)};
}

void VyxSetupClass::Display_Base()
{
    if (auto *pages = ViewRegistry::Require<ModelHooks::SetupPages>("the setup base pages"))
        pages->APL_SetupBase(DAT_B);
    emit NOTIFY().setupBaseChanged();
}

void VyxSetupClass::Display_Zone(int zone)
{
    // The block the zone import window asked for is the window's: it keeps it to put back. Every
    // other block, the window's own pastes among them, is the setup's as usual.
    if (VIEWS().IsOpen(OpenViews::WinCopyZone) && Declaration_Module::WinCopyZone_Awaited == zone) {
        Declaration_Module::WinCopyZone_Awaited = -1;
        DAT_Z.at(zone);
        emit NOTIFY().setupZoneChanged(zone);
        return;
    }
    // A block that cannot be read whole leaves the pages as they were.
    auto *pages = ViewRegistry::Require<ModelHooks::SetupPages>("the setup zone pages");
    if (pages && pages->APL_Setup_Zone(zone, DAT_Z.at(zone)))
        emit NOTIFY().setupZoneChanged(zone);
}

bool VyxSetupClass::Keep_Zone_Values(int zone)
{
    auto *pages = ViewRegistry::Require<ModelHooks::SetupPages>("the setup zone values");
    return pages && pages->APL_Setup_Zone(zone, DAT_Z.at(zone));
}

void VyxSetupClass::Display_FX()
{
    // The windows are told only of a block whose values all arrived.
    auto *pages = ViewRegistry::Require<ModelHooks::SetupPages>("the setup FX pages");
    if (pages && pages->APL_SetupEQCOMP(DAT_F))
        emit NOTIFY().setupFXChanged();
}

void VyxSetupClass::Upd_Zone(int zone, int parameter, qint64 value)
{
    SENDER().Send_NRPN_Setup_Zone(0, zone, parameter, value);
}

std::optional<ModelSender::Parameter> VyxSetupClass::TempoMessage(int key, qint64 value)
{
    // The tempo and its hundredths are zone-domain parameters of zone 0, not base ones.
    if (key == 444 || key == 445)
        return ModelSender::Parameter { { 0, 5, 0, 5, 0, key == 444 ? 24 : 25 }, value };
    return std::nullopt;
}

void VyxSetupClass::UpdBase(int key, qint64 value)
{
    if (const std::optional<ModelSender::Parameter> tempo = TempoMessage(key, value)) {
        SENDER().Send_NRPN_Any(*tempo);
        return;
    }
    SetupParameterSends::Base(key, value);
}

void VyxSetupClass::UpdFX(int index, qint64 value)
{
    if (!FXParameterBlock::Store(DAT_F, index, value)) {
        Diagnostics::log(QStringLiteral("setup FX byte %1 outside a block of %2 bytes").arg(index).arg(DAT_F.size()));
        return;
    }
    // The EQ and compressor leave with the whole block, later; the rest as a message now.
    if (SetupParameterSends::GoesWithTheBlock(index))
        fxEdits_.Edited(index, value, false);
    if (SetupParameterSends::FX(index, value))
        fxEdits_.Edited(index, value, true);
}

std::vector<SpoolItem> VyxSetupClass::SpoolItems(int id)
{
    std::vector<SpoolItem> items;
    const bool stored = id != 0;
    const int where = stored ? kWhereStored : 0;
    const QString name = QString::fromLatin1(SetupName());
    const QString lead = stored ? QStringLiteral("%1 %2").arg(id, 4, 10, QLatin1Char('0')).arg(name) : name;
    for (int i = 0; i < zoneCount(); ++i) {
        if (DAT_Z[i].isEmpty())
            continue;
        items.push_back({Model_Module::Dump_Print(id, kSetupType, where, kSubZone, i, PackZone(i), 3),
                         lead + QStringLiteral(" Zone %1").arg(i + 1), 2});
    }
    if (stored || !DAT_F.isEmpty())
        items.push_back({Model_Module::Dump_Print(id, kSetupType, where, kSubFX, 0, PackFX(), stored ? 3 : 1),
                         lead + QStringLiteral(" FX Data"), 1});
    items.push_back({Model_Module::Dump_Print(id, kSetupType, where, kSubBase, 0, PackBase(), 1), lead + QStringLiteral(" Base"), 0});
    return items;
}

void VyxSetupClass::Spool(int id)
{
    ModelSender &sender = SENDER();
    if (!sender.HasSpool()) {
        Diagnostics::log(QStringLiteral("setup not queued: no send queue"));
        return;
    }
    for (const SpoolItem &item : SpoolItems(id))
        sender.Spool_Add(item.message, item.description, item.type);
}

void VyxSetupClass::Send(int id, bool newSpool)
{
    if (newSpool)
        SENDER().NewSpool();
    Spool(id);
    SENDER().StartSpool();
}

QByteArray VyxSetupClass::EditBaseMessage()
{
    return Model_Module::Dump_Print(0, kSetupType, 0, kSubBase, 0, PackBase(), 1);
}

QByteArray VyxSetupClass::EditZoneMessage(int zone, int operation) const
{
    return Model_Module::Dump_Print(0, kSetupType, 0, kSubZone, zone, PackZone(zone), operation);
}

void VyxSetupClass::Send_Edit_SetupBase()
{
    SENDER().Send_sysex(true, EditBaseMessage());
    Display_Base();
}

void VyxSetupClass::Send_Edit_SetupZone(int zone, int operation)
{
    SENDER().Send_sysex(true, EditZoneMessage(zone, operation));
    Display_Zone(zone);
}

void VyxSetupClass::Insert_Zone(const QByteArray &block)
{
    if (NoOfZones >= kMaxZones) {
        UI().message(QStringLiteral("Cannot insert more zones!"));
        return;
    }
    const int n = zoneCount();
    // The caller's block itself. Every caller makes it afresh (the initial setup's first zone, or
    // the clipboard's text read anew), and the channel byte written below leaves the caller's own
    // value as it was: the bytes are copied at that write.
    DAT_Z[n] = block;
    if (DAT_Z[n].size() > 3)
        DAT_Z[n][3] = char(Declaration_Module::MSC_channel & 0xFF);
    Send_Edit_SetupZone(n, 1);
    NoOfZones = n + 1;
    Send_Edit_SetupBase();
    emit NOTIFY().setupZoneEditRequested(int(NoOfZones - 1));
}

void VyxSetupClass::Delete_Zone(int z)
{
    const int last = zoneCount() - 1;
    if (z > last || z < 0) {
        UI().message(QStringLiteral("Zone %1 does not exist!").arg(z + 1));
        return;
    }
    if (last == 0) {
        UI().message(QStringLiteral("Zone %1 cannot be removed!").arg(z + 1));
        return;
    }
    // Every zone that moves down must be held here: an empty block could not be sent, and the
    // instrument would keep the removed zone in its place.
    for (int j = z + 1; j <= last; ++j)
        if (DAT_Z[j].isEmpty()) {
            UI().message(QStringLiteral("Zone %1 has not been read from the instrument: %2 cannot be removed!")
                             .arg(j + 1)
                             .arg(ZoneName(z)));
            return;
        }
    for (int j = z; j < last; ++j) {
        DAT_Z[j] = copy(DAT_Z[j + 1]);
        Send_Edit_SetupZone(j, 3);
    }
    NoOfZones = NoOfZones - 1;
    Send_Edit_SetupBase();
    if (Declaration_Module::CUR_Zone > NoOfZones - 1)
        emit NOTIFY().setupZoneEditRequested(int(NoOfZones - 1));
    else
        SENDER().ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
    if (auto *view = ViewRegistry::Find<ModelHooks::SetupZoneRemovedView>())
        view->SetupZoneRemoved();
}

QByteArray VyxSetupClass::Format_STP(int id)
{
    const QByteArray id4 = QByteArray::number(id).rightJustified(4, '0');
    QByteArray text = "Set**Dat*>" + id4 + "Set**BASE>" + PackBase() + "<Set**BASE";
    if (DAT_F.isEmpty())
        return {};
    text += "Set****FX>" + PackFX() + "<Set****FX";
    for (int i = 0; i < zoneCount(); ++i) {
        if (DAT_Z[i].isEmpty())
            return {};
        const QByteArray i3 = QByteArray::number(i).rightJustified(3, '0');
        text += "Set**Zone>" + i3 + PackZone(i) + "<Set**Zone" + i3;
    }
    return text + "<Set**Dat*" + id4;
}

void VyxSetupClass::U_Format_STP(const QByteArray &record)
{
    using namespace Vyx_File_Module;
    const QByteArray base = GET_DATA_FROM_FILE("Set**BASE>", "<Set**BASE", record);
    if (base.isEmpty())
        return;
    Unpack_Base(base);
    qsizetype pos = 0;
    for (int i = 0; i < zoneCount(); ++i) {
        const QByteArray i3 = QByteArray::number(i).rightJustified(3, '0');
        const QByteArray zone = GET_DATA_FROM_FILE_fast("Set**Zone>" + i3, "<Set**Zone" + i3, record, pos);
        if (!zone.isEmpty())
            Unpack_Zone(i, zone);
    }
    const QByteArray fx = GET_DATA_FROM_FILE("Set****FX>", "<Set****FX", record);
    if (!fx.isEmpty())
        Unpack_FX(fx);
}
