#pragma once
#include <QtGlobal>

// The address of a parameter message: the channel and the five address parts. The model builds
// its messages with it and the protocol's sender holds the last one sent in it.
struct ParameterAddress
{
    qint64 channel = 0;
    qint64 dom = 0;
    qint64 lay = 0;
    qint64 seg = 0;
    qint64 ins = 0;
    qint64 pag = 0;
};
