/*
 * Decodes a block of four-byte rows into parallel columns, encodes the columns back into a block,
 * and sends single rows as NRPN or controller messages. Decoding comes first, because the encoder,
 * the organ map and the NRPN path all depend on the row count it sets. The send methods take a
 * control number that is the row plus 200, whereas PutValue and Value take the bare row.
 */
#include "VPTClass.h"

#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"
#include "protocol/MessageSender.h"
#include "protocol/NRPN_Module.h"

namespace {

// The organ parameters a table row can drive: the row serving each when no row claims it, and the
// control that claims it. Drawbar 1 is claimed by Slider A, control 6.
struct OrganClaim
{
    int parameter;
    int defaultRow;
    int control;
};
// Each parameter and each control appears once, which lets Set_Qrn_Map and QrnRow stop at their
// first match.
constexpr OrganClaim kOrganClaims[] = {
    { 72, 1, 6 },
    { 73, 3, 13 },
    { 74, 25, 22 },
    { 75, 4, 23 },
    { 76, 5, 24 },
    { 77, 6, 25 },
    { 78, 7, 26 },
    { 79, 8, 27 },
    { 80, 9, 28 },
    { 43, 17, 73 },
    { 46, 15, 71 },
    { 45, 14, 70 },
    { 44, 16, 72 },
    { 9, 18, 88 },
    { 68, 23, 94 },
    { 69, 24, 95 },
    { 70, 22, 93 },
    { 12, 19, 90 },
};

constexpr qsizetype kRowSize = 4;
constexpr qsizetype kHeader = 4;

}  // namespace

void VPTClass::Constructor()
{
    Data_IP = QByteArray();
    Data_VP = QByteArray();
    Data_FX_INS = QByteArray();
    Data_FX_AUX1 = QByteArray();
    Data_FX_AUX2 = QByteArray();
    for (qint64 *n :
        { &Item_Count_IP, &Version_IP, &Item_Count_VP, &Version_VP, &MostCount, &Item_Count_FX_ins,
            &Version_FX_ins, &Item_Count_FX_aux1, &Version_FX_aux1, &Item_Count_FX_aux2, &Version_FX_aux2 })
        *n = 0;
    for (Numbers *column :
        { &ip_Cnt_No, &ip_Cnt_Val, &vp_subsystem, &vp_control_id, &vp_Value, &vp_midi_cc, &fx_ins_Cnt_No,
            &fx_ins_Cnt_Val, &fx_aux1_Cnt_No, &fx_aux1_Cnt_Val, &fx_aux2_Cnt_No, &fx_aux2_Cnt_Val })
        column->fill(0);
    for (Texts *column : { &ip_String, &fx_ins_String, &fx_aux1_String, &fx_aux2_String })
        column->fill(QByteArray());
    // Zero is not the default mapping: until Set_Qrn_Map runs, QrnRow answers row 0 for every
    // parameter in kOrganClaims.
    Qrn_Control.fill(0);
}

void VPTClass::Decode_VP(const QByteArray &block)
{
    // Built from pointer and size to copy the bytes, so Data_VP does not depend on the caller's
    // buffer.
    Data_VP = QByteArray(block.constData(), block.size());
    // Cleared before the length test, so a block too short to read leaves no rows of the previous
    // table counted.
    Item_Count_VP = 0;
    if (block.size() < 6)
        return;
    const auto byte = [&block](qsizetype i) { return qint64(uchar(block[i])); };
    Version_VP = byte(0) * 256 + byte(1);
    const qint64 claimed = byte(2) * 256 + byte(3);
    // Whole rows only: a 30-byte block has room for (30 - 4) / 4 = 6 rows and its last two bytes
    // are ignored. The smaller of this and the claimed count is read, which keeps the loop inside
    // both the block and the slots.
    const qint64 held = qMin<qint64>((block.size() - kHeader) / kRowSize, kSlots);
    if (claimed > held)
        Diagnostics::log(QStringLiteral("virtual parameter table of %1 rows holds only %2: %2 read")
                             .arg(claimed)
                             .arg(held));
    // Only a log entry: rows from kValueEntries on are still decoded and written back by
    // Collect_VP, but PutValue refuses them.
    if (qMin(claimed, held) > kValueEntries)
        Diagnostics::log(
            QStringLiteral("virtual parameter table rows from %1 on have no control").arg(kValueEntries));
    Item_Count_VP = qMin(claimed, held);
    for (qint64 i = 0; i < Item_Count_VP; ++i) {
        const qsizetype at = kHeader + kRowSize * i;
        vp_subsystem[size_t(i)] = byte(at);
        vp_control_id[size_t(i)] = byte(at + 1);
        vp_Value[size_t(i)] = byte(at + 2);
        vp_midi_cc[size_t(i)] = byte(at + 3);
    }
    // MostCount ends as the larger of the IP and VP row counts.
    MostCount = Item_Count_IP;
    Set_Qrn_Map();
    if (Item_Count_IP < Item_Count_VP)
        MostCount = Item_Count_VP;
}

QByteArray VPTClass::Collect_VP()
{
    // The raised version is stored in the object as well as written, so a table decoded as version
    // 2 stays at 3 after collecting.
    if (Version_VP < 3)
        Version_VP = 3;
    QByteArray out(kHeader + kRowSize * Item_Count_VP, '\0');
    out[0] = char((Version_VP >> 8) & 0xFF);
    out[1] = char(Version_VP & 0xFF);
    // The count is a 16-bit field, as the decoder reads it.
    out[2] = char((Item_Count_VP >> 8) & 0xFF);
    out[3] = char(Item_Count_VP & 0xFF);
    for (qint64 i = 0; i < Item_Count_VP; ++i) {
        const auto r = size_t(i);
        const qsizetype at = kHeader + kRowSize * i;
        const qint64 v = vp_Value[r];
        out[at] = char(vp_subsystem[r] & 0xFF);
        out[at + 1] = char(vp_control_id[r] & 0xFF);
        // One byte has no room for the -1 that PutValue accepts, so anything outside 0 to 127 is
        // written as 255. Decoding gives that back as 255, not -1, and the next collect writes 255
        // again.
        out[at + 2] = char(v >= 0 && v <= 127 ? v : 255);
        out[at + 3] = char(vp_midi_cc[r] & 0xFF);
    }
    return out;
}

void VPTClass::Set_Table(const QByteArray &block)
{
    Q_UNUSED(block)
}

void VPTClass::Set_Qrn_Map()
{
    // Defaults go in first so that claims from an earlier table do not linger; the rows then
    // override them.
    for (const OrganClaim &c : kOrganClaims)
        Qrn_Control[size_t(c.parameter)] = c.defaultRow;
    for (qint64 i = 0; i < Item_Count_VP; ++i)
        for (const OrganClaim &c : kOrganClaims)
            if (vp_control_id[size_t(i)] == c.control) {
                // A control 6 in row 10 moves parameter 72 from its default row 1 to row 10. If
                // several rows carry the same control, the last one wins.
                Qrn_Control[size_t(c.parameter)] = i;
                break;
            }
}

int VPTClass::QrnRow(qint64 parameter) const
{
    // The search also guards the array: a parameter not listed gets -1 without Qrn_Control being
    // indexed.
    for (const OrganClaim &c : kOrganClaims)
        if (c.parameter == parameter)
            return int(Qrn_Control[size_t(parameter)]);
    return -1;
}

std::optional<NRPN_Module::Message> VPTClass::VPTMessage(qint64 channel, qint64 control, qint64 value,
                                                         qint64 field) const
{
    const qint64 row = control - 200;
    if (row < 0 || row >= Item_Count_VP)
        return std::nullopt;
    // Centres the value in 14 bits and splits it into two 7-bit halves: 5 becomes 8197, sent as 64
    // and 5, and -1 becomes 8191, sent as 63 and 127. Both halves stay within 0 to 127 for values
    // from -8192 to 8191.
    const qint64 v = value + 8192;
    return NRPN_Module::Message {{channel, 1, vp_subsystem[size_t(row)], 9, row, field}, v / 128, v % 128};
}

void VPTClass::Send_NRPN_VPT(qint64 channel, qint64 control, qint64 value, qint64 field)
{
    const std::optional<NRPN_Module::Message> m = VPTMessage(channel, control, value, field);
    if (!m) {
        Diagnostics::log(
            QStringLiteral("virtual parameter row %1 is not in the table: not sent").arg(control - 200));
        return;
    }
    NRPN_Module::Send(*m);
}

QByteArray VPTClass::VPControllerMessage(qint64 channel, qint64 control, qint64 value, qint64 flag) const
{
    const qint64 row = control - 200;
    if (row < 0 || row >= kSlots)
        return {};
    const qint64 cc = vp_midi_cc[size_t(row)];
    // A row with controller 0 sends nothing. The channel limit keeps the status byte, 176 plus
    // channel, within the control change range 176 to 191.
    if (flag != 1 || cc == 0 || cc > 127 || value < 0 || value > 127 || channel < 0 || channel > 15)
        return {};
    return MIDI_Module::ShortBlock(int(176 + channel), int(cc), int(value));
}

void VPTClass::Send_VP_CC(qint64 channel, qint64 control, qint64 value, qint64 flag)
{
    const QByteArray m = VPControllerMessage(channel, control, value, flag);
    if (!m.isEmpty()) {
        MessageSender::Send(m);
        return;
    }
    // A controller number of 80h or more would read as a status byte on the wire: say why nothing
    // went where the row would otherwise have been sent.
    const qint64 row = control - 200;
    // Repeats the other conditions of VPControllerMessage so that a wrong flag, value or channel
    // stays silent and only the controller number is reported.
    const bool wouldSend = flag == 1 && value >= 0 && value <= 127 && channel >= 0 && channel <= 15;
    if (wouldSend && row >= 0 && row < kSlots && vp_midi_cc[size_t(row)] > 127)
        Diagnostics::log(QStringLiteral("virtual parameter row %1 has controller %2: not sent")
                             .arg(row)
                             .arg(vp_midi_cc[size_t(row)]));
}

// The value is stored before it is sent, and true means it was accepted, not that a message went
// out: for an entry past the decoded rows, Send_NRPN_VPT only logs.
bool VPTClass::PutValue(qint64 channel, int entry, qint64 value)
{
    if (entry < 0 || entry >= kValueEntries || value < -1 || value > 127)
        return false;
    vp_Value[size_t(entry)] = value;
    Send_NRPN_VPT(channel, 200 + entry, value, 1);
    return true;
}

qint64 VPTClass::Value(int entry) const
{
    return entry >= 0 && entry < kValueEntries ? vp_Value[size_t(entry)] : 0;
}
