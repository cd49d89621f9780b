/*
 * Exercises edits to a program image held as one byte array: inserting and deleting layers,
 * rewriting chain and algorithm references, collecting dependencies and decoding layer bytes. Each
 * test starts from a patterned image built by program() and loaded through make(). Since layer n
 * is filled with n + 1, comparing 318-byte slices shows which layer moved where. The segments
 * behind the layers must travel with them, so tests also compare that tail after an edit.
 */
#include <gtest/gtest.h>

#include "ObjProgramTestImages.h"

using namespace ObjProgramTestImages;

namespace {
// Cuts the 318 bytes of layer n; mid() returns fewer bytes when the image ends early.
QByteArray layerOf(const QByteArray &image, int n) { return image.mid(ObjProgramClass::OF_Layer(n), 318); }
}

TEST(ObjProgramStructure, InsertingALayerCopiesLayerZeroAndMovesTheRest)
{
    const QByteArray original = program(3);
    ObjProgramClass p = make(original);
    p.Layer_Insert(1);
    EXPECT_EQ(p.DATA.size(), original.size() + 318);
    EXPECT_EQ(p.FUN_Layer_Count(), 4);
    EXPECT_EQ(layerOf(p.DATA, 1), layerOf(original, 0));
    EXPECT_EQ(layerOf(p.DATA, 2), layerOf(original, 1));
    EXPECT_EQ(layerOf(p.DATA, 3), layerOf(original, 2));
    // One byte before the info pages lies the end-of-layers byte, so this compares that byte and
    // all that follows it.
    EXPECT_EQ(p.DATA.mid(p.OF_Info() - 1), original.mid(make(original).OF_Info() - 1));

    ObjProgramClass q = make(original);
    // Index 9 is past the three layers, so the copy of layer 0 is appended as layer 3.
    q.Layer_Insert(9);
    EXPECT_EQ(q.FUN_Layer_Count(), 4);
    EXPECT_EQ(layerOf(q.DATA, 3), layerOf(original, 0));
    EXPECT_EQ(q.GET_ARP(), QByteArray(34, '\x33'));

    // 32 layers is the limit; a further insert leaves the bytes as they are.
    ObjProgramClass full = make(program(32));
    const QByteArray before = full.DATA;
    full.Layer_Insert(0);
    EXPECT_EQ(full.DATA, before);
}

TEST(ObjProgramStructure, DeletingALayerKeepsTheLastOne)
{
    const QByteArray original = program(3);
    ObjProgramClass p = make(original);
    // An index past the end deletes the last layer, here layer 2 of three.
    p.Layer_Delete(7);
    EXPECT_EQ(p.FUN_Layer_Count(), 2);
    EXPECT_EQ(p.DATA.size(), original.size() - 318);
    EXPECT_EQ(layerOf(p.DATA, 1), layerOf(original, 1));
    EXPECT_EQ(p.GET_PAD(), QByteArray(22, '\x44'));
    p.Layer_Delete(0);
    EXPECT_EQ(layerOf(p.DATA, 0), layerOf(original, 1));

    ObjProgramClass one = make(program(1));
    const QByteArray before = one.DATA;
    one.Layer_Delete(0);
    EXPECT_EQ(one.DATA, before);
}

TEST(ObjProgramStructure, ReferencesAreRewrittenHighByteFirst)
{
    ObjProgramClass p = make(program(3));
    p.DATA[1044] = 77;
    // 300 = 1 * 256 + 44: the high byte goes to 1043 and the low byte to 1045. The byte between
    // them belongs to something else and has to keep its 77.
    p.Change_LayAlg(2, 300);
    EXPECT_EQ(uchar(p.DATA[1043]), 1);
    EXPECT_EQ(uchar(p.DATA[1044]), 77);
    EXPECT_EQ(uchar(p.DATA[1045]), 44);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(2), 300);
    p.Change_LayInsert(1, 6999);
    EXPECT_EQ(p.FUN_FX_Layer_ID(1), 6999);
    p.Change_Insert(12);
    p.Change_AUX1(513);
    p.Change_AUX2(7000);
    EXPECT_EQ(p.PAR_GET_Common(84), 12);
    EXPECT_EQ(p.PAR_GET_Common(96), 513);
    EXPECT_EQ(p.PAR_GET_Common(108), 7000);
    p.Change_LayAlg(40, 5);   // beyond the image: nothing
}

TEST(ObjProgramStructure, DependencyListsHoldChainsUpTo2560AndUserAlgorithms)
{
    // Order is insert, Aux 1, Aux 2, then the layers. Zeros are dropped and duplicates stay, hence
    // 12 twice.
    ObjProgramClass p = make(program(2));
    p.Change_Insert(0);
    p.Change_AUX1(12);
    p.Change_AUX2(12);
    p.Change_LayInsert(0, 0);
    p.Change_LayInsert(1, 2560);
    EXPECT_EQ(p.Get_ObjDep_PrgFX(), (QList<qint64> { 12, 12, 2560 }));
    // Chains the store holds above 2560 stay behind.
    for (qint64 chain : { 2561, 3000, 7000 }) {
        p.Change_LayInsert(1, chain);
        EXPECT_EQ(p.Get_ObjDep_PrgFX(), (QList<qint64> { 12, 12 })) << chain;
    }

    ObjProgramClass a = make(program(3));
    a.Change_LayAlg(0, 5);
    a.Change_LayAlg(1, 1025);
    a.Change_LayAlg(2, 1025);
    // Algorithm 5 is left out, while 1025 is listed once for each layer that uses it.
    EXPECT_EQ(a.Get_ObjDep_PrgAlg(), (QList<qint64>{1025, 1025}));
    EXPECT_TRUE(ObjProgramClass().Get_ObjDep_PrgFX().isEmpty());
}

TEST(ObjProgramStructure, DspBlockValues)
{
    ObjProgramClass p = make(program(1));
    const qint64 l0 = ObjProgramClass::OF_Layer(0);
    // The byte is read as signed: 253 - 256 = -3.
    p.DATA[l0 + 186] = char(253);
    p.DATA[l0 + 199] = 5;
    p.DATA[l0 + 185] = 5;
    p.DATA[l0 + 251] = 13;
    EXPECT_EQ(p.get_Mod_B_Box(0, 0), -3);
    EXPECT_EQ(p.get_Mod_B_Box(0, 11), 0);
    EXPECT_EQ(p.get_Mod_B_Box(0, 13), 5);
    EXPECT_EQ(p.get_Mod_B_Box(0, 14), 2);
    EXPECT_EQ(p.get_Mod_D_Box(0, 14), 60);
    EXPECT_EQ(p.get_Mod_A_Box(0, 3), 1);
    EXPECT_EQ(p.get_Mod_C_Box(5, 3), 0);
}
