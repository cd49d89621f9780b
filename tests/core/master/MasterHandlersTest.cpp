#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <span>

#include "HexBytes.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "core/protocol/EditProtocolFixture.h"
#include "master/New_MasterModule.h"
#include "model/MasterClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"

using namespace New_MasterModule;

namespace {

// Fresh master values, setup values, mode and window flags; the simulated instrument with its
// master buffer on the port.
class MasterHandlers : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ParamDomain::Reset();
        New_MasterModule::Reset();
        New_SetupModule::STP_PAR = {};
        New_SetupModule::Setup_mTempo = 0;
        Declaration_Module::Vyx_Mode = 0;
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimParameters>(*sim);
    }
    void TearDown() override
    {
        buffers.reset();
        sim.reset();
        New_MasterModule::Reset();
        New_SetupModule::STP_PAR = {};
        New_SetupModule::Setup_mTempo = 0;
        Declaration_Module::Vyx_Mode = 0;
        TestViews().Set(OpenViews::Setup, false);
        TestViews().Set(OpenViews::LayMix, false);
        TestViews().Set(OpenViews::PrgCOMM, false);
        EditProtocolFixture::TearDown();
    }
    static void deliver()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    static MasterClass &master() { return *Vyx_Program_Setup_Module::VyxMASTER(); }
    // The index among the messages the instrument received of the last that matches.
    int lastReceived(const std::function<bool(const QByteArray &)> &match) const
    {
        for (int i = int(sim->received.size()) - 1; i >= 0; --i)
            if (match(sim->received[i]))
                return i;
        return -1;
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
};

QByteArray block(int size, std::initializer_list<std::pair<int, const char *>> fields)
{
    QByteArray b(size, '\0');
    for (const auto &[offset, text] : fields)
        b.replace(offset, bytes(text).size(), bytes(text));
    return b;
}

// One field of a received block: its bytes at an offset, and the value they give a parameter.
struct Unpacked
{
    const char *what;
    int offset;
    const char *bytes;
    int parameter;
    qint64 value;
};

// Each case alone in a block of the size, unpacked over a value that must change.
void expectUnpacks(std::span<const Unpacked> cases, int size, bool (*unpack)(const QByteArray &))
{
    for (const Unpacked &c : cases) {
        SCOPED_TRACE(c.what);
        MST_PAR[size_t(c.parameter)] = 77;
        EXPECT_TRUE(unpack(block(size, { { c.offset, c.bytes } })));
        EXPECT_EQ(MST_PAR[size_t(c.parameter)], c.value);
    }
}

}  // namespace

// Each group goes out its own way: MIDI and common settings as DOM 14, the FX routing, EQ and
// compressor as bytes of the master FX block with their DOM 15 message.
TEST_F(MasterHandlers, EditsTakeTheirGroupsRoute)
{
    struct Case
    {
        int parameter;
        qint64 value;
        const char *sent;  // the parameter message, "" for none
        int byte;  // first byte of the FX block written, -1 for none
        const char *bytes;
    };
    const Case cases[] = {
        { 42, 300, "0 14 0 1 0 0 300", -1, "" },
        { 43, 3, "", -1, "" },  // "Destination" and "Sysex ID" are only kept
        { 58, 17, "", -1, "" }, { 21, 120, "0 14 0 0 0 10 120", -1, "" },
        { 191, -16, "0 15 0 3 0 4 -16", 190, "FF F0" }, { 233, 2, "0 15 0 5 0 4 2", 233, "02" },
        { 283, 1, "0 15 0 0 0 9 1", 283, "01" }, { 3315, -1, "0 15 0 1 15 2 -1", 64, "FF FF" },
        { 3415, 100, "0 15 0 1 15 3 100", 96, "00 64" }, { 3107, 2, "0 15 0 1 7 4 2", 112, "00 02" },
        { 3162, 2560, "0 15 0 0 0 0 2560", 162, "0A 00" }, { 3169, 1, "0 15 0 0 0 3 1", 169, "01" },
        { 3173, 2, "0 15 0 0 0 5 2", 173, "02" },
        { 284, 1, "", 284, "01" },  // "Mode" has no address: kept in the block only
        { 3507, 5, "", -1, "" },  // the further blocks are only kept
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parameter);
        QSignalSpy shown(&NOTIFY(), &Notify::parameterChanged);
        EXPECT_TRUE(MST_ValueChanged(c.parameter, c.value));
        EXPECT_EQ(MST_PAR[size_t(c.parameter)], c.value);
        const QStringList sent = takeParameters();
        EXPECT_EQ(sent, *c.sent ? QStringList { QString::fromLatin1(c.sent) } : QStringList {});
        if (c.byte >= 0) {
            EXPECT_EQ(hex(master().DAT_F.mid(c.byte, bytes(c.bytes).size())), c.bytes);
        }
        ASSERT_EQ(shown.count(), 1);
        EXPECT_EQ(shown.at(0), (QList<QVariant> { 711, 0, 0, c.parameter }));
    }
    EXPECT_TRUE(Diagnostics::lines().contains("master FX byte 284 has no parameter message: kept, not sent"));
    // Refused: out of range, or a number without a control. Nothing kept, sent or shown.
    Diagnostics::clear();
    for (const auto &[p, v] :
        { std::pair { 3300, 128 }, { 3300, -2 }, { 3100, 3 }, { 3000, 2 }, { 44, 1 }, { 3163, 1 } }) {
        EXPECT_FALSE(MST_ValueChanged(p, v)) << p;
        EXPECT_EQ(MST_PAR[size_t(p)], 0) << p;
    }
    EXPECT_TRUE(takeParameters().isEmpty());
    EXPECT_EQ(Diagnostics::lines().size(), 6);
}

// The allocation of channel 5 goes out, then the whole FX block is asked for again, and its
// answer fills the master values.
TEST_F(MasterHandlers, AllocationAsksForTheFXBlockAgain)
{
    EXPECT_TRUE(MST_ValueChanged(3004, 1));
    deliver();
    EXPECT_EQ(takeParameters(), QStringList { "0 15 0 1 4 0 1" });
    const int value = lastReceived([](const QByteArray &m) { return m.size() == 3 && uchar(m[1]) == 119; });
    const int request
        = lastReceived([](const QByteArray &m) { return hex(m) == "F0 07 0F 00 04 00 00 00 01 00 00 F7"; });
    ASSERT_GE(value, 0);
    EXPECT_GT(request, value);
    EXPECT_EQ(uchar(buffers->master.fx[6]), 1);
    // What the instrument holds comes back into the values.
    MST_PAR[3004] = 0;
    buffers->master.fx[18 + 4] = 1;
    buffers->master.fx[64] = char(0xFF), buffers->master.fx[65] = char(0xFF);
    QSignalSpy fx(&NOTIFY(), &Notify::masterFXChanged);
    DumpReq_Module::ASK_MASTER_FX();
    QTRY_COMPARE_WITH_TIMEOUT(fx.count(), 1, 5000);
    EXPECT_EQ(MST_PAR[3004], 2);
    EXPECT_EQ(MST_PAR[3315], -1);
}

// Master MIDI settings sent one by one reach the instrument's block; read back, the tempo also
// reaches the setup's tempo values.
TEST_F(MasterHandlers, MidiSettingsRoundTrip)
{
    for (const auto &[p, v] :
        { std::pair { 21, 120 }, { 22, 50 }, { 62, -2 }, { 4, -100 }, { 50, 15 }, { 12, 300 } })
        EXPECT_TRUE(MST_ValueChanged(p, v)) << p;
    deliver();
    EXPECT_EQ(buffers->unknown, 0);
    const std::array<qint64, 6> sent { MST_PAR[21], MST_PAR[22], MST_PAR[62], MST_PAR[4], MST_PAR[50],
        MST_PAR[12] };
    New_MasterModule::Reset();
    QSignalSpy midi(&NOTIFY(), &Notify::masterMidiChanged);
    QSignalSpy setup(&NOTIFY(), &Notify::parameterChanged);
    DumpReq_Module::ASK_MASTER_MIDI();
    QTRY_COMPARE_WITH_TIMEOUT(midi.count(), 1, 5000);
    EXPECT_EQ((std::array<qint64, 6> {
                  MST_PAR[21], MST_PAR[22], MST_PAR[62], MST_PAR[4], MST_PAR[50], MST_PAR[12] }),
        sent);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][1025], 120);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][1027], 50);
    EXPECT_EQ(setup.count(), 3);  // the setup page's tempo, clock and hundredths
}

// General MIDI on in setup mode: program mode, the open editors closed in order, the browser
// reset; then the switch goes out. Off: nothing closes, the browser is reset with 0.
TEST_F(MasterHandlers, GeneralMidiClosesTheEditorsItMust)
{
    QSignalSpy closed(&NOTIFY(), &Notify::windowCloseRequested);
    QSignalSpy browser(&NOTIFY(), &Notify::programBrowserView);
    Declaration_Module::Vyx_Mode = 1;
    TestViews().Set(OpenViews::Setup, true);
    TestViews().Set(OpenViews::LayMix, true);
    EXPECT_TRUE(MST_ValueChanged(18, 1));
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 0);
    ASSERT_EQ(closed.count(), 2);
    EXPECT_EQ(closed.at(0).at(0).toString(), "SetupWin");
    EXPECT_EQ(closed.at(1).at(0).toString(), "LayMix");
    EXPECT_EQ(browser.count(), 1);
    EXPECT_EQ(browser.at(0).at(0).toInt(), 32);
    EXPECT_TRUE(takeParameters().contains("0 14 0 0 0 8 1"));

    // A window that fails to close leaves the others closing.
    const auto failing = QObject::connect(&NOTIFY(), &Notify::windowCloseRequested, [](const QString &name) {
        if (name == "SetupWin")
            throw std::runtime_error("busy");
    });
    closed.clear();
    EXPECT_TRUE(MST_ValueChanged(18, 1));
    EXPECT_EQ(closed.count(), 2);
    QObject::disconnect(failing);

    closed.clear();
    browser.clear();
    EXPECT_TRUE(MST_ValueChanged(18, 0));
    EXPECT_EQ(closed.count(), 0);
    ASSERT_EQ(browser.count(), 1);
    EXPECT_EQ(browser.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(takeParameters().contains("0 14 0 0 0 8 0"));
}

// The master MIDI block's fields, by their encodings, and the setup's tempo.
TEST_F(MasterHandlers, MidiBlockUnpacks)
{
    const Unpacked cases[] = {
        { "tempo whole", 23, "2F 12", 21, 120 },
        { "tempo hundredths", 23, "2F 12", 22, 50 },
        { "transmit transpose", 63, "FF FE", 62, -2 },
        { "transmit transpose up", 63, "00 05", 62, 5 },
        { "tune", 3, "FF 9C", 4, -100 },
        { "channel 1", 52, "01", 50, 0 },
        { "channel 16", 52, "10", 50, 15 },
        { "change setups only 1 counts", 51, "02", 49, 0 },
        { "change setups", 51, "01", 49, 1 },
        { "control multi", 43, "01 2C", 42, 300 },
        { "FX mode", 72, "01", 70, 1 },
        { "numeric entry", 2, "01", 2, 1 },
    };
    expectUnpacks(cases, 100, &APL_Master);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][1025], 0);
    APL_Master(block(100, { { 23, "2F 12" }, { 26, "01" } }));
    EXPECT_EQ(New_SetupModule::STP_PAR[0][1025], 120);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][1026], 1);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][1027], 50);
    // The first tempo becomes the setup tempo; later ones do not move it.
    EXPECT_EQ(New_SetupModule::Setup_mTempo, 120);
    APL_Master(block(100, { { 23, "27 10" } }));
    EXPECT_EQ(New_SetupModule::Setup_mTempo, 120);
    EXPECT_EQ(MST_PAR[21], 100);

    // The channel is the byte less 1, a 0 giving -1; a short block is refused whole.
    MST_PAR[50] = 9;
    EXPECT_TRUE(APL_Master(block(100, { { 52, "00" } })));
    EXPECT_EQ(MST_PAR[50], -1);
    EXPECT_TRUE(APL_Master(block(100, { { 52, "10" } })));
    EXPECT_EQ(MST_PAR[50], 15);
    EXPECT_FALSE(APL_Master(block(72, { { 2, "01" }, { 23, "2F 12" } })));
    EXPECT_EQ(MST_PAR[2], 0);
    EXPECT_EQ(MST_PAR[21], 0);
}

// The master FX block's fields; the further blocks 3500-3615 keep their values.
TEST_F(MasterHandlers, FXBlockUnpacks)
{
    const Unpacked cases[] = {
        { "EQ gain negative", 190, "01 F0", 191, -16 },
        { "EQ gain", 190, "00 30", 191, 48 },
        { "compressor out gain", 236, "FF 80", 237, -128 },
        { "crossover", 278, "00 7F", 279, 127 },
        { "aux 1 send FF FF", 34, "FF FF", 3300, -1 },
        { "aux 1 send 80 00", 34, "80 00", 3300, -1 },
        { "aux 2 send of channel 16", 96, "00 7F", 3415, 127 },
        { "aux 1 routing", 98, "05 02", 3100, 2 },
        { "aux 2 routing of channel 16", 160, "00 01", 3215, 1 },
        { "override chain", 162, "0A 00", 3162, 2560 },
        { "aux 2 chain", 164, "00 07", 3164, 7 },
        { "allocation 1 + 1", 2, "01", 3000, 1 },
        { "override switch", 169, "02", 3169, 2 },
        { "mod override", 175, "FF", 3175, 255 },
        { "mode", 284, "01", 284, 1 },
        { "SC input", 233, "02", 233, 2 },
    };
    expectUnpacks(cases, 500, &APL_MasterEQCOMP);
    EXPECT_TRUE(APL_MasterEQCOMP(block(500, { { 2, "01" }, { 18, "01" }, { 3, "00" }, { 19, "01" } })));
    EXPECT_EQ(MST_PAR[3000], 2);
    EXPECT_EQ(MST_PAR[3001], 0);
    for (int k = 0; k < 16; ++k)
        MST_PAR[size_t(3500 + k)] = 11, MST_PAR[size_t(3600 + k)] = -1;
    EXPECT_TRUE(APL_MasterEQCOMP(QByteArray(500, char(0x7F))));
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(MST_PAR[size_t(3500 + k)], 11);
        EXPECT_EQ(MST_PAR[size_t(3600 + k)], -1);
    }
    // A block that ends before "Mode" is refused whole.
    EXPECT_FALSE(APL_MasterEQCOMP(QByteArray(284, char(0x01))));
    EXPECT_EQ(MST_PAR[3000], 0x7F + 0x7F);
}
