#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The whole bytes of a file kept under tests/core/files/data/ (a user's files that once lost or
// invented data); empty when it is not there, which the tests take as a failure of their own.
inline QString TestDataPath(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("data/") + name);
}

inline QByteArray TestData(const QString &name)
{
    QFile file(TestDataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
