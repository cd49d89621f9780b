#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "HexBytes.h"
#include "PersonAtTheWindows.h"
#include "PumpEvents.h"
#include "RepeatedReads.h"
#include "SetupEffectWindowsFixture.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/ValuePopup.h"
#include "model/FXParameterBlock.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "objects/CommandModule.h"
#include "params/DrawnControlContainer.h"
#include "params/ParControlRow.h"
#include "params/ParamDomain.h"
#include "params/ParamValuePopup.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupEQCOMP.h"
#include "setup/SetupFXWindows.h"
#include "setup/SetupMenuHandler.h"
#include "setup/SetupWin.h"
#include "setup/Setup_AFX.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimAddress.h"
#include "sim/SimInstrument.h"

using New_SetupModule::STP_PAR;

namespace {

constexpr int kReplyWait_ms = 1000;  // the editor's own
constexpr int kSilence_ms = 5000;
constexpr int kOutGain = 237;  // the compressor's Out Gain: its byte of the FX block, parameter 2237
constexpr int kAuxSendOfChannel3 = 38;  // its pair of the FX block, parameter 3302

qint64 pairAt(const QByteArray &block, int at)
{
    return qint16(uchar(block.at(at)) << 8 | uchar(block.at(at + 1)));
}

qint64 signedAt(const QByteArray &block, int at)
{
    return qint8(block.at(at));
}

// The values of the effect parameter messages for one byte of the setup FX block among messages.
QList<qint64> fxValuesFor(int byte, const QList<QByteArray> &messages)
{
    const std::optional<FXParameterBlock::Address> address = FXParameterBlock::AddressOf(byte);
    QList<qint64> values;
    SimAddress a;
    for (const QByteArray &m : messages)
        if (SimAddress::ControllerChannel(m) == 0)
            if (const std::optional<int> v = a.Take(uchar(m[1]), uchar(m[2])); v && address && a.dom == 6
                && a.seg == address->seg && a.ins == address->ins && a.pag == address->pag)
                values << *v;
    return values;
}

// The setup windows against an instrument that falls silent for five seconds, as a person uses
// them: the editor's own reply wait, real timers, the real message boxes. The instrument holds
// setups 2 and 3, and setup 2 is in its edit buffer and in the setup editor.
class SetupSilenceTest : public SetupEffectWindowsFixture
{
protected:
    void SetUp() override
    {
        SetupEffectWindowsFixture::SetUp();
        Win_Manage_Module::Pref_Control[2] = 0;  // knobs follow the pointer up and down
        SetupFXWindows::Install();
        SetupMenuHandler::Install();
        ParamValuePopup::Install();
        person.emplace(1500);
        onLine.emplace(kReplyWait_ms);

        QByteArray two = setup->fx, three = setup->fx;
        two[284] = three[284] = 1;  // "SETUP": the EQ window shows its panels
        FXParameterBlock::Store(two, kOutGain, -49);  // -24.5 dB
        FXParameterBlock::Store(three, kOutGain, -30);  // -15 dB
        FXParameterBlock::Store(two, kAuxSendOfChannel3, 49);
        FXParameterBlock::Store(three, kAuxSendOfChannel3, 30);
        setup->stored[2] = { "Setup Two", setup->base, two };
        setup->stored[3] = { "Setup Three", setup->base, three };
        setup->zones[0] = SimSetup::Zone(1, 0, 127, 1);
        setup->current = 2;
        setup->name = "Setup Two";
        setup->fx = two;
        // Which setup each whole FX block the instrument took was written into.
        sim->addHandler([this](const QByteArray &m, SimInstrument &) {
            if (m.size() > 12 && uchar(m[4]) == 11 && uchar(m[8]) == 1 && uchar(m[10]) != 0)
                fxWrittenInto << setup->current;
            return false;
        });

        Declaration_Module::CUR_SetNo = 2;
        SetupWindow &editor = SetupWin();
        editor.show();
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        EXPECT_TRUE(PumpEvents::until([] { return !EditReads::Waiting(); }, 5000));
        PumpEvents::settle();
        EXPECT_EQ(display(), "0002   Setup Two");
    }
    void TearDown() override
    {
        person.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible()
                && (qobject_cast<SetupEQCOMPWindow *>(w) || qobject_cast<Setup_AFXWindow *>(w)
                    || qobject_cast<SetupWindow *>(w)))
                w->close();
        PumpEvents::settle();
        onLine.reset();
        SetupEffectWindowsFixture::TearDown();
    }

    // The setup editor's display line: the setup's number and name.
    static std::string display() { return SetupWin().LCD()->Caption[0].toStdString(); }

    // Waits until `ms` after the silence began.
    void at(int ms) { QTest::qWait(int(qMax<qint64>(0, ms - sinceSilence.elapsed()))); }
    void fallSilent()
    {
        sim->FallSilent(kSilence_ms);
        sinceSilence.start();
    }

    // Reads each box and answers it a second and a half later.
    std::optional<PersonAtTheWindows> person;
    std::optional<RepeatedReads> onLine;
    QElapsedTimer sinceSilence;
    QList<int> fxWrittenInto;
};

}  // namespace

// The setup FX window opened 2.6 s into the silence asks for the block, and asks again a second
// apart; 3.5 s into it the AUX 1 send of channel 3 is dragged up 20 pixels, every value lost. The
// fourth ask, after the silence, is answered. Once that answer is in, the instrument holds the
// dragged value and the window shows it, the instrument's own; two seconds later and ten seconds
// later it still does.
TEST_F(SetupSilenceTest, AnAuxSendDraggedIntoASilenceEndsAsTheInstrumentHoldsIt)
{
    // The setup FX window has read setup 2's block once before.
    Setup_AFXWindow *w = nullptr;
    {
        QSignalSpy blocks(&NOTIFY(), &Notify::setupFXChanged);
        SetupWin().DisplayCon(8);
        w = &Setup_AFX();
        ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000));
        PumpEvents::settle();
        ASSERT_EQ(STP_PAR[0][3302], 49);
        QTest::mouseClick(w->ExitC(), Qt::LeftButton);
        PumpEvents::settle();
    }
    const QByteArray ask = bytes("F0 07 0F 00 0B 00 00 00 01 00 00 F7");
    fallSilent();
    at(2600);
    QSignalSpy blocks(&NOTIFY(), &Notify::setupFXChanged);
    SetupWin().DisplayCon(8);
    w = &Setup_AFX();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    at(3500);
    ParControlRow *row = w->ParAux1();
    const QPoint knob(2 * 59 + 26, 60);
    const auto send = [row](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, p, row->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(row, &e);
    };
    send(QEvent::MouseButtonPress, knob, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 5; ++step) {
        send(QEvent::MouseMove, knob - QPoint(0, 4 * step), Qt::NoButton, Qt::LeftButton);
        QTest::qWait(40);
    }
    send(QEvent::MouseButtonRelease, knob - QPoint(0, 20), Qt::LeftButton, Qt::NoButton);
    // Until its request is answered a new window shows its send row at the values it was made
    // with: the knob went up from 0.
    const qint64 dragged = STP_PAR[0][3302];
    ASSERT_EQ(dragged, 20);
    EXPECT_EQ(row->mValue[2], dragged);
    EXPECT_TRUE(sim->InSilence());
    // A repeat of the read that leaves during the drag has the value sent last go again before it:
    // a repeat of the value in front of it, lost too.
    QList<qint64> lost = fxValuesFor(kAuxSendOfChannel3, sim->lostInSilence);
    lost.erase(std::unique(lost.begin(), lost.end()), lost.end());
    EXPECT_EQ(lost, (QList<qint64> { 4, 8, 12, 16, 20 }));
    EXPECT_EQ(pairAt(setup->fx, kAuxSendOfChannel3), 49);  // nothing of the drag reached it

    // The first ask after the silence is answered.
    ASSERT_TRUE(PumpEvents::until([&] { return !sim->InSilence(); }, 5000));
    const int before = int(blocks.count());
    ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() > before; }, 3000));
    EXPECT_GE(sim->lostInSilence.count(ask), 3);
    QElapsedTimer sinceAnswer;
    sinceAnswer.start();
    for (const int after_ms : { 2000, 10000 }) {
        SCOPED_TRACE(QStringLiteral("%1 s after the answer").arg(after_ms / 1000).toStdString());
        QTest::qWait(int(qMax<qint64>(0, after_ms - sinceAnswer.elapsed())));
        PumpEvents::settle();
        const qint64 held = pairAt(setup->fx, kAuxSendOfChannel3);
        EXPECT_EQ(held, dragged) << "the instrument holds the dragged value";
        EXPECT_EQ(STP_PAR[0][3302], held) << "the editor holds what the instrument holds";
        EXPECT_EQ(row->mValue[2], held) << "the window shows what the instrument holds";
    }
    EXPECT_EQ(person->texts(), QStringList {});
}

// Setup 3 is chosen in the main list 1.6 s into the silence, after the setup FX window was opened
// and closed; the setup editor comes to the front, EQ + Comp opens, and 0.4 s after the silence
// "-12" is typed into Out Gain at a person's pace. The setup command reaches the instrument, the
// display names setup 3 with its own name, and the typed value is either taken, written into
// setup 3 and sent, or refused in a message; never lost without a word, and never written into
// setup 2.
TEST_F(SetupSilenceTest, ASetupChosenInASilenceIsTakenAndAValueTypedAfterItIsNotLost)
{
    const QString refusal = QStringLiteral(
        "The setup's effects have not arrived from the instrument yet: the change was not made.");
    const QByteArray chooseThree = bytes("F0 07 0F 00 11 00 03 F7");
    fallSilent();
    at(400);
    SetupWin().DisplayCon(8);
    at(1000);
    QTest::mouseClick(Setup_AFX().ExitC(), Qt::LeftButton);
    at(1600);
    CommandModule::Select_Setup(3);  // what a click on its row of the main list does
    at(2200);
    SetupWindow &editor = SetupWin();
    editor.activateWindow();
    at(2900);
    editor.DisplayCon(10);
    SetupEQCOMPWindow &eq = SetupEQCOMP();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&eq));
    EXPECT_TRUE(sim->lostInSilence.contains(chooseThree));

    at(kSilence_ms + 400);
    DrawnControlContainer *panel = eq.CMN_STPcomp();
    const QmSVirPRGCont *outGain = panel->Control(2237);
    const QPoint value(int(outGain->Left + outGain->width / 2), int(outGain->Top + 70));
    QTest::mouseClick(panel, Qt::LeftButton, {}, value);
    ValuePopup &popup = ValuePopup::Cnt_POP();
    const int boxesBefore = int(person->boxes.size());
    person->type({ Qt::Key_Minus, Qt::Key_1, Qt::Key_2, Qt::Key_Return });
    // Traffic rests: every read answered or given up, every send gone.
    at(kSilence_ms + 5000);
    PumpEvents::settle();

    EXPECT_TRUE(sim->received.contains(chooseThree)) << "the setup command reached the instrument";
    EXPECT_EQ(setup->current, 3);
    EXPECT_EQ(display(), "0003   Setup Three");
    EXPECT_FALSE(popup.isVisible()) << "the entry closed on Return";
    const QString outGainShown = ParamDomain::Find(713)->ValueText({}, 2237, STP_PAR[0][2237]);
    const bool taken = outGainShown == QStringLiteral("-12.5 dB");
    const bool refused = person->texts().mid(boxesBefore).contains(refusal);
    EXPECT_TRUE(taken || refused) << "shown " << outGainShown.toStdString()
                                  << ", boxes: " << person->texts().join(QStringLiteral(" | ")).toStdString();
    if (taken) {
        EXPECT_EQ(signedAt(setup->fx, kOutGain), STP_PAR[0][2237]) << "sent into setup 3";
    } else {
        EXPECT_EQ(signedAt(setup->fx, kOutGain), -30);
        EXPECT_EQ(STP_PAR[0][2237], -30) << "the window shows setup 3's own value";
    }
    EXPECT_FALSE(fxWrittenInto.contains(2)) << "an EQ block was written into setup 2";
}
