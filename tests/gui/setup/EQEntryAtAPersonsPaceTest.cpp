#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "../params/FreshPageModel.h"
#include "PumpEvents.h"
#include "app/MessageBoxUserInterface.h"
#include "app/Notify.h"
#include "controls/ValuePopup.h"
#include "core/setup/SetupFXFixture.h"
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
#include "setup/SetupControlTables.h"
#include "setup/SetupEQCOMP.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr int kOutGain = 237;  // the compressor's Out Gain, its byte of either FX block
constexpr qint64 kBefore = -49;  // -24.5 dB

// The value under a control's knob: a click on it opens the entry.
QPoint valueOf(const QmSVirPRGCont &c)
{
    return QPoint(int(c.Left + c.width / 2), int(c.Top + 70));
}

// "-12" typed into the Out Gain entry of the setup and the master EQ and compressor windows at a
// person's pace, against the simulated instrument, with the real message boxes. Every box shown
// is recorded with the window it stands over, and answered a moment later as a person would.
class EQEntryAtAPersonsPace : public SetupFXFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        SetupFXFixture::SetUp();
        New_SetupModule::Initialize_QMSSTP();
        preferences = Win_Manage_Module::Pref_Control;
        Win_Manage_Module::Pref_Control[0] = 1;
        ParamValuePopup::Install();
        UserInterface::install(&boxes);
        setup->fx[284] = 1;  // "SETUP": the setup's panels stand in the window
        FXParameterBlock::Store(setup->fx, kOutGain, kBefore);
        FXParameterBlock::Store(parameters->master.fx, kOutGain, kBefore);
        auto *poll = new QTimer(&watcher);
        QObject::connect(poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || seen.contains(box))
                return;
            seen << box;
            Box shown { box->text(), typed, nullptr };
            if (QWindow *handle = box->windowHandle())
                shown.over = handle->transientParent();
            boxesShown << shown;
            const QPointer<QMessageBox> open(box);
            QTimer::singleShot(300, [open] {
                if (open && open->button(QMessageBox::Ok))
                    open->button(QMessageBox::Ok)->click();
            });
        });
        poll->start(1);
    }
    void TearDown() override
    {
        PumpEvents::until([] { return !QApplication::activeModalWidget(); }, 3000);
        UserInterface::install(nullptr);
        Win_Manage_Module::Pref_Control = preferences;
        SetupFXFixture::TearDown();
    }

    // Opens the window and waits for the block its activation asked for.
    QWidget &open(bool master)
    {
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
    static void clickOutGain(bool master)
    {
        if (master) {
            ParamPageCanvas *panel = MasterEQCOMP().CMN_MSTcomp();
            QTest::mouseClick(panel, Qt::LeftButton, {}, valueOf(*panel->Control(kOutGain)));
        } else {
            DrawnControlContainer *panel = SetupEQCOMP().CMN_STPcomp();
            QTest::mouseClick(panel, Qt::LeftButton, {}, valueOf(*panel->Control(2000 + kOutGain)));
        }
    }
    static qint64 shownValue(bool master)
    {
        return master ? *ParamDomain::Find(711)->Value({}, kOutGain)
                      : New_SetupModule::STP_PAR[0][2000 + kOutGain];
    }
    static QString shownText(bool master)
    {
        return master ? ParamDomain::Find(711)->ValueText({}, kOutGain, shownValue(true))
                      : ParamDomain::Find(713)->ValueText({}, 2000 + kOutGain, shownValue(false));
    }

    // Keys at a person's pace, one every 150 ms and Return 400 ms after the last, each sent where
    // `target` says as it is struck; `during` runs as the second key is struck.
    void typeAtAPersonsPace(
        const std::function<QWidget *()> &target, const std::function<void()> &during = {})
    {
        const Qt::Key keys[] = { Qt::Key_Minus, Qt::Key_1, Qt::Key_2, Qt::Key_Return };
        typed = false;
        std::function<void(int)> strike = [&](int k) {
            if (QWidget *to = target())
                QTest::keyClick(to, keys[k]);
            if (k == 1 && during)
                during();
            if (k + 1 < int(std::size(keys)))
                QTimer::singleShot(k + 2 == int(std::size(keys)) ? 400 : 150, [&, k] { strike(k + 1); });
            else
                typed = true;
        };
        QTimer::singleShot(150, [&] { strike(0); });
        ASSERT_TRUE(PumpEvents::until([&] { return typed; }, 10000));
        QTest::qWait(600);  // the entry's window back at the front, the block sent
        PumpEvents::settle();
    }

    struct Box
    {
        QString text;
        bool afterTheEntry;  // shown once Return was struck
        QWindow *over;  // the window it stands over
    };
    std::array<qint64, 11> preferences {};
    MessageBoxUserInterface boxes;
    QObject watcher;
    QList<QObject *> seen;
    QList<Box> boxesShown;
    bool typed = false;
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
            FXParameterBlock::Store(setup->fx, kOutGain, kBefore);
            FXParameterBlock::Store(parameters->master.fx, kOutGain, kBefore);
            QWidget &w = open(master);
            ASSERT_EQ(shownValue(master), kBefore);
            boxesShown.clear();
            clickOutGain(master);
            ValuePopup &entry = ValuePopup::Cnt_POP();
            ASSERT_TRUE(PumpEvents::until([&] { return entry.isVisible(); }, 5000));
            typeAtAPersonsPace(
                [&]() -> QWidget * {
                    if (c.keysToTheWindow)
                        return w.focusWidget() ? w.focusWidget() : &w;
                    return QApplication::focusWidget() ? QApplication::focusWidget()
                                                       : QApplication::activeWindow();
                },
                [&] {
                    if (c.messageMeanwhile)
                        QTimer::singleShot(0, [&] { UI().message(elsewhere); });
                });
            EXPECT_FALSE(entry.isVisible()) << "the entry closed on Return";
            EXPECT_EQ(shownText(master).toStdString(), "-12.5 dB");
            const QByteArray &held = master ? parameters->master.fx : setup->fx;
            EXPECT_EQ(qint8(held[kOutGain]), shownValue(master)) << "the instrument took it";
            QStringList texts;
            for (const Box &b : boxesShown) {
                texts << b.text;
                EXPECT_TRUE(b.afterTheEntry) << b.text.toStdString();
                EXPECT_EQ(b.over, w.windowHandle()) << b.text.toStdString();
            }
            EXPECT_EQ(texts, c.messageMeanwhile ? QStringList { elsewhere } : QStringList {});
            w.close();
            PumpEvents::settle();
            QTest::qWait(200);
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
        FXParameterBlock::Store(setup->fx, kOutGain, kBefore);
        QWidget &w = open(false);
        sim->faults.silent = true;
        CommandModule::Select_Setup(3);
        ASSERT_TRUE(Program_Banks_Module::VyxSET->FXOfAnotherSetup());
        const qsizetype written = setup->fxWritten.size();
        boxesShown.clear();
        clickOutGain(false);
        ValuePopup &entry = ValuePopup::Cnt_POP();
        ASSERT_TRUE(PumpEvents::until([&] { return entry.isVisible(); }, 5000));
        const Qt::Key keys[] = { Qt::Key_Minus, Qt::Key_1, Qt::Key_2, Qt::Key_Return };
        typed = false;
        std::function<void(int)> strike = [&](int k) {
            QWidget *to = c.keysToTheWindow
                ? (w.focusWidget() ? w.focusWidget() : &w)
                : (QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow());
            QTest::keyClick(to, keys[k]);
            if (k + 1 < int(std::size(keys)))
                QTimer::singleShot(k + 2 == int(std::size(keys)) ? 400 : 150, [&, k] { strike(k + 1); });
            else
                typed = true;
        };
        QTimer::singleShot(150, [&] { strike(0); });
        ASSERT_TRUE(PumpEvents::until([&] { return typed; }, 10000));
        if (c.openedAgainAtOnce) {
            clickOutGain(false);  // within the moment before the refusal
            ASSERT_TRUE(entry.isVisible());
            EXPECT_TRUE(boxesShown.isEmpty());
            QTest::qWait(300);
            QTest::keyClick(entry.Combo()->lineEdit(), Qt::Key_Escape);
        }
        QTest::qWait(600);
        PumpEvents::settle();
        EXPECT_FALSE(entry.isVisible());
        EXPECT_EQ(boxesShown.size(), 1);
        for (const Box &b : boxesShown) {
            EXPECT_EQ(b.text, refusal);
            EXPECT_TRUE(b.afterTheEntry);
            EXPECT_EQ(b.over, w.windowHandle());
        }
        EXPECT_EQ(New_SetupModule::STP_PAR[0][2000 + kOutGain], kBefore);
        EXPECT_EQ(setup->fxWritten.size(), written);
        sim->faults.silent = false;
        w.close();
        PumpEvents::settle();
        QTest::qWait(200);
    }
}
