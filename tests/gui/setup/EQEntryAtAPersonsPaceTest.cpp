#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "PersonAtTheWindows.h"
#include "PumpEvents.h"
#include "SetupEffectWindowsFixture.h"
#include "app/Notify.h"
#include "controls/ValueCombo.h"
#include "controls/ValuePopup.h"
#include "master/MasterEQCOMP.h"
#include "model/FXParameterBlock.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "objects/CommandModule.h"
#include "params/DrawnControlContainer.h"
#include "params/ParamDomain.h"
#include "params/ParamPageCanvas.h"
#include "params/ParamValuePopup.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupEQCOMP.h"

namespace {

constexpr int kOutGain = 237;  // the compressor's Out Gain, its byte of either FX block
constexpr qint64 kBefore = -49;  // -24.5 dB
const QList<Qt::Key> kMinus12 = { Qt::Key_Minus, Qt::Key_1, Qt::Key_2, Qt::Key_Return };

// The value under a control's knob: a click on it opens the entry.
QPoint valueOf(const QmSVirPRGCont &c)
{
    return QPoint(int(c.Left + c.width / 2), int(c.Top + 70));
}

// "-12" typed into the Out Gain entry of the setup and the master EQ and compressor windows at a
// person's pace, against the simulated instrument, with the real message boxes.
class EQEntryAtAPersonsPace : public SetupEffectWindowsFixture
{
protected:
    void SetUp() override
    {
        SetupEffectWindowsFixture::SetUp();
        ParamValuePopup::Install();
        setup->fx[284] = 1;  // "SETUP": the setup's panels stand in the window
    }

    // Opens the window, both instruments' Out Gain at kBefore, and waits for the block its
    // activation asked for.
    QWidget &open(bool master)
    {
        FXParameterBlock::Store(setup->fx, kOutGain, kBefore);
        FXParameterBlock::Store(parameters->master.fx, kOutGain, kBefore);
        QSignalSpy blocks(&NOTIFY(), master ? &Notify::masterFXChanged : &Notify::setupFXChanged);
        QWidget &w = master ? static_cast<QWidget &>(MasterEQCOMP()) : static_cast<QWidget &>(SetupEQCOMP());
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000));
        PumpEvents::settle();
        return w;
    }
    // Clicks the value under Out Gain: the entry opens over the window.
    static ValuePopup &clickOutGain(bool master)
    {
        if (master) {
            ParamPageCanvas *panel = MasterEQCOMP().CMN_MSTcomp();
            QTest::mouseClick(panel, Qt::LeftButton, {}, valueOf(*panel->Control(kOutGain)));
        } else {
            DrawnControlContainer *panel = SetupEQCOMP().CMN_STPcomp();
            QTest::mouseClick(panel, Qt::LeftButton, {}, valueOf(*panel->Control(2000 + kOutGain)));
        }
        ValuePopup &entry = ValuePopup::Cnt_POP();
        EXPECT_TRUE(PumpEvents::until([&] { return entry.isVisible(); }, 5000));
        return entry;
    }
    static qint64 shownValue(bool master)
    {
        return master ? *ParamDomain::Find(711)->Value({}, kOutGain)
                      : New_SetupModule::STP_PAR[0][2000 + kOutGain];
    }
    static std::string shownText(bool master)
    {
        return (master ? ParamDomain::Find(711)->ValueText({}, kOutGain, shownValue(true))
                       : ParamDomain::Find(713)->ValueText({}, 2000 + kOutGain, shownValue(false)))
            .toStdString();
    }
    // Where a key goes: where the keyboard is, or the window under the entry.
    static std::function<QWidget *()> keysTo(QWidget &w, bool theWindow)
    {
        if (!theWindow)
            return {};
        return [&w] { return w.focusWidget() ? w.focusWidget() : &w; };
    }
    // Each box came up after the keys, over the window.
    static void expectOver(const PersonAtTheWindows &person, const QWidget &w)
    {
        for (const PersonAtTheWindows::Box &b : person.boxes) {
            EXPECT_TRUE(b.afterTheKeys) << b.text.toStdString();
            EXPECT_EQ(b.over, w.windowHandle()) << b.text.toStdString();
        }
    }
    static void close(QWidget &w)
    {
        w.close();
        PumpEvents::settle();
        QTest::qWait(200);
    }
};

}  // namespace

// The keys go where the keyboard is as they are struck: into the entry, or into the window under
// it when the keyboard stayed there as the entry opened (the window system did not hand it over,
// or the second click of a double click gave it back); and a message about something else (a read
// that got no answer) may come up as the second key is struck. Each way "-12" and Return give
// -12.5 dB, taken and sent; the entry closes; a message that came up waits until the entry has
// closed and then stands over the window the entry was opened from.
TEST_F(EQEntryAtAPersonsPace, TheTypedValueIsTakenWhereverTheKeyboardIsAndAMessageWaitsForTheEntry)
{
    const QString elsewhere
        = QStringLiteral("The instrument did not answer: the setup base block not received.");
    struct Case
    {
        const char *what;
        bool keysToTheWindow;
        bool messageMeanwhile;
    };
    const Case cases[] = {
        { "keys into the entry", false, false },
        { "keys into the window under the entry", true, false },
        { "a message comes up meanwhile", false, true },
    };
    for (const bool master : { false, true }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(master ? "master" : "setup") + " EQ window, " + c.what);
            PersonAtTheWindows person(300);
            QWidget &w = open(master);
            ASSERT_EQ(shownValue(master), kBefore);
            ValuePopup &entry = clickOutGain(master);
            person.type(kMinus12, keysTo(w, c.keysToTheWindow), [&](int k) {
                if (k == 1 && c.messageMeanwhile)
                    QTimer::singleShot(0, [&] { UI().message(elsewhere); });
            });
            QTest::qWait(600);  // the entry's window back at the front, the block sent
            PumpEvents::settle();
            EXPECT_FALSE(entry.isVisible()) << "the entry closed on Return";
            EXPECT_EQ(shownText(master), "-12.5 dB");
            const QByteArray &held = master ? parameters->master.fx : setup->fx;
            EXPECT_EQ(qint8(held[kOutGain]), shownValue(master)) << "the instrument took it";
            EXPECT_EQ(person.texts(), c.messageMeanwhile ? QStringList { elsewhere } : QStringList {});
            expectOver(person, w);
            close(w);
        }
    }
}

// Setup 3 is chosen while the instrument is silent, so the effects the editor holds are setup 2's
// and an EQ edit is refused until setup 3's arrive. "-12" typed at a person's pace is refused, the
// keys in the entry or in the window under it alike; the refusal comes once the entry has closed,
// in one message over the EQ window, and nothing changes. An entry opened again at once, before
// the refusal came, does not take it away: it comes when that entry closes.
TEST_F(EQEntryAtAPersonsPace, ARefusedValueIsToldOverTheWindowOnceTheEntryCloses)
{
    const QString refusal = QStringLiteral(
        "The setup's effects have not arrived from the instrument yet: the change was not made.");
    struct Case
    {
        const char *what;
        bool keysToTheWindow;
        bool openedAgainAtOnce;
    };
    const Case cases[] = {
        { "keys into the entry", false, false },
        { "keys into the window under the entry", true, false },
        { "the entry opened again at once", false, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PersonAtTheWindows person(300);
        QWidget &w = open(false);
        sim->faults.silent = true;
        CommandModule::Select_Setup(3);
        ASSERT_TRUE(Program_Banks_Module::VyxSET->FXOfAnotherSetup());
        const qsizetype written = setup->fxWritten.size();
        ValuePopup &entry = clickOutGain(false);
        person.type(kMinus12, keysTo(w, c.keysToTheWindow));
        if (c.openedAgainAtOnce) {
            clickOutGain(false);  // within the moment before the refusal
            EXPECT_TRUE(person.boxes.isEmpty());
            QTest::qWait(300);
            QTest::keyClick(entry.Combo()->lineEdit(), Qt::Key_Escape);
        }
        QTest::qWait(600);
        PumpEvents::settle();
        EXPECT_FALSE(entry.isVisible());
        EXPECT_EQ(person.texts(), QStringList { refusal });
        expectOver(person, w);
        EXPECT_EQ(New_SetupModule::STP_PAR[0][2000 + kOutGain], kBefore);
        EXPECT_EQ(setup->fxWritten.size(), written);
        sim->faults.silent = false;
        close(w);
    }
}
