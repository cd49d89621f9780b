/*
 * Checks what a new object store holds and where its index ranges end, and how an object's name is
 * read from its first 20 bytes.
 */
#include <gtest/gtest.h>

#include "model/Loader_declar.h"
#include "model/VyxClass.h"

TEST(VyxClass, StartsEmptyButForTheBuiltInKeyMap)
{
    VyxClass store;
    EXPECT_EQ(store.KeyMap(0).DATA, QByteArrayLiteral("HVA Sine              "));
    EXPECT_EQ(store.KeyMap(0).DATA.size(), 22);
    EXPECT_TRUE(store.Program(Loader_declar::OBJrange_Prg).isEmpty());
    // The range constant is itself a valid index, and the one behind it throws.
    EXPECT_TRUE(store.FXXChain(Loader_declar::OBJrange_Fxc).isEmpty());
    EXPECT_THROW(store.FXXChain(Loader_declar::OBJrange_Fxc + 1), std::out_of_range);
    EXPECT_THROW(store.Program(5121), std::out_of_range);
}

TEST(ObjImage, NameIsTheFirstTwentyBytesUpToNul)
{
    ObjProgramClass p;
    EXPECT_EQ(p.Name(), QByteArray());
    p.CopyFrom(QByteArray("Grand Piano\0\0\0\0\0\0\0\0\0tail", 24));
    EXPECT_EQ(p.Name(), QByteArray("Grand Piano"));
    p.CopyFrom(QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(p.Name(), QByteArray("ABCDEFGHIJKLMNOPQRST"));
}
