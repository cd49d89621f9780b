/*
 * Checks the one-line descriptions of SysEx traffic. A helper builds messages with chosen header
 * fields, and getRecDesc turns the start of each into a text whose words depend on length, kind,
 * location and sub-block. The blanks between and after the words are part of the expected result.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "diagnostics/TrafficDescription.h"

namespace {

// A message of `size` bytes: F0 07 0F 00, then kind, bank, number, where, sub-block, index and
// operation at positions 4-10, zeros after, F7 last.
QByteArray message(int size, int kind, int where, int sub, int index, int op)
{
    QByteArray m(size, '\0');
    m[0] = char(0xF0);
    m[1] = 0x07;
    m[2] = 0x0F;
    const int fields[] = {kind, 0, 0, where, sub, index, op};
    // The size bound keeps the writes inside short messages.
    for (int i = 0; i < 7 && 4 + i < size; ++i)
        m[4 + i] = char(fields[i]);
    // Written last so that it wins over a field: in the 11-byte message position 10 would hold the
    // operation but ends up as F7.
    m[size - 1] = char(0xF7);
    return m;
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

TEST(TrafficDescription, DescribesReceivedMessagesByKindWhereAndSubBlock)
{
    struct Case
    {
        const char *what;
        QByteArray message;
        QString text;
    };
    // At 12 bytes with kind 2 the operation decides the text: 1 gives blanks, 0 gives ERR and 3
    // gives the number. In longer messages sub-blocks 16 and 32 of kind 13 are still boxes, while
    // 33 loses the kind's name and keeps the location.
    const Case cases[] = {
        {"11 bytes", message(11, 2, 3, 1, 0, 1), QString()},
        {"bare reply", message(12, 2, 3, 1, 0, 1), blanks(11)},
        {"acknowledgement", message(12, 2, 3, 1, 0, 0), QStringLiteral("ERR") + blanks(11)},
        {"error code 3", message(12, 2, 3, 1, 0, 3), QStringLiteral("ACK:  3") + blanks(11)},
        {"object, 12 bytes", message(12, 0x5A, 3, 1, 0, 1), blanks(4) + QStringLiteral("Obj") + blanks(7)},
        {"program layer, channel 3", message(376, 2, 3, 1, 0, 1),
         QStringLiteral("    Prg   BUF Layr   ")},
        {"stored program common", message(376, 2, 0x20, 0, 0, 1), QStringLiteral("    Prg   ROM Comm   ")},
        {"algorithm ch 2 layer 5", message(40, 5, 2, 0, 5, 1), QStringLiteral("    Alg   Ch:2  Lr:5  ")},
        {"setup zone 3", message(40, 11, 0, 2, 3, 1), QStringLiteral("    Mlt   BUF Zone  no.3  ")},
        {"FX box 16", message(40, 13, 0, 16, 0, 1), QStringLiteral("    FX Box   BUF    ")},
        {"FX box 32", message(40, 13, 0, 32, 0, 1), QStringLiteral("    FX Box   BUF    ")},
        {"FX sub-block 33", message(40, 13, 0, 33, 0, 1), QStringLiteral("       BUF    ")},
        {"FX base", message(40, 13, 0x20, 0, 0, 1), QStringLiteral("    FX Base   ROM    ")},
        {"program sub-block 6", message(40, 2, 0, 6, 0, 1), QStringLiteral("    Prg   BUF    ")},
        {"master sub-block 4", message(40, 4, 0, 4, 0, 1), QStringLiteral("    MASTER   BUF    ")},
        {"master FX", message(40, 4, 0, 1, 0, 1), QStringLiteral("    MASTER   BUF FX   ")},
        {"kind 7", message(40, 7, 0, 1, 0, 1), QStringLiteral("       BUF    ")},
        {"FX preset", message(40, 12, 0x20, 0, 0, 1), QStringLiteral("    FX Pst   ROM    ")},
        {"system", message(40, 3, 0, 0, 0, 1), QStringLiteral("    Sys   BUF    ")},
    };
    // Only the first 20 bytes are passed, so a description may not rely on anything later in a
    // long dump.
    for (const Case &c : cases)
        EXPECT_EQ(TrafficDescription::getRecDesc(c.message.left(20)), c.text) << c.what;
}

TEST(TrafficDescription, SentMessagesCarryNoWords)
{
    // The same bytes would read ERR if they had been received.
    EXPECT_EQ(TrafficDescription::getTrnDesc(message(12, 2, 0, 0, 0, 0)), QString());
}

}  // namespace
