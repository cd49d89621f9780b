#pragma once
#include <QByteArray>
#include <QString>

// Files kept under tests/core/files/data/: a user's files that once lost or invented data.
// The path of one, and its whole bytes (empty when it is not there, which the tests take as a
// failure of their own).
QString TestDataPath(const QString &name);
QByteArray TestData(const QString &name);
