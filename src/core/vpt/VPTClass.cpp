#include "VPTClass.h"

#include "app/Diagnostics.h"
#include "protocol/NRPN_Module.h"

void VPTClass::Constructor()
{
    raw = QByteArray();
    vp_subsystem.clear();
    vp_value.fill(0);
}

void VPTClass::Decode_VP(const QByteArray &block)
{
    raw = block;
    vp_subsystem.clear();
    if (block.size() < 6)
        return;
    const auto byte = [&block](qsizetype i) { return qint64(uchar(block[i])); };
    const qint64 count = byte(2) * 256 + byte(3);
    const qint64 held = (block.size() - 4) / 4;
    if (count > held)
        Diagnostics::log(
            QStringLiteral("virtual parameter table of %1 entries holds only %2").arg(count).arg(held));
    const qint64 n = qMin(count, held);
    for (qint64 i = 0; i < n; ++i) {
        const qsizetype at = 4 + 4 * i;
        vp_subsystem.push_back(byte(at));
        if (i < kValueEntries)
            vp_value[size_t(i)] = byte(at + 2);
    }
}

void VPTClass::Send_NRPN_VPT(qint64 channel, qint64 parameter, qint64 value, qint64 page)
{
    const qint64 i = parameter - 200;
    if (i < 0 || i >= Count()) {
        Diagnostics::log(QStringLiteral("virtual parameter entry %1 is not in the table: not sent").arg(i));
        return;
    }
    NRPN_Module::Send_NRPN(
        channel, 1, vp_subsystem[size_t(i)], 9, i, page, (value + 8192) / 128, (value + 8192) % 128);
}

bool VPTClass::PutValue(qint64 channel, int entry, qint64 value)
{
    if (entry < 0 || entry >= kValueEntries || value < -1 || value > 127)
        return false;
    vp_value[size_t(entry)] = value;
    Send_NRPN_VPT(channel, 200 + entry, value, 1);
    return true;
}

qint64 VPTClass::Value(int entry) const
{
    return entry >= 0 && entry < kValueEntries ? vp_value[size_t(entry)] : 0;
}
