#include <gtest/gtest.h>

#include "model/FXParameterBlock.h"

// The aux-FX routing parameters of the setup and master pages and the FX block byte each edits.
TEST(FXParameterBlock, RoutingParameterBytes)
{
    struct Case
    {
        int parameter;
        int byte;
    };
    const Case cases[] = {
        { 3000, 2 },
        { 3015, 17 },
        { 3100, 98 },
        { 3115, 128 },
        { 3200, 130 },
        { 3215, 160 },
        { 3300, 34 },
        { 3315, 64 },
        { 3400, 66 },
        { 3415, 96 },
        { 3162, 162 },
        { 3175, 175 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FXParameterBlock::RoutingByte(c.parameter), c.byte) << c.parameter;
    for (int none : { 2999, 3016, 3099, 3116, 3161, 3176, 3416, 3500 })
        EXPECT_EQ(FXParameterBlock::RoutingByte(none), std::nullopt) << none;
}

// Bytes without a parameter message of their own have no address: segment 0, page 0 belongs to
// byte 162.
TEST(FXParameterBlock, AddressOnlyForBytesWithAMessage)
{
    EXPECT_EQ(FXParameterBlock::AddressOf(162)->pag, 0);
    EXPECT_EQ(FXParameterBlock::AddressOf(5)->ins, 3);
    for (int none : { 0, 1, 18, 33, 65, 97, 161, 163, 176, 500 })
        EXPECT_EQ(FXParameterBlock::AddressOf(none), std::nullopt) << none;
}
