/*
 * Drives the developer windows through their menu commands against a simulated instrument, and
 * checks both what reaches the instrument and what the windows show. The fixture installs the menu
 * handlers on top of the ordinary session; each test then goes on line and drains the start-up
 * traffic, so that later comparisons see its own messages. Traffic is read in two ways: as raw
 * messages from the simulator's log, and as parameter changes that a reader turns into lines of
 * space-separated numbers.
 */
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QPushButton>
#include <QScrollBar>

#include "EditorSession.h"
#include "HexBytes.h"
#include "app/MenuCommands.h"
#include "SentMessages.h"
#include "controls/LabelClass.h"
#include "diagnostics/Debug_Module.h"
#include "diagnostics/DeveloperWindows.h"
#include "diagnostics/TestHPNWindow.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "program/OrganValues.h"
#include "program/ProgramCommonValues.h"
#include "Screenshots.h"

namespace {

void screenshot(QWidget &w, const QString &item)
{
    const QString dir = ScreenshotDir();
    // QPixmap::save does not create missing directories, so the path has to exist first.
    QDir().mkpath(dir);
    w.grab().save(dir + QStringLiteral("/debug_menu_") + item + QStringLiteral(".png"));
}

// The developer windows as the Debug menu opens them, against the simulated instrument.
class DeveloperSession : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested here
        // before the handlers are installed.
        if (!IsSkipped())
            _ApplicationAddMenuHandlers();
    }
    // The messages the instrument received since the last call, as hex.
    QStringList received()
    {
        // Messages still under way must arrive before the log is copied and cleared, or they would
        // turn up in the next call's result.
        settle();
        QStringList out;
        for (const QByteArray &m : sim->received)
            out << QString::fromStdString(hex(m));
        sim->received.clear();
        return out;
    }
};

TEST_F(DeveloperSession, ComposersAndMonitorsReachTheInstrument)
{
    ASSERT_TRUE(goOnLine());
    // The result is dropped on purpose: the exact comparison below would fail on the messages of
    // going on line.
    received();

    ASSERT_TRUE(app->MenuCommand("DebugSysExComORama"));
    SORC().PushB[3]->click();
    SORC().PushB[6]->click();
    ASSERT_TRUE(app->MenuCommand("DebugSysExORama"));
    SOR().PushButton1->click();
    EXPECT_EQ(received(), (QStringList{"F0 07 0F 00 02 00 00 00 F7", "F0 07 0F 00 02 00 00 00 00 00 00 F7",
                                       "F0 07 0F 00 02 00 00 00 00 00 00 F7"}));
    screenshot(SORC(), QStringLiteral("SysExComORama"));
    screenshot(SOR(), QStringLiteral("SysExORama"));

    // The monitors follow the traffic while they are open.
    ASSERT_TRUE(app->MenuCommand("DebugDebugWindow"));
    ASSERT_TRUE(app->MenuCommand("DebugNRPNMonitor"));
    ASSERT_TRUE(app->MenuCommand("DebugNRPNORama"));
    ParameterReader reader;
    // Takes up the changes sent so far, so that the next reading holds just the composer's.
    reader.take(*peer);
    NRPNORAMAWindow &composer = NRPNORAMA();
    composer.ScrollP[0]->setValue(1);
    composer.ScrollP[2]->setValue(1);
    composer.ScrollP[4]->setValue(20);
    composer.ScrollP[5]->setValue(-6);
    settle();
    // Four slider moves give a single change; its last two fields are the parameter, 20, and the
    // value, -6.
    EXPECT_EQ(reader.take(*peer), QStringList{"0 1 0 1 0 20 -6"});
    EXPECT_EQ(DebNRPN().ListN->count(), 1);
    EXPECT_EQ(Debug().ListNRPN->topLevelItemCount(), 1);
    SORC().PushB[0]->click();
    settle();
    EXPECT_EQ(Debug().ListSysex->topLevelItem(Debug().ListSysex->topLevelItemCount() - 1)->text(1),
              "F0 07 0F 00 02 F7 ");
    screenshot(composer, QStringLiteral("NRPNORama"));
    screenshot(DebNRPN(), QStringLiteral("NRPNMonitor"));
    screenshot(Debug(), QStringLiteral("DebugWindow"));

    // With the status switch on, an organ edit opens "NRPN Mon".
    ASSERT_TRUE(app->MenuCommand("DebugNRPNStaturONOFF"));
    ASSERT_TRUE(Debug_Module::DEBUGNRPN_WIN);
    Program_Banks_Module::VyxEDIT[0]->DAT_K = QByteArray(151, '\0');
    ASSERT_TRUE(New_ProgramModule::QrnL_ValueChanged(0, 28, 5));
    DEBUGNRPNWindow &mon = DEBUGNRPN();
    EXPECT_TRUE(mon.isVisible());
    EXPECT_EQ(mon.DatMT->text(), "NRPN ");
    EXPECT_EQ(mon.DatCI->text(), "28");
    screenshot(mon, QStringLiteral("NRPNStatus"));
    ASSERT_TRUE(app->MenuCommand("DebugNRPNStaturONOFF"));

    ASSERT_TRUE(app->MenuCommand("DebugNRPNSliders"));
    screenshot(NRPNSliders(), QStringLiteral("NRPNSliders"));
    ASSERT_TRUE(app->MenuCommand("DebugDebugMaster"));
    DebMst().ShowMB(QByteArray::fromHex("F0070F0002"));
    screenshot(DebMst(), QStringLiteral("DebugMaster"));
    ASSERT_TRUE(app->MenuCommand("DebugDebugFX"));
    screenshot(DebFX(), QStringLiteral("DebugFX"));
    screenshot(QMSprop(), QStringLiteral("ControlProperty"));
}

TEST_F(DeveloperSession, ThroughputTestSweepsAllSixteenChannels)
{
    ASSERT_TRUE(goOnLine());
    received();
    ParameterReader reader;
    reader.take(*peer);
    ASSERT_TRUE(app->MenuCommand("DebugHPNIOTest"));
    TestHPNWindow &w = TestHPN();
    // The first channel holds the gain a fresh program has, whatever an earlier test left there.
    New_ProgramModule::PRG_COM[0][TestHPNWindow::kGain] = 0;
    w.PushButton1->click();
    // One sweep is a gain and a pan on each of 16 channels, 32 messages, so this waits for 26
    // sweeps: enough for the gain to pass its upper end.
    ASSERT_TRUE(pumpUntil([&w] { return w.Count >= 26 * 32; }));
    w.PushButton2->click();
    screenshot(w, QStringLiteral("HPNIOTest"));
    settle();
    QList<int> gain;
    int pans = 0, gains = 0;
    QSet<int> channels;
    for (const QString &m : reader.take(*peer)) {
        const QStringList f = m.split(' ');
        channels.insert(f[0].toInt());
        // Field 5 is the parameter number and field 6 its value; gain values are kept for channel
        // 0 alone, whose start value is known.
        if (f[5] == "20") {
            ++gains;
            if (f[0] == "0")
                gain << f[6].toInt();
        } else if (f[5] == "22") {
            ++pans;
        }
    }
    EXPECT_EQ(channels.size(), 16);
    EXPECT_EQ(gains, pans);
    // Guards the indexing below, which would otherwise run past the end of a short list.
    ASSERT_GE(gain.size(), 26);
    // From the start value 0 the gain rises by one per sweep, so entry 0 is 1 and entry 23 is 24;
    // the next step wraps to -96.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(gain[i], i + 1);
    EXPECT_EQ(gain[24], -96);
    // Stop sends nothing of its own: the last gain sent stays in the channel's program.
    EXPECT_EQ(gain.last(), New_ProgramModule::PRG_COM[0][TestHPNWindow::kGain]);
    EXPECT_EQ(w.ValueQ, New_ProgramModule::PRG_COM[0][TestHPNWindow::kGain]);
    EXPECT_EQ(w.NumS->Caption(), QString::number(w.Count));
}

}  // namespace
