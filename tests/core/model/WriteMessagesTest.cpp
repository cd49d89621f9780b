/*
 * Compares the zero-filled SysEx messages and the four-byte length header with literal bytes.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "model/WriteMessages.h"

TEST(WriteMessages, ZeroSegmentsAndTheInfoHeader)
{
    const QByteArray layer = WriteMessages::Print_ZeroLayer(1100, 5);
    EXPECT_EQ(layer.size(), 376);
    // The ID travels as two septets: 1100 = 8 * 128 + 76, hence 08 4C. Header, 364 zeros and F7
    // make 376 bytes.
    EXPECT_EQ(hex(layer.left(11)), "F0 07 0F 00 02 08 4C 20 01 05 03");
    EXPECT_EQ(layer.mid(11, 364), QByteArray(364, '\0'));
    EXPECT_EQ(uchar(layer.back()), 0xF7);

    const QByteArray organ = WriteMessages::Print_Edit_ZeroQrn(3, 3);
    EXPECT_EQ(organ.size(), 118);
    EXPECT_EQ(hex(organ.left(11)), "F0 07 0F 00 02 00 00 03 02 00 03");
    EXPECT_EQ(organ.mid(11, 106), QByteArray(106, '\0'));

    EXPECT_EQ(hex(WriteMessages::IPVP_Header(QByteArray(300, 'x'))), "00 00 01 2C");
    EXPECT_EQ(hex(WriteMessages::IPVP_Header(QByteArray())), "00 00 00 00");
}
