#pragma once
#include <QByteArray>
#include <QString>

// Where byte of an edit-protocol message about a stored object rather than an edit buffer.
inline constexpr int kWhereStored = 0x20;

// One message queued for sending, with the text the progress window shows while it goes out and
// its item type.
struct SpoolItem
{
    QByteArray message;
    QString description;
    int type = 0;
};
