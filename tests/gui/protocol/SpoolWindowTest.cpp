#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "dialogs/M_TRN.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "model/Model_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/SpoolWindow.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "Screenshots.h"

namespace {

class SpoolWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        sim = std::make_unique<SimInstrument>(VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        SpoolWindows::Install();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        for (int i = 0; i < 3; ++i)
            Write_Module::SendSpool->Add(Model_Module::Dump_Print(0, 2, 0, 4, i, QByteArray::fromHex("00000004F7"), 1),
                                         QStringLiteral("Info %1").arg(i + 1), 0);
    }
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
    }
    // Runs `step` on the window once the queue waits in it.
    static void whenShown(QWidget &window, std::function<void()> step)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, &window, step] {
            if (window.isVisible()) {
                poll->deleteLater();
                poll->stop();
                step();
            }
        });
        poll->start(1);
    }

    RecordingUserInterface ui;
    std::unique_ptr<SimInstrument> sim;
};

}  // namespace

TEST_F(SpoolWindowTest, TheSmallWindowFollowsTheQueueAndClosesAfterTheLastAcknowledgement)
{
    SpoolWindow &window = SpoolWindows::M_BAR_PN_Spool();
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(sim->writes.size(), 3);
    EXPECT_EQ(window.PBar()->maximum(), 3);
    EXPECT_EQ(window.PBar()->value(), 2);
    EXPECT_EQ(window.Stat()->text(), QStringLiteral("Info 3"));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
}

// Queues run back to back in the small window: the close the first one asked for as it ended
// does not end the next one's wait, which runs through all its messages.
TEST_F(SpoolWindowTest, TheNextQueueKeepsTheSmallWindowTheLastOneClosed)
{
    SpoolWindow &window = SpoolWindows::M_BAR_PN_Spool();
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(sim->writes.size(), 3);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    for (int i = 0; i < 3; ++i)
        Write_Module::SendSpool->Add(Model_Module::Dump_Print(0, 2, 0, 4, i, QByteArray::fromHex("00000004F7"), 1),
                                     QStringLiteral("Again %1").arg(i + 1), 0);
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(sim->writes.size(), 6);
    EXPECT_EQ(window.Stat()->text(), QStringLiteral("Again 3"));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
}

TEST_F(SpoolWindowTest, EscapeInTheSmallWindowEndsAQueueTheInstrumentDoesNotAnswer)
{
    sim->faults.silent = true;
    SpoolWindow &window = SpoolWindows::M_BAR_PN_Spool();
    whenShown(window, [&window] { QTest::keyClick(&window, Qt::Key_Escape); });
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(sim->writes.size(), 1);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SpoolWindowTest, TheTransferWindowShowsAnErrorUntilTheUserCancels)
{
    sim->faults.nackCode = 0x04;
    sim->faults.nackWrite = 1;
    M_TRNDialog &window = M_TRN();
    QString shown;
    whenShown(window, [&window, &shown] {
        QTRY_VERIFY_WITH_TIMEOUT(window.Stat()->text().startsWith(QStringLiteral("Error")), 5000);
        shown = window.Stat()->text();
        QDir().mkpath(ScreenshotDir());
        window.grab().save((ScreenshotDir() + QStringLiteral("/m_trn_queue_error.png")));
        QTest::mouseClick(window.CancelCom(), Qt::LeftButton);
    });
    Write_Module::SendSpool->Start(2);
    EXPECT_EQ(shown, QStringLiteral("Error  ID#0 D: 2 M: 0 S: 4 I: 1 F: 4"));
    EXPECT_EQ(sim->writes.size(), 2);
    EXPECT_FALSE(window.E_From()->isVisibleTo(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
}
