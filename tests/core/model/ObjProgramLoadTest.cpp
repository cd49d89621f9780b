/*
 * Loads program images into the edit buffer of channel 3 and checks which of its blocks change.
 * Bring_Program_Obj takes over the whole program and returns the index of the last layer loaded,
 * or -1 when it loads none; Mod_Program_Obj replaces fewer blocks. An organ program loads only
 * layer 0 in both. The edit buffers are global, so the fixture clears them all and creates the one
 * it needs. Several tests load twice into the same buffer, because what the first load leaves
 * behind is the point of the check.
 */
#include <array>

#include <gtest/gtest.h>

#include "ObjProgramTestImages.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjProgramTestImages;

class ObjProgramLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto &edit : Program_Banks_Module::VyxEDIT)
            edit.reset();   // only channel 3 has a buffer, whatever ran before
        Program_Banks_Module::VyxEDIT[3] = std::make_unique<VyxProgClass>();
    }
    // The buffer belongs to a global array and would otherwise outlive the test.
    void TearDown() override { Program_Banks_Module::VyxEDIT[3].reset(); }
    VyxProgClass &buffer() { return *Program_Banks_Module::VyxEDIT[3]; }
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
};

// The load replaces the blocks of the previous program; its layer slots above the new program's
// last layer stay as they were, unused.
TEST_F(ObjProgramLoad, LoadingReplacesEverythingThePreviousProgramLeft)
{
    const ObjProgramClass eight = make(program(8, "Eight", QByteArray("\x01\x02\x00\x01\x00\x00\x00\x05\x00\x40\x00\x01Z", 13),
                                               QByteArray("\x01\x02\x00\x01\x01\x02\x03\x04", 8)));
    // Eight layers are loaded, so the last index is 7.
    EXPECT_EQ(eight.Bring_Program_Obj(3, 1), 7);
    EXPECT_FALSE(buffer().LAY_X[7].MLbL.isEmpty());
    // Copied before the second load, to show later that slots 3 to 7 were not touched.
    std::array<QByteArray, 8> before;
    for (int n = 0; n < 8; ++n)
        before[size_t(n)] = buffer().LAY_X[n].MLbL;

    ObjProgramClass three = make(program(3, "Three"));
    // Gives this program ARP bytes of its own, so that the check below can tell them from those of
    // the first program.
    three.DATA.replace(three.OF_ARP(), 34, QByteArray(34, '\x21'));
    EXPECT_EQ(three.Bring_Program_Obj(3, 999), 2);
    EXPECT_EQ(buffer().pName, QByteArray("Three"));
    EXPECT_EQ(buffer().DAT_C, three.GET_Common());
    EXPECT_EQ(buffer().ProgramLayerNo, 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(buffer().LAY_X[n].MLbL, three.GET_Layer(n)) << n;
    for (int n = 3; n < 8; ++n)
        EXPECT_EQ(buffer().LAY_X[n].MLbL, before[size_t(n)]) << n;
    EXPECT_EQ(buffer().DAT_I, three.GET_Info());
    EXPECT_EQ(buffer().DAT_VPS, three.GET_VPS());
    EXPECT_EQ(buffer().DAT_ARP, QByteArray(34, '\x21'));
    EXPECT_EQ(buffer().DAT_PAD, three.GET_PAD());
    EXPECT_EQ(buffer().DAT_K, three.GET_Qrn());
}

TEST_F(ObjProgramLoad, OrganProgramLoadsCommonOrganAndLayerZero)
{
    ObjProgramClass organ = make(program(2, "Organ"));
    // The organ mark. The image still has two layers, but the load stops after layer 0 and returns
    // 0.
    organ.DATA[157] = 0x78;
    EXPECT_EQ(organ.Bring_Program_Obj(3, 5), 0);
    EXPECT_TRUE(buffer().Qrnon);
    EXPECT_EQ(buffer().DAT_K, organ.GET_Qrn());
    EXPECT_EQ(buffer().LAY_X[0].MLbL, organ.GET_Layer(0));
    // The buffer is new in this test, so an empty slot proves that layer 1 was not loaded.
    EXPECT_TRUE(buffer().LAY_X[1].MLbL.isEmpty());
}

TEST_F(ObjProgramLoad, EmptyImageOrMissingBufferChangesNothing)
{
    const ObjProgramClass before = make(program(2, "Before"));
    before.Bring_Program_Obj(3, 1);
    EXPECT_EQ(ObjProgramClass().Bring_Program_Obj(3, 1), -1);
    EXPECT_EQ(buffer().pName, QByteArray("Before"));
    // Channel 9 has no buffer, since SetUp cleared every slot and filled only 3.
    EXPECT_EQ(make(program(2)).Bring_Program_Obj(9, 1), -1);
    // A program without layers loads none: the slots keep the layers of the program before.
    EXPECT_EQ(make(program(0)).Bring_Program_Obj(3, 1), -1);
    // The -1 here does not mean that the load was refused: the layer count did go down to 0, and
    // only the layer slots kept their old data.
    EXPECT_EQ(buffer().ProgramLayerNo, 0);
    EXPECT_EQ(buffer().LAY_X[0].MLbL, before.GET_Layer(0));
}

// The plain load takes the name, the common block and the layers the program plays (an organ
// program's organ block and layer 0); every other part of the buffer stays as it was.
TEST_F(ObjProgramLoad, PlainLoadLeavesTheBlocksItDoesNotName)
{
    // Recognizable contents, none taken from the program, so a block that was overwritten shows at
    // once.
    const QByteArray info("held info"), table("held table"), arp(34, '\x55'), pad(22, '\x66'),
        qrn("held organ");
    struct Case
    {
        const char *what;
        bool organ;
    };
    // Both passes use the same buffer, so the held blocks and layers are set again at the start of
    // each.
    for (const Case c : { Case { "normal", false }, Case { "organ", true } }) {
        SCOPED_TRACE(c.what);
        VyxProgClass &b = buffer();
        b.CopyFrom_Info(info);
        b.CopyFrom_VPS(table);
        b.CopyFrom_ARP(arp);
        b.CopyFrom_PAD(pad);
        b.CopyFrom_Qrn(qrn);
        // Each slot gets its own fill byte, 0x70 to 0x73. Slot 3 lies behind the three layers of
        // the program and must survive both passes.
        for (int n = 0; n < 4; ++n)
            b.Set_Layer(n, QByteArray(ObjProgramClass::kLayerLength, char(0x70 + n)));
        const QByteArray layer3 = b.LAY_X[3].MLbL;

        ObjProgramClass three = make(program(3, "Three"));
        if (c.organ)
            three.DATA[157] = 0x78;
        three.Mod_Program_Obj(3, 77);

        EXPECT_EQ(b.pName, QByteArray("Three"));
        EXPECT_EQ(b.DAT_C, three.GET_Common());
        EXPECT_EQ(b.Qrnon, c.organ);
        EXPECT_EQ(b.DAT_I, info);
        EXPECT_EQ(b.DAT_VPS, table);
        EXPECT_EQ(b.DAT_ARP, arp);
        EXPECT_EQ(b.DAT_PAD, pad);
        // The organ block is replaced only when the program is an organ program; otherwise the
        // held one stays.
        EXPECT_EQ(b.DAT_K, c.organ ? three.GET_Qrn() : qrn);
        EXPECT_EQ(b.LAY_X[0].MLbL, three.GET_Layer(0));
        // Layers 1 and 2 must match the program in the normal pass and must differ in the organ
        // pass, where they keep their fill bytes.
        for (int n = 1; n < 3; ++n)
            EXPECT_EQ(b.LAY_X[n].MLbL == three.GET_Layer(n), !c.organ) << n;
        EXPECT_EQ(b.LAY_X[3].MLbL, layer3);
    }
    // An empty image loads nothing.
    ObjProgramClass().Mod_Program_Obj(3, 1);
    // The name from the last pass is still there, so the empty image did not clear it.
    EXPECT_EQ(buffer().pName, QByteArray("Three"));
}
