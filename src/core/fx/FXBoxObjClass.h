#pragma once
#include <QByteArray>
#include <QString>
#include <array>

class FXChainClass;

// One FX box operation: the box clipboard, or the two boxes of an exchange. Each send keeps the
// first 12 bytes of the message it sent, so that the acknowledgement answering it is recognised.
class FXBoxObjClass
{
public:
    std::array<QString, 2> NameX;
    std::array<qint64, 2> FID{};
    std::array<QByteArray, 2> DATAX;   // unpacked boxes: 0 the box copied first (A), 1 box B
    std::array<qint64, 2> FromBX{};
    QByteArray Base;                   // the chain's base message data (name, packed base, F7)
    QByteArray Err_Mess_A;             // empty until sent
    QByteArray Err_Mess_B;
    QByteArray Err_Mess_Base;
    qint64 ToBX_A = 0;
    qint64 ToBX_B = 0;

    // Paste: the clipboard box into box ToBX_A of the current chain, then the chain's base.
    // Takes box `box` of the chain buffer as entry 0 (A) or 1 (B): its FX ID, preset name and data.
    void TakeBox(const FXChainClass &chain, int entry, int box);

    void Paste_Send_Box();
    void Paste_Send_Base();
    // Exchange of boxes a and b of the current chain: box A, box B, then the base.
    void Exchange(qint64 a, qint64 b);
    void Exchange_Send_Box_A();
    void Exchange_Send_Box_B();
    void Exchange_Send_Base();

private:
    QByteArray sendBox(qint64 box, const QByteArray &unpacked);
    QByteArray sendBase();
};
