#pragma once
#include <QByteArray>
#include <string>

// Byte strings in tests are written as the hex the instrument speaks: "F0 07 0F 00 ... F7".
QByteArray bytes(const char *hexText);
std::string hex(const QByteArray &data);
