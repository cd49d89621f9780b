#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "EditorSession.h"
#include "HexBytes.h"
#include "algorithm/AlgBank.h"
#include "algorithm/AlgControl.h"
#include "algorithm/AlgControlImage.h"
#include "algorithm/AlgGridClass.h"
#include "algorithm/AlgWin.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "app/Velk_64_Module.h"
#include "controls/Button_Class.h"
#include "controls/PBarClass.h"
#include "controls/VyxLoadCont.h"
#include "controls/WindowMenuBar.h"
#include "librarian/Property_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomainHandler.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimAlgorithmStore.h"
#include "controls/SingleWindows.h"
#include "Screenshots.h"

namespace {

// One block per box, block 0 with two outputs; and one box over all four blocks.
const QByteArray kTwoOutputs
    = bytes("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00");
const QByteArray kOneBox = bytes("00 02 02 02 00 0A 00 0A 00 0A 00 0A 00 08 00 00 00 00 00 00 00 00 00 00");

void screenshot(const QImage &image, const QString &name)
{
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs `steps` once the modal window the test opens next is showing.
void whenShown(const std::function<void()> &steps)
{
    QTimer::singleShot(0, steps);
}

// The algorithm windows of channel 2's program against the instrument, which keeps the algorithms
// saved from its edit buffer and answers requests for them.
class AlgorithmWindows : public EditorSession
{
protected:
    static constexpr int kChannel = 1;

    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        algorithms = std::make_unique<SimAlgorithmStore>(
            *sim, [this](int channel, int layer) { return parameters->algorithms[channel][layer]; });
        NRPN_Module::Reset();
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, 3);
        parameters->algorithms[kChannel][0] = kTwoOutputs;
        parameters->algorithms[kChannel][1] = kOneBox;
        Declaration_Module::CUR_CHANNEL = kChannel;
        Declaration_Module::CUR_LAYER = 0;
        Property_Module::ResetAlgInPrograms = false;
        Key_Piano_Module::KeysPlayed = 0;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        EditorSession::TearDown();
        algorithms.reset();
    }

    // Requests for the algorithm of a layer of the channel's edit buffer.
    int askedForLayer(int layer) const
    {
        int n = 0;
        for (const QByteArray &m : sim->received)
            n += m.size() == 12 && uchar(m[4]) == 5 && uchar(m[7]) == kChannel && uchar(m[8]) == 1
                && uchar(m[9]) == layer;
        return n;
    }
    // Requests for stored algorithm id.
    int askedForStored(int id) const
    {
        int n = 0;
        for (const QByteArray &m : sim->received)
            n += m.size() == 12 && uchar(m[4]) == 5 && uchar(m[7]) == 0x20
                && uchar(m[5]) * 128 + uchar(m[6]) == id;
        return n;
    }
    static void clickRow(AlgGridClass *grid, int row)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(60, (row - 1) * 30 + 12));
    }

    std::unique_ptr<SimAlgorithmStore> algorithms;
};

}  // namespace

// An algorithm from the instrument fills the shared diagram: a one-block box with two outputs
// has no function and is captioned "NONE"; the diagram is drawn as the picture the windows show.
TEST_F(AlgorithmWindows, ReceivedAlgorithmIsDrawnAndCaptioned)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    DumpReq_Module::ASK_ALG(0, kChannel, 0);
    ASSERT_TRUE(pumpUntil([] { return Alg_Fun_Module::AlgCnt().NoOuts[0] == 1; }));
    const AlgControl &alg = Alg_Fun_Module::AlgCnt();
    EXPECT_EQ(alg.Caption[0], "NONE");
    EXPECT_EQ(alg.Boxes.size(), 4u);
    const QImage &picture = AlgControlImage::Of(alg);
    EXPECT_EQ(picture.size(), QSize(440, 82));
    // The output stubs of block 0's two outputs end right of its box, on the A and B rows.
    EXPECT_NE(picture.pixelColor(102, 34), QColor(0x0B, 0x0B, 0x0B));
    EXPECT_NE(picture.pixelColor(102, 48), QColor(0x0B, 0x0B, 0x0B));
    screenshot(picture, QStringLiteral("alg_diagram_two_outputs"));

    DumpReq_Module::ASK_ALG(0, kChannel, 1);
    ASSERT_TRUE(pumpUntil([] { return Alg_Fun_Module::AlgCnt().AlgTypeNo == 7; }));
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().Boxes, (std::vector<AlgBox> { { 0, 3, 30, 370 } }));
    screenshot(AlgControlImage::Of(Alg_Fun_Module::AlgCnt()), QStringLiteral("alg_diagram_one_box"));
}

// The bank window for layer 1: it asks for the layer's algorithm when it becomes active, a click
// on a row makes that algorithm the layer's (the instrument takes parameter 300), and the usage
// panel lists the stored program layers using it.
TEST_F(AlgorithmWindows, BankWindowChoosesTheLayersAlgorithm)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.Alg(7).CopyFrom(kOneBox);
    algorithms->stored[7] = kOneBox;
    // Stored program 12, "Name", whose second layer uses algorithm 7.
    QByteArray image(ObjProgramClass::OF_Layer(2) + 8, '\0');
    image.replace(0, 4, "Name");
    image[ObjProgramClass::kLayerCountByte] = 2;
    image[ObjProgramClass::OF_Layer(1) + ObjProgramClass::kLayerAlgLow] = 7;
    store.Program(12).PUT(image.mid(20), image.left(20));
    settle();
    sim->received.clear();

    bool ran = false;
    whenShown([&] {
        AlgBankWindow &w = AlgBank::Window();
        EXPECT_EQ(w.windowTitle(), "Algorithm Bank (Layer 1)");
        EXPECT_EQ(w.width(), 323);
        EXPECT_TRUE(WindowOpen<AlgBankWindow>());
        EXPECT_TRUE(pumpUntil([&] { return askedForLayer(0) >= 1; }));
        EXPECT_EQ(w.Alg_Grid()->Rows, 3201);

        clickRow(w.Alg_Grid(), 7);
        EXPECT_EQ(w.cur_Obj, 7);
        EXPECT_TRUE(pumpUntil([&] { return parameters->layerValue(kChannel, 0, 300) == 7; }));
        EXPECT_TRUE(pumpUntil([&] { return askedForStored(7) >= 1; }));
        EXPECT_TRUE(w.EditF()->isHidden());
        screenshot(w.grab().toImage(), QStringLiteral("alg_bank_window"));

        QTest::mouseClick(w.ButU(), Qt::LeftButton);
        EXPECT_EQ(w.width(), 760);
        EXPECT_FALSE(w.EditF()->isHidden());
        EXPECT_EQ(w.EditF()->toPlainText(), "0012  Name:  Layer 2\n");
        // A listing lets waiting work (incoming MIDI, clicks) run after each row.
        bool ranDuringListing = false;
        QMetaObject::invokeMethod(&w, [&] { ranDuringListing = true; }, Qt::QueuedConnection);
        w.DisplayUsage(7);
        EXPECT_TRUE(ranDuringListing);
        EXPECT_EQ(w.EditF()->toPlainText(), "0012  Name:  Layer 2\n");
        // The scan of programs 1-2560 moved the bar one step every 16 programs.
        EXPECT_EQ(w.pbAR()->VAlue, 160);
        screenshot(w.grab().toImage(), QStringLiteral("alg_bank_window_usage"));
        QTest::mouseClick(w.ButU(), Qt::LeftButton);
        EXPECT_EQ(w.width(), 380);
        EXPECT_TRUE(w.EditF()->isHidden());
        ran = true;
        QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    });
    AlgBank::Window().ShowMe(0);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(WindowOpen<AlgBankWindow>());

    // The layer page's value menu on "Alg ID" opens it for the current layer, which it asks for.
    Declaration_Module::CUR_LAYER = 2;
    ran = false;
    whenShown([&] {
        EXPECT_EQ(AlgBank::Window().windowTitle(), "Algorithm Bank (Layer 3)");
        EXPECT_TRUE(pumpUntil([&] { return askedForLayer(2) >= 1; }));
        ran = true;
        QTest::keyClick(&AlgBank::Window(), Qt::Key_Escape);
    });
    QmSVirPRGCont &algId = *New_ProgramModule::QMSLAY[300];
    ParamDomains::Find(709)->ShowMenu(algId, kChannel, 2, 300, 7, 0, 0);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(WindowOpen<AlgBankWindow>());
}

// The bank list has 3201 rows whether or not the Velk 64 board is declared installed, over a store
// holding every algorithm and over an empty one; its last row chooses algorithm 3201 for the
// layer, and a usage scan moves the bar to 2560 / 16 all the same.
TEST_F(AlgorithmWindows, BankListReachesItsLastIdWithOrWithoutTheBoard)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    struct Case
    {
        const char *name;
        bool board;
        bool fullStore;
    };
    const Case cases[] = { { "no board, full store", false, true }, { "board, empty store", true, false } };
    const bool board = Velk_64_Module::VELK64;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Velk_64_Module::VELK64 = c.board;
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        for (int id = 1; id <= 3201; ++id)
            store.Alg(id).CopyFrom(c.fullStore ? kOneBox : QByteArray());
        Property_Module::ResetAlgInPrograms = false;
        settle();
        sim->received.clear();
        bool ran = false;
        whenShown([&] {
            AlgBankWindow &w = AlgBank::Window();
            AlgGridClass &grid = *w.Alg_Grid();
            EXPECT_EQ(grid.Rows, 3201);
            grid.TopIndex(grid.Rows, true);
            // The first row in view, then the last.
            clickRow(&grid, 1);
            EXPECT_TRUE(pumpUntil([&] { return parameters->layerValue(kChannel, 0, 300) == 3188; }));
            clickRow(&grid, int(grid.height() / grid.RowHeight));
            EXPECT_EQ(grid.ListIndex(), 3201);
            EXPECT_EQ(w.cur_Obj, 3201);
            EXPECT_TRUE(pumpUntil([&] { return parameters->layerValue(kChannel, 0, 300) == 3201; }));
            EXPECT_TRUE(pumpUntil([&] { return askedForStored(3201) >= 1; }));
            QTest::mouseClick(w.ButU(), Qt::LeftButton);
            EXPECT_EQ(w.EditF()->toPlainText(), "");
            EXPECT_EQ(w.pbAR()->VAlue, 160);
            ran = true;
            QTest::mouseClick(w.ExitC(), Qt::LeftButton);
        });
        AlgBank::Window().ShowMe(0);
        EXPECT_TRUE(ran);
    }
    Velk_64_Module::VELK64 = board;
}

// The write dialog stores the current layer's algorithm under the ID picked in its list: the
// instrument keeps it there and the editor reads it back.
TEST_F(AlgorithmWindows, WriteDialogStoresUnderThePickedId)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    DumpReq_Module::ASK_ALG(0, kChannel, 0);
    ASSERT_TRUE(pumpUntil([] { return Alg_Fun_Module::AlgCnt().NoOuts[0] == 1; }));
    algorithms->stored[5] = kOneBox;
    settle();
    sim->received.clear();
    // The layer plays algorithm 7, but the write proposes the algorithm window's highlighted row:
    // with no algorithm window there is none, so ID 1.
    Program_Banks_Module::EditBuffer(kChannel).LAY_X[0].SetValue(300, 7);

    bool ran = false;
    whenShown([&] {
        WriteAlgDialog &d = WriteAlg();
        EXPECT_EQ(d.windowTitle(), "Write Algorithm to the Vyx");
        EXPECT_EQ(d.DestID()->text(), "ID# 1");
        // The editor's menu bar stays in the dialog, above its 410 x 166 contents.
        EXPECT_NE(WindowMenuBar::Of(d), nullptr);
        EXPECT_EQ(WindowMenuBar::ContentsSize(d), QSize(410, 166));
        EXPECT_FALSE(d.AlgPic()->isHidden());
        EXPECT_TRUE(WindowOpen<WriteAlgDialog>());
        EXPECT_TRUE(pumpUntil([&] { return askedForLayer(0) >= 1; }));

        clickRow(d.AlgGrid(), 5);
        EXPECT_EQ(d.DestID()->text(), "ID# 5");
        EXPECT_TRUE(pumpUntil([&] { return askedForStored(5) >= 1; }));
        settle();
        screenshot(d.grab().toImage(), QStringLiteral("write_alg_dialog"));
        ran = true;
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    // The Edit menu's write command in the algorithm context opens the dialog.
    Win_Manage_Module::FRM_FunctionSet(103);
    Win_Manage_Module::FRM_Function("w");
    EXPECT_TRUE(ran);
    EXPECT_FALSE(WindowOpen<WriteAlgDialog>());
    ASSERT_TRUE(pumpUntil([&] { return algorithms->stored.value(5) == kTwoOutputs; }));
    ASSERT_TRUE(pumpUntil([] { return Vyx_Program_Setup_Module::VyxOBJ()->Alg(5).DATA == kTwoOutputs; }));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The write of an edited algorithm proposes the row highlighted in the algorithm window's list,
// whatever algorithm the layer plays: the Edit menu's write and the close of an edited window.
TEST_F(AlgorithmWindows, WriteProposesTheAlgorithmWindowsHighlightedRow)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    Program_Banks_Module::EditBuffer(kChannel).LAY_X[0].SetValue(300, 7);
    struct Case
    {
        const char *name;
        bool window;
        qint64 highlighted;  // -1: no row
        bool byClose;  // the edited window closes instead of the Edit menu's write
        const char *proposed;
    };
    const Case cases[] = {
        { "no algorithm window", false, -1, false, "ID# 1" },
        { "no row highlighted", true, -1, false, "ID# 1" },
        { "row 9 highlighted", true, 9, false, "ID# 9" },
        { "edited window closes on row 12", true, 12, true, "ID# 12" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AlgWindow *w = c.window ? &AlgWindow::ShowMe() : nullptr;
        if (w) {
            ASSERT_TRUE(pumpUntil([] { return WindowOpen<AlgWindow>(); }));
            w->AlgGrid()->setListIndex(c.highlighted);
        }
        QString shown;
        whenShown([&] {
            shown = WriteAlg().DestID()->text();
            QTest::mouseClick(WriteAlg().CancelB(), Qt::LeftButton);
        });
        if (c.byClose) {
            w->Session().Edited = true;
            w->close();
        } else {
            Win_Manage_Module::FRM_FunctionSet(103);
            Win_Manage_Module::FRM_Function("w");
        }
        EXPECT_EQ(shown, QString::fromLatin1(c.proposed));
        if (w && WindowOpen<AlgWindow>())
            w->close();
        ASSERT_TRUE(pumpUntil([] { return !WindowOpen<AlgWindow>(); }));
    }
}

// Escape leaves the write dialog of the Edit menu and nothing more: the algorithm window stays
// open, the key's release reaching it afterwards as a user's would. The edited window's close
// opens the dialog; a close of the window manager meanwhile is refused, and the window closes once
// the dialog has been left.
TEST_F(AlgorithmWindows, EscapeLeavesTheWriteDialogAloneAndAClosingWindowWaitsForIt)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    AlgWindow *w = &AlgWindow::ShowMe();
    ASSERT_TRUE(pumpUntil([] { return WindowOpen<AlgWindow>(); }));
    bool left = false;
    whenShown([&] {
        WriteAlgDialog &d = WriteAlg();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyPress(focus && focus->window() == &d ? focus : static_cast<QWidget *>(&d), Qt::Key_Escape);
        left = !d.isVisible();
    });
    Win_Manage_Module::FRM_FunctionSet(103);
    Win_Manage_Module::FRM_Function("w");
    EXPECT_TRUE(left);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyRelease(focus ? focus : static_cast<QWidget *>(w), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(WindowOpen<AlgWindow>());
    EXPECT_TRUE(w->isVisible());

    QPointer<AlgWindow> window(w);
    bool stayed = false;
    whenShown([&] {
        QCloseEvent windowManagerClose;
        QApplication::sendEvent(window->windowHandle(), &windowManagerClose);
        settle();
        stayed = window && window->isVisible() && window->windowHandle()->isVisible();
        QTest::mouseClick(WriteAlg().CancelB(), Qt::LeftButton);
    });
    w->Session().Edited = true;
    w->close();
    EXPECT_TRUE(stayed);
    ASSERT_TRUE(pumpUntil([] { return !WindowOpen<AlgWindow>(); }));
    EXPECT_FALSE(window && window->isVisible());
}

// As an ID picker for the whole-instrument data window the dialog shows no picture, sends
// nothing and hands the ID back; Write with an ID beyond the algorithms does nothing, silently,
// and the dialog stays open; Escape closes and letters play the computer-keyboard piano.
TEST_F(AlgorithmWindows, WriteDialogPicksIdsAndTakesKeys)
{
    ASSERT_TRUE(goOnLine());
    settle();
    sim->received.clear();
    VyxLoadCont &content = Vyx_Loader_VyxPrgC();
    content.algcID_DST = -1;
    whenShown([&] {
        WriteAlgDialog &d = WriteAlg();
        EXPECT_TRUE(d.AlgPic()->isHidden());
        EXPECT_EQ(d.DestID()->text(), "ID# 3");
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    WriteAlg().ShowMe(3, WriteAlgDialog::kPickForDataFile);
    settle();
    EXPECT_EQ(content.algcID_DST, 3);
    EXPECT_EQ(sim->received.size(), 0);

    whenShown([&] {
        WriteAlgDialog &d = WriteAlg();
        EXPECT_EQ(d.DestID()->text(), "ID# 2561");
        settle();
        sim->received.clear();
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        settle();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_TRUE(sim->received.isEmpty());
        QTest::keyClick(&d, Qt::Key_Z);
        EXPECT_EQ(Key_Piano_Module::KeysPlayed, 1);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    WriteAlg().ShowMe(2561, WriteAlgDialog::kStore);
    EXPECT_FALSE(WindowOpen<WriteAlgDialog>());
    content.algcID_DST = -1;
}

// The dialog's keys belong to the computer-keyboard piano: Return, Enter and Space play (Space
// silences) and never press Write, also while Write has the focus, so no key stores the layer's
// algorithm. Tab walks Write, then Cancel (the list and the picture take no focus); Space on a
// focused Cancel closes the dialog. Only a click on Write stores.
TEST_F(AlgorithmWindows, WriteDialogKeysPlayAndNeverStore)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    settle();
    bool open = false, cancelled = false;
    std::vector<QWidget *> walked, expected;
    whenShown([&] {
        WriteAlgDialog &d = WriteAlg();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        settle();
        // Where a key goes: the focused control, else the dialog.
        const auto focused = [&d]() -> QWidget * {
            QWidget *w = QApplication::focusWidget();
            return w ? w : &d;
        };
        d.WriteB()->setFocus();
        for (int i = 0; i < 3; ++i) {
            walked.push_back(focused());
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        expected = { d.WriteB(), d.CancelB(), d.WriteB() };
        d.WriteB()->setFocus();
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space })
            QTest::keyClick(d.WriteB(), key);
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space })
            QTest::keyClick(&d, key);
        settle();
        open = d.isVisible();
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), d.CancelB());
        QTest::keyClick(d.CancelB(), Qt::Key_Space);
        cancelled = !d.isVisible();
        if (!cancelled)
            d.close();
    });
    WriteAlg().ShowMe(5, WriteAlgDialog::kStore);
    settle();
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(open);
    EXPECT_TRUE(cancelled);
    EXPECT_GE(Key_Piano_Module::KeysPlayed, 6);
    EXPECT_FALSE(algorithms->stored.contains(5));
    EXPECT_FALSE(Vyx_Program_Setup_Module::VyxOBJ()->Alg(5).OK());
}
