/*
 * Converts hex text to bytes and back; bytes() accepts what hex() returns, since it strips the
 * spaces.
 */
#include "HexBytes.h"

QByteArray bytes(const char *hexText)
{
    QByteArray digits = QByteArray(hexText).replace(' ', QByteArray()).replace('\n', QByteArray());
    return QByteArray::fromHex(digits);
}

std::string hex(const QByteArray &data)
{
    return data.toHex(' ').toUpper().toStdString();
}
