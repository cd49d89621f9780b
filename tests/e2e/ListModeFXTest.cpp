#include <QTest>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "controls/GuiState.h"
#include "controls/QmsGridControl.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXSelect.h"
#include "fx/FXSelectWindow.h"
#include "fx/FXWin.h"
#include "fx/FXBContainer.h"
#include "fx/FXChainPanel.h"
#include "fx/FXRackCon.h"
#include "listmode/VIMSListClass.h"
#include "listmode/VIMS.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMValueList.h"
#include "model/FX_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjectModuleState.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "protocol/NRPN_Module.h"

namespace {

constexpr int kChannel = 3;
constexpr int kInsertSlot = 34;

// The spoken list mode on the program's Insert chain of channel 4, whose chain of two boxes the
// instrument holds in its edit buffer; chains 300 and 310 are stored.
class ListModeFX : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
        Declaration_Module::CUR_CHANNEL = kChannel;
        Declaration_Module::CUR_LAYER = 0;
        GuiState::Double_Click_ON = false;
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.FXXChain(300).CopyFrom(FXChainFixtures::image("Big Hall", {}));
        store.FXXChain(310).CopyFrom(FXChainFixtures::image("Small Room", {}));
        QByteArray base(240, '\0');
        for (int n = 0; n < 15; ++n)
            base.replace(50 + 10 * n, 4, QByteArray(4, char(0xFF)));
        base[201] = 2;
        editBuffers->fxChain[kChannel].insert(
            { 0, kInsertSlot }, FXChainFixtures::baseText("Two Boxes", base));
        for (int box = 0; box < 2; ++box) {
            QByteArray block(6 + 2 * 200, '\0');
            block[3] = char(0x90);
            block[2] = 1;
            editBuffers->fxChain[kChannel].insert(
                { 16 + box, kInsertSlot }, MIDI_codec_Module::Data_Pack(block));
        }
    }
    void TearDown() override
    {
        New_ProgramModule::QMSACT = nullptr;
        EditorSession::TearDown();
    }
    qint64 insertChain() const
    {
        const QByteArray &c = parameters->common[kChannel];
        return c.size() > 85 ? uchar(c[84]) * 256 + uchar(c[85]) : -1;
    }
    // The controller messages the instrument received since the last call.
    QList<QByteArray> takeControllers()
    {
        QList<QByteArray> out;
        for (const QByteArray &m : sim->received)
            if (m.size() == 3 && (uchar(m[0]) & 0xF0) == 0xB0)
                out << m;
        sim->received.clear();
        return out;
    }
};

}  // namespace

// Choosing the Insert chain's row binds the value chooser only: no FX chain picker is made, no
// chain is asked for and no chain list appears. Another chain chosen in the value list reaches
// the instrument in the very messages the FX chain selector sends for it.
TEST_F(ListModeFX, ChoosesTheInsertChainThroughTheValueList)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    VIMS &window = VIMSWindow();
    VimClass &vim = *VIMS_Module::VIMC;
    vim.xCOMMAND = QStringLiteral("Program FX Parameter");
    window.ParList()->Fill({ QStringLiteral("Insert FX Assign") });
    window.ParList()->show();
    sim->received.clear();
    window.ParList()->Select(0);
    settle();
    ASSERT_EQ(New_ProgramModule::QMSACT, New_ProgramModule::QMSCOM[84].get());
    EXPECT_EQ(vim.VFX, nullptr);
    EXPECT_EQ(FXWinIfOpen(), nullptr);
    EXPECT_EQ(window.findChildren<VIMSListClass *>().size(), VimClass::kLevels + 1);
    EXPECT_TRUE(takeControllers().isEmpty());

    NRPN_Module::NRPN_1 = 0;  // both roads start from a full address
    takeControllers();
    VIMValueList &values = *window.VIMValL();
    const qint64 row = values.Combo.LastRowOf(310);
    ASSERT_GE(row, 0);
    values.setCurrentRow(int(row));
    ASSERT_TRUE(pumpUntil([this] { return insertChain() == 310; }));
    settle();
    const QList<QByteArray> picked = takeControllers();

    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = kChannel }, 84, 0));
    ASSERT_TRUE(pumpUntil([this] { return insertChain() == 0; }));
    NRPN_Module::NRPN_1 = 0;
    takeControllers();
    FXSelect::ShowMe(503, kChannel, 0, 0);
    FXSelectWindow &selector = FXSelectW();
    QTest::mouseClick(selector.FXGrid(), Qt::LeftButton, {}, QPoint(60, 24 + 20 * 1 + 10));
    ASSERT_TRUE(pumpUntil([this] { return insertChain() == 310; }));
    settle();
    selector.close();
    const QList<QByteArray> chosen = takeControllers();
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(picked, chosen);
}

// With a picker made for the Insert chain, the chain that arrives takes the FX chain editor
// window, shown, and lays out its racks: the two boxes stand first in its rack area, 103 apart,
// and the chain map is drawn for two boxes. Closed, the window is discarded.
TEST_F(ListModeFX, AChainArrivingForThePickerTakesTheFXChainEditor)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    VIMSWindow();
    VimClass &vim = *VIMS_Module::VIMC;
    New_ProgramModule::QMSACT = New_ProgramModule::QMSCOM[84].get();
    ASSERT_TRUE(vim.EDIT_FXCHAIN());
    ASSERT_EQ(FXWinIfOpen(), nullptr);
    vim.VFX->Edit_FXChain();
    ASSERT_TRUE(pumpUntil([] { return FXWinIfOpen() && FXWinIfOpen()->ChainMap()->NoOfFX == 2; }));
    settle();
    FXWinWindow &editor = *FXWinIfOpen();
    EXPECT_EQ(ObjectModule::Cur_Chain, kInsertSlot);
    EXPECT_TRUE(editor.isVisible());
    // The area stands 68 down in the window: the racks' window tops 68 and 171.
    ASSERT_EQ(editor.FXBC()->y(), 68);
    EXPECT_EQ(editor.FXRack[0]->y(), 0);
    EXPECT_EQ(editor.FXRack[1]->y(), 103);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor.FXRack[size_t(i)]->exists, i < 2);
        EXPECT_EQ(editor.FXRack[size_t(i)]->isVisible(), i < 2);
    }
    EXPECT_EQ(vim.VFX->mTopone, 0);
    editor.close();
    settle();
    EXPECT_EQ(FXWinIfOpen(), nullptr);
    vim.VFX.reset();
}
