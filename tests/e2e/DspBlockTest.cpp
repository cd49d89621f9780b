#include <QAction>
#include <QMenu>

#include "OpenStandIn.h"
#include "EditorSession.h"
#include "RecordingDspPage.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/PopMenuAlgFun.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "controls/PopupMenu.h"
#include "model/ModToVP_module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "controls/SingleWindows.h"
#include "program/LAYR.h"

namespace {

// The user's DSP block edits on layer 3 of the program on channel 2, against the simulated
// instrument: the layer runs LOPASS, SINE, GAIN and SHAPER in four one-stage blocks.
class DspBlocks : public EditorSession
{
protected:
    static constexpr int kChannel = 1;
    static constexpr int kLayer = 2;

    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        // A new instrument holds no parameter address yet: the first edit sends its whole address.
        NRPN_Module::Reset();
        SimProgramStore::Program program = SimProgramStore::factoryProgram(1024, 3);
        const int functions[4] = { 15, 70, 98, 19 };
        for (int b = 0; b < 4; ++b)
            program.layers[kLayer][kFunctionByte[b]] = char(functions[b]);
        programs->programs[1024] = program;
        parameters->algorithms[kChannel][kLayer] = QByteArray(24, '\0');  // 1+1+1+1, one in, one out
        Declaration_Module::CUR_LAYER = kLayer;
        ViewRegistry::Register<DspControlPage>(page);
    }
    OpenStandIn<LAYRWindow> layerWindowOpen;  // the layer window counts as open
    void TearDown() override
    {
        ViewRegistry::Withdraw<DspControlPage>(page);
        PopupMenu::Runner = nullptr;
        Declaration_Module::CUR_LAYER = 0;
        EditorSession::TearDown();
    }

    // Every message of the instrument's traffic was a request of this domain for this layer.
    int asked(int domain) const
    {
        int n = 0;
        for (const QByteArray &m : sim->received)
            n += m.size() == 12 && uchar(m[4]) == domain && uchar(m[7]) == kChannel && uchar(m[8]) == 1
                && uchar(m[9]) == kLayer;
        return n;
    }
    qint64 instrumentByte(int byte) const { return qint8(parameters->layers[kChannel][kLayer].at(byte)); }

    static constexpr int kFunctionByte[4] = { 163, 185, 229, 251 };
    RecordingDspPage page;
};

}  // namespace

// "NONE" from block 1's menu: function 0 is stored and sent as layer parameter 334, the layer and
// its algorithm are asked again, and the editor reads the instrument's answer back: the block has
// no function (60) and the diagram names it "NONE".
TEST_F(DspBlocks, NoneFromTheMenuReachesTheInstrumentAndComesBack)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    ASSERT_EQ(ModToVP_module::Mod_A_Box[kLayer][14], 15);
    DumpReq_Module::ASK_ALG(0, kChannel, kLayer);
    ASSERT_TRUE(pumpUntil([] { return Alg_Fun_Module::AlgCnt().Caption[0] == "LOPASS"; }));
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().Caption[1], "SINE");
    const int layersAsked = asked(2), algorithmsAsked = asked(5);

    QStringList offered;
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return menu.actions().value(0);
    };
    Alg_Fun_Module::PopMenuAlgFun(0, 100, 100);

    EXPECT_EQ(offered.mid(0, 3), (QStringList { "NONE", "-", "LOPASS" }));
    EXPECT_EQ(ModToVP_module::Mod_A_Box[kLayer][14], 0);
    EXPECT_FALSE(Alg_Fun_Module::NoDump);
    ASSERT_TRUE(pumpUntil([&] { return asked(5) > algorithmsAsked; }));
    EXPECT_EQ(asked(2), layersAsked + 1);
    EXPECT_EQ(instrumentByte(163), 0);
    ASSERT_TRUE(pumpUntil([] { return ModToVP_module::Mod_A_Box[kLayer][14] == 60; }));
    settle();
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().Caption[0], "NONE");
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().Caption[1], "SINE");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Turned DSP controls are stored, shown on the layer page, sent, and held by the instrument's
// layer, from which the editor reads them back.
TEST_F(DspBlocks, TurnedControlsReachTheInstrumentsLayer)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    const int applied = parameters->applied;

    Alg_Fun_Module::LAY_Mod_Parameter(2, 13, kChannel, kLayer, 44);  // block 3, tune in Hz
    Alg_Fun_Module::LAY_Mod_Parameter(3, 10, kChannel, kLayer, 2);  // block 4, pad
    Alg_Fun_Module::LAY_Mod_Parameter(1, 4, kChannel, kLayer, -128);  // block 2, source 1: "-ON"
    EXPECT_EQ(ModToVP_module::Mod_C_Box[kLayer][13], 44);
    EXPECT_EQ(page.values, (QStringList { "1 2 613=44", "1 2 710=2", "1 2 504=-128" }));
    ASSERT_TRUE(pumpUntil([&] { return parameters->applied == applied + 3; }, 2000))
        << parameters->applied - applied << " applied, " << parameters->unknown << " unknown";
    EXPECT_EQ(parameters->unknown, 0);
    EXPECT_EQ(instrumentByte(243), 44);
    EXPECT_EQ(instrumentByte(262), 2);
    EXPECT_EQ(instrumentByte(190), -128);

    ModToVP_module::Mod_C_Box[kLayer][13] = 0;
    ModToVP_module::Mod_D_Box[kLayer][10] = 0;
    DumpReq_Module::ASK_PROGRAM_LAYER(0, kChannel, kLayer);
    ASSERT_TRUE(pumpUntil([] { return ModToVP_module::Mod_C_Box[kLayer][13] == 44; }));
    EXPECT_EQ(ModToVP_module::Mod_D_Box[kLayer][10], 2);
    EXPECT_EQ(ModToVP_module::Mod_B_Box[kLayer][4], -128);
}
