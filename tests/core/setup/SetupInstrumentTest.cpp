#include <QCoreApplication>

#include "TestOpenViews.h"
#include "core/protocol/EditProtocolFixture.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupChanges.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupZoneUnpack.h"
#include "sim/SimInstrument.h"
#include "sim/SimSetup.h"

using namespace New_SetupModule;

namespace {

// Setup edits against the simulated instrument, read back the way the editor reads a setup: the
// base and the zone asked for again and unpacked into a cleared store.
class SetupInstrumentTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ParamDomain::Reset();
        STP_PAR = {};
        sim = std::make_unique<SimInstrument>(*vyx);
        setup = std::make_unique<SimSetup>(*sim);
    }
    void TearDown() override
    {
        setup.reset();
        sim.reset();
        STP_PAR = {};
        Stp_Key_Trig = {};
        TestViews().Set(OpenViews::WinCopyZone, false);
        Declaration_Module::WinCopyZone_Awaited = -1;
        EditProtocolFixture::TearDown();
    }
    static void deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimSetup> setup;
};

// Each base parameter comes back from the byte its message wrote, the AUX FX channel (byte 23) and
// the Qrn channel (byte 25) included; the base block does not bring Arp Sync back.
TEST_F(SetupInstrumentTest, BaseValuesComeBackAsSent)
{
    qint64 v = 1;
    for (const ParamDef &def : kCommonDefinitions) {
        if (def.group != 3)
            continue;
        SCOPED_TRACE(def.number);
        const qint64 value = std::min<qint64>(def.max, v++);
        ASSERT_TRUE(PutValue(0, def.number, value));
        deliver();
        const int byte = def.number == 1022 ? 23 : def.number == 1024 ? 25 : def.number - 1000;
        EXPECT_EQ(uchar(setup->base[byte]), value);
    }
    EXPECT_EQ(setup->unknown, 0);
    EXPECT_EQ(
        setup->messages.at(setup->messages.size() - 2), QStringLiteral("DOM 4 LAY 0 SEG 0 INS 0 PAG 9 = 14"));
    const auto sentValues = STP_PAR[0];
    STP_PAR = {};
    DumpReq_Module::ASK_SETUP_BASE(0);
    deliver();
    for (const ParamDef &def : kCommonDefinitions) {
        if (def.group == 3) {
            const qint64 back = def.number == 1021 ? 0 : sentValues[size_t(def.number)];
            EXPECT_EQ(STP_PAR[0][size_t(def.number)], back) << def.number;
        }
    }
    EXPECT_EQ(Program_Banks_Module::VyxSET->SetupName(), "Sim Setup");
}

TEST_F(SetupInstrumentTest, ZoneValuesComeBackAsSent)
{
    setup->zones[3] = SimSetup::Zone(2, 0, 127, 300);
    struct Change
    {
        int number;
        qint64 value;
    };
    const Change changes[] = { { 31, -300 }, { 17, 36 }, { 18, 96 }, { 21, -12 }, { 720, 64 }, { 1046, 6 },
        { 1054, 2000 }, { 266, 40 }, { 291, -8000 }, { 93, 1024 }, { 95, 12 } };
    for (const Change &c : changes)
        ASSERT_TRUE(PutValue(3, c.number, c.value)) << c.number;
    ASSERT_TRUE(PutValue(3, 276, 1));  // "BPM": the riff starts at 120 BPM
    STP_PAR[3][250] = 2;
    STP_PAR[3][251] = 3;
    ASSERT_TRUE(PutValue(3, 252, 480));  // the riff starts at bar 2, beat 3, tick 480
    deliver();
    EXPECT_EQ(setup->unknown, 0);
    EXPECT_TRUE(setup->messages.contains(QStringLiteral("DOM 5 LAY 3 SEG 1 INS 0 PAG 0 = -300")));

    const auto sentValues = STP_PAR[3];
    STP_PAR = {};
    DumpReq_Module::ASK_SETUP_ZONE(0, 3);
    deliver();
    for (const Change &c : changes)
        EXPECT_EQ(STP_PAR[3][size_t(c.number)], sentValues[size_t(c.number)]) << c.number;
    EXPECT_EQ(STP_PAR[3][721], 64);  // the "OFF Control" that went with the "On Control"
    EXPECT_EQ(STP_PAR[3][276], 12000);  // the tempo word; any code above 0 is "BPM" on the page
    EXPECT_EQ(STP_PAR[3][292], 120);
    EXPECT_EQ(STP_PAR[3][3], 2);
    EXPECT_EQ(STP_PAR[3][281], 6240);
    EXPECT_EQ(STP_PAR[3][250], 2);
    EXPECT_EQ(STP_PAR[3][251], 3);
    EXPECT_EQ(STP_PAR[3][252], 480);
}

// A zone asked for by the zone import window is that window's, not the edited setup's; any
// other zone block is unpacked as usual while the window is open.
TEST_F(SetupInstrumentTest, ZoneForTheImportWindowLeavesTheStore)
{
    setup->zones[1] = SimSetup::Zone(9, 0, 127, 77);
    STP_PAR[1][3] = 2;
    TestViews().Set(OpenViews::WinCopyZone, true);
    Declaration_Module::WinCopyZone_Awaited = 1;
    DumpReq_Module::ASK_SETUP_ZONE(0, 1);
    deliver();
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[1].size(), 1216);
    EXPECT_EQ(STP_PAR[1][3], 2);
    EXPECT_EQ(Declaration_Module::WinCopyZone_Awaited, -1);
    DumpReq_Module::ASK_SETUP_ZONE(0, 1);
    deliver();
    EXPECT_EQ(STP_PAR[1][3], 9);
    EXPECT_EQ(STP_PAR[1][93], 77);
    TestViews().Set(OpenViews::WinCopyZone, false);
}

TEST_F(SetupInstrumentTest, EffectParametersReachTheFXBlock)
{
    Program_Banks_Module::VyxSET->DAT_F = QByteArray(285, '\0');
    const ParamDef allocation { .number = 3004, .caption = "Zone 5", .min = 0, .max = 1, .group = 13 };
    STP_ValueChanged(allocation, 0, 1);
    const ParamDef output { .number = 3702, .caption = "Out", .min = 0, .max = 3, .group = 46 };
    STP_ValueChanged(output, 0, 2);
    deliver();
    EXPECT_EQ(uchar(setup->fx[6]), 1);
    EXPECT_EQ(setup->messages,
        (QStringList { "DOM 6 LAY 0 SEG 1 INS 4 PAG 0 = 1", "DOM 6 LAY 0 SEG 1 INS 2 PAG 6 = 2" }));
    EXPECT_EQ(uchar(setup->fx[286 + 2 * 2]), 2);  // the channel outputs are in the FX block
    EXPECT_EQ(setup->unknown, 0);
}

}  // namespace
