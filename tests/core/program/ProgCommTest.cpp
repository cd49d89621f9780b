#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "app/HeldEdits.h"
#include "ProgramCommonFixture.h"
#include "TestOpenViews.h"
#include "app/Notify.h"
#include "program/ProgComm_Module.h"
#include "model/MIDI_codec_Module.h"
#include "sim/SimInstrument.h"

using namespace ProgComm_Module;

namespace {

class ProgComm : public ProgramCommonFixture
{
protected:
    void TearDown() override
    {
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
        TestViews().Set(OpenViews::PrgCOMM, false);
        TestViews().Set(OpenViews::MixerP, false);
        TestViews().Set(OpenViews::QrnWin, false);
        ProgramCommonFixture::TearDown();
    }
    static void waitForDeferredSend()
    {
        QElapsedTimer waited;
        waited.start();
        while (Sent_Module::Deferred_ProgCom_Pending() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

}  // namespace

// One edit, whatever the program's kind and the open windows: the buffer takes the value and
// what follows it, every window showing it is told, and one parameter message goes (the sender
// folding the partners it reads from the buffer), or, without an address, the whole block later.
TEST_F(ProgComm, OneEditReachesBufferWindowsAndInstrument)
{
    struct Case
    {
        const char *what;
        bool organ, windowsOpen, gonot;
        int channel, parameter;
        qint64 value;
        const char *message;  // "" none
        const char *redrawn;
        int cleared;  // the send level a unit cleared, -1 none
        bool deferred;
    };
    const Case cases[] = {
        { "plain value", false, false, false, 0, 55, -6, "0 1 0 1 0 20 -6", "55", -1, false },
        { "plain value, windows open", false, true, false, 0, 55, -6, "0 1 0 1 0 20 -6", "55", -1, false },
        { "send folds its pre/post", false, false, false, 0, 86, 100, "0 1 0 5 0 2 228", "86", -1, false },
        { "pre/post goes under its send", false, false, false, 0, 186, 1, "0 1 0 5 0 2 228", "186", -1,
            false },
        { "unit folds into 83, clears its send", false, false, false, 0, 176, 1, "0 1 0 5 0 0 3", "176,86",
            86, false },
        { "unit on an organ program", true, false, false, 0, 177, 1, "0 1 0 5 0 0 5", "177,87", 87, false },
        { "other channel's unit", false, true, false, 4, 177, 1, "4 1 0 5 0 0 5", "177,87", 87, false },
        { "bend down goes negated", false, false, false, 0, 53, 5, "0 1 0 1 0 19 -5", "53", -1, false },
        { "globals under 36", false, false, false, 0, 100, 1, "0 1 0 1 0 2 1", "100", -1, false },
        { "globals, organ program", true, false, false, 0, 100, 1, "0 1 0 1 0 2 1", "100", -1, false },
        { "no address: whole block later", false, false, false, 0, 69, 3, "", "69", -1, true },
        { "no address, organ program", true, true, false, 0, 69, 3, "", "69", -1, true },
        { "ports changing", false, true, true, 0, 55, -6, "", "55", -1, false },
        { "ports changing, no address", false, false, true, 0, 69, 3, "", "69", -1, false },
        { "ports changing, unit", false, false, true, 0, 176, 1, "", "176,86", 86, false },
        // A message the buffer cannot give ends the send: no message, and no whole block either.
        { "aux output before the common block arrived", false, false, false, 0, 95, 1, "", "95", -1, false },
        { "legato flag outside 0-1", false, false, false, 0, 103, 2, "", "103", -1, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Sent_Module::Forget_Replies();
        Declaration_Module::Qrn_MODE[size_t(c.channel)] = c.organ;
        TestViews().Set(OpenViews::PrgCOMM, c.windowsOpen);
        TestViews().Set(OpenViews::MixerP, c.windowsOpen);
        TestViews().Set(OpenViews::QrnWin, c.windowsOpen);
        Declaration_Module::GONOT = c.gonot;
        VyxProgClass &b = edit(c.channel);
        b.CMN_E.fill(0);
        b.CMN_E[83] = 1;
        b.CMN_E[186] = 1;
        b.CMN_E[86] = b.CMN_E[87] = 100;
        b.GlobalsON = false;
        b.DAT_C.clear();
        takeParameters();
        QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);

        COM_Parameter(c.channel, c.parameter, c.value);

        EXPECT_EQ(takeParameters().join('|'), c.message);
        QStringList redrawn;
        for (const QList<QVariant> &s : changed) {
            EXPECT_EQ(s.at(0).toInt(), 701);
            EXPECT_EQ(s.at(1).toInt(), c.channel);
            redrawn << s.at(3).toString();
        }
        EXPECT_EQ(redrawn.join(','), c.redrawn);
        EXPECT_EQ(b.CMN_E[size_t(c.parameter)], c.parameter == 53 ? -c.value : c.value);
        if (c.cleared >= 0) {
            EXPECT_EQ(b.CMN_E[size_t(c.cleared)], 0);
        }
        EXPECT_EQ(b.GlobalsON, c.parameter == 100);
        EXPECT_EQ(Sent_Module::Deferred_ProgCom_Pending(), c.deferred);
        Declaration_Module::Qrn_MODE[size_t(c.channel)] = false;
    }
}

// While the MIDI window sets its port lists an edit is stored and shown at once, and what it sends
// waits: when the lists are set the last value of each parameter goes, once.
TEST_F(ProgComm, EditsWhilePortsChangeGoOutWhenTheyAreSet)
{
    Sent_Module::Forget_Replies();
    edit(0).CMN_E.fill(0);
    takeParameters();
    Declaration_Module::GONOT = true;
    COM_Parameter(0, 55, -6);
    COM_Parameter(0, 55, -3);
    COM_Parameter(0, 69, 3);
    EXPECT_TRUE(takeParameters().isEmpty());
    EXPECT_FALSE(Sent_Module::Deferred_ProgCom_Pending());
    EXPECT_EQ(edit(0).CMN_E[55], -3);
    EXPECT_EQ(HeldEdits::Count(), 2);

    HeldEdits::Resume();
    EXPECT_FALSE(Declaration_Module::GONOT);
    EXPECT_EQ(takeParameters(), QStringList { "0 1 0 1 0 20 -3" });
    EXPECT_TRUE(Sent_Module::Deferred_ProgCom_Pending());
    EXPECT_EQ(HeldEdits::Count(), 0);
    HeldEdits::Resume();
    EXPECT_TRUE(takeParameters().isEmpty());
    Sent_Module::Forget_Replies();
}

TEST_F(ProgComm, NumbersOutsideTheBlockChangeNothing)
{
    COM_Parameter(0, 201, 1);
    COM_Parameter(16, 55, 1);
    COM_Parameter(-1, 55, 1);
    EXPECT_TRUE(takeParameters().isEmpty());
    EXPECT_EQ(Diagnostics::lines().filter("has no place: not sent").size(), 3);
}

// At the instrument: an edit arrives as one parameter message; an edit without an address as one
// whole-block write 300 ms later, for the channel edited even when another one is current by then.
TEST_F(ProgComm, TheInstrumentGetsOneMessageOrTheDeferredBlock)
{
    SimInstrument sim(*vyx);
    edit(3).Unpack_Common(QByteArray("Pad").leftJustified(20, '\0')
        + MIDI_codec_Module::Data_Pack(QByteArray(VyxProgClass::kCommonSize, '\0')));
    edit(3).CMN_E[186] = 1;
    COM_Parameter(3, 86, 100);
    ParameterReader reader;
    EXPECT_EQ(reader.read(sim.received), QStringList { "3 1 0 5 0 2 228" });
    sim.received.clear();

    Declaration_Module::CUR_CHANNEL = 3;
    COM_Parameter(3, 69, 3);
    COM_Parameter(3, 69, 4);
    Declaration_Module::CUR_CHANNEL = 0;
    EXPECT_TRUE(sim.writes.isEmpty());
    waitForDeferredSend();
    ASSERT_EQ(sim.writes.size(), 1);
    EXPECT_EQ(uchar(sim.writes[0][7]), 3);
    VyxProgClass sent;
    sent.Unpack_Common(sim.writes[0].mid(11));
    EXPECT_EQ(sent.ProgramName(), "Pad");
    EXPECT_EQ(sent.CMN_E[69], 4);
    EXPECT_EQ(sent.CMN_E[86], 100);
}
