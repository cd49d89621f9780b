/*
 * Finds and reads test files under a directory fixed at compile time by a macro.
 */
#include "TestData.h"

#include <QFile>

QString TestDataPath(const QString &name)
{
    return QStringLiteral(VYX_TEST_DATA_DIR "/") + name;
}

QByteArray TestData(const QString &name)
{
    QFile file(TestDataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
