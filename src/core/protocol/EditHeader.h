#pragma once
#include <QByteArray>

// The header of an edit-protocol message, bytes counted from 0: F0 07 model device, then type,
// bank and number (ID = bank x 128 + number), where (a channel or 20h), sub-block, index and op.
struct EditHeader
{
    static constexpr int kSize = 11;   // F0 up to the op byte; data or F7 follows

    int type = 0;
    int id = 0;
    int where = 0;
    int sub = 0;
    int idx = 0;
    int op = 0;    // 01h data; in a reply any other value is the reply code

    // The message must hold at least kSize bytes.
    static EditHeader read(const QByteArray &m)
    {
        auto at = [&m](int i) { return int(uchar(m.at(i))); };
        return {at(4), at(5) * 128 + at(6), at(7), at(8), at(9), at(10)};
    }
};
