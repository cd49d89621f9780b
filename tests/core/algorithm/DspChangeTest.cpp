#include <QSignalSpy>

#include "HexBytes.h"
#include "RecordingDspPage.h"
#include "TestOpenViews.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/HeldEdits.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "core/protocol/EditProtocolFixture.h"
#include "model/ModToVP_module.h"

using namespace Alg_Fun_Module;

namespace {

// An edit buffer on an in-process instrument port, the current layer 2 of channel 0 with the
// layer window open, a diagram of four one-stage blocks and a layer page listening.
class DspChange : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Declaration_Module::CUR_LAYER = 2;
        TestViews().Set(OpenViews::LAYR, true);
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
        for (int b = 0; b < 4; ++b)
            ModToVP_module::BlockBox(b) = {};
        ViewRegistry::Register<DspControlPage>(page);
        diagram.ALGTYPECONFIG(27, 15, 98, 19);
    }
    void TearDown() override
    {
        TestViews().Set(OpenViews::LAYR, false);
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
        ViewRegistry::Withdraw<DspControlPage>(page);
        Alg_Fun_Module::NewAlgCnt();
        EditProtocolFixture::TearDown();
    }

    static QString rows()
    {
        QStringList r;
        for (int b = 0; b < 4; ++b)
            r << DSPType[b][0] + QLatin1Char('/') + DSPType[b][1] + QLatin1Char('/') + DSPCnt[b][2];
        return r.join(QStringLiteral(" | "));
    }

    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
    RecordingDspPage page;
};

QStringList texts(const FunctionMenu &menu)
{
    QStringList out;
    for (const FunctionMenuItem &item : menu.items)
        out << (item.separator ? QStringLiteral("-") : QStringLiteral("%1=%2").arg(item.text).arg(item.tag));
    return out;
}

}  // namespace

// A DSP control change is kept in the layer's block settings, shown on the layer page while the
// layer window shows that layer, and sent at the block's parameter number.
TEST_F(DspChange, AControlValueIsStoredShownAndSent)
{
    struct Case
    {
        qint64 block, control, layer;
        bool windowOpen, gonot;
        qint64 value;
        const char *shown;  // on the layer page, "" for nothing
        const char *sent;  // "ch dom lay seg ins pag value", "" for nothing
    };
    const Case cases[] = {
        { 2, 13, 2, true, false, 44, "0 2 613=44", "0 2 2 11 3 12 44" },
        { 3, 10, 2, true, false, 2, "0 2 710=2", "0 2 2 11 4 11 2" },
        { 1, 0, 2, true, false, -12, "0 2 500=-12", "0 2 2 11 2 1 -12" },
        { 0, 4, 2, true, false, -128, "0 2 404=-128", "0 2 2 11 1 5 -128" },
        { 2, 13, 2, false, false, 7, "", "0 2 2 11 3 12 7" },  // layer window closed
        { 2, 13, 5, true, false, 9, "", "0 2 5 11 3 12 9" },  // not the current layer
        { 2, 13, 2, true, true, 11, "0 2 613=11", "" },  // the MIDI window is setting ports
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("block %1 control %2 layer %3")
                         .arg(c.block)
                         .arg(c.control)
                         .arg(c.layer)
                         .toStdString());
        page.values.clear();
        NRPN_Module::Reset();
        TestViews().Set(OpenViews::LAYR, c.windowOpen);
        Declaration_Module::GONOT = c.gonot;
        LAY_Mod_Parameter(c.block, c.control, 0, c.layer, c.value);
        EXPECT_EQ(ModToVP_module::BlockBox(int(c.block))[size_t(c.layer)][size_t(c.control)], c.value);
        EXPECT_EQ(page.values.join(QLatin1Char(';')), QLatin1String(c.shown));
        EXPECT_EQ(takeParameters().join(QLatin1Char(';')), QLatin1String(c.sent));
    }
}

// A block's function is stored and sent at 334 + 20 x block; on the current layer the blocks are
// configured anew and the diagram's windows are told. Another layer's change leaves the rows.
TEST_F(DspChange, AFunctionChangeIsStoredSentAndConfiguresTheCurrentLayer)
{
    QSignalSpy diagramChanged(&NOTIFY(), &Notify::algorithmFunctionsChanged);
    const QString before = rows();

    LAY_Mod_Parameter(1, 14, 0, 5, 70);
    EXPECT_EQ(ModToVP_module::Mod_B_Box[5][14], 70);
    EXPECT_EQ(takeParameters(), QStringList { "0 2 5 11 2 0 70" });
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(diagramChanged.size(), 0);

    ModToVP_module::Mod_A_Box[2][14] = 27;
    LAY_Mod_Parameter(3, 14, 0, 2, 88);
    EXPECT_EQ(takeParameters(), QStringList { "0 2 2 11 4 0 88" });
    EXPECT_EQ(diagram.Caption, (std::array<QString, 4> { "SW+SHP", "NONE", "NONE", "NOISE" }));
    EXPECT_EQ(rows(), "Pch Coar/st/18 | //18 | //18 | Noise/ndb/18");
    EXPECT_EQ(diagramChanged.size(), 1);
    EXPECT_EQ(page.values, QStringList());
}

// The menu offers "NONE", a separator and each function the block can run once, by id; building
// it leaves the rows of the blocks' functions as they are.
TEST_F(DspChange, AMenuOffersEveryFunctionOfTheBlockOnceById)
{
    const QString before = rows();
    const FunctionMenu menu = BuildFunctionMenu(0);
    EXPECT_EQ(texts(menu),
        (QStringList { "NONE=60", "-", "LOPASS=15", "HIPASS=16", "SHAPER=19", "DIST=20", "SW+SHP=27",
            "TREBLE=45", "SINE=70", "SAW =72", "WRAP=78", "TRI =82", "SQUARE=83", "PWMOD=85", "NOISE=88",
            "LPNOIZ=89", "GAIN=98", "ALPASS=104", "SAW  +=116" }));
    EXPECT_EQ(menu.idOf(15), 15);
    EXPECT_EQ(menu.idOf(60), 0);  // "NONE" sets no function: 0
    EXPECT_EQ(menu.idOf(22), 0);
    EXPECT_EQ(rows(), before);

    diagram.AlgTypeNo = 7;
    QStringList fourStages = texts(BuildFunctionMenu(0)).mid(2);
    EXPECT_EQ(fourStages.first(), "4 POLE LOWPASS W/SEP=65");
    EXPECT_EQ(fourStages.last(), "TRIPLE SAW=113");
    EXPECT_EQ(fourStages.size(), 10);
    EXPECT_TRUE(BuildFunctionMenu(1).items.isEmpty());  // covered

    diagram.AlgTypeNo = 0;
    diagram.NoOuts[2] = 1;  // one stage with two outputs: no list serves it
    EXPECT_TRUE(BuildFunctionMenu(2).items.isEmpty());
}

// A choice from the menu is stored and sent as the block's function, then the layer and its
// algorithm are asked for again. A closed layer window stays closed.
TEST_F(DspChange, AChosenFunctionIsSentAndTheLayerAndAlgorithmAreAskedAgain)
{
    TestViews().Set(OpenViews::LAYR, false);
    ApplyFunctionChoice(0, 0);
    EXPECT_EQ(ModToVP_module::Mod_A_Box[2][14], 0);
    // Function 0 of block 1 at layer parameter 334 (segment 11, instance 1, page 0), then the
    // requests for layer 3 and its algorithm.
    QStringList wire;
    for (const QByteArray &m : vyx->takeReceived())
        wire << QString::fromStdString(hex(m));
    EXPECT_EQ(wire,
        (QStringList { "B0 6E 02", "B0 6F 02", "B0 70 0B", "B0 71 01", "B0 72 00", "B0 76 40", "B0 77 00",
            "F0 07 0F 00 02 00 00 00 01 02 00 F7", "F0 07 0F 00 05 00 00 00 01 02 00 F7" }));
    EXPECT_EQ(diagram.Caption[0], "NONE");
    EXPECT_TRUE(page.values.isEmpty());

    // With the window open the page shows the stored values of the controls the new function uses.
    TestViews().Set(OpenViews::LAYR, true);
    ModToVP_module::Mod_A_Box[2][0] = -5;
    ApplyFunctionChoice(0, 70);
    EXPECT_EQ(page.values.first(), "0 2 400=-5");
    EXPECT_TRUE(page.values.contains("0 2 401=0"));
    EXPECT_TRUE(page.values.contains("0 2 413=0"));
    EXPECT_FALSE(page.values.contains("0 2 410=0") && !DSPCntOn[0][10]);
}
