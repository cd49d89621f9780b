#include <QSignalSpy>

#include "HexBytes.h"
#include "ParameterStream.h"
#include "RecordingSetupView.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "core/protocol/EditProtocolFixture.h"
#include "params/ParamDomain.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupChanges.h"
#include "setup/SetupDefinitions.h"
#include "shell/Win_Manage_Module.h"

using namespace New_SetupModule;

namespace {

// Setup changes as the setup controls make them, read back as the parameter messages that leave
// for the instrument ("channel dom lay seg ins pag value").
class SetupChangesTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        ParamDomain::Reset();
        STP_PAR = {};
        Setup_mTempo = 0;
        Declaration_Module::SetupHasChanged = false;
        TestViews().Set(OpenViews::Setup, false);
        Declaration_Module::CUR_Zone = 0;
        ViewRegistry::Register<SetupView>(view);
    }
    void TearDown() override
    {
        ViewRegistry::Withdraw<SetupView>(view);
        STP_PAR = {};
        Setup_mTempo = 0;
        Declaration_Module::SetupHasChanged = false;
        TestViews().Set(OpenViews::Setup, false);
        EditProtocolFixture::TearDown();
    }
    // The parameter messages sent since the last call; the SysEx among them are kept for asked().
    std::string sent()
    {
        const QList<QByteArray> messages = vyx->takeReceived();
        for (const QByteArray &m : messages)
            if (m.startsWith(char(0xF0)))
                sysex_ += (sysex_.empty() ? "" : " | ") + hex(m);
        return reader_.read(messages).join(QStringLiteral(" | ")).toStdString();
    }
    // The requests sent with the parameter messages last read.
    std::string asked()
    {
        sent();
        return std::exchange(sysex_, {});
    }

    RecordingSetupView view;

private:
    ParameterReader reader_;
    std::string sysex_;
};

TEST_F(SetupChangesTest, ChangesLeaveByTheirGroupsRules)
{
    struct Case
    {
        const char *what;
        int zone, number;
        qint64 value;
        const char *sent;
        int row, stored;  // the cell that keeps it and what it keeps
        qint64 kept;
    };
    const Case cases[] = {
        { "velocity scale", 1, 31, -300, "0 5 1 1 0 0 -300", 1, 31, -300 },
        { "MIDI program none", 2, 12, 0, "0 5 2 0 0 9 255", 2, 12, 0 },
        { "MIDI program 5", 2, 12, 5, "0 5 2 0 0 9 4", 2, 12, 5 },
        { "riff tempo BPM", 3, 276, 1, "0 5 3 6 0 14 120 | 0 5 3 6 0 15 0", 3, 276, 1 },
        { "riff tempo from the setup", 3, 276, -1, "0 5 3 6 0 14 -1", 3, 276, -1 },
        { "riff tempo 130 BPM", 3, 292, 130, "0 5 3 6 0 14 130", 3, 292, 130 },
        { "riff tick offset", 4, 291, -8000, "0 5 4 6 0 23 -8000", 4, 291, -8000 },
        { "arpeggiator velocity", 5, 1046, 6, "0 5 5 5 0 11 6", 5, 1046, 6 },
        { "clock source external", 6, 1026, 1, "0 5 0 5 0 24 0", 0, 1026, 1 },
        { "setup tempo", 6, 1025, 133, "0 5 0 5 0 24 133", 0, 1025, 133 },
        { "tempo fraction", 6, 1027, 50, "0 5 0 5 0 25 50", 0, 1027, 50 },
        { "AUX FX channel, base byte 22", 7, 1022, 4, "0 4 0 0 0 9 4", 0, 1022, 4 },
        { "Qrn channel, base byte 24", 7, 1024, 3, "0 4 0 0 0 10 3", 0, 1024, 3 },
        { "number of sections, base byte 15", 7, 1015, 1, "0 4 0 0 0 2 1", 0, 1015, 1 },
        { "ribbon center, base byte 5", 7, 1005, 64, "0 4 0 1 0 2 64", 0, 1005, 64 },
        { "arp sync, base byte 21", 7, 1021, 1, "0 4 0 0 0 8 1", 0, 1021, 1 },
    };
    // Only the changed cell is stored: "BPM" leaves the BPM and fraction cells as they were.
    STP_PAR[3][292] = 90;
    STP_PAR[3][277] = 50;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.number == 292) {
            EXPECT_EQ(STP_PAR[3][292], 90);
            EXPECT_EQ(STP_PAR[3][277], 50);
        }
        Declaration_Module::SetupHasChanged = false;
        EXPECT_TRUE(PutValue(c.zone, c.number, c.value));
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(STP_PAR[size_t(c.row)][size_t(c.stored)], c.kept);
        EXPECT_TRUE(Declaration_Module::SetupHasChanged);
    }
}

// The wire carries value + 8192 in two 7-bit halves.
TEST_F(SetupChangesTest, ValuePairOfANegativeZoneValue)
{
    vyx->takeReceived();
    PutValue(1, 31, -300);
    QList<QByteArray> controllers = vyx->takeReceived();
    ASSERT_GE(controllers.size(), 2);
    EXPECT_EQ(hex(controllers[controllers.size() - 2]), "B0 76 3D");  // 61
    EXPECT_EQ(hex(controllers.back()), "B0 77 54");  // 84
}

TEST_F(SetupChangesTest, ClockSourceBackToInternalRestoresTheSetupTempo)
{
    struct Case
    {
        qint64 tempo, expected;
    };
    for (const Case c : { Case { 0, 120 }, Case { 20, 30 }, Case { 133, 133 } }) {
        SCOPED_TRACE(c.tempo);
        Setup_mTempo = c.tempo;
        PutValue(0, 1026, 0);
        EXPECT_EQ(sent(), "0 5 0 5 0 24 " + std::to_string(c.expected));
        EXPECT_EQ(Setup_mTempo, c.expected);
        EXPECT_EQ(STP_PAR[0][1025], c.expected);
    }
}

// A value the message cannot carry would reach the instrument as another: it is refused whole.
TEST_F(SetupChangesTest, TickOffsetBeyondTheMessageRangeIsRefused)
{
    STP_PAR[4][291] = 5;
    EXPECT_FALSE(PutValue(4, 291, -16000));
    EXPECT_FALSE(PutValue(4, 291, 8192));
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(STP_PAR[4][291], 5);
    EXPECT_TRUE(PutValue(4, 291, 8191));
    EXPECT_EQ(sent(), "0 5 4 6 0 23 8191");
}

TEST_F(SetupChangesTest, ZoneStatusAsksForTheZoneAgain)
{
    EXPECT_TRUE(PutValue(5, 2, 6));
    EXPECT_EQ(sent(), "0 5 5 0 0 0 6");
    EXPECT_EQ(asked(), "F0 07 0F 00 0B 00 00 00 02 05 00 F7");
}

TEST_F(SetupChangesTest, SwitchOnControlAlsoSetsTheOffControl)
{
    STP_PAR[2][721] = 11;
    EXPECT_TRUE(PutValue(2, 720, 64));
    EXPECT_EQ(sent(), "0 5 2 3 2 0 64 | 0 5 2 3 2 1 64");
    EXPECT_EQ(STP_PAR[2][720], 64);
    // The editor keeps the second value too: its store and the instrument agree.
    EXPECT_EQ(STP_PAR[2][721], 64);
    EXPECT_TRUE(PutValue(2, 721, 10));
    EXPECT_EQ(sent(), "0 5 2 3 2 1 10");
    EXPECT_EQ(STP_PAR[2][720], 64);
}

TEST_F(SetupChangesTest, ZoneChannelTakesTheAuxFxChannelAlongWhenItWasOnIt)
{
    struct Case
    {
        qint64 auxFx;
        int from, to;
        const char *sent;
        const char *asked;
        qint64 auxAfter;
    };
    const Case cases[] = {
        { 1, 2, 5, "0 5 3 0 0 1 5 | 0 5 3 0 0 9 44 | 0 5 3 0 0 14 300 | 0 4 0 0 0 9 4",
            "F0 07 0F 00 0B 00 00 00 00 00 00 F7", 4 },
        { 0, 2, 5, "0 5 3 0 0 1 5 | 0 5 3 0 0 9 44 | 0 5 3 0 0 14 300", "", 0 },
        { 1, 2, 2, "0 5 3 0 0 1 2 | 0 5 3 0 0 9 44 | 0 5 3 0 0 14 300 | 0 4 0 0 0 9 1",
            "F0 07 0F 00 0B 00 00 00 00 00 00 F7", 1 },
    };
    TestViews().Set(OpenViews::Setup, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sent);
        STP_PAR[0][1022] = c.auxFx;
        STP_PAR[3][3] = c.from;
        STP_PAR[3][93] = 300;
        view.calls.clear();
        Declaration_Module::SetupHasChanged = false;
        EXPECT_TRUE(PutValue(3, 3, c.to));
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(asked(), c.asked);
        EXPECT_EQ(STP_PAR[0][1022], c.auxAfter);
        EXPECT_EQ(STP_PAR[3][3], c.to);
        EXPECT_EQ(view.calls.contains(QStringLiteral("page 0")), c.auxFx == 1);
        EXPECT_EQ(STP_PAR[3][11], 0);  // bank 2 lies outside the range of "MIDI Bank"
        EXPECT_FALSE(Declaration_Module::SetupHasChanged);
    }
    // With the setup window closed the AUX FX channel follows all the same, and no window opens.
    TestViews().Set(OpenViews::Setup, false);
    STP_PAR[0][1022] = 1;
    STP_PAR[3][3] = 2;
    view.calls.clear();
    PutValue(3, 3, 5);
    EXPECT_EQ(sent(), "0 5 3 0 0 1 5 | 0 5 3 0 0 9 44 | 0 5 3 0 0 14 300 | 0 4 0 0 0 9 4");
    EXPECT_FALSE(view.calls.contains(QStringLiteral("page 0")));
}

TEST_F(SetupChangesTest, ZoneProgramIsShownAndSent)
{
    // Its number goes first, with no window open: program 1024 is bank 8 (which "MIDI Bank" does
    // not take), number 0; program 100 is bank 0, number 100.
    EXPECT_TRUE(PutValue(0, 93, 1024));
    EXPECT_EQ(sent(), "0 5 0 0 0 9 0 | 0 5 0 0 0 14 1024");
    EXPECT_EQ(STP_PAR[0][93], 1024);
    EXPECT_TRUE(PutValue(0, 93, 100));
    EXPECT_EQ(sent(), "0 5 0 0 0 8 0 | 0 5 0 0 0 9 100 | 0 5 0 0 0 14 100");
    EXPECT_FALSE(Declaration_Module::SetupHasChanged);
    // Programs run to 5120, the GM bank and the board programs among them: 4100 is bank 32,
    // number 4; nothing above 5120 is taken.
    EXPECT_TRUE(PutValue(0, 93, 4100));
    EXPECT_EQ(sent(), "0 5 0 0 0 9 4 | 0 5 0 0 0 14 4100");
    EXPECT_EQ(STP_PAR[0][12], 5);
    // Number 127 of a bank has no place in the 0-127 control that sends one down: the zone's MIDI
    // Program becomes none (255 to the instrument) rather than keeping the program before it.
    EXPECT_TRUE(PutValue(0, 93, 127));
    EXPECT_EQ(sent(), "0 5 0 0 0 8 0 | 0 5 0 0 0 9 255 | 0 5 0 0 0 14 127");
    EXPECT_EQ(STP_PAR[0][12], 0);
    EXPECT_TRUE(PutValue(0, 93, 4100));
    sent();
    EXPECT_TRUE(PutValue(0, 93, 5119));
    EXPECT_EQ(sent(), "0 5 0 0 0 9 255 | 0 5 0 0 0 14 5119");
    EXPECT_EQ(STP_PAR[0][12], 0);
    EXPECT_TRUE(PutValue(0, 93, 5120));
    EXPECT_EQ(STP_PAR[0][93], 5120);
    sent();
    EXPECT_FALSE(PutValue(0, 93, 5121));
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(STP_PAR[0][93], 5120);
    // A program kept from a received block that the store has not is sent back as it is, and its
    // bank and number still go to the zone's MIDI Bank and MIDI Program where their ranges take
    // them: -3 is bank 0 and number -3, which "MIDI Program" does not take.
    STP_PAR[1][93] = -3;
    STP_PAR[0][1022] = 9;  // the AUX FX channel is elsewhere
    STP_PAR[1][3] = 1;
    PutValue(1, 3, 2);
    EXPECT_EQ(sent(), "0 5 1 0 0 1 2 | 0 5 1 0 0 8 0 | 0 5 1 0 0 14 -3");
    // 6000 is bank 46, which "MIDI Bank" does not take, and number 112.
    STP_PAR[1][93] = 6000;
    PutValue(1, 3, 3);
    EXPECT_EQ(sent(), "0 5 1 0 0 1 3 | 0 5 1 0 0 9 112 | 0 5 1 0 0 14 6000");
    EXPECT_EQ(STP_PAR[1][12], 113);
}

TEST_F(SetupChangesTest, RiffStartAndStopBecomeTickPositions)
{
    struct Case
    {
        int field;  // the edited field, 250 start or 253 stop
        qint64 bar, beat, tick;
        const char *sent;
        qint64 ticks;
        const char *shown;
    };
    const Case cases[] = {
        { 250, 2, 3, 480, "0 5 0 6 0 17 0 | 0 5 0 6 0 18 6240", 6240, "start 2.3.480" },
        { 250, 100, 4, 959, "0 5 0 6 0 17 46 | 0 5 0 6 0 18 7167", 46 * 8192 + 7167, "start 100.4.959" },
        { 250, 1, 1, 0, "0 5 0 6 0 17 0 | 0 5 0 6 0 18 0", 0, "start 1.1.0" },
        { 250, 3, 5, 0, "0 5 0 6 0 17 1 | 0 5 0 6 0 18 3328", 11520, "start 4.1.0" },
        { 253, 6, 2, 7, "0 5 0 6 0 19 2 | 0 5 0 6 0 20 3783", 20167, "stop 6.2.7" },
    };
    TestViews().Set(OpenViews::Setup, true);
    view.riffOnShow = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sent);
        view.calls.clear();
        STP_PAR[0][size_t(c.field)] = c.bar;
        STP_PAR[0][size_t(c.field + 1)] = c.beat;
        EXPECT_TRUE(PutValue(0, c.field + 2, c.tick));
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(STP_PAR[0][c.field == 250 ? 281 : 285], c.ticks);
        EXPECT_EQ(STP_PAR[0][size_t(c.field)], c.bar);  // the fields keep what was typed
        EXPECT_EQ(STP_PAR[0][size_t(c.field + 1)], c.beat);
        EXPECT_EQ(view.calls, QStringList { QString::fromLatin1(c.shown) });
        EXPECT_FALSE(Declaration_Module::SetupHasChanged);
    }
    // With the riff page not on show (or the window closed) it is stored and sent all the same.
    view.riffOnShow = false;
    view.calls.clear();
    PutValue(0, 252, 10);
    EXPECT_EQ(sent(), "0 5 0 6 0 17 1 | 0 5 0 6 0 18 3338");
    EXPECT_TRUE(view.calls.isEmpty());
}

// Definitions the effect tables give (group 46 override outputs, group 13 zone FX allocation).
TEST_F(SetupChangesTest, EffectGroupsGoToTheSetupFXBlock)
{
    Program_Banks_Module::VyxSET->DAT_F = QByteArray(285, '\0');
    const ParamDef output { .number = 3705, .caption = "Out", .min = 0, .max = 3, .group = 46 };
    STP_ValueChanged(output, 2, 3);
    EXPECT_EQ(sent(), "0 6 0 1 5 6 3");
    EXPECT_EQ(STP_PAR[0][3705], 0);  // sent, but not stored
    const ParamDef allocation { .number = 3004, .caption = "Zone 5", .min = 0, .max = 1, .group = 13 };
    STP_ValueChanged(allocation, 2, 1);
    EXPECT_EQ(sent(), "0 6 0 1 4 0 1");
    EXPECT_EQ(STP_PAR[0][3004], 1);
    EXPECT_EQ(uchar(Program_Banks_Module::VyxSET->DAT_F[6]), 1);
    EXPECT_EQ(asked(), "F0 07 0F 00 0B 00 00 00 01 00 00 F7");
    const ParamDef routing { .number = 3505, .caption = "Out", .min = 0, .max = 3, .group = 15 };
    Declaration_Module::SetupHasChanged = false;
    STP_ValueChanged(routing, 2, 1);
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(Declaration_Module::SetupHasChanged);
}

}  // namespace

// A zone's setup value is a message value on MIDI channel 1: DOM 5, LAY the zone, the definition's
// SEG, INS and PAG and the value + 8192; only the riff tempo above 1000 travels divided by 100.
TEST(SetupZoneMessages, AreBuiltAsValues)
{
    const auto stream = [](int parameter, int zone, qint64 value) {
        const ParamDef *def = Definition(parameter);
        if (!def)
            return std::string("no definition");
        return fullStream(ZoneParameterMessage(*def, zone, value));
    };
    struct Case { const char *what; int parameter, zone; qint64 value; const char *bytes; };
    const Case cases[] = {
        {"key zone low 60", 17, 2, 60, "B0 6E 05 B0 6F 02 B0 70 00 B0 71 00 B0 72 0F B0 76 40 B0 77 3C"},
        {"velocity scale -300, last zone", 31, 15, -300,
         "B0 6E 05 B0 6F 0F B0 70 01 B0 71 00 B0 72 00 B0 76 3D B0 77 54"},
        {"riff tempo 12000", 276, 0, 12000, "B0 6E 05 B0 6F 00 B0 70 06 B0 71 00 B0 72 0E B0 76 40 B0 77 78"},
        {"riff tempo 1000", 276, 0, 1000, "B0 6E 05 B0 6F 00 B0 70 06 B0 71 00 B0 72 0E B0 76 47 B0 77 68"},
        {"riff tempo 1001", 276, 0, 1001, "B0 6E 05 B0 6F 00 B0 70 06 B0 71 00 B0 72 0E B0 76 40 B0 77 0A"},
        {"riff tempo mode -1", 276, 1, -1, "B0 6E 05 B0 6F 01 B0 70 06 B0 71 00 B0 72 0E B0 76 3F B0 77 7F"},
        {"tempo fraction 1001 is not divided", 277, 1, 1001,
         "B0 6E 05 B0 6F 01 B0 70 06 B0 71 00 B0 72 0F B0 76 47 B0 77 69"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stream(c.parameter, c.zone, c.value), c.bytes);
    }
    const ParamDef unaddressed {.number = 17};
    EXPECT_FALSE(ZoneParameterMessage(unaddressed, 2, 60).has_value());
}
