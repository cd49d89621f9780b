#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <vector>

// A channel's virtual parameter table: the entries of the program's table as the instrument last
// sent them, and the values the organ page mirrors into them. Only the part the organ page uses.
class VPTClass
{
public:
    // Entries that have a value of their own; entries past them are not kept.
    static constexpr int kValueEntries = 101;

    VPTClass() { Constructor(); }
    // An empty table: no raw block, no entries, every value 0.
    void Constructor();

    // Decodes a table block: version (2 bytes), entry count N (2 bytes, big-endian), then N
    // entries of 4 bytes (subsystem, control id, value, controller). The count is held to the
    // bytes that arrived; a block under 6 bytes decodes nothing. Entries the block does not hold
    // keep their values.
    void Decode_VP(const QByteArray &block);

    // Sends entry parameter - 200 as a virtual-parameter message with the given value.
    void Send_NRPN_VPT(qint64 channel, qint64 parameter, qint64 value, qint64 page);

    // A new value of an entry, as its drawn control takes it: a value outside -1..127 or an entry
    // without a value place is ignored; the value is kept and, when the table has the entry,
    // sent. False when ignored.
    bool PutValue(qint64 channel, int entry, qint64 value);

    // The value of an entry (0 for one without a value place).
    qint64 Value(int entry) const;
    int Count() const { return int(vp_subsystem.size()); }

    QByteArray raw;
    std::vector<qint64> vp_subsystem;
    std::array<qint64, kValueEntries> vp_value {};
};
