#include <QDir>
#include <QPointer>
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
#include "protocol/IOClass.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/SpoolWindows.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectWrites.h"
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

// A small queue runs in the transfer progress window, the frameless 300 x 36 one the object reads
// show: the second message's description at once, the bar counting the messages sent, and the
// window closing after the last acknowledgement.
TEST_F(SpoolWindowTest, TheSmallWindowFollowsTheQueueAndClosesAfterTheLastAcknowledgement)
{
    QPointer<M_BAR_PNWindow> window = &M_BAR_PN();
    // What the window shows as it comes up, before any acknowledgement.
    struct AtShow : QObject
    {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && !shown) {
                auto *w = static_cast<M_BAR_PNWindow *>(watched);
                shown = true;
                text = w->Stat()->text();
                size = w->size();
                frameless = w->windowFlags() & Qt::FramelessWindowHint;
                barShown = w->PBar()->isVisibleTo(w);
                modal = w->windowModality() == Qt::ApplicationModal;
            }
            return false;
        }
        bool shown = false, frameless = false, barShown = false, modal = false;
        QString text;
        QSize size;
    } atShow;
    window->installEventFilter(&atShow);
    Write_Module::SendSpool->Start(1);
    const QString atOnce = atShow.text;
    const QSize size = atShow.size;
    const bool frameless = atShow.frameless, barShown = atShow.barShown, modal = atShow.modal;
    EXPECT_EQ(atOnce, QStringLiteral("Info 2"));
    EXPECT_EQ(size, QSize(300, 36));
    EXPECT_TRUE(frameless);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(modal);
    EXPECT_EQ(sim->writes.size(), 3);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->PBar()->maximum(), 3);
    EXPECT_EQ(window->PBar()->value(), 2);
    EXPECT_EQ(window->Stat()->text(), QStringLiteral("Info 3"));
    EXPECT_TRUE(SpoolWindows::ShowsSendQueue(window));
    QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 5000);
    EXPECT_FALSE(SpoolWindows::ShowsSendQueue(window));
}

// Queues run back to back in the small window: the close the first one asked for as it ended
// does not end the next one's wait, which runs through all its messages.
TEST_F(SpoolWindowTest, TheNextQueueKeepsTheSmallWindowTheLastOneClosed)
{
    QPointer<M_BAR_PNWindow> window = &M_BAR_PN();
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(sim->writes.size(), 3);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    for (int i = 0; i < 3; ++i)
        Write_Module::SendSpool->Add(Model_Module::Dump_Print(0, 2, 0, 4, i, QByteArray::fromHex("00000004F7"), 1),
                                     QStringLiteral("Again %1").arg(i + 1), 0);
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(sim->writes.size(), 6);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Stat()->text(), QStringLiteral("Again 3"));
    QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 5000);
}

// Escape, or a click on the status line, ends a queue the instrument does not answer; the next
// queue gets a fresh window.
TEST_F(SpoolWindowTest, EscapeOrAClickInTheSmallWindowEndsAQueueTheInstrumentDoesNotAnswer)
{
    sim->faults.silent = true;
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpool->Add(Model_Module::Dump_Print(0, 2, 0, 4, 0, QByteArray::fromHex("00000004F7"), 1),
                                     QStringLiteral("Info"), 0);
        sim->writes.clear();
        QPointer<M_BAR_PNWindow> window = &M_BAR_PN();
        whenShown(*window, [window, escape] {
            if (escape)
                QTest::keyClick(window.data(), Qt::Key_Escape);
            else
                QTest::mouseClick(window->Stat(), Qt::LeftButton);
        });
        Write_Module::SendSpool->Start(1);
        EXPECT_EQ(sim->writes.size(), 1);
        EXPECT_FALSE(Write_Module::SendSpoolON);
        EXPECT_TRUE(!window || !window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window, 5000);  // a closed window is gone
    }
}

TEST_F(SpoolWindowTest, TheTransferWindowShowsAnErrorUntilTheUserCancels)
{
    sim->faults.nackCode = 0x04;
    sim->faults.nackWrite = 1;
    M_TRNDialog &window = M_TRN();
    QString shown;
    bool rangeShown = true;
    whenShown(window, [&window, &shown, &rangeShown] {
        QTRY_VERIFY_WITH_TIMEOUT(window.Stat()->text().startsWith(QStringLiteral("Error")), 5000);
        shown = window.Stat()->text();
        rangeShown = window.E_From()->isVisibleTo(&window);
        QDir().mkpath(ScreenshotDir());
        window.grab().save((ScreenshotDir() + QStringLiteral("/m_trn_queue_error.png")));
        QTest::mouseClick(window.CancelCom(), Qt::LeftButton);
    });
    Write_Module::SendSpool->Start(2);
    EXPECT_EQ(shown, QStringLiteral("Error  ID#0 D: 2 M: 0 S: 4 I: 1 F: 4"));
    EXPECT_EQ(sim->writes.size(), 2);
    EXPECT_FALSE(rangeShown);  // a mixed queue shows no range
    EXPECT_FALSE(window.isVisible());  // closed before the start of the queue returned
}

// A refused write of an object halts its queue: nothing more goes out, no message box opens, and
// the small window stays open with the refusal in its status line until the user ends the queue.
TEST_F(SpoolWindowTest, ARefusedObjectWriteStaysInTheSmallWindowUntilTheUserEndsIt)
{
    SimObjectWrites writes(*sim);
    writes.refuseCommand = 0x01;  // the first chunk
    ObjectModule::I_O_I = std::make_unique<IOClass>();
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    ObjectModule::I_O_I->SPOOL_OBJECT(
        QByteArray(3000, '\x05'), "Shift", 163, 77, QStringLiteral("Shift Pattern: 0077 Shift"));
    QPointer<M_BAR_PNWindow> window = &M_BAR_PN();
    QString shown;
    bool stillSending = false;
    whenShown(*window, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(window->Stat()->text().startsWith(QLatin1String("The instrument refused")), 5000);
        shown = window->Stat()->text();
        stillSending = Write_Module::SendSpoolON && window->isVisible();
        QTest::keyClick(window.data(), Qt::Key_Escape);
    });
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(shown, QStringLiteral("The instrument refused the object ID# 0077. Sending stopped."));
    EXPECT_TRUE(stillSending);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(SimObjectWrites::Commands(sim->received, 163, 77), QStringLiteral("06 01"));
    EXPECT_FALSE(writes.saved.contains({ 163, 77 }));
    EXPECT_FALSE(Write_Module::SendSpoolON);
    ObjectModule::I_O_I.reset();
}
