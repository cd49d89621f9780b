#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "HexBytes.h"
#include "PumpEvents.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "controls/SingleWindows.h"
#include "controls/VyxLoadCont.h"
#include "dialogs/WriteFX.h"
#include "fx/FX_Module.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "model/Model_Module.h"
#include "params/ParamDomain.h"
#include "protocol/ClockWin.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"

namespace {

constexpr int kFXChainKind = 156;

class WriteFXTest : public DialogSimFixture
{
protected:
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        Vyx_Loader_VyxPrgC().FXcID_DST = -1;
        FX_Module::FXCHANGED = true;
        // The program's insert chain on channel 0 is being edited.
        ObjectModule::Cur_Chain = 34;
        Declaration_Module::Cur_LayerPlus = 503;
        Declaration_Module::Cur_FXChannel = 0;
    }
    // The chain the program's insert names on channel 0.
    static std::optional<qint64> insertChain()
    {
        ParamDomain *domain = ParamDomain::Find(701);
        return domain ? domain->Value(ParamAt { .channel = 0 }, 84) : std::nullopt;
    }

    // Opens the dialog, runs step inside its modal loop and returns what ShowMe returned; a dialog
    // still open after five seconds is closed so a stuck read-back fails instead of hanging.
    bool run(qint64 id, qint64 mode, const QString &name, std::function<void(WriteFXDialog &)> step)
    {
        WhenShown<WriteFXDialog>(&WriteFX, std::move(step));
        WriteFXDialog &dialog = WriteFX();
        // Goes with this dialog: it must not close the dialog of a later test.
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.reject(); });
        return dialog.ShowMe(id, mode, 0, name);
    }
    static qint64 selectedRow(QTreeWidget *list)
    {
        const auto items = list->selectedItems();
        return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
    }
};

}  // namespace

TEST_F(WriteFXTest, StoresTheChainUnderTheTypedIdReadsItBackAndCloses)
{
    QString opened, typed, afterIgnored, title, lastRow;
    qint64 openedRow = -2, rows = 0;
    bool statHidden = false, writeDefault = false;
    const bool stored = run(5, WriteFXDialog::kStore, QStringLiteral("abcd"), [&](WriteFXDialog &d) {
        title = d.windowTitle();
        opened = d.DestID()->text();
        openedRow = selectedRow(d.BankList());
        rows = d.BankList()->topLevelItemCount();
        if (rows > 0)
            lastRow = d.BankList()->topLevelItem(int(rows - 1))->text(0);
        statHidden = !d.Stat()->isVisible() && !d.PBar()->isVisible();
        writeDefault = d.WriteB()->isDefault();
        type(d.EFT(), QStringLiteral("12abc"));
        typed = d.DestID()->text();
        for (const char *text : { "2561", "abc", "0", "-3" })
            d.EFT()->setText(QString::fromLatin1(text));
        afterIgnored = d.DestID()->text();
        type(d.NameText(), QStringLiteral("abcdefghijklmnopq"));
        EXPECT_EQ(d.NameText()->text(), QStringLiteral("abcdefghijklmnop"));
        type(d.NameText(), QStringLiteral("abcd"));
        shot(d, "write_fx");
        QTest::keyClick(d.NameText(), Qt::Key_Return);
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(title, QStringLiteral("Save FX Chain to the Vyx"));
    EXPECT_EQ(opened, QStringLiteral("As ID# 5"));
    EXPECT_EQ(openedRow, -1);
    EXPECT_EQ(rows, 2560);
    EXPECT_EQ(lastRow, QStringLiteral("2560"));
    EXPECT_TRUE(statHidden);
    EXPECT_TRUE(writeDefault);
    EXPECT_EQ(typed, QStringLiteral("As ID# 12"));
    EXPECT_EQ(afterIgnored, QStringLiteral("As ID# 12"));
    ASSERT_TRUE(writes->saved.contains({ kFXChainKind, 12 }));
    EXPECT_EQ(hex(writes->saved[{ kFXChainKind, 12 }].name), hex(QByteArray("abcd") + QByteArray(14, '\0')));
    EXPECT_TRUE(reads->opens.contains({ kFXChainKind, 12 }));
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 12);
    EXPECT_EQ(insertChain(), 12);
    EXPECT_FALSE(FX_Module::FXCHANGED);
}

// Nothing is disabled while the store and the read-back run: Write stays usable while the store
// waits for the instrument's answer and while the chain is read back, and each further press
// stores the chain again (one pressed during the wait goes out once the first answer is in).
TEST_F(WriteFXTest, AFurtherWritePressStoresTheChainAgain)
{
    sim->faults.delay_ms = 200;
    bool onWhileWaiting = false, cancelOnWhileWaiting = false, onWhileReading = false;
    const bool stored = run(9, WriteFXDialog::kStore, QStringLiteral("Twice"), [&](WriteFXDialog &d) {
        QTimer::singleShot(50, &d, [&] {
            onWhileWaiting = d.WriteB()->isEnabled() && d.BankList()->isEnabled() && d.NameText()->isEnabled();
            cancelOnWhileWaiting = d.CancelB()->isEnabled();
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        });
        // Returns once the instrument has taken both stores; the read-back follows 500 ms later.
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        onWhileReading = d.WriteB()->isEnabled();
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    EXPECT_TRUE(stored);
    EXPECT_TRUE(onWhileWaiting);
    EXPECT_TRUE(cancelOnWhileWaiting);
    EXPECT_TRUE(onWhileReading);
    qsizetype stores = 0;
    for (const QByteArray &m : sim->received)
        stores += m.size() == 30 && uchar(m[4]) == 0x0D && uchar(m[10]) == 0x11;
    EXPECT_EQ(stores, 3);
    EXPECT_TRUE(reads->opens.contains({ kFXChainKind, 9 }));
    EXPECT_EQ(insertChain(), 9);
}

// A read-back the instrument refuses, or leaves unanswered until the user gives it up, leaves the
// store's image of that ID as it was, assigns nothing and keeps the dialog open, Write usable again.
TEST_F(WriteFXTest, ARefusedOrSilentReadBackKeepsTheStoreAndAssignsNothing)
{
    const QByteArray old = QByteArray("Old Chain").leftJustified(40, '\0');
    for (const bool silent : { false, true }) {
        SCOPED_TRACE(silent ? "silent" : "refused");
        store().FXXChain(12).DATA = old;
        writes->saved.clear();
        reads->opens.clear();
        reads->refuse.clear();
        if (silent)
            reads->silentOpens = 10;
        else
            reads->refuse[{ kFXChainKind, 12 }] = 4;
        ui.messages.clear();
        const std::optional<qint64> before = insertChain();
        QString status;
        bool writeEnabled = false;
        const bool stored = run(12, WriteFXDialog::kStore, QStringLiteral("New"), [&](WriteFXDialog &d) {
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
            PumpEvents::until([&] { return reads->opens.contains({ kFXChainKind, 12 }); }, 3000);
            // The retry clock, hurried: the open is asked again three times, then the user is
            // asked whether to go on and answers No.
            const QString notReadBack = QStringLiteral("FX chain 12 not read back");
            for (int tick = 0;
                 silent && tick < ClockWinClass::kSilentRepeats + 2 && d.Stat()->text() != notReadBack;
                 ++tick)
                ClockWin().TimerRR_Action();
            PumpEvents::until([&] { return d.Stat()->text() == notReadBack; }, 3000);
            PumpEvents::until([] { return false; }, 300);  // the close timer would have run by now
            status = d.Stat()->text();
            writeEnabled = d.WriteB()->isEnabled();
            QTest::mouseClick(d.CancelB(), Qt::LeftButton);
        });
        EXPECT_FALSE(stored);
        EXPECT_TRUE(writes->saved.contains({ kFXChainKind, 12 }));
        EXPECT_EQ(status, QStringLiteral("FX chain 12 not read back"));
        EXPECT_TRUE(writeEnabled);
        EXPECT_EQ(store().FXXChain(12).DATA, old);
        EXPECT_EQ(insertChain(), before);
        EXPECT_EQ(ui.messages.contains(IOClass::noReplyText()), silent);
    }
}

TEST_F(WriteFXTest, IdZeroWritesOneAfterARefusedStoreKeptTheDialogOpen)
{
    writes->refuseStore = 3;
    QString opened;
    bool stillOpen = false, writeEnabled = false, refusedSaved = true, changedAfterRefusal = false;
    const bool stored = run(0, WriteFXDialog::kStore, QString(), [&](WriteFXDialog &d) {
        opened = d.DestID()->text();
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        stillOpen = d.isVisible();
        writeEnabled = d.WriteB()->isEnabled();
        refusedSaved = writes->saved.contains({ kFXChainKind, 1 });
        changedAfterRefusal = FX_Module::FXCHANGED;
        // Once the instrument takes it, the same press stores under ID 1.
        writes->refuseStore = 0;
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(opened, QStringLiteral("As ID# 1"));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(writeEnabled);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(refusedSaved);
    EXPECT_TRUE(changedAfterRefusal);
    EXPECT_TRUE(writes->saved.contains({ kFXChainKind, 1 }));
    EXPECT_TRUE(reads->opens.contains({ kFXChainKind, 1 }));
    EXPECT_EQ(hex(writes->saved[{ kFXChainKind, 1 }].name), hex(QByteArray(18, '\0')));
}

// Cancel and the close box close the dialog at once, also while the store waits for the
// instrument's answer: the chain is stored on the instrument, but neither read back nor assigned.
TEST_F(WriteFXTest, CancelAndTheCloseBoxCloseAtOnceWhileTheStoreWaits)
{
    for (bool closeBox : { false, true }) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        sim->faults.delay_ms = 200;
        reads->opens.clear();
        const std::optional<qint64> chainBefore = insertChain();
        bool goneAtOnce = false;
        const bool stored = run(9, WriteFXDialog::kStore, QStringLiteral("Slow"), [&](WriteFXDialog &d) {
            QTimer::singleShot(50, &d, [&d, &goneAtOnce, closeBox] {
                if (closeBox)
                    d.close();
                else
                    QTest::mouseClick(d.CancelB(), Qt::LeftButton);
                goneAtOnce = !d.isVisible();
            });
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        });
        EXPECT_TRUE(goneAtOnce);
        EXPECT_FALSE(stored);
        EXPECT_TRUE(writes->saved.contains({ kFXChainKind, 9 }));
        // Past the 500 ms after which a read-back would have been asked for.
        QTest::qWait(700);
        EXPECT_FALSE(reads->opens.contains({ kFXChainKind, 9 }));
        EXPECT_EQ(insertChain(), chainBefore);
        EXPECT_EQ(ExistingWindow<WriteFXDialog>(), nullptr);
    }
}

// Closing the dialog while the chain is read back stops the dialog's timers, not the read: the
// store takes the chain the instrument now holds under that ID, and the chain is not assigned.
TEST_F(WriteFXTest, ClosingDuringTheReadBackLetsTheReadStoreTheChain)
{
    for (bool closeBox : { false, true }) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        sim->faults.delay_ms = 100;
        reads->opens.clear();
        store().FXXChain(9).DATA = QByteArray("Old Chain").leftJustified(40, '\0');
        writes->chainBuffer = QByteArray(300, closeBox ? '\x05' : '\x06');
        const std::optional<qint64> chainBefore = insertChain();
        bool readBackAsked = false;
        const bool stored = run(9, WriteFXDialog::kStore, QStringLiteral("Later"), [&](WriteFXDialog &d) {
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
            readBackAsked = PumpEvents::until([&] { return reads->opens.contains({ kFXChainKind, 9 }); }, 3000);
            if (closeBox)
                d.close();
            else
                QTest::mouseClick(d.CancelB(), Qt::LeftButton);
        });
        EXPECT_TRUE(readBackAsked);
        EXPECT_FALSE(stored);
        EXPECT_EQ(ExistingWindow<WriteFXDialog>(), nullptr);
        EXPECT_TRUE(PumpEvents::until([&] { return !ObjectModule::I_O_I->Receive_ON; }, 3000));
        EXPECT_EQ(store().FXXChain(9).DATA.mid(20), writes->chainBuffer);
        EXPECT_EQ(insertChain(), chainBefore);
    }
}

// Cancel has no key: Escape in the list or on the dialog leaves it open and sends nothing.
TEST_F(WriteFXTest, EscapeLeavesTheDialogOpen)
{
    bool openAfterEscape = false;
    const bool stored = run(9, WriteFXDialog::kStore, QStringLiteral("Kept"), [&](WriteFXDialog &d) {
        QTest::keyClick(d.BankList(), Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        openAfterEscape = d.isVisible();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(writes->saved.isEmpty());
}

TEST_F(WriteFXTest, PickingForTheDataWindowHandsTheIdBackAndSendsNothing)
{
    for (bool cancel : { false, true }) {
        SCOPED_TRACE(cancel);
        Vyx_Loader_VyxPrgC().FXcID_DST = -1;
        sim->received.clear();
        const bool picked
            = run(3, WriteFXDialog::kPickForDataFile, QStringLiteral("Name"), [&](WriteFXDialog &d) {
                  d.EFT()->setText(QStringLiteral("40"));
                  QTest::mouseClick(cancel ? d.CancelB() : d.WriteB(), Qt::LeftButton);
              });
        EXPECT_EQ(picked, !cancel);
        EXPECT_EQ(Vyx_Loader_VyxPrgC().FXcID_DST, cancel ? -1 : 40);
        EXPECT_TRUE(sim->received.isEmpty());
    }
}

// A destination the caller passed is taken only within the 2560 chain IDs the list offers: past
// them Write does nothing and the dialog stays open, even where the store keeps that chain.
TEST_F(WriteFXTest, ADestinationPastTheListIsNotWritten)
{
    constexpr qint64 pick = WriteFXDialog::kPickForDataFile, store = WriteFXDialog::kStore;
    const struct
    {
        qint64 id, mode;
        bool taken;
    } cases[] = {
        { 2560, pick, true },
        { 2561, pick, false },
        { 7000, pick, false },
        { 2561, store, false },
        { 7000, store, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in mode %2").arg(c.id).arg(c.mode).toStdString());
        Vyx_Loader_VyxPrgC().FXcID_DST = -1;
        sim->received.clear();
        bool stillOpen = false;
        const bool closedByWrite = run(c.id, c.mode, QStringLiteral("Edge"), [&](WriteFXDialog &d) {
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
            stillOpen = d.isVisible();
            if (stillOpen)
                d.reject();
        });
        EXPECT_EQ(closedByWrite, c.taken);
        EXPECT_EQ(stillOpen, !c.taken);
        EXPECT_EQ(Vyx_Loader_VyxPrgC().FXcID_DST, c.taken ? c.id : -1);
        EXPECT_FALSE(writes->saved.contains({ kFXChainKind, int(c.id) }));
        EXPECT_TRUE(sim->received.isEmpty());
    }
}

// The chain dialog's buttons take its 12-point font; the object dialog's its own 11 points.
TEST_F(WriteFXTest, TheButtonsTakeTheirDialogsFontSize)
{
    int cancel = 0, write = 0;
    run(9, WriteFXDialog::kStore, QStringLiteral("Kept"), [&](WriteFXDialog &d) {
        cancel = d.CancelB()->font().pixelSize();
        write = d.findChild<QPushButton *>(QStringLiteral("WriteB"))->font().pixelSize();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    EXPECT_EQ(cancel, 12);
    EXPECT_EQ(write, 12);
}
