#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "../params/MenuPicker.h"
#include "CloseUnderBoxes.h"
#include "FXEditorSimTest.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "RecordingRecFXView.h"
#include "RecordingUserInterface.h"
#include "RunInEditor.h"
#include "app/Declaration_Module.h"
#include "app/MessageBoxUserInterface.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXRackCon.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "fx/FX_menu_Module.h"
#include "fx/FxbButtonClass.h"
#include "fx/RecFX.h"
#include "fx/RecFX_Module.h"
#include "fx/WinCopyFXBox.h"
#include "gui/controls/ControlTestSupport.h"
#include "midi/VirtualMidiBackend.h"
#include "model/FXChainClass.h"
#include "model/FXPresetNamesModule.h"
#include "model/New_FXModule.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimFXChain.h"
#include "sim/SimInstrument.h"
#include "sim/SimReceived.h"

namespace {

constexpr int kInsert = 34;  // the program's insert chain

// Box n of the simulated chain: algorithm 0, its bytes marked with n.
QByteArray box(int n)
{
    QByteArray b(12, char(0x40 + n));
    b[2] = 0;
    b[3] = 0;
    return b;
}

QByteArray slotBoxes(const QByteArray &base)
{
    QByteArray out;
    for (int n = 0; n < 15; ++n)
        out += base[51 + 10 * n];
    return out;
}

// The box operations of the chain editor of the program's insert chain on channel 0, against the
// simulated instrument's chain buffer. Each test runs inside the window's modal loop.
class FXBoxOperationsTest : public FXEditorSimTest
{
protected:
    void SetUp() override
    {
        FXEditorSimTest::SetUp();
        FX_menu_Module::Copy_FXBox.reset();
        FX_menu_Module::Import_FXBox.reset();
        chains = std::make_unique<SimFXChain>(*sim);
    }
    void TearDown() override
    {
        chains.reset();
        FXEditorSimTest::TearDown();
        FX_menu_Module::Copy_FXBox.reset();
    }

    // A chain of n boxes with ids 100 + b; slot s modulates box modulated[s].
    SimFXChain::Chain &chainOf(int n, const QList<int> &modulated = {})
    {
        QList<QByteArray> boxes;
        QList<int> ids;
        for (int b = 0; b < n; ++b) {
            boxes << box(b);
            ids << 100 + b;
        }
        SimFXChain::Chain &c = chains->Set(kInsert, "Sim Chain", boxes, ids);
        for (int s = 0; s < modulated.size(); ++s) {
            c.base[50 + 10 * s] = char(s);
            c.base[51 + 10 * s] = char(modulated[s]);
            c.base[52 + 10 * s] = 0;
            c.base[53 + 10 * s] = char(s + 1);
            c.base[59 + 10 * s] = char(0x20 + s);
        }
        return c;
    }
    SimFXChain::Chain &simChain() { return chains->chains[kInsert]; }
    FXChainClass &chain() { return *Declaration_Module::VyxChain[kInsert]; }

    // Opens the editor, waits until the whole chain has arrived and runs step inside it.
    void inEditor(const std::function<void(FXWinWindow &)> &step)
    {
        EXPECT_TRUE(RunInEditor([&](FXWinWindow &w) {
            settled();
            step(w);
            FX_Module::FXCHANGED = false;
        }));
    }
    // Chooses `caption` from the box menu of rack `rack`; keeps the menu's rows ("(x)" disabled).
    QStringList choose(FXWinWindow &w, int rack, const QString &caption)
    {
        MenuPicker menus;
        menus.picks = { [&](QMenu &m) -> QAction * {
            for (QAction *a : m.actions())
                if (a->text() == caption)
                    return a;
            return nullptr;
        } };
        QStringList rows;
        PopupMenu::Runner = [&, runner = PopupMenu::Runner](QMenu &m, const QPoint &at) {
            for (QAction *a : m.actions())
                rows << (a->isSeparator() ? QStringLiteral("-")
                        : a->isEnabled()  ? a->text()
                                          : QStringLiteral("(%1)").arg(a->text()));
            return runner(m, at);
        };
        QTest::mouseClick(w.FXRack[size_t(rack)]->ButC(1), Qt::LeftButton);
        PopupMenu::Runner = nullptr;
        return rows;
    }
    std::string received() { return TakeReceived(*sim); }
    // Runs step on the transfer window once the instrument, answering slowly, has taken the
    // first write of the operation and the window is still open.
    void whenWriting(std::function<void(RecFX &)> step)
    {
        sim->faults.delay_ms = 150;
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [this, poll, step = std::move(step)] {
            if (sim->writes.isEmpty() || !RecFX::Open())
                return;
            poll->stop();
            poll->deleteLater();
            step(*RecFX::Open());
        });
        poll->start(1);
    }
    // A box's preset as its rack's first LCD line shows it.
    static QString rackName(int preset)
    {
        return QString::number(preset) + QStringLiteral("  ")
            + QString::fromLatin1(FXPresetNamesModule::FXPresetName(preset));
    }

    std::unique_ptr<SimFXChain> chains;
    RecordingUserInterface ui;
};

}  // namespace

TEST_F(FXBoxOperationsTest, TheEditButtonOpensTheBoxMenu)
{
    chainOf(16);
    inEditor([&](FXWinWindow &w) {
        const QStringList rows = choose(w, 0, QString());
        ASSERT_EQ(rows.size(), 8);
        // The box is named as its rack's LCD shows it: the preset's ID, two blanks, its name.
        EXPECT_EQ(rows[0], QStringLiteral("Copy FX 1: ") + rackName(100));
        EXPECT_EQ(
            rows.mid(1, 3), (QStringList { "(Paste FX Box )", "Paste FX Box from other FX Chains", "-" }));
        EXPECT_EQ(rows[4], QStringLiteral("Remove FX 1: ") + rackName(100));
        EXPECT_EQ(rows.mid(5), (QStringList { "-", "(Move Up)", "Move Down" }));
    });
}

// Remove sends the delete command, then asks for the chain twice; the racks follow the instrument.
TEST_F(FXBoxOperationsTest, RemoveSendsTheDeleteThenTwoRequests)
{
    chainOf(3);
    inEditor([&](FXWinWindow &w) {
        received();
        choose(w, 1, QStringLiteral("Remove FX 2: ") + rackName(101));
        const std::string sent = received();
        EXPECT_EQ(sent.substr(0, 102),
            "F0 07 0F 00 24 00 22 01 F7 | F0 07 0F 00 0D 00 00 00 00 22 00 F7 | F0 07 0F 00 0D 00 00 00 00 "
            "22 00 F7");
        settled();
        EXPECT_EQ(chain().NoOfBoxes(), 2);
        EXPECT_EQ(chain().FXID[1], 102);
        EXPECT_TRUE(FX_Module::FXCHANGED);
    });
}

// Moving box 3 up exchanges boxes 2 and 3 (counted from 0) on the instrument: both boxes, then the
// base with operation 5, whose slots follow their boxes and whose ids change places; the editor
// reads both back.
TEST_F(FXBoxOperationsTest, MoveUpExchangesTheBoxesTheirIdsAndTheirSlots)
{
    chainOf(6, { 2, 3, 5, 0xFF });
    inEditor([&](FXWinWindow &w) {
        choose(w, 3, QStringLiteral("Move Up"));
        settled();
        EXPECT_EQ(chains->writes, (QList<QPair<int, int>> { { 18, 1 }, { 19, 1 }, { 0, 5 } }));
        const SimFXChain::Chain &c = simChain();
        EXPECT_EQ(c.boxes[2], box(3));
        EXPECT_EQ(c.boxes[3], box(2));
        EXPECT_EQ(c.base.mid(206, 4), QByteArray::fromHex("00670066"));
        EXPECT_EQ(slotBoxes(c.base).left(5), QByteArray::fromHex("030205FFFF"));
        EXPECT_EQ(c.base.mid(50, 1), QByteArray(1, 0));  // the rest of a slot stays
        EXPECT_EQ(uchar(c.base[59]), 0x20);
        EXPECT_EQ(chain().DAT_X[2], box(3));
        EXPECT_EQ(chain().FXID[3], 102);
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_TRUE(FX_Module::FXCHANGED);
    });
}

// A copied box pasted into box 4: its data, then the base with the slots of box 4 cleared and the
// copied box's id at 210-211.
TEST_F(FXBoxOperationsTest, PasteWritesTheClipboardBoxAndClearsTheSlotsOfTheBoxItReplaces)
{
    chainOf(6, { 4, 1, 4 });
    inEditor([&](FXWinWindow &w) {
        choose(w, 1, QStringLiteral("Copy FX 2: ") + rackName(101));
        settled();
        ASSERT_TRUE(FX_menu_Module::Copy_FXBox);
        EXPECT_EQ(FX_menu_Module::Copy_FXBox->DATAX[0], box(1));
        EXPECT_FALSE(FX_Module::FXCHANGED);
        const QString paste
            = QStringLiteral("Paste FX Box ") + FX_menu_Module::Copy_FXBox->NameX[0].trimmed();
        choose(w, 4, paste);
        settled();
        EXPECT_EQ(chains->writes, (QList<QPair<int, int>> { { 20, 1 }, { 0, 1 } }));
        const SimFXChain::Chain &c = simChain();
        EXPECT_EQ(c.boxes[4], box(1));
        EXPECT_EQ(c.base.mid(50, 10), QByteArray::fromHex("FFFFFFFF000000000000"));
        EXPECT_EQ(c.base.mid(70, 10), QByteArray::fromHex("FFFFFFFF000000000000"));
        EXPECT_EQ(uchar(c.base[61]), 1);
        EXPECT_EQ(c.base.mid(210, 2), QByteArray::fromHex("0065"));
        EXPECT_EQ(chain().DAT_X[4], box(1));
        EXPECT_TRUE(FX_Module::FXCHANGED);
    });
}

// A refused paste stops with a message naming the step; the chain is read back and both the
// instrument's and the editor's chain are as they were.
TEST_F(FXBoxOperationsTest, ARefusedPasteSaysSoAndLeavesTheChain)
{
    chainOf(6, { 4 });
    inEditor([&](FXWinWindow &w) {
        choose(w, 1, QStringLiteral("Copy FX 2: ") + rackName(101));
        settled();
        const QByteArray base = simChain().base;
        sim->faults.nackCode = 5;
        choose(w, 4, QStringLiteral("Paste FX Box ") + FX_menu_Module::Copy_FXBox->NameX[0].trimmed());
        settled();
        EXPECT_EQ(ui.messages, QStringList { "The instrument refused the FX box transfer (Sending Box 5)" });
        EXPECT_TRUE(chains->writes.isEmpty());
        EXPECT_EQ(simChain().base, base);
        EXPECT_EQ(chain().DAT_X[4], box(4));
        EXPECT_EQ(chain().DAT_C, base);
    });
}

// The import window lists the stored chains; a click on a box of the chosen chain writes it into
// the target box at once; a chain of 17 boxes shows none; without a chain a click asks for one.
TEST_F(FXBoxOperationsTest, ImportWritesTheClickedBoxIntoTheTarget)
{
    using namespace FXChainFixtures;
    QList<Box> six;
    for (int b = 0; b < 6; ++b)
        six << Box { .presetId = 200 + b, .algorithm = 0, .words = { b, b + 1 } };
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.FXXChain(12).CopyFrom(image("Six Boxes", six));
    QByteArray over = image("Over", QList<Box>(16, six[0]));
    over[20 + 2 + 199] = char(17);
    store.FXXChain(2560).CopyFrom(over);
    chainOf(4, { 2 });
    inEditor([&](FXWinWindow &w) {
        QStringList seen;
        int shown12 = 0, shownOver = 0;
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            WinCopyFXBoxWindow *imp = WinCopyFXBoxIfOpen();
            if (!imp || !imp->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            seen << imp->windowTitle();
            EXPECT_EQ(imp->size(), QSize(442, 442));
            EXPECT_FALSE(imp->ExitC1()->isVisible());
            // One row per chain ID 1-2560, stored or not: the store's chains beyond are not offered.
            const QmsGridControl &grid = *imp->FXGrid();
            EXPECT_EQ(grid.Rows, 2560);
            const auto cell
                = [&grid](qint64 row, qint64 column) { return grid.GetCaption(grid.RowValue(row), column); };
            EXPECT_EQ(std::vector<QString>({ cell(0, 0), cell(11, 1), cell(2558, 0), cell(2558, 1),
                          cell(2559, 0), cell(2559, 1) }),
                std::vector<QString>({ "1", "Six Boxes", "2559", "", "2560", "Over" }));
            imp->ButAction(3);
            seen << ui.messages;
            imp->GridAction(2560);
            for (int i = 0; i < 16; ++i)
                shownOver += imp->ButL(i)->isVisible();
            imp->GridAction(12);
            for (int i = 0; i < 16; ++i)
                shown12 += imp->ButL(i)->isVisible();
            EXPECT_EQ(imp->ButL(7)->y(), 82 + 25 + 3 * 22);
            ControlTestSupport::SaveScreenshot(*imp, QStringLiteral("fx_box_import"));
            QTest::mouseClick(imp->ButL(5), Qt::LeftButton);
            EXPECT_TRUE(imp->ButL(5)->mValue);
            imp->close();
        });
        poll->start(1);
        choose(w, 2, QStringLiteral("Paste FX Box from other FX Chains"));
        settled();
        EXPECT_EQ(seen, (QStringList { "PasteFX Box From...", "Select FX Chain!" }));
        EXPECT_EQ(shownOver, 0);
        EXPECT_EQ(shown12, 6);
        EXPECT_EQ(chains->writes, (QList<QPair<int, int>> { { 18, 1 }, { 0, 1 } }));
        const SimFXChain::Chain &c = simChain();
        EXPECT_EQ(c.boxes[2], store.FXXChain(12).GET_BOX(5));
        EXPECT_EQ(c.base.mid(206, 2), QByteArray::fromHex("00CD"));
        EXPECT_EQ(uchar(c.base[50]), 0xFF);  // slot 0 modulated box 2: cleared
        EXPECT_EQ(chain().FXID[2], 205);
        EXPECT_FALSE(FX_Module::FXCHANGED);
    });
}

// Closing the status window after the first box of a move leaves the second box and the base
// unsent; the user is told where it stopped and the racks are read back from the instrument.
TEST_F(FXBoxOperationsTest, ClosingTheStatusWindowStopsAMoveAndReadsTheChainBack)
{
    chainOf(4);
    RecFX::Install();
    inEditor([&](FXWinWindow &w) {
        whenWriting([](RecFX &transfer) { QTest::mouseClick(&transfer, Qt::LeftButton); });
        choose(w, 2, QStringLiteral("Move Down"));
        settled();
        EXPECT_EQ(ui.messages, QStringList { "FX box transfer stopped (Moving Boxes: sending box 3)" });
        EXPECT_EQ(sim->writes.size(), 1);
        EXPECT_EQ(chain().DAT_X[2], simChain().boxes[2]);
        EXPECT_EQ(chain().DAT_C, simChain().base);
    });
}

// Escape during a move stops it with a box that waits inside the window's close: a close the
// window manager sends while the box waits is refused and the window stays on the screen until
// the box is answered; then it goes, and the racks are read back from the instrument.
TEST_F(FXBoxOperationsTest, AWindowManagerCloseUnderTheStoppedTransfersBoxWaitsForTheAnswer)
{
    chainOf(4);
    RecFX::Install();
    MessageBoxUserInterface boxes;
    UserInterface::install(&boxes);
    QPointer<RecFX> closing;
    auto answer = std::make_unique<CloseUnderBoxes>([&closing] { return closing.data(); });
    inEditor([&](FXWinWindow &w) {
        whenWriting([&closing](RecFX &transfer) {
            closing = &transfer;
            QTest::keyClick(&transfer, Qt::Key_Escape);
        });
        choose(w, 2, QStringLiteral("Move Down"));
        settled();
        EXPECT_EQ(answer->shown, QStringList { "FX box transfer stopped (Moving Boxes: sending box 3)" });
        EXPECT_EQ(answer->refused, 1);
        EXPECT_TRUE(!closing || !closing->isVisible());
        EXPECT_EQ(sim->writes.size(), 1);
        EXPECT_EQ(chain().DAT_X[2], simChain().boxes[2]);
        EXPECT_EQ(chain().DAT_C, simChain().base);
    });
    answer.reset();
    UserInterface::install(&ui);
}

// Insert sends the insert command and asks for the chain at once, and once more when the
// instrument acknowledges the insert; the racks follow the chain it reports.
TEST_F(FXBoxOperationsTest, InsertAfterSendsTheCommandAndReadsTheChainTwice)
{
    chainOf(3);
    inEditor([&](FXWinWindow &w) {
        received();
        choose(w, 1, QStringLiteral("Insert FX Box after..."));
        settled();
        const QString sent = QString::fromStdString(received());
        EXPECT_TRUE(sent.startsWith(
            QStringLiteral("F0 07 0F 00 23 00 22 02 F7 | F0 07 0F 00 0D 00 00 00 00 22 00 F7")));
        EXPECT_EQ(sent.count(QStringLiteral("F0 07 0F 00 0D 00 00 00 00 22 00 F7")), 2);
        EXPECT_EQ(simChain().boxes.size(), 4);
        EXPECT_EQ(chain().NoOfBoxes(), 4);
        EXPECT_EQ(chain().FXID[3], 102);
        EXPECT_TRUE(FX_Module::FXCHANGED);
    });
}
