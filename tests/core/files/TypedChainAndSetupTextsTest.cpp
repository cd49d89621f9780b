// A user names an FX chain or a setup: whatever tag of their records and clipboard entries the name
// spells, the .vfx, the single setup file and both clipboards give the object back whole, or write
// nothing and say which object it is.
#include "FilesFixture.h"
#include "HexBytes.h"
#include "TestData.h"
#include "core/model/FXChainFixtures.h"
#include "core/model/ObjSetupTestImages.h"
#include "files/Check_Obj_Module.h"
#include "model/FXChainClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjSetupClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "objects/Copy_Module.h"
#include "protocol/ObjectModule.h"

using namespace Vyx_File_Module;

namespace {

constexpr int kId = 5;

class TypedChainAndSetupTexts : public FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        Copy_Module::Reset();
        ObjectModule::Cur_Chain = 0;
        held = Declaration_Module::VyxChain[0];
    }
    void TearDown() override
    {
        Declaration_Module::VyxChain[0] = held;
        Copy_Module::Reset();
        FilesFixture::TearDown();
    }

    // The user's rename refused, or taken and read back: one message that starts so, or none.
    bool refused(const QString &start)
    {
        if (ui.messages.isEmpty())
            return false;
        EXPECT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages[0].startsWith(start)) << ui.messages[0].toStdString();
        ui.messages.clear();
        return true;
    }

    static void expectSameChain(const FXChainClass &read, const FXChainClass &chain)
    {
        EXPECT_EQ(hex(read.Chain), hex(chain.Chain));
        for (int n = 0; n < FXChainClass::kBoxes; ++n)
            EXPECT_EQ(hex(read.ChainBox[n]), hex(chain.ChainBox[n])) << "box " << n;
    }

    FXChainClass *held = nullptr;
};

QByteArray chainName(const QByteArray &text)
{
    return text.leftJustified(20, '\0', true);
}

}  // namespace

// The chain the user kept as a .vfx, renamed to each tag text of the chain record and its blocks:
// saved as a .vfx over a file and copied, each gives the chain back or is refused naming it; the
// file and the clipboard then keep what they held. The two names a user met are written as the
// files kept of them, which do not load.
TEST_F(TypedChainAndSetupTexts, EveryTagTextAsAChainNameSavesAndCopiesTheChainOrIsRefused)
{
    const QByteArray control = TestData("chain/chain-as-written-control.vfx");
    ASSERT_FALSE(control.isEmpty());
    FXChainClass chain;
    chain.U_Format_FXC(control);
    ASSERT_TRUE(Check_Obj_Module::Check_FXChain(&chain).isEmpty());
    ASSERT_EQ(chain.Format_FXC(0), control);
    Declaration_Module::VyxChain[0] = &chain;

    struct Case
    {
        const char *name;
        const char *keptFile;  // the .vfx once written of it
    };
    const Case cases[] = {
        { "<FXCh*Data", "chain/chain-named-FXCh-closer.vfx" },
        { "<FXBX*Data00", "chain/chain-named-FXBX-closer-00.vfx" },
        { "FXCh*Data>", nullptr },
        { "FXBX*Data>00", nullptr },
        { "FXBX*Data>01", nullptr },
        { "<FXBX*Data01", nullptr },
        { "FX***Data>", nullptr },
        { "<FX***Data", nullptr },
        { "<FX***Data0000", nullptr },
        { "FX*-*Data>", nullptr },
        { "<FX*-*Data", nullptr },
        { "Hall 3", nullptr },
    };
    const QString vfx = temp("typed.vfx");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chain.Chain.replace(0, 20, chainName(c.name));
        const QByteArray shown = QByteArray(c.name);
        if (c.keptFile) {
            EXPECT_EQ(hex(chain.Format_FXC(0)), hex(TestData(c.keptFile)));
        }

        write(vfx, "kept");
        const bool saved = Save_Single_FXChain(&chain, false, vfx);
        if (refused(QStringLiteral("The FX chain \"%1\" was not saved, as it would not read back: ")
                    .arg(QString::fromLatin1(shown)))) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(read(vfx), "kept");
        } else {
            EXPECT_TRUE(saved);
            FXChainClass back;
            back.U_Format_FXC(read(vfx));
            expectSameChain(back, chain);
        }

        Copy_Module::Copy_FXChain = { "kept" };
        Copy_Module::Copy_FXChain_Fun(0, 0, true);
        if (refused(QStringLiteral("The FX chain \"%1\" was not copied, as it would not read back: ")
                    .arg(QString::fromLatin1(shown)))) {
            EXPECT_EQ(Copy_Module::Copy_FXChain, QList<QByteArray> { "kept" });
        } else {
            // Read as Paste FX Chain reads the clipboard's first entry.
            FXChainClass pasted;
            pasted.U_Format_FXC(Copy_Module::Copy_FXChain.value(0));
            expectSameChain(pasted, chain);
        }
        // The two the user met cannot be read back: both are refused.
        if (c.keptFile) {
            EXPECT_EQ(read(vfx), "kept");
            EXPECT_EQ(Copy_Module::Copy_FXChain, QList<QByteArray> { "kept" });
        }
    }
}

// The setup edit buffer and a stored setup, renamed to each tag text of the setup records: Copy
// Setup gives an entry that pastes back as the setup, or is refused naming it and the clipboard
// keeps what it held; the stored setup's file likewise. The three names a user met are refused.
TEST_F(TypedChainAndSetupTexts, EveryTagTextAsASetupNameCopiesTheSetupOrIsRefused)
{
    using namespace ObjSetupTestImages;
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    const ObjSetupClass source = make(setup({ zone({ {}, 0, 1 }), zone({ { 3 }, 0, 2 }) }, "Stage", 3));
    struct Case
    {
        const char *name;
        bool met;  // one a user met: its entry did not paste back
    };
    const Case cases[] = {
        { "Set*-Dat*>", true },
        { "<Set**BASE", true },
        { "Set**Zone>000", true },
        { "<Set*-Dat*", false },
        { "Set**BASE>", false },
        { "Set****FX>", false },
        { "<Set****FX", false },
        { "<Set**Zone000", false },
        { "Set**Zone>001", false },
        { "<Set**Zone001", false },
        { "Set**Dat*>", false },
        { "<Set**Dat*", false },
        { "<Set**Dat*0000", false },
        { "<Set**Dat*0005", false },
        { "Stage 2", false },
    };
    const QString vss = temp("typed.vss");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);

        // The edit buffer.
        source.Bring_Setup_Obj(0);
        VyxSetupClass &buffer = *Program_Banks_Module::VyxSET;
        buffer.Rename(c.name);
        const QByteArray blocks = buffer.Format_STP(0);
        Copy_Module::Copy_Setup = { "kept" };
        Copy_Module::Copy_Setup_Fun(0, true);
        const bool bufferRefused
            = refused(QStringLiteral("The setup \"%1\" was not copied, as it would not read back: ").arg(name));
        if (bufferRefused) {
            EXPECT_EQ(Copy_Module::Copy_Setup, QList<QByteArray> { "kept" });
        } else {
            // Pasted over a stored setup, then taken into the edit buffer: the same blocks.
            ObjSetupClass pasted;
            pasted.U_Format_STP(Copy_Module::Copy_Setup.value(0));
            ASSERT_TRUE(pasted.OK());
            pasted.Bring_Setup_Obj(0);
            EXPECT_TRUE(Program_Banks_Module::VyxSET->Format_STP(0) == blocks);
        }
        EXPECT_TRUE(bufferRefused || !c.met);

        // A stored setup of that name: its clipboard entry and its file.
        ObjSetupClass &stored = store().Setup(kId);
        stored = source;
        stored.ReName(c.name);
        const QByteArray image = stored.DATA;
        Copy_Module::Copy_Setup = { "kept" };
        Copy_Module::Copy_Setup_Fun(kId, true);
        if (refused(QStringLiteral("The setup \"%1\" was not copied, as it would not read back: ").arg(name))) {
            EXPECT_EQ(Copy_Module::Copy_Setup, QList<QByteArray> { "kept" });
        } else {
            ObjSetupClass pasted;
            pasted.U_Format_STP(Copy_Module::Copy_Setup.value(0));
            EXPECT_TRUE(pasted.DATA == image);
        }
        write(vss, "kept");
        if (Save_Single_Setup_ROM(kId, false, vss)) {
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
            ObjSetupClass back;
            back.U_Format_STP(read(vss));
            EXPECT_TRUE(back.DATA == image);
        } else {
            EXPECT_TRUE(
                refused(QStringLiteral("The setup \"%1\" was not saved, as it would not read back: ").arg(name)));
            EXPECT_EQ(read(vss), "kept");
        }
        EXPECT_TRUE(store().Setup(kId).DATA == image);
    }
    Program_Banks_Module::VyxSET.reset();
}
