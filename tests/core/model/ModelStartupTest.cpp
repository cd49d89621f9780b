/*
 * Checks the state the model is in right after InitializeVyxClass, which the fixture calls before
 * each test: which buffers exist, what the globals hold and how far the tables reach. Several
 * checks read the element after the last one in use and expect it to be null, zero or empty. Later
 * tests cover a repeated start-up, a second store beside the editor's and the handling of program
 * names.
 */
#include "ModelFixture.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace Program_Banks_Module;

class ModelStartup : public ModelFixture
{
};

TEST_F(ModelStartup, StartUpBuildsEveryBufferOnce)
{
    EXPECT_NE(Declaration_Module::VyxChain[500], nullptr);
    EXPECT_NE(Vyx_Program_Setup_Module::VyxOBJ(), nullptr);
    EXPECT_NE(Vyx_Program_Setup_Module::VyxMASTER(), nullptr);
    // Channels 0 to 15 have a buffer. Slot 16 exists but stays null, so code that walks the whole
    // array must test before it dereferences.
    EXPECT_NE(VyxEDIT[15], nullptr);
    EXPECT_EQ(VyxEDIT[16], nullptr);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(Declaration_Module::CUR_Prg[ch], 1);
    EXPECT_EQ(Declaration_Module::CUR_Prg[16], 0);
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1);
    ASSERT_NE(VyxSET, nullptr);
    EXPECT_EQ(VyxSET->NoOfZones, 0);
    EXPECT_TRUE(VyxSET->DAT_Z[16].isEmpty());
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxMASTER()->DAT_F.size(), 500);
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxMASTER()->DAT_M.size(), 100);
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxMASTER()->DAT_E.size(), 200);
    EXPECT_EQ(
        Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(0).DATA, QByteArrayLiteral("HVA Sine              "));
}

TEST_F(ModelStartup, CategoryTables)
{
    // The texts count from 1 and the indexes from 0: index 127 holds number 128, and index 128 is
    // empty.
    EXPECT_EQ(CategoryPrg_L[0], QStringLiteral("Layer Category 1"));
    EXPECT_EQ(CategoryPrg_L[127], QStringLiteral("Layer Category 128"));
    EXPECT_TRUE(CategoryPrg_L[128].isEmpty());
    EXPECT_EQ(CategoryPrg_M[0], QStringLiteral("-----------"));
    EXPECT_EQ(CategoryPrg_M[20], QStringLiteral("Sound FX"));
    EXPECT_TRUE(CategoryPrg_M[21].isEmpty());
    EXPECT_EQ(CategoryPrg_S[0][0], QStringLiteral("---"));
    EXPECT_EQ(CategoryPrg_S[2][2], QStringLiteral("Harpsichord"));
    EXPECT_EQ(CategoryPrg_S[13][6], QStringLiteral("Electonic"));
    EXPECT_TRUE(CategoryPrg_S[16][0].isEmpty());
}

TEST_F(ModelStartup, RestartReplacesEveryObject)
{
    // SetUp has already built the model, so the call below is a second run. The buffer is looked
    // up again afterwards, because a reference taken before would point to the replaced object.
    edit(3).Rename("old");
    Declaration_Module::CUR_Prg[3] = 77;
    Vyx_Program_Setup_Module::InitializeVyxClass();
    EXPECT_NE(VyxEDIT[3].get(), nullptr);
    EXPECT_TRUE(edit(3).pName.isEmpty());
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 1);
}

TEST_F(ModelStartup, AnotherStoreLeavesTheEditorsStoreAlone)
{
    VyxClass *editorStore = Vyx_Program_Setup_Module::VyxOBJ();
    editorStore->Program(5).CopyFrom("kept");
    VyxClass factory;
    factory.Program(5).CopyFrom("other");
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ(), editorStore);
    EXPECT_EQ(editorStore->Program(5).DATA, QByteArray("kept"));
    EXPECT_TRUE(factory.FXpreset(5120).isEmpty());
    EXPECT_THROW(factory.KeyMap(5121), std::out_of_range);
}

TEST_F(ModelStartup, NewProgramBufferIsEmpty)
{
    VyxProgClass &b = edit(0);
    EXPECT_TRUE(b.LAY_X[32].MLbL.isEmpty());
    EXPECT_EQ(b.CMN_E[200], 0);
    EXPECT_EQ(b.ProgramLayerNo, 0);
    EXPECT_FALSE(b.Qrnon);
    EXPECT_TRUE(b.DAT_C.isEmpty() && b.DAT_K.isEmpty() && b.DAT_I.isEmpty());
    EXPECT_TRUE(b.DAT_VPS.isEmpty() && b.DAT_ARP.isEmpty() && b.DAT_PAD.isEmpty());
    // Index 33 is refused, while LAY_X[32] above is a valid element. EditBuffer(16) throws even
    // though VyxEDIT has a null slot there.
    EXPECT_THROW(b.SetAlgData(33, "x"), std::out_of_range);
    EXPECT_THROW(EditBuffer(16), std::out_of_range);
}

TEST_F(ModelStartup, ProgramNameStopsAtNul)
{
    VyxProgClass &b = edit(0);
    // The explicit length keeps the 9 NULs behind the 11 letters; without it the array would end
    // at the first NUL.
    b.Rename(QByteArray("Grand Piano\0\0\0\0\0\0\0\0\0", 20));
    EXPECT_EQ(b.ProgramName(), QByteArray("Grand Piano"));
    b.Rename("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(b.ProgramName(), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    // Rename stores all 31 bytes and does not cut them to 20.
    b.Rename("A name longer than twenty bytes");
    EXPECT_EQ(b.pName, QByteArray("A name longer than twenty bytes"));
    b.Rename("");
    EXPECT_EQ(b.ProgramName(), QByteArray());
}
