#pragma once
#include <QByteArray>
#include <QString>
#include <array>

class FXChainClass;

// One FX box operation: the box clipboard (paste), the two boxes of a move, or a box imported
// from a stored chain. It holds up to two unpacked boxes and a working copy of the current
// chain's unpacked base block, which it keeps consistent with the boxes it writes: the FX id of
// a written box, and the modulation slots of a replaced box cleared or, for a move, following
// their box. Each send keeps the first 12 bytes of the message it sent, so that the
// acknowledgement answering it is recognised.
class FXBoxObjClass
{
public:
    static constexpr int kModSlots = 15;
    static constexpr int kModFirst = 50;
    static constexpr int kModSize = 10;
    static constexpr int kBoxIds = 202;  // FX id of box n at 202 + 2n, high byte first

    std::array<QString, 2> NameX;
    std::array<qint64, 2> FID {};
    std::array<QByteArray, 2> DATAX;  // unpacked boxes: 0 the lower one, 1 its neighbour
    std::array<qint64, 2> FromBX {};
    QByteArray Base;  // unpacked working copy of the current chain's base block
    QByteArray Err_Mess_A;  // empty until sent
    QByteArray Err_Mess_B;
    QByteArray Err_Mess_Base;
    qint64 ToBX_A = 0;
    qint64 ToBX_B = 0;

    // Takes box `box` of the chain buffer as entry 0 or 1: its FX ID, preset name and data.
    void TakeBox(const FXChainClass &chain, int entry, int box);

    // Base-block edits on the working copy; a slot or box outside the block changes nothing.
    void ResetMOD(int n);
    // Modulation slot n takes the first 10 bytes of block; a shorter block changes nothing.
    void SetMOD(int n, const QByteArray &block);
    int GetBASEMODno(int n) const;
    void SetBASEMODno(int n, int box);
    void SetNewFID(int n, qint64 id);
    // Clears every modulation slot of box t.
    void ClearBoxSlots(int t);
    // The slots of boxes a and c change places with their boxes.
    void RenumberSlots(int a, int c);

    // Import: held box 0 into box pos and the base after it, at once.
    void SendBox(qint64 pos);
    // Paste: held box 0 into box ToBX_A, then (acknowledged) the base.
    void Paste_Send_Box();
    void Paste_Send_Base();
    // Move of boxes a and c: box A, box B, then the base, each after the previous acknowledgement.
    void Exchange(qint64 a, qint64 c);
    void Exchange_Send_Box_A();
    void Exchange_Send_Box_B();
    void Exchange_Send_Base();

private:
    void takeBase();
    QByteArray baseText() const;
};
