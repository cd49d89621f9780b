#pragma once
#include <QByteArray>

// The SysEx receive dispatcher: every complete incoming message is classified here and handed
// to its handler.
class FIFOClass
{
public:
    void Receive(const QByteArray &msg);
};
