#include <QSignalSpy>

#include "HexBytes.h"
#include "SentMessages.h"
#include "TestOpenViews.h"
#include "app/Notify.h"
#include "core/objects/SimModelFixture.h"
#include "master/New_MasterModule.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"
#include "setup/New_SetupModule.h"
#include "sim/SimParameters.h"

// Whether a window is open is known to the windows alone: this program, which builds the core
// without them, cannot even name their registry, so whatever the core does with a window hangs on
// what it asks the open views.
#if __has_include("controls/SingleWindows.h")
#error "the windowless core must not reach the windows' registry"
#endif

namespace {

// The core as a windowless run starts it: no window made, the core's handlers installed (the test
// program does that), and open views that only count what they are asked and find nothing open.
class WindowlessCore : public SimModelFixture
{
protected:
    void SetUp() override
    {
        SimModelFixture::SetUp();
        ParamDomain::Reset();
        New_SetupModule::STP_PAR = {};
        New_MasterModule::MST_PAR = {};
        OpenViews::install(&views);
        parameters = std::make_unique<SimParameters>(*sim);
    }
    void TearDown() override
    {
        parameters.reset();
        Declaration_Module::CUR_LAYER = 0;
        OpenViews::install(nullptr);
        New_SetupModule::STP_PAR = {};
        New_MasterModule::MST_PAR = {};
        SimModelFixture::TearDown();
    }

    RecordingOpenViews views;
    std::unique_ptr<SimParameters> parameters;
    ParameterReader reader;
};

}  // namespace

TEST_F(WindowlessCore, EditsReceivesAndBankReceivesRunWithoutAWindow)
{
    QSignalSpy closed(&NOTIFY(), &Notify::windowCloseRequested);
    parameters->common[0] = QByteArray(VyxProgClass::kCommonSize, '\0');
    parameters->layers[0][2] = QByteArray(LayerIntClass::kImageSize, '\0');

    // A layer, a setup and a master parameter through their domains: stored, sent, applied.
    Declaration_Module::CUR_LAYER = 2;
    EXPECT_TRUE(ParamDomain::Find(709)->Change({ .channel = 0, .layer = 2 }, 76, -6));  // "Level" of layer 3
    EXPECT_TRUE(ParamDomain::Find(713)->Change({ .zone = 3 }, 21, -12));  // "Transpose" of zone 4
    EXPECT_TRUE(ParamDomain::Find(711)->Change({}, 21, 120));
    const QStringList sent = reader.take(*vyx);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(sent[0].startsWith("0 2 2 ")) << sent[0].toStdString();
    EXPECT_TRUE(sent[0].endsWith(" -6")) << sent[0].toStdString();
    EXPECT_EQ(sent[1], "0 5 3 0 0 18 -12");
    EXPECT_EQ(sent[2], "0 14 0 0 0 10 120");
    settle();
    EXPECT_EQ(edit(0).LAY_X[2].Value(76), -6);
    EXPECT_EQ(parameters->layerValue(0, 2, 76), -6);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][21], -12);
    EXPECT_EQ(parameters->zones[3].at(21), -12);
    EXPECT_EQ(New_MasterModule::MST_PAR[21], 120);
    EXPECT_EQ(parameters->unknown, 0);

    // A layer the instrument holds comes into the channel's edit buffer.
    parameters->layers[0][5] = QByteArray(LayerIntClass::kImageSize, '\0');
    QSignalSpy layers(&NOTIFY(), &Notify::layerChanged);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 5);
    const QList<QByteArray> asked = takeSysex(*vyx);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(hex(asked[0]), "F0 07 0F 00 02 00 00 00 01 05 00 F7");
    ASSERT_TRUE(pumpUntil([&] { return layers.count() == 1; }, 5000));
    EXPECT_EQ(layers.at(0).at(1).toInt(), 5);

    // A bank of stored programs into the store.
    reads->objects[{ 138, 10 }] = { "Ten", QByteArray(300, '\x01') };
    reads->objects[{ 138, 11 }] = { "Eleven", QByteArray(400, '\x02') };
    receiveBank(138, 10, 11);
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(io().MES, "Done");
    EXPECT_EQ(store->Program(10).DATA.right(300), QByteArray(300, '\x01'));
    EXPECT_EQ(store->Program(11).DATA.right(400), QByteArray(400, '\x02'));
    EXPECT_EQ(reads->opens.size(), 2);

    // Every question about a window went to the open views, which found none open.
    EXPECT_TRUE(views.asked.count(OpenViews::LAYR)) << "the layer change asks for the layer window";
    EXPECT_EQ(closed.count(), 0);
}
