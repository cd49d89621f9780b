#pragma once
#include <QByteArray>

// One message of the edit protocol: F0 07 model device, type, the ID as bank and number, where,
// sub-block, index, operation, then the data, which brings its own closing F7.
QByteArray EditMessage(int type, int id, int where, int sub, int idx, int op, const QByteArray &data);

// Where byte of a message about a stored object rather than an edit buffer.
inline constexpr int kWhereStored = 0x20;

#include <QString>

// One message queued for sending, with the text the progress window shows while it goes out and
// its item type.
struct SpoolItem
{
    QByteArray message;
    QString description;
    int type = 0;
};
