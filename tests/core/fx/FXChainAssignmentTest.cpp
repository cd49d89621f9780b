#include <QCoreApplication>
#include <memory>

#include "RecordingUserInterface.h"
#include "TestOpenViews.h"
#include "app/ViewRegistry.h"
#include "core/protocol/EditProtocolFixture.h"
#include "fx/FX_Module.h"
#include "params/ParamDomain.h"
#include "setup/New_SetupModule.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"

namespace {

// The chain selector window as the chain assignment sees it: the chains it was told to show.
class RecordingSelector : public FX_Module::ChainSelectorView
{
public:
    void ShowChainInSelector(qint64 id) override { shown << id; }
    void ListChainsAgain() override { }
    QList<qint64> shown;
};

// The chain assignment over the editor's own domains, with the simulated instrument on the port.
class FXChainAssignment : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        ParamDomain::Reset();
        New_SetupModule::STP_PAR = {};
        Declaration_Module::Cur_FXChain = 0;
        ViewRegistry::Register<FX_Module::ChainSelectorView>(selector);
        TestViews().Set(OpenViews::FXSelect, false);
        // The setup's effects have arrived, so its override chains can be edited.
        Program_Banks_Module::VyxSET->Copy_FX(QByteArray(319, '\0'));
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimParameters>(*sim);
        buffers->common[3] = QByteArray(VyxProgClass::kCommonSize, '\0');
        buffers->layers[3][5] = QByteArray(LayerIntClass::kImageSize, '\0');
    }
    void TearDown() override
    {
        TestViews().Set(OpenViews::FXSelect, false);
        ViewRegistry::Withdraw<FX_Module::ChainSelectorView>(selector);
        New_SetupModule::STP_PAR = {};
        Declaration_Module::Cur_FXChain = 0;
        buffers.reset();
        sim.reset();
        EditProtocolFixture::TearDown();
    }
    static void deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static qint64 held(int domain, const ParamAt &at, int number)
    {
        return ParamDomain::Find(domain)->Value(at, number).value_or(-1);
    }
    qint64 commonWord(int channel, int n) const
    {
        return uchar(buffers->common[channel][n]) * 256 + uchar(buffers->common[channel][n + 1]);
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
    RecordingSelector selector;
    QList<qint64> &shown = selector.shown;
};

}  // namespace

// Each place takes the chain as an edit of the parameter that names its chain, and the program
// places reach the instrument.
TEST_F(FXChainAssignment, EachPlaceTakesTheChainAsAnEdit)
{
    FX_Module::SelectChain(503, 3, 5, 300);
    FX_Module::SelectChain(504, 3, 5, 301);
    FX_Module::SelectChain(501, 3, 5, 5120);
    FX_Module::SelectChain(502, 3, 5, 7);
    deliver();
    EXPECT_EQ(commonWord(3, 84), 300);
    EXPECT_EQ(buffers->layerValue(3, 5, 277), 301);
    EXPECT_EQ(commonWord(3, 96), 5120);
    EXPECT_EQ(commonWord(3, 108), 7);
    EXPECT_EQ(edit(3).CMN_E[84], 300);
    EXPECT_EQ(layer(3, 5).Value(277), 301);
    EXPECT_EQ(layer(3, 4).Value(277), 0);
    EXPECT_EQ(buffers->unknown, 0);
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 7);

    // The setup and master places take no channel or layer, whatever the caller gives.
    struct Case
    {
        qint64 context;
        int domain, number;
    };
    for (const Case c : { Case { 601, 713, 3162 }, Case { 602, 713, 3164 }, Case { 701, 711, 3162 },
             Case { 702, 711, 3164 } }) {
        SCOPED_TRACE(c.context);
        FX_Module::SelectChain(c.context, 9, 17, 1000 + c.context);
        EXPECT_EQ(held(c.domain, {}, c.number), 1000 + c.context);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, 1000 + c.context);
    }
    EXPECT_TRUE(shown.isEmpty());  // the selector is closed
}

// Each place takes the chains of its control's range: a program's chains reach 5120, a layer's
// insert and the setup and master overrides 2560. A chain past that is not written and nothing is
// sent, the refusal is told, and the chain stays the current one and the one the open selector
// shows; a context that names no place only sets the current chain and the selector.
TEST_F(FXChainAssignment, EachPlaceTakesItsRangeAndShowsARefusedChain)
{
    TestViews().Set(OpenViews::FXSelect, true);
    RecordingUserInterface ui;
    const struct
    {
        qint64 context;
        int domain, number;
        bool channel;
        qint64 last;
        const char *refusal;
    } cases[] = {
        { 501, 701, 96, true, 5120, "FX chain 5121 cannot be the program's Aux 1 chain" },
        { 502, 701, 108, true, 5120, "FX chain 5121 cannot be the program's Aux 2 chain" },
        { 503, 701, 84, true, 5120, "FX chain 5121 cannot be the program's insert chain" },
        { 504, 709, 277, true, 2560, "FX chain 2561 cannot be the layer's insert chain" },
        { 601, 713, 3162, false, 2560, "FX chain 2561 cannot be the setup's Aux 1 override chain" },
        { 602, 713, 3164, false, 2560, "FX chain 2561 cannot be the setup's Aux 2 override chain" },
        { 701, 711, 3162, false, 2560, "FX chain 2561 cannot be the master Aux 1 override chain" },
        { 702, 711, 3164, false, 2560, "FX chain 2561 cannot be the master Aux 2 override chain" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.context);
        const ParamAt at = c.channel ? ParamAt { .channel = 3, .layer = 5 } : ParamAt {};
        shown.clear();
        ui.messages.clear();
        FX_Module::SelectChain(c.context, 3, 5, c.last);
        deliver();
        EXPECT_EQ(held(c.domain, at, c.number), c.last);
        EXPECT_TRUE(ui.messages.isEmpty());
        if (c.channel) {  // a program's edit reaches the instrument; a refused one must not
            EXPECT_FALSE(vyx->received().isEmpty());
        }
        vyx->clearReceived();

        FX_Module::SelectChain(c.context, 3, 5, c.last + 1);
        deliver();
        EXPECT_EQ(held(c.domain, at, c.number), c.last);
        EXPECT_TRUE(vyx->received().isEmpty());
        EXPECT_EQ(ui.messages, QStringList { QLatin1String(c.refusal) });
        EXPECT_EQ(Declaration_Module::Cur_FXChain, c.last + 1);
        EXPECT_EQ(shown, (QList<qint64> { c.last, c.last + 1 }));
    }
    EXPECT_EQ(layer(3, 5).Value(277), 2560);
    EXPECT_EQ(layer(3, 4).Value(277), 0);

    shown.clear();
    FX_Module::SelectChain(505, 3, 5, 44);
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 44);
    EXPECT_EQ(shown, QList<qint64> { 44 });
}

// Before the setup's effects arrived its override chains cannot be set: the user hears why once,
// not that and the chain's refusal on top.
TEST_F(FXChainAssignment, ASetupPlaceWithoutItsEffectsIsRefusedOnce)
{
    Program_Banks_Module::VyxSET->DAT_F.clear();
    RecordingUserInterface ui;
    FX_Module::SelectChain(601, 3, 5, 12);
    EXPECT_EQ(ui.messages,
        QStringList { QStringLiteral(
            "The setup's effects have not arrived from the instrument yet: the change was not made.") });
    EXPECT_EQ(held(713, {}, 3162), 0);
}
