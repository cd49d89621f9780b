#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "FXEditorSimTest.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "RecordingRecFXView.h"
#include "RecordingUserInterface.h"
#include "RunInEditor.h"
#include "UserResize.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/Cnt_POP.h"
#include "controls/LCDClass.h"
#include "controls/LscrollClass.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "core/model/FXChainFixtures.h"
#include "dialogs/MsgWin.h"
#include "dialogs/WriteFX.h"
#include "fx/FXALFO.h"
#include "fx/FXBContainer.h"
#include "fx/FXChainPanel.h"
#include "fx/FXMODWin.h"
#include "fx/FXMore.h"
#include "fx/FXRackCon.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "gui/controls/ControlTestSupport.h"
#include "midi/VirtualMidiBackend.h"
#include "model/FXChainClass.h"
#include "model/FXChainLayout.h"
#include "model/MIDI_codec_Module.h"
#include "model/New_FXModule.h"
#include "model/ObjFXChainClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "params/LastEditorWindow.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimFXChain.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimReceived.h"
#include <QPointer>

namespace {

// The base of a chain of n boxes as the instrument sends it; box b has preset 100 + b. Modulation
// slot 0 holds the given bytes (in use, box, parameter high and low), the others are free.
QByteArray base(int n, const QByteArray &slot0 = {})
{
    QByteArray block(240, '\0');
    for (int s = 0; s < 15; ++s) {
        block[50 + 10 * s] = char(0xFF);
        block[51 + 10 * s] = char(0xFF);
    }
    block.replace(50, slot0.size(), slot0);
    block[201] = char(n);
    for (int b = 0; b < n; ++b) {
        block[202 + 2 * b] = char((100 + b) >> 8);
        block[203 + 2 * b] = char((100 + b) & 0xFF);
    }
    return FXChainFixtures::baseText("Test Chain", block);
}

// A box of the showcase algorithm, 400, which has 73 parameters, as the instrument sends it.
QByteArray showcaseBox()
{
    QByteArray block(6 + 2 * 200, '\0');
    block.replace(2, 4, QByteArray::fromHex("019000C8"));
    return MIDI_codec_Module::Data_Pack(block);
}

// The parameter indices of the rack whose controls are marked as modulated.
std::vector<int> marked(const FXRackCon &rack)
{
    std::vector<int> out;
    for (int i = 0; i < rack.count(); ++i)
        if (const QmSVirPRGCont *c = rack.At(i); c && c->FXMoD)
            out.push_back(i);
    return out;
}

// The chain editor of the program's insert chain on channel 0, against the simulated instrument.
// Each test runs inside the window's modal loop and closes it at the end.
class FXWinTest : public FXEditorSimTest
{
protected:
    // Opens the editor as the selector's "EDIT" does and runs step inside it.
    void inEditor(const std::function<void(FXWinWindow &)> &step)
    {
        EXPECT_TRUE(RunInEditor(step));
        EXPECT_FALSE(WindowOpen<FXWinWindow>());
    }
    FXChainClass &chain() { return *Declaration_Module::VyxChain[34]; }
    std::string received() { return TakeReceived(*sim); }
    static std::vector<int> shownTops(FXWinWindow &w)
    {
        std::vector<int> tops;
        for (FXRackCon *r : w.FXRack)
            if (r->isVisibleTo(w.FXBC()))
                tops.push_back(r->y());
        return tops;
    }
    static std::vector<qint64> shownBoxes(FXWinWindow &w) { return ShownBoxes(w); }

    RecordingUserInterface ui;
};

// A box of 200 parameter values, 01 90 00 C8 at bytes 2-5, as the instrument holds it.
QByteArray valuesBox()
{
    QByteArray box(6 + 2 * 200, '\0');
    box.replace(2, 4, QByteArray::fromHex("019000C8"));
    return box;
}

// Chain 34 on the instrument with one such box.
void oneBoxChain(SimFXChain &chains)
{
    chains.Set(34, "Test Chain", { valuesBox() }, { 100 });
}

// The transfer's give-up wait, for the guard's life, so long that only what arrives ends it in time.
struct LongGiveUp
{
    const int wait = RecFX_Module::kTimeout_ms;
    LongGiveUp() { RecFX_Module::kTimeout_ms = 60000; }
    ~LongGiveUp() { RecFX_Module::kTimeout_ms = wait; }
};

}  // namespace

// Opening frames the editing with enter and leave; the chain is asked for 100 ms after showing,
// and the leave command goes out from the close check and again from the close event.
TEST_F(FXWinTest, OpeningAsksForTheChainAndClosingLeavesTwice)
{
    inEditor([&](FXWinWindow &w) {
        EXPECT_EQ(ObjectModule::Cur_Chain, 34);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Effect Chain"));
        EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(1026, 620));  // below the window's menu bar
        // Shown, the racks and "Close" keep the form's places: the first showing is no resize.
        EXPECT_EQ(w.FXBC()->height(), 518);
        EXPECT_EQ(w.ScrollMe()->height(), 518);
        EXPECT_EQ(w.ExitC()->y(), 592);
        EXPECT_TRUE(WindowOpen<FXWinWindow>());
        ASSERT_TRUE(PumpEvents::until([&] { return sim->received.size() >= 2; }, 2000));
        EXPECT_EQ(received(), "F0 07 0F 00 12 00 22 F7 | F0 07 0F 00 0D 00 00 00 00 22 00 F7");
        // The one empty rack shown until the chain arrives.
        EXPECT_EQ(shownBoxes(w), std::vector<qint64> { 0 });
        FX_Module::FXCHANGED = false;
        QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    });
    EXPECT_EQ(received(), "F0 07 0F 00 13 00 22 F7 | F0 07 0F 00 13 00 22 F7");
}

// Coming to the front makes the chain window the editor window with the focus; the parameter
// address is left as it was, so the next rack message goes on from the last one's address.
TEST_F(FXWinTest, ActivationTakesTheFocusAndLeavesTheAddress)
{
    inEditor([&](FXWinWindow &w) {
        ASSERT_TRUE(PumpEvents::until([&] { return sim->received.size() >= 2; }, 2000));
        w.ExitC()->setFocus();
        New_ProgramModule::Cur_Form = nullptr;
        NRPN_Module::NRPN_1 = 5;
        QEvent activation(QEvent::ActivationChange);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QApplication::sendEvent(&w, &activation);
        EXPECT_EQ(NRPN_Module::NRPN_1, 5);
        EXPECT_EQ(New_ProgramModule::Cur_Form.data(), &w);
        EXPECT_EQ(QApplication::focusWidget(), &w);
        FX_Module::FXCHANGED = false;
        QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    });
}

// Five boxes fit without a scroll bar; six show it and scroll; sixteen scroll to the last three.
TEST_F(FXWinTest, RacksAreLaidOutFiveAtATime)
{
    inEditor([&](FXWinWindow &w) {
        ASSERT_TRUE(chain().SetChain(base(5), 34));
        EXPECT_EQ(shownTops(w), (std::vector<int> { 0, 103, 206, 309, 412 }));
        EXPECT_FALSE(w.ScrollMe()->isVisibleTo(&w));
        EXPECT_EQ(w.ChainMap()->NoOfFX, 5);
        EXPECT_EQ(w.LCD()->Caption[0], QStringLiteral("Test Chain"));
        EXPECT_EQ(w.FXRack[1]->LCD()->Caption[0], QStringLiteral("101  ") + w.FXRack[1]->LCD()->nameCap);
        EXPECT_EQ(w.FXRack[1]->FXPresetNo, 101);

        ASSERT_TRUE(chain().SetChain(base(6), 34));
        EXPECT_TRUE(w.ScrollMe()->isVisibleTo(&w));
        EXPECT_EQ(shownBoxes(w), (std::vector<qint64> { 0, 1, 2, 3, 4 }));
        w.ScrollMe()->SetPosition(2, false);
        EXPECT_EQ(shownBoxes(w), (std::vector<qint64> { 2, 3, 4, 5 }));
        EXPECT_EQ(w.mTopone, 2);
        w.ScrollMe()->SetPosition(8, false);
        EXPECT_TRUE(shownBoxes(w).empty());

        ASSERT_TRUE(chain().SetChain(base(16), 34));
        w.ScrollMe()->SetPosition(11, false);
        EXPECT_EQ(shownBoxes(w), (std::vector<qint64> { 11, 12, 13, 14, 15 }));
        w.ScrollMe()->SetPosition(20, false);  // clamped to 13
        EXPECT_EQ(shownBoxes(w), (std::vector<qint64> { 13, 14, 15 }));
        ControlTestSupport::SaveScreenshot(w, QStringLiteral("fx_chain_editor"));

        ASSERT_TRUE(chain().SetChain(base(0), 34));
        EXPECT_TRUE(shownBoxes(w).empty());
        EXPECT_FALSE(w.ScrollMe()->isVisibleTo(&w));

        w.resize(600, 200);
        EXPECT_EQ(w.FXBC()->height(), 96);
        EXPECT_EQ(w.ScrollMe()->height(), 96);
        EXPECT_EQ(w.ExitC()->y(), 170);
        FX_Module::FXCHANGED = false;
    });
}

// While the user drags the window's edge the racks and "Close" stay; when the drag ends they follow
// the new height (the container H - 104, "Close" at H - 30).
TEST_F(FXWinTest, WhileTheUserDragsTheRacksWaitForTheEndOfTheDrag)
{
    inEditor([&](FXWinWindow &w) {
        UserResize::Step(w, w.size() + QSize(0, 20));
        UserResize::Step(w, w.size() + QSize(0, 20));
        ASSERT_EQ(WindowMenuBar::ContentsSize(w), QSize(1026, 660));
        EXPECT_EQ(w.FXBC()->height(), 518);
        EXPECT_EQ(w.ScrollMe()->height(), 518);
        EXPECT_EQ(w.ExitC()->y(), 592);
        UserResize::End(w);
        EXPECT_EQ(w.FXBC()->height(), 556);
        EXPECT_EQ(w.ScrollMe()->height(), 556);
        EXPECT_EQ(w.ExitC()->y(), 630);
        FX_Module::FXCHANGED = false;
    });
}

// The LED bypasses its box: a press and release on it toggles, a release elsewhere sends the
// unchanged state again; toggling does not mark the chain as changed.
TEST_F(FXWinTest, LedBypassesTheBox)
{
    inEditor([&](FXWinWindow &w) {
        ASSERT_TRUE(chain().SetChain(base(2), 34));
        PumpEvents::until([&] { return sim->received.size() >= 4; }, 2000);
        received();
        FX_Module::FXCHANGED = false;
        FXRackCon *rack = w.FXRack[1];
        QTest::mouseClick(rack, Qt::LeftButton, {}, QPoint(175, 14));
        EXPECT_FALSE(rack->FX_ON);
        EXPECT_EQ(received(), "F0 07 0F 00 25 00 22 01 F7");
        QTest::mousePress(rack, Qt::LeftButton, {}, QPoint(175, 14));
        QTest::mouseRelease(rack, Qt::LeftButton, {}, QPoint(184, 14));  // the edge is outside
        EXPECT_FALSE(rack->FX_ON);
        EXPECT_EQ(received(), "F0 07 0F 00 25 00 22 01 F7");
        EXPECT_FALSE(FX_Module::FXCHANGED);
    });
}

// The LED starts lit in every new chain window and follows only the user: a box bypassed in an
// earlier opening shows lit again, a chain read again leaves the LEDs as the user set them, and
// opening sends no bypass command.
TEST_F(FXWinTest, TheLedStartsLitAndFollowsOnlyTheUser)
{
    QPointer<FXRackCon> first;
    inEditor([&](FXWinWindow &w) {
        ASSERT_TRUE(chain().SetChain(base(2), 34));
        PumpEvents::until([&] { return sim->received.size() >= 4; }, 2000);
        first = w.FXRack[1];
        QTest::mouseClick(w.FXRack[1], Qt::LeftButton, {}, QPoint(175, 14));
        EXPECT_FALSE(w.FXRack[1]->FX_ON);
        FX_Module::FXCHANGED = false;
    });
    PumpEvents::settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    received();
    inEditor([&](FXWinWindow &w) {
        EXPECT_NE(w.FXRack[1], first.data());  // racks made anew
        ASSERT_TRUE(chain().SetChain(base(2), 34));  // the chain read again as the editor opens
        PumpEvents::settle();
        EXPECT_TRUE(w.FXRack[0]->FX_ON);
        EXPECT_TRUE(w.FXRack[1]->FX_ON);
        const std::string opening = received();
        EXPECT_EQ(opening.find("F0 07 0F 00 25"), std::string::npos) << opening;
        EXPECT_EQ(opening.find("F0 07 0F 00 26"), std::string::npos) << opening;

        QTest::mouseClick(w.FXRack[1], Qt::LeftButton, {}, QPoint(175, 14));
        ASSERT_TRUE(chain().SetChain(base(3), 34));
        PumpEvents::settle();
        EXPECT_TRUE(w.FXRack[0]->FX_ON);
        EXPECT_FALSE(w.FXRack[1]->FX_ON);
        EXPECT_TRUE(w.FXRack[2]->FX_ON);
        FX_Module::FXCHANGED = false;
    });
}

// A click on a rack control's value ends at the rack: the release does not reach the control, so
// its value picker does not open; the same click on the ASR and LFO page, whose release reaches
// the control, opens it.
TEST_F(FXWinTest, AReleaseInARackDoesNotReachTheControl)
{
    SimFXChain chains(*sim);
    oneBoxChain(chains);
    const auto saved = Cnt_POP::Show_Me;
    int pickers = 0;
    Cnt_POP::Show_Me = [&](QmSVirPRGCont &, qint64, qint64, qint64, qint64, qint64, qint64) { ++pickers; };
    const auto clickValue = [](QWidget &page, const QmSVirPRGCont &c) {
        const QPoint at(int(c.Left + c.width / 2), int(c.Top + 70));  // on the value under the knob
        QTest::mousePress(&page, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&page, Qt::LeftButton, {}, at);
    };
    inEditor([&](FXWinWindow &w) {
        FXRackCon &rack = *w.FXRack[0];
        ASSERT_TRUE(PumpEvents::until(
            [&] { return !chain().ChainBox[0].isEmpty() && rack.count() > 0 && rack.At(0)->Visible; }, 3000));
        clickValue(rack, *rack.At(0));
        EXPECT_EQ(pickers, 0);
        FX_Module::FXCHANGED = false;
    });
    FXALFOWindow &lfo = FXALFO();
    lfo.ShowMeF();
    QmSVirPRGCont *minRate = lfo.FXLFO()->Control(5, 703);
    ASSERT_NE(minRate, nullptr);
    clickValue(*lfo.FXLFO(), *minRate);
    EXPECT_EQ(pickers, 1);
    lfo.close();
    Cnt_POP::Show_Me = saved;
}

// A box asked for again as its rack opens, over a slow link: the user turns a control before the
// answer comes, and the answer (which the instrument made before it took the turn) does not put
// the old value back on the rack or into the chain.
TEST_F(FXWinTest, AnAnswerOlderThanTheUsersEditLeavesTheEdit)
{
    SimFXChain chains(*sim);
    oneBoxChain(chains);
    inEditor([&](FXWinWindow &w) {
        FXRackCon &rack = *w.FXRack[0];
        ASSERT_TRUE(
            PumpEvents::until([&] { return !chain().ChainBox[0].isEmpty() && rack.count() > 0; }, 3000));
        // Everything the opening asked for has been answered: the instrument hears nothing new.
        qsizetype heard = -1;
        QElapsedTimer quiet;
        PumpEvents::until(
            [&] {
                if (sim->received.size() != heard) {
                    heard = sim->received.size();
                    quiet.restart();
                }
                return quiet.elapsed() > 300;
            },
            3000);
        ASSERT_EQ(chain().BoxEdits[0].Outstanding(), 0);
        // A control of the rack with room to turn up.
        int param = -1;
        for (int i = 0; i < rack.count() && param < 0; ++i)
            if (QmSVirPRGCont *c = rack.At(i); c && c->Visible && c->Max > c->mValue)
                param = i;
        ASSERT_GE(param, 0);

        sim->faults.delay_ms = 400;
        received();
        rack.Select_FXPR(rack.FXPresetNo);  // the rack's own request, as when it opens
        ASSERT_TRUE(PumpEvents::until([&] { return !sim->received.isEmpty(); }, 2000));
        // The user turns the control one step, as its drawn control does.
        ASSERT_TRUE(
            ParamDomain::Find(705)->Change({ .chain = 34, .box = 0 }, param, rack.At(param)->mValue + 1));
        EXPECT_NE(received().find("F0"), std::string::npos);
        ASSERT_EQ(chain().BoxEdits[0].Outstanding(), 1);
        const int edited = New_FXModule::QMS_FXR[0][size_t(param)];

        bool answered = false;
        const auto arrival = QObject::connect(
            &NOTIFY(), &Notify::fxChainBoxChanged, [&](int, int b) { answered |= b == 0; });
        ASSERT_TRUE(PumpEvents::until([&] { return answered; }, 3000));
        QObject::disconnect(arrival);
        PumpEvents::settle();
        EXPECT_EQ(New_FXModule::QMS_FXR[0][size_t(param)], edited);
        EXPECT_EQ(rack.At(param)->mValue, edited);  // what the rack shows
        std::array<int, FXChainLayout::kMaxBoxParams> values {};
        FXChainLayout::BoxParams(chain().DAT_X[0], chain().POffset[0], values);
        EXPECT_EQ(values[size_t(param)], edited);
        EXPECT_EQ(MIDI_codec_Module::Data_Unpack(chain().ChainBox[0]), chain().DAT_X[0]);

        // A later answer with nothing edited meanwhile is taken as it comes.
        sim->faults.delay_ms = 0;
        chains.chains[34].boxes[0][6 + 2 * (chain().POffset[0] + param) + 1] = char(edited + 3);
        answered = false;
        const auto again = QObject::connect(
            &NOTIFY(), &Notify::fxChainBoxChanged, [&](int, int b) { answered |= b == 0; });
        rack.Select_FXPR(rack.FXPresetNo);
        ASSERT_TRUE(PumpEvents::until([&] { return answered; }, 3000));
        QObject::disconnect(again);
        EXPECT_EQ(New_FXModule::QMS_FXR[0][size_t(param)], edited + 3);
        EXPECT_EQ(rack.At(param)->mValue, edited + 3);
        FX_Module::FXCHANGED = false;
    });
}

// A box of the chain is read by the box menu's Copy, which asks it again after each reply wait
// (1 s here), three times, then gives it up, or by its rack, which asks it once; a control of the
// box's rack is turned one step while the read may still be out, and the instrument, which takes
// the step, has it turned once more at its panel. The step is shown over exactly the answers to
// the requests that left before it: the answer to another read that left after it shows the
// panel's value. A read asked again has the step, which no answer showed the instrument took,
// go again before it: the answer to the repeat shows the step, which stands over the panel's value
// then. So does the answer to a read asked after a read given up: the step goes again before it.
TEST_F(FXWinTest, AnEditOutlivesExactlyTheAnswersToTheRequestsThatLeftBeforeIt)
{
    const int replyWait = SpoolClass::ReplyTimeout_ms;
    SpoolClass::ReplyTimeout_ms = 1000;
    const auto restore = qScopeGuard([replyWait] {
        SpoolClass::ReplyTimeout_ms = replyWait;
        FX_menu_Module::Copy_FXBox.reset();
    });
    enum class Instrument { AtOnce, Slow, Silent };
    const struct
    {
        const char *what;
        Instrument kind;
        bool rack;  // read by the rack, not by Copy
    } cases[] = { { "an instrument that answers at once", Instrument::AtOnce, false },
        { "one that answers after 1.5 s", Instrument::Slow, false },
        { "one that answers after 1.5 s, the rack asking again after the step", Instrument::Slow, true },
        { "one that falls silent past the last repeat", Instrument::Silent, false } };
    const QByteArray ask = bytes("F0 07 0F 00 0D 00 00 00 10 22 00 F7");  // box 1 of the insert chain
    SimFXChain chains(*sim);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        oneBoxChain(chains);
        inEditor([&](FXWinWindow &w) {
            FXRackCon &rack = *w.FXRack[0];
            ASSERT_TRUE(
                PumpEvents::until([&] { return !chain().ChainBox[0].isEmpty() && rack.count() > 0; }, 3000));
            settled();
            chains.paramWords[400] = chain().POffset[0];
            int param = -1;
            for (int i = 0; i < rack.count() && param < 0; ++i)
                if (QmSVirPRGCont *control = rack.At(i);
                    control && control->Visible && control->Max > control->mValue)
                    param = i;
            ASSERT_GE(param, 0);
            const int before = rack.At(param)->mValue, edit = before + 1, panel = before + 2;
            const int at = 6 + 2 * (chain().POffset[0] + param);
            QByteArray &held = chains.chains[34].boxes[0];
            const auto holds = [&] { return qint16((uchar(held[at]) << 8) | uchar(held[at + 1])); };
            QList<int> shown;  // what the rack shows as each answer for the box is in
            const auto answer = QObject::connect(&NOTIFY(), &Notify::fxChainBoxChanged, [&](int, int b) {
                if (b == 0)
                    shown << New_FXModule::QMS_FXR[0][size_t(param)];
            });
            const auto disconnect = qScopeGuard([answer] { QObject::disconnect(answer); });
            const auto read = [&] {
                if (c.rack) {
                    rack.Select_FXPR(rack.FXPresetNo);
                    return;
                }
                FX_menu_Module::BoxMenuChosen(FX_menu_Module::BoxItem::Copy, 0);
                // After a read given up, Copy starts once no answer can come to its requests.
                ASSERT_TRUE(PumpEvents::until([] { return !RecFX_Module::Waiting(); }, 6000));
            };
            const auto ended = [&](int answers) {
                ASSERT_TRUE(PumpEvents::until([] { return !New_FXModule::RecFX_ON; }, 8000));
                ASSERT_TRUE(PumpEvents::until([&] { return shown.size() >= answers; }, 4000));
                PumpEvents::settle();
            };

            sim->faults.delay_ms = c.kind == Instrument::Slow ? 1500 : 0;
            sim->faults.silent = c.kind == Instrument::Silent;
            sim->received.clear();
            ui.messages.clear();
            read();
            if (c.kind == Instrument::AtOnce)
                ended(1);
            ASSERT_TRUE(ParamDomain::Find(705)->Change({ .chain = 34, .box = 0 }, param, edit));
            if (c.kind != Instrument::Silent) {
                ASSERT_TRUE(PumpEvents::until([&] { return holds() == edit; }, 2000));
                held[at + 1] = char(uchar(held[at + 1]) + 1);  // turned at the panel
                ASSERT_EQ(holds(), panel);
            }
            switch (c.kind) {
            case Instrument::AtOnce:
                EXPECT_EQ(sim->received.count(ask), 1);
                read();
                ended(2);
                EXPECT_EQ(shown, (QList<int> { before, panel }));
                break;
            case Instrument::Slow:
                // Copy's repeat left at 1 s, after the step, and the first answer, at 1.5 s, ends the
                // read; the rack, which asks no read again, asks once more.
                if (c.rack)
                    read();
                ended(2);
                EXPECT_EQ(sim->received.count(ask), 2);
                // The rack's read waits for the answer to Copy's repeat, then shows the panel's
                // value; Copy's repeat had the step go again before it.
                EXPECT_EQ(shown, c.rack ? (QList<int> { edit, panel }) : (QList<int> { edit, edit }));
                break;
            case Instrument::Silent:
                ended(0);
                EXPECT_EQ(sim->received.count(ask), 4);
                EXPECT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
                EXPECT_EQ(shown, QList<int> {});
                EXPECT_EQ(rack.At(param)->mValue, edit);  // no answer came
                sim->faults.silent = false;
                read();
                ended(1);
                EXPECT_EQ(shown, QList<int> { edit });  // the step went again before the read
                EXPECT_EQ(holds(), edit);
                break;
            }
            const int last = shown.isEmpty() ? edit : shown.back();
            EXPECT_EQ(rack.At(param)->mValue, last);
            std::array<int, FXChainLayout::kMaxBoxParams> values {};
            FXChainLayout::BoxParams(chain().DAT_X[0], chain().POffset[0], values);
            EXPECT_EQ(values[size_t(param)], last);
            sim->faults.delay_ms = 0;
            sim->faults.silent = false;
            FX_Module::FXCHANGED = false;
        });
    }
}

// After an edit, closing asks "Save FX Chain? ": Cancel keeps the window open and sends nothing;
// No closes it, and so does Yes when the write dialog is then cancelled, each with the leave
// command of the close check and that of the close event.
TEST_F(FXWinTest, CloseAfterEditsAsksToSave)
{
    for (const int closing : { 1, 2 }) {
        SCOPED_TRACE(closing == 1 ? "Yes, then Cancel in the write dialog" : "No");
        int writeDialogs = 0;
        inEditor([&](FXWinWindow &w) {
            PumpEvents::until([&] { return sim->received.size() >= 2; }, 2000);
            received();
            FX_Module::FXCHANGED = true;
            QStringList asked;
            int answer = 0;
            auto *poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [&] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (auto *m = qobject_cast<MsgWinDialog *>(top); m && m->isVisible()) {
                        asked << m->Stat()->text();
                        m->PushB_Action(answer);
                    }
                    if (auto *d = qobject_cast<WriteFXDialog *>(top); d && d->isVisible()) {
                        ++writeDialogs;
                        QTest::mouseClick(d->CancelB(), Qt::LeftButton);
                    }
                }
            });
            poll->start(1);
            w.close();
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(WindowOpen<FXWinWindow>());
            EXPECT_EQ(received(), "");
            answer = closing;
            w.close();
            poll->stop();
            delete poll;
            EXPECT_EQ(asked, (QStringList { "Save FX Chain? ", "Save FX Chain? " }));
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(writeDialogs, closing == 1 ? 1 : 0);
        EXPECT_EQ(received(), "F0 07 0F 00 13 00 22 F7 | F0 07 0F 00 13 00 22 F7");
    }
}

// The window manager closes the window while "Save FX Chain? " or the write dialog it opens waits:
// the window stays until the answer. Cancel then keeps it open and working with nothing sent; a
// later No closes it with the leave command twice, and the next opening shows the window again.
TEST_F(FXWinTest, AWindowManagerCloseUnderItsQuestionWaitsForTheAnswer)
{
    for (const int closing : { 0, 1 }) {
        SCOPED_TRACE(closing == 0 ? "under the question" : "under the write dialog");
        inEditor([&](FXWinWindow &w) {
            PumpEvents::until([&] { return sim->received.size() >= 2; }, 2000);
            received();
            FX_Module::FXCHANGED = true;
            QPointer<FXWinWindow> window(&w);
            int answer = closing;
            bool closedUnder = false;
            auto *poll = new QTimer;
            const auto windowManagerClose = [&] {
                if (closedUnder || !window)
                    return;
                closedUnder = true;
                QCloseEvent close;
                QApplication::sendEvent(window->windowHandle(), &close);
            };
            QObject::connect(poll, &QTimer::timeout, [&] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (auto *m = qobject_cast<MsgWinDialog *>(top); m && m->isVisible()) {
                        if (answer == 0)
                            windowManagerClose();
                        m->PushB_Action(answer);
                    }
                    if (auto *d = qobject_cast<WriteFXDialog *>(top); d && d->isVisible()) {
                        windowManagerClose();
                        QTest::mouseClick(d->CancelB(), Qt::LeftButton);
                    }
                }
            });
            poll->start(1);
            w.close();
            EXPECT_TRUE(closedUnder);
            ASSERT_TRUE(window);
            if (closing == 0) {
                EXPECT_TRUE(w.isVisible());
                EXPECT_TRUE(w.windowHandle() && w.windowHandle()->isVisible());
                EXPECT_TRUE(WindowOpen<FXWinWindow>());
                EXPECT_EQ(received(), "");
                answer = 2;
                w.close();
            }
            poll->stop();
            delete poll;
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(received(), "F0 07 0F 00 13 00 22 F7 | F0 07 0F 00 13 00 22 F7");
    }
    // The window opens again for the next edit.
    inEditor([&](FXWinWindow &w) {
        EXPECT_TRUE(w.isVisible());
        w.close();
    });
}

// Yes and a write close the window: the chain is stored under the chosen ID as the program's
// insert chain, read back into the store; the store leaves box editing, and the window's close
// check and close event send the leave command again.
TEST_F(FXWinTest, CloseWithASaveStoresReadsBackAndLeaves)
{
    SimObjectWrites writes(*sim);
    SimObjectReads reads(*sim, &writes);
    Declaration_Module::Cur_FXChain = 5;
    inEditor([&](FXWinWindow &w) {
        PumpEvents::until([&] { return sim->received.size() >= 2; }, 2000);
        ASSERT_TRUE(chain().SetChain(base(2), 34));
        received();
        FX_Module::FXCHANGED = true;
        QString offered;
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *m = qobject_cast<MsgWinDialog *>(top); m && m->isVisible())
                    m->PushB_Action(1);
                if (auto *d = qobject_cast<WriteFXDialog *>(top);
                    d && d->isVisible() && d->WriteB()->isEnabled() && offered.isEmpty()) {
                    offered = d->DestID()->text();
                    d->EFT()->setText(QStringLiteral("77"));
                    QTest::mouseClick(d->WriteB(), Qt::LeftButton);
                }
            }
        });
        poll->start(1);
        w.close();
        poll->stop();
        delete poll;
        EXPECT_EQ(offered, QStringLiteral("As ID# 5"));
        EXPECT_FALSE(w.isVisible());
    });
    ASSERT_TRUE(writes.saved.contains({ 156, 77 }));
    EXPECT_EQ(hex(writes.saved[{ 156, 77 }].name.left(10)), "54 65 73 74 20 43 68 61 69 6E");
    EXPECT_TRUE(reads.opens.contains({ 156, 77 }));
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 77);
    EXPECT_FALSE(FX_Module::FXCHANGED);
    const std::string sent = received();
    // The store names the chain context in its index byte, then leaves box editing; the window
    // leaves twice more as it closes.
    EXPECT_NE(sent.find("F0 07 0F 00 0D 00 4D 00 00 22 11"), std::string::npos) << sent;
    size_t leaves = 0;
    for (size_t at = sent.find("F0 07 0F 00 13 00 22 F7"); at != std::string::npos;
         at = sent.find("F0 07 0F 00 13 00 22 F7", at + 1))
        ++leaves;
    EXPECT_EQ(leaves, 3u) << sent;
    const std::string last = "F0 07 0F 00 13 00 22 F7 | F0 07 0F 00 13 00 22 F7";
    EXPECT_EQ(sent.substr(sent.size() - last.size()), last) << sent;
}

// More pages grow by a line of 92 pixels for every 13 parameters beyond the first ten, and set up
// every control of the algorithm, the last line's (59-70) too, showing those below the count.
TEST_F(FXWinTest, MorePageSizeFollowsTheParameterCount)
{
    struct Case
    {
        qint64 count;
        int lines;
    };
    for (const Case c : { Case { 1, 0 }, { 10, 0 }, { 11, 1 }, { 23, 1 }, { 24, 2 }, { 36, 2 }, { 37, 3 },
             { 49, 3 }, { 50, 4 }, { 62, 4 }, { 63, 5 }, { 73, 5 }, { 0, -1 }, { 74, -1 } })
        EXPECT_EQ(FXRackCon::MoreLines(c.count), c.lines) << c.count;
    FXMoreWindow &more = FXMore();
    for (const Case c : { Case { 5, 0 }, { 20, 1 }, { 65, 5 }, { 73, 5 } }) {
        more.FXRack()->Select_FX(400, c.count, QStringLiteral("Misc"));
        EXPECT_EQ(more.height(), 132 + 92 * c.lines) << c.count;
        EXPECT_EQ(more.ExitOK()->y(), 105 + 92 * c.lines) << c.count;
        ASSERT_EQ(more.FXRack()->count(), 71);
        std::vector<int> setUp, shown, belowCount;
        for (int i = 0; i < 71; ++i) {
            const QmSVirPRGCont &control = *more.FXRack()->At(i);
            if (control.FXnoIndex == 400 && control.FXPmIndex == i)
                setUp.push_back(i);
            if (control.Visible)
                shown.push_back(i);
            if (i < c.count)
                belowCount.push_back(i);
        }
        EXPECT_EQ(setUp.size(), 71u) << c.count;
        EXPECT_EQ(shown, belowCount) << c.count;
    }
    // A count outside 1-73 keeps the size.
    more.FXRack()->Select_FX(0, 0, QString());
    EXPECT_EQ(more.height(), 592);
    more.show();
    EXPECT_TRUE(WindowOpen<FXMoreWindow>());
    more.close();
    EXPECT_FALSE(WindowOpen<FXMoreWindow>());
}

// Each control shows its parameter's caption at the caption's own place, whichever algorithm the
// box held before: the same pictures after another algorithm as after this one.
TEST_F(FXWinTest, RackCaptionsStandWhereTheirParametersPutThem)
{
    FXMoreWindow &more = FXMore();
    const auto pictures = [&](qint64 before) {
        more.FXRack()->Select_FX(before, 73, QStringLiteral("Misc"));
        more.FXRack()->Select_FX(1, 5, QStringLiteral("dely"));
        std::vector<QImage> shown;
        for (int i = 0; i < 5; ++i)
            shown.push_back(more.FXRack()->At(i)->ImageQ);
        return shown;
    };
    const std::vector<QImage> afterItself = pictures(1);
    const std::vector<QImage> afterAnother = pictures(400);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(afterAnother[size_t(i)] == afterItself[size_t(i)]) << "control " << i;
    more.close();
}

// The rack's second line: the box's type, a blank, then the algorithm's number in four digits and
// its name, which the bundled table keeps a blank apart from the number.
TEST_F(FXWinTest, TheRackLineKeepsTheAlgorithmNumberAndNameApart)
{
    FXMoreWindow &more = FXMore();
    const struct
    {
        qint64 algorithm;
        const char *type, *line;
    } cases[] = {
        // The category, a blank, then bytes 2 to 25 of the name record as they stand.
        { 1, "dely", "dely 0001 Stereo Delay       " },
        { 400, "Misc", "Misc 0400 Value Showcase     " },
    };
    for (const auto &c : cases) {
        more.FXRack()->Select_FX(c.algorithm, 5, QLatin1String(c.type));
        EXPECT_EQ(more.FXRack()->LCD()->Caption[1], QLatin1String(c.line));
    }
    more.close();
}

// A modulation slot marks its parameter among its own box's controls (the more page holds all 71):
// a parameter above 65000 marks the first one; one beyond the controls (71-65000), a slot of
// another box and a free slot mark nothing.
TEST_F(FXWinTest, ModulationSlotsMarkTheirParameterOnTheirBoxOnly)
{
    struct Case
    {
        const char *slot;  // in use, box, parameter high and low
        std::vector<int> marked;
    };
    const Case cases[] = {
        { "00 01 00 03", { 3 } },
        { "00 01 00 46", { 70 } },
        { "00 01 FD E9", { 0 } },  // 65001
        { "00 01 FF FF", { 0 } },
        { "00 01 00 47", {} },  // 71
        { "00 01 FD E8", {} },  // 65000
        { "00 00 00 03", {} },
        { "FF 01 00 03", {} },
    };
    inEditor([&](FXWinWindow &w) {
        ASSERT_TRUE(chain().SetChain(base(2), 34));
        ASSERT_TRUE(chain().SetChainBox(showcaseBox(), 1));
        QTest::mouseClick(w.FXRack[1]->ButC(2), Qt::LeftButton);
        FXMoreWindow *more = FXMoreIfOpen();
        ASSERT_TRUE(more && more->isVisible());
        EXPECT_EQ(more->FXRack()->BoxNumber, 1);
        // The showcase's 73 parameters: every control of the page shows, the last line's too.
        for (int i = 59; i < 71; ++i)
            EXPECT_TRUE(more->FXRack()->At(i)->Visible) << i;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.slot);
            ASSERT_TRUE(chain().SetChain(base(2, QByteArray::fromHex(c.slot)), 34));
            // The box arrives again: its chain rack and the more page apply the marks.
            ASSERT_TRUE(chain().SetChainBox(showcaseBox(), 1));
            EXPECT_EQ(marked(*more->FXRack()), c.marked);
        }
        more->close();
        FX_Module::FXCHANGED = false;
    });
}

// A wheel turn on a rack control marks the chain edited (the rack's page finds the control under
// the last pointer move); one where the pointer last moved over no control leaves it unmarked.
TEST_F(FXWinTest, AWheelTurnOnARackControlMarksTheChainEdited)
{
    SimFXChain chains(*sim);
    oneBoxChain(chains);
    inEditor([&](FXWinWindow &w) {
        FXRackCon &rack = *w.FXRack[0];
        ASSERT_TRUE(
            PumpEvents::until([&] { return !chain().ChainBox[0].isEmpty() && rack.count() > 0; }, 3000));
        PumpEvents::settle();
        const QmSVirPRGCont *control = nullptr;
        for (int i = 0; i < rack.count() && !control; ++i)
            if (const QmSVirPRGCont *c = rack.At(i); c && c->Visible)
                control = c;
        ASSERT_NE(control, nullptr);
        const QPoint on(int(control->Left + control->width / 2), int(control->Top + control->Height / 2));

        FX_Module::FXCHANGED = false;
        QTest::mouseMove(&rack, QPoint(5, 5));
        ControlTestSupport::TurnWheel(&rack, on, -120);  // where the pointer last moved: no control
        EXPECT_FALSE(FX_Module::FXCHANGED);

        QTest::mouseMove(&rack, on);
        ControlTestSupport::TurnWheel(&rack, QPoint(5, 5), -120);
        EXPECT_TRUE(FX_Module::FXCHANGED);
        FX_Module::FXCHANGED = false;
    });
}

// A right click on a rack control is no press: the control edits nothing, nothing is sent and the
// chain is not marked changed, where a left press on the same control marks it. On the On/Off LED
// a right click is a press like any other and bypasses the box.
TEST_F(FXWinTest, AContextualClickOnARackControlIsNotHandled)
{
    SimFXChain chains(*sim);
    oneBoxChain(chains);
    const auto saved = Cnt_POP::Show_Me;
    Cnt_POP::Show_Me = [](QmSVirPRGCont &, qint64, qint64, qint64, qint64, qint64, qint64) {};
    inEditor([&](FXWinWindow &w) {
        FXRackCon &rack = *w.FXRack[0];
        ASSERT_TRUE(PumpEvents::until(
            [&] { return !chain().ChainBox[0].isEmpty() && rack.count() > 0 && rack.At(0)->Visible; }, 3000));
        PumpEvents::settle();
        received();
        int pressable = 0;
        for (int i = 0; i < rack.count(); ++i) {
            QmSVirPRGCont *c = rack.At(i);
            if (!c || !c->Visible)
                continue;
            SCOPED_TRACE(i);
            const QPoint on(int(c->Left + c->width / 2), int(c->Top + c->Height / 2));
            const qint64 before = c->mValue;
            FX_Module::FXCHANGED = false;
            QTest::mousePress(&rack, Qt::RightButton, {}, on);
            QTest::mouseMove(&rack, on + QPoint(0, -30));
            QTest::mouseRelease(&rack, Qt::RightButton, {}, on + QPoint(0, -30));
            EXPECT_FALSE(FX_Module::FXCHANGED);
            EXPECT_EQ(c->mValue, before);
            EXPECT_EQ(received(), "");
            QTest::mousePress(&rack, Qt::LeftButton, {}, on);
            QTest::mouseRelease(&rack, Qt::LeftButton, {}, on);
            pressable += FX_Module::FXCHANGED ? 1 : 0;
            received();
        }
        EXPECT_GT(pressable, 0);  // the rack has knobs and sliders a left press takes

        FX_Module::FXCHANGED = false;
        QTest::mouseClick(&rack, Qt::RightButton, {}, QPoint(175, 14));
        EXPECT_FALSE(rack.FX_ON);
        EXPECT_EQ(received(), "F0 07 0F 00 25 00 22 00 F7");
        EXPECT_FALSE(FX_Module::FXCHANGED);
    });
    Cnt_POP::Show_Me = saved;
}

// The window keeps what it shows when a read of the chain goes unanswered: on opening that is its
// one empty rack and empty LCD lines, whether or not the store holds the chain, and the chain being
// edited is empty, never an earlier read's chain nor the store's copy; once the instrument's chain
// is shown, a read again ("Receive FX", and the read a preset choice or a paste ends with) keeps
// it, edits and all. Each time it is told.
TEST_F(FXWinTest, AnUnansweredReadKeepsWhatTheWindowShows)
{
    const int replyWait = SpoolClass::ReplyTimeout_ms;
    SpoolClass::ReplyTimeout_ms = 50;
    const QString abandoned = QStringLiteral(
        "The instrument did not answer: FX box transfer abandoned (Requesting the FX Chain)");
    const QByteArray chainRequest = bytes("F0 07 0F 00 0D 00 00 00 00 22 00 F7");
    QByteArray box(6 + 2 * 200, '\0');
    box.replace(2, 4, QByteArray::fromHex("019000C8"));
    SimFXChain chains(*sim);
    chains.Set(34, "Shown Chain", { box, box }, { 101, 102 });
    // An earlier read left another chain in the buffer.
    ASSERT_TRUE(chain().SetChain(base(3), 34));

    struct Shown
    {
        QString name, line;
        std::vector<qint64> boxes, presets;
        bool operator==(const Shown &) const = default;
    };
    const auto shownBy = [](FXWinWindow &w) {
        Shown s { w.LCD()->Caption[0], w.LCD()->Caption[1], ShownBoxes(w), {} };
        for (qint64 b : s.boxes)
            s.presets.push_back(w.FXRack[size_t(b)]->FXPresetNo);
        return s;
    };
    const auto text = [](const Shown &s) {
        QStringList presets;
        for (qint64 p : s.presets)
            presets << QString::number(p);
        return (s.name + " | " + s.line + " | " + presets.join(' ')).toStdString();
    };
    const auto unanswered = [&](const std::function<void()> &read) {
        ui.messages.clear();
        sim->received.clear();
        read();
        ASSERT_TRUE(PumpEvents::until([] { return New_FXModule::RecFX_ON; }, 3000));
        ASSERT_TRUE(PumpEvents::until([] { return !New_FXModule::RecFX_ON; }, 3000));
        PumpEvents::settle();
        EXPECT_EQ(sim->received.count(chainRequest), 4);  // asked again three times
        EXPECT_EQ(ui.messages, QStringList { abandoned }) << ui.messages.join(" | ").toStdString();
    };

    for (const bool stored : { true, false }) {
        SCOPED_TRACE(stored ? "stored" : "nothing stored");
        Declaration_Module::Cur_FXChain = 300;
        Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(300) = ObjFXChainClass();
        if (stored)
            Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(300).CopyFrom(FXChainFixtures::image(
                "Stored Chain", { { .presetId = 104, .algorithm = 400, .words = { 1, 2, 3 } } }));
        const Shown opening { "", "", { 0 }, { 0 } };
        sim->faults.silent = true;
        inEditor([&](FXWinWindow &w) {
            {
                SCOPED_TRACE("the opening read");
                unanswered([] {});
                EXPECT_EQ(shownBy(w), opening) << text(shownBy(w));
                EXPECT_EQ(chain().ChainName(), QByteArray());
                EXPECT_EQ(chain().NoOfBoxes(), 0);
            }
            {
                SCOPED_TRACE("\"Receive FX\" after it");
                unanswered([&] { QTest::mouseClick(w.ButC(8), Qt::LeftButton); });
                EXPECT_EQ(shownBy(w), opening) << text(shownBy(w));
            }

            sim->faults.silent = false;
            QTest::mouseClick(w.ButC(8), Qt::LeftButton);
            FXRackCon &rack = *w.FXRack[1];
            ASSERT_TRUE(PumpEvents::until([&] { return rack.HoldsBox && !New_FXModule::RecFX_ON; }, 3000));
            PumpEvents::settle();
            const Shown read { "Shown Chain", "", { 0, 1 }, { 101, 102 } };
            ASSERT_EQ(shownBy(w), read) << text(shownBy(w));
            int param = -1;
            for (int i = 0; i < rack.count() && param < 0; ++i)
                if (QmSVirPRGCont *c = rack.At(i); c && c->Visible && c->Max > c->mValue)
                    param = i;
            ASSERT_GE(param, 0);
            ASSERT_TRUE(
                ParamDomain::Find(705)->Change({ .chain = 34, .box = 1 }, param, rack.At(param)->mValue + 1));
            const int edited = New_FXModule::QMS_FXR[1][size_t(param)];
            PumpEvents::settle();

            sim->faults.silent = true;
            const std::pair<const char *, std::function<void()>> reads[] = {
                { "\"Receive FX\"", [&] { QTest::mouseClick(w.ButC(8), Qt::LeftButton); } },
                { "the read after a preset choice or a paste", [] { FX_menu_Module::ReceiveFX(0, 0, 0); } },
            };
            for (const auto &[what, how] : reads) {
                SCOPED_TRACE(what);
                unanswered(how);
                EXPECT_EQ(shownBy(w), read) << text(shownBy(w));
                EXPECT_EQ(QString::fromLatin1(chain().ChainName()), QStringLiteral("Shown Chain"));
                EXPECT_TRUE(rack.HoldsBox);
                EXPECT_EQ(New_FXModule::QMS_FXR[1][size_t(param)], edited);
                EXPECT_EQ(rack.At(param)->mValue, edited);
            }
            sim->faults.silent = false;
            FX_Module::FXCHANGED = false;
        });
    }
    SpoolClass::ReplyTimeout_ms = replyWait;
}

// A chain of no boxes is whole when its base arrives: the transfer ends there, with nothing told,
// and the window shows the chain's name and no rack.
TEST_F(FXWinTest, AChainOfNoBoxesEndsItsTransferWhenItsBaseArrives)
{
    const LongGiveUp giveUp;  // only the base can end it in time
    SimFXChain chains(*sim);
    chains.Set(34, "Empty Chain", {}, {});
    inEditor([&](FXWinWindow &w) {
        EXPECT_TRUE(
            PumpEvents::until([&] { return transferWindow.shown > 0 && !New_FXModule::RecFX_ON; }, 3000));
        PumpEvents::settle();
        EXPECT_EQ(transferWindow.shown, 1);
        EXPECT_EQ(transferWindow.closed, 1);
        EXPECT_EQ(w.LCD()->Caption[0], QStringLiteral("Empty Chain"));
        EXPECT_EQ(w.ChainMap()->NoOfFX, 0);
        EXPECT_TRUE(ShownBoxes(w).empty());
        EXPECT_EQ(TakeReceived(*sim), "F0 07 0F 00 12 00 22 F7 | F0 07 0F 00 0D 00 00 00 00 22 00 F7");
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        FX_Module::FXCHANGED = false;
    });
}

// A read of the chain while the modulation window is open (the one a modulation's box change
// starts) ends as any read does, with all of it arrived: the base of a chain of no boxes, or the
// last of the boxes the racks ask for. Nothing is told.
TEST_F(FXWinTest, AReadUnderTheModulationWindowEndsWhenAllOfItHasArrived)
{
    const LongGiveUp giveUp;
    const QByteArray box = valuesBox();
    const struct
    {
        const char *what;
        QList<QByteArray> boxes;
        QList<int> ids;
        std::string asked;
    } cases[] = {
        { "no boxes", {}, {}, "F0 07 0F 00 0D 00 00 00 00 22 00 F7" },
        { "two boxes", { box, box }, { 101, 102 },
            "F0 07 0F 00 0D 00 00 00 00 22 00 F7 | F0 07 0F 00 0D 00 00 00 10 22 00 F7"
            " | F0 07 0F 00 0D 00 00 00 11 22 00 F7" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SimFXChain chains(*sim);
        chains.Set(34, "Mod Chain", c.boxes, c.ids);
        transferWindow.shown = transferWindow.closed = 0;
        inEditor([&](FXWinWindow &w) {
            EXPECT_TRUE(
                PumpEvents::until([&] { return transferWindow.shown > 0 && !New_FXModule::RecFX_ON; }, 3000));
            QTest::mouseClick(w.ButC(6), Qt::LeftButton);
            EXPECT_TRUE(PumpEvents::until([] { return WindowOpen<FXMODWinWindow>(); }, 3000));
            PumpEvents::settle();
            TakeReceived(*sim);
            FX_menu_Module::ReceiveFX(0, 0, 0);
            EXPECT_TRUE(PumpEvents::until(
                [&] { return transferWindow.shown == 2 && !New_FXModule::RecFX_ON; }, 3000));
            PumpEvents::settle();
            EXPECT_EQ(transferWindow.shown, 2);
            EXPECT_EQ(transferWindow.closed, 2);
            EXPECT_EQ(TakeReceived(*sim), c.asked);
            EXPECT_EQ(ShownBoxes(w).size(), size_t(c.boxes.size()));
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
            FXMODWin().close();
            EXPECT_TRUE(PumpEvents::until([] { return !WindowOpen<FXMODWinWindow>(); }, 3000));
            FX_Module::FXCHANGED = false;
        });
    }
}

// With the chain window closed no rack asks for the boxes: a read of the chain ends with its base,
// which the buffer holds, and nothing is told.
TEST_F(FXWinTest, AReadWithTheChainWindowClosedEndsWithItsBase)
{
    const LongGiveUp giveUp;
    SimFXChain chains(*sim);
    chains.Set(34, "Closed Chain", { valuesBox(), valuesBox() }, { 101, 102 });
    ASSERT_FALSE(WindowOpen<FXWinWindow>());
    const qint64 context = ObjectModule::Cur_Chain;
    ObjectModule::Cur_Chain = 34;
    FX_menu_Module::ReceiveFX(0, 0, 0);
    EXPECT_TRUE(PumpEvents::until([&] { return transferWindow.shown > 0 && !New_FXModule::RecFX_ON; }, 3000));
    PumpEvents::settle();
    EXPECT_EQ(transferWindow.shown, 1);
    EXPECT_EQ(transferWindow.closed, 1);
    EXPECT_EQ(TakeReceived(*sim), "F0 07 0F 00 0D 00 00 00 00 22 00 F7");
    EXPECT_EQ(chain().ChainName(), QByteArray("Closed Chain"));
    EXPECT_EQ(chain().NoOfBoxes(), 2);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    ObjectModule::Cur_Chain = context;
}
