#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "app/Declaration_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "objects/Copy_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/IOClass.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "Screenshots.h"

namespace {

class TransferProgressWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        ObjectModule::Chunk_Size_IN = 2048;
        ClockWinClass::reset();
        sim = std::make_unique<SimInstrument>(VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        reads = std::make_unique<SimObjectReads>(*sim);
        QByteArray body(5000, '\0');
        for (int i = 0; i < body.size(); ++i)
            body[i] = char(i % 251);
        reads->objects[{138, 1500}] = {"Grand Piano", body};
    }
    void TearDown() override
    {
        poll.reset();   // its step holds references into the finished test
        reads.reset();
        sim.reset();
        ObjectModule::I_O_I.reset();
        ClockWinClass::reset();
    }

    // Runs step every millisecond while the window is shown, until step returns true.
    void whileShown(const std::function<bool(M_BAR_PNWindow &)> &step)
    {
        poll = std::make_unique<QTimer>();
        QTimer *timer = poll.get();
        QObject::connect(timer, &QTimer::timeout, [timer, step] {
            M_BAR_PNWindow &w = M_BAR_PN();
            if (w.isVisible() && step(w))
                timer->stop();
        });
        poll->start(1);
    }

    RecordingUserInterface ui;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimObjectReads> reads;
    std::unique_ptr<QTimer> poll;
};

}  // namespace

TEST_F(TransferProgressWindow, ShowsTheTransferAndClosesWhenTheObjectIsIn)
{
    sim->faults.delay_ms = 5;   // slow enough to watch
    QStringList seen;
    QPointer<M_BAR_PNWindow> window = &M_BAR_PN();
    whileShown([&](M_BAR_PNWindow &w) {
        if (seen.isEmpty() || seen.last() != w.Stat()->text())
            seen.append(w.Stat()->text());
        if (seen.size() == 2) {
            QDir().mkpath(ScreenshotDir());
            w.grab().save((ScreenshotDir() + QStringLiteral("/transfer_progress.png")));
        }
        return false;
    });
    M_BAR_PN().ShowRecR(506, -1, 0, 0, 1500);
    QCoreApplication::processEvents();

    EXPECT_TRUE(seen.contains("Receiving... 1500  Grand Piano         ")) << seen.join('|').toStdString();
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Program(1500).DATA.mid(20),
        reads->objects.value({ 138, 1500 }).body);
    EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
    EXPECT_TRUE(window.isNull());   // a closed window is gone
}

// Esc closes the window, any other key leaves it open. Closing by hand does not cancel the read:
// it runs on until the protocol ends it and the object is stored, but the window's action (here
// the copy of the stored program) does not run.
TEST_F(TransferProgressWindow, EscapeClosesTheWindowAndTheReadRunsOn)
{
    sim->faults.delay_ms = 5;
    Copy_Module::Copy_Program.clear();
    QStringList keysTried;
    whileShown([&](M_BAR_PNWindow &w) {
        if (!w.Stat()->text().startsWith("Receiving... 1500"))
            return false;
        QTest::keyClick(&w, Qt::Key_A);
        keysTried.append(w.isVisible() ? "open" : "closed");
        QTest::keyClick(&w, Qt::Key_Escape);
        return true;
    });
    M_BAR_PN().ShowRecR(2008, -1, 0, 0, 1500);

    EXPECT_EQ(keysTried, QStringList{"open"});
    IOClass &io = *ObjectModule::I_O_I;
    EXPECT_TRUE(io.Controls_ON);   // the protocol still counts the read as watched until it stops
    EXPECT_TRUE(io.Receive_ON);
    for (int i = 0; i < 500 && io.Receive_ON; ++i)
        QTest::qWait(5);
    EXPECT_FALSE(io.Receive_ON);
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Program(1500).DATA.mid(20),
        reads->objects.value({ 138, 1500 }).body);
    EXPECT_TRUE(Copy_Module::Copy_Program.isEmpty());
}

TEST_F(TransferProgressWindow, AClickOnTheStatusLineClosesIt)
{
    reads->silentOpens = 1;
    whileShown([&](M_BAR_PNWindow &w) {
        EXPECT_EQ(w.Stat()->text(), "Receiving...");   // a code without a caption of its own
        EXPECT_FALSE(w.PBar()->isVisible());
        QTest::mouseClick(w.Stat(), Qt::LeftButton);
        return true;
    });
    M_BAR_PN().ShowRecR(500, -1, 0, 0, 17);
    // The request is not cancelled: the receive still waits for its answer, without the window.
    EXPECT_TRUE(ObjectModule::I_O_I->Receive_ON);
    EXPECT_TRUE(ObjectModule::I_O_I->Controls_ON);
    EXPECT_EQ(reads->opens, (QList<QPair<int, int>>{{149, 17}}));
}

// A read the user closed the window on still empties the slot of an object the instrument says it
// does not have, as it does with the window open: the store does not keep a program the instrument
// has lost.
TEST_F(TransferProgressWindow, ANotFoundAfterAHandCloseStillEmptiesTheSlot)
{
    Vyx_Program_Setup_Module::VyxOBJ()->Program(1700).DATA = QByteArray(60, 'x');
    reads->refuse[{138, 1700}] = 4;   // object not found
    reads->silentOpens = 1;           // the first open goes unanswered, so the window waits
    const int period = ClockWinClass::TimerRR_Period_ms;
    ClockWinClass::TimerRR_Period_ms = 25;
    whileShown([&](M_BAR_PNWindow &w) {
        QTest::keyClick(&w, Qt::Key_Escape);
        return true;
    });
    M_BAR_PN().ShowRecR(506, -1, 0, 0, 1700);
    IOClass &io = *ObjectModule::I_O_I;
    EXPECT_TRUE(io.Receive_ON);
    EXPECT_FALSE(Vyx_Program_Setup_Module::VyxOBJ()->Program(1700).DATA.isEmpty());
    for (int i = 0; i < 500 && io.Receive_ON; ++i)
        QTest::qWait(5);
    ClockWinClass::TimerRR_Period_ms = period;
    EXPECT_FALSE(io.Receive_ON);
    EXPECT_FALSE(io.Controls_ON);
    EXPECT_EQ(reads->opens, (QList<QPair<int, int>>{{138, 1700}, {138, 1700}}));
    EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Program(1700).DATA.isEmpty());
}
