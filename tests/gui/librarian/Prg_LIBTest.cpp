#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include "gui/protocol/RefusedSendCloser.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "StoreFill.h"
#include "UserResize.h"
#include "WhenShown.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/MenuBars.h"
#include "controls/QmsGridControl.h"
#include "controls/RenameContainer.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/objects/ProgramImages.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "librarian/Lib_Prg_Module.h"
#include "librarian/MenuBank.h"
#include "librarian/Prg_LIBWindow.h"
#include "librarian/ProgProp.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/LayerIntClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/M_REC_SM.h"
#include "protocol/M_REC_SM_Module.h"

namespace {

constexpr int kSave = 0x21;

QList<QByteArray> names(int category)
{
    QList<QByteArray> out;
    for (int k = 0; k < Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)]; ++k)
        out.append(Lib_Prg_Module::LIB_PRG[size_t(category)][size_t(k)].Name());
    return out;
}

// The librarian over a small store and library, against the simulated instrument.
class Prg_LIBTest : public DialogSimFixture
{
protected:
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        Lib_Prg_Module::Reset();
        Vyx_Program_Setup_Module::CategoryPrgMLoad();
        MacModule::app_pref_path = prefs.path() + QStringLiteral("/");
        Declaration_Module::CUR_CHANNEL = 0;
        StoreProgram(1, "Grand", 1);
        StoreProgram(2, "Warm Pad", 6);
        StoreProgram(257, "Strings A", 9);
        StoreProgram(126, "P126", 7);
        StoreProgram(128, "P128", 7);
        Prg_LIBWindow::MenuRunner = nullptr;
    }
    void TearDown() override
    {
        Prg_LIBWindow::MenuRunner = nullptr;
        SingleWindows::Reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MacModule::app_pref_path.clear();
        Lib_Prg_Module::Reset();
        DialogSimFixture::TearDown();
    }
    static Prg_LIBWindow &w() { return Prg_LIB(); }
    // Selects rows first to last of a grid (the current row the first).
    static void select(QmsGridControl *grid, qint64 first, qint64 last)
    {
        grid->setRow(first);
        grid->RowSel = last;
    }
    // Whole programs the instrument can take, with two layers each.
    void libraryOfWholePrograms(int category, std::initializer_list<const char *> entries)
    {
        for (const char *n : entries) {
            ObjProgramClass p;
            p.CopyFrom(ObjProgramTestImages::unlinked(2, n));
            Lib_Prg_Module::Append(category, p);
        }
    }
    void library(int category, std::initializer_list<const char *> entries)
    {
        for (const char *n : entries) {
            ObjProgramClass p;
            p.CopyFrom(ProgramImage(n, category));
            Lib_Prg_Module::Append(category, p);
        }
    }
    QAction *item(const char *name) { return MenuBars::Find(w().menuBar(), QString::fromLatin1(name)); }

    QTemporaryDir prefs;
};

}  // namespace

TEST_F(Prg_LIBTest, OpensOnTheFirstBankWithTheCategoriesAndFitsItsGrids)
{
    library(4, { "O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10", "O11", "O12" });
    Lib_Prg_Module::LIB_PRG_On = true;
    w().Show_Me();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("VyxK Programs Manager"));
    // The frame's sizes are those of the content under the menu bar.
    const int bar = w().height() - w().centralWidget()->height();
    EXPECT_EQ(w().centralWidget()->size(), QSize(901, 566));
    EXPECT_EQ(w().minimumSize(), QSize(200, 100 + bar));
    EXPECT_EQ(w().maximumSize(), QSize(1000, 3200 + bar));
    // On macOS the opening fits the grids to 25 whole rows under the heading; elsewhere they keep
    // their design height until the window is resized.
    EXPECT_EQ(w().PRGGrid()->height(), MacModule::MACX ? 524 : 519);
    EXPECT_EQ(w().LIBGrid()->height(), MacModule::MACX ? 524 : 519);
    // Of the grids' own colours only the heading's and ColorForeCatS outlast the colour scheme.
    for (QmsGridControl *grid : { w().PRGGrid(), w().LIBGrid() }) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_EQ(grid->ColorHead, QColor(0xE0DABE));
        EXPECT_EQ(grid->ColorHeadFore, QColor(0xD1D1D1));
        EXPECT_EQ(grid->ColorForeCatS, QColor(0xD2D2D2));
    }
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 1);
    EXPECT_EQ(w().ButBankF()->Caption, QStringLiteral("Base 1"));
    EXPECT_EQ(w().PRGGrid()->getRows(), 128);
    EXPECT_EQ(w().PRGGrid()->RowValue(0), 1);
    EXPECT_EQ(w().PRGGrid()->GetCaption(3, 0), QStringLiteral("3"));
    EXPECT_EQ(w().PRGGrid()->GetCaption(3, 1), QString());
    EXPECT_EQ(w().PRGGrid()->GetCaption(3, 2), QStringLiteral("-----------"));
    EXPECT_EQ(w().PRGGrid()->GetCaption(1, 1), QStringLiteral("Grand"));
    EXPECT_EQ(w().PRGGrid()->GetCaption(2, 2), QStringLiteral("Pads"));
    // A category byte past the 21 named categories shows that entry of the list: an empty one.
    StoreProgram(5, "Odd", 30);
    EXPECT_EQ(w().PRGGrid()->GetCaption(5, 1), QStringLiteral("Odd"));
    EXPECT_EQ(w().PRGGrid()->GetCaption(5, 2), QString());
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(w().CatN(i)->geometry(), QRect(405, 46 + 20 * i, 100, 15));
    EXPECT_EQ(w().CatNu(4)->text(), QStringLiteral("(12)"));
    EXPECT_EQ(w().CatNu(5)->text(), QStringLiteral("-"));

    const struct
    {
        const char *item, *caption;
    } captions[] = { { "mnuBankLoadUserBank", "Load to Bank User A" },
        { "mnuBankSaveUserBank", "Save Bank User A" }, { "MidiTransmitUserBank", "Send Bank User A" },
        { "MidiReceiveUserBank", "Receive Bank User A" } };
    w().Bank_DisplayAll(8);
    for (const auto &c : captions)
        EXPECT_EQ(item(c.item)->text(), QString::fromLatin1(c.caption));
    w().Bank_DisplayAll(2);
    EXPECT_EQ(w().PRGGrid()->RowValue(0), 257);
    EXPECT_EQ(w().PRGGrid()->RowValue(127), 384);

    const struct
    {
        int height, grid;
    } fits[] = { { 566, 524 }, { 585, 524 }, { 586, 544 } };
    for (const auto &f : fits) {
        SCOPED_TRACE(f.height);
        w().ResizeGrids(f.height);
        EXPECT_EQ(w().PRGGrid()->height(), f.grid);
        EXPECT_EQ(w().LIBGrid()->height(), f.grid);
    }

    w().Libra_DisplayCat(4);
    DialogSimFixture::shot(w(), "prg_lib");
}

TEST_F(Prg_LIBTest, MenusFollowTheClipboardAndTheBankButtonOffersEveryBank)
{
    w().Show_Me();
    EXPECT_FALSE(item("mnuBankPaste")->isEnabled());
    EXPECT_FALSE(item("mnuLibPaste")->isEnabled());
    qint64 offered = 0;
    Prg_LIBWindow::MenuRunner = [&offered](const PrgLibrarian::Menu &menu) {
        offered = menu.size();
        return 33;  // "GM Bank"
    };
    w().ButBankF_Click();
    EXPECT_EQ(offered, 27);
    EXPECT_EQ(w().LibCur_Bank, 32);
    EXPECT_EQ(w().PRGGrid()->RowValue(0), 4096);
    Prg_LIBWindow::MenuRunner = [&offered](const PrgLibrarian::Menu &menu) {
        offered = menu.size();
        return -1;
    };
    w().PRGGrid_PopHeader();
    EXPECT_EQ(offered, 14);
    EXPECT_EQ(w().LibCur_Bank, 32);

    w().Bank_DisplayAll(0);
    select(w().PRGGrid(), 0, 1);
    EXPECT_TRUE(w().MenuHandler(QStringLiteral("MNUBANKCOPY")));
    EXPECT_EQ(w().LIB_COPY.size(), 2u);
    EXPECT_TRUE(item("mnuBankPaste")->isEnabled());
    EXPECT_TRUE(item("mnuLibPaste")->isEnabled());
    EXPECT_FALSE(w().MenuHandler(QStringLiteral("MIDIMidiSetup")));
}

// The bar's menus, left to right, with every command and separator in its place ("-" a separator).
TEST_F(Prg_LIBTest, TheMenuBarHoldsTheLibrariansCommandsInOrder)
{
    const struct
    {
        const char *menu;
        QStringList items;
    } menus[] = {
        { "File", { "-", "Exit" } },
        { "&Bank",
            { "Copy", "Paste", "Rename", "-", "Select All", "-", "Delete", "Edit Program From Bank", "-",
                "Load User Bank Data", "Save User Bank Data As" } },
        { "Librarian",
            { "Copy", "Paste", "Cut", "Delete", "-", "Select All", "-", "Edit Program From Lib",
                "Rename Program", "-", "New Library", "-", "Clear Category", "-", "Load Library File",
                "Save Library File As", "-", "Load From User Bank Data", "Import From Program Bank File" } },
        { "MIDI", { "Receive User Bank", "Transmit User Bank", "-", "MIDI Setup" } },
        { "Options", { "Mouse Piano" } },
        { "Help", { "Help On-Line" } },
    };
    QMenuBar *bar = MenuBank();
    QStringList tops;
    for (QAction *top : bar->actions())
        if (top->menu())
            tops << top->text();
    ASSERT_EQ(tops.size(), qsizetype(std::size(menus)));
    for (qsizetype m = 0; m < tops.size(); ++m) {
        SCOPED_TRACE(menus[m].menu);
        EXPECT_EQ(tops[m], QString::fromLatin1(menus[m].menu));
        QMenu *menu = nullptr;
        for (QAction *top : bar->actions())
            if (top->menu() && top->text() == tops[m])
                menu = top->menu();
        ASSERT_NE(menu, nullptr);
        QStringList items;
        for (QAction *a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, menus[m].items);
    }
    delete bar;
}

TEST_F(Prg_LIBTest, SelectingABankRowMakesItTheCurrentChannelsProgram)
{
    Declaration_Module::CUR_CHANNEL = 3;
    w().Show_Me();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    QTest::mouseClick(w().PRGGrid(), Qt::LeftButton, {}, QPoint(60, 24 + 20 * 1 + 8));
    PumpEvents::settle();
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 2);
}

TEST_F(Prg_LIBTest, MovingLibraryProgramsToTheBankStoresOnlyWhatTheInstrumentTook)
{
    library(3, { "L1", "L2", "L3", "L4", "L5" });
    w().Show_Me();
    w().Libra_DisplayCat(3);
    select(w().LIBGrid(), 0, 4);
    select(w().PRGGrid(), 125, 125);  // ID 126

    ui.choices = { 2 };  // No writes nothing
    w().Move_LibToBank();
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Write/Replace Programs:  P126...P128  in the Bank?"));
    EXPECT_EQ(store().Program(126).Name(), QByteArray("P126"));
    EXPECT_TRUE(writes->saves.isEmpty());

    ui.choices = { 1 };
    w().Move_LibToBank();
    PumpEvents::settle();
    for (int id : { 126, 127, 128 })
        EXPECT_EQ(writes->saves.value({ 138, id }), 1) << id;
    EXPECT_EQ(store().Program(126).Name(), QByteArray("L1"));
    EXPECT_EQ(store().Program(128).Name(), QByteArray("L3"));
    EXPECT_EQ(store().Program(129).Name(), QByteArray());
    EXPECT_TRUE(ui.messages.isEmpty());

    // A refusal leaves the store as it was and is shown in the send's window until the user ends
    // it.
    RefusedSendCloser user;
    writes->refuseCommand = kSave;
    select(w().LIBGrid(), 4, 4);
    select(w().PRGGrid(), 0, 0);
    ui.choices = { 1 };
    w().Move_LibToBank();
    PumpEvents::settle();
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Write/Replace Program:  Grand  in the Bank?"));
    EXPECT_EQ(store().Program(1).Name(), QByteArray("Grand"));
    EXPECT_EQ(user.shown,
        QStringList { "The instrument refused the object ID# 0001. Sending stopped." });
    EXPECT_TRUE(ui.messages.isEmpty());

    // Each program is its own transfer: one refused, the next selected programs are still sent.
    writes->saves.clear();
    user.shown.clear();
    writes->refuseId = 2;
    select(w().LIBGrid(), 2, 4);
    select(w().PRGGrid(), 0, 0);
    ui.choices = { 1 };
    w().Move_LibToBank();
    PumpEvents::settle();
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Write/Replace Programs:  Grand...  in the Bank?"));
    EXPECT_EQ(writes->saves.value({ 138, 1 }), 1);
    EXPECT_EQ(writes->saves.value({ 138, 2 }), 0);
    EXPECT_EQ(writes->saves.value({ 138, 3 }), 1);
    EXPECT_EQ(store().Program(1).Name(), QByteArray("L3"));
    EXPECT_EQ(store().Program(2).Name(), QByteArray("Warm Pad"));
    EXPECT_EQ(store().Program(3).Name(), QByteArray("L5"));
    EXPECT_EQ(user.shown,
        QStringList { "The instrument refused the object ID# 0002. Sending stopped." });
}

TEST_F(Prg_LIBTest, PastingIntoTheBankNeverRunsPastItsEnd)
{
    for (int id = 1149; id <= 1152; ++id)
        StoreProgram(id, "U" + QByteArray::number(id), 1);
    library(2, { "C1", "C2", "C3", "C4", "C5" });
    w().Show_Me();
    w().Libra_DisplayCat(2);
    select(w().LIBGrid(), 0, 4);
    w().MenuFunctions_Lib(1, 0);
    ASSERT_EQ(w().LIB_COPY.size(), 5u);
    w().Bank_DisplayAll(8);
    select(w().PRGGrid(), 1149 - 1025, 1149 - 1025);
    ui.choices = { 1 };
    w().MenuFunctions_Bank(7, 0);
    PumpEvents::settle();
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Write/Replace Programs: U1149...U1152 in the Bank?"));
    EXPECT_EQ(writes->saves.size(), 4);
    EXPECT_EQ(store().Program(1152).Name(), QByteArray("C4"));
}

// A paste appends the buffer's programs to the category shown, the list redrawn for each one
// added; a paste that adds nothing (the same programs again) leaves the current row and the
// selection where they were.
TEST_F(Prg_LIBTest, APasteThatAddsNothingKeepsTheSelection)
{
    library(2, { "A", "B", "C" });
    w().Show_Me();
    w().Libra_DisplayCat(2);
    select(w().LIBGrid(), 1, 2);
    w().MenuFunctions_Lib(1, 0);
    ASSERT_EQ(w().LIB_COPY.size(), 2u);

    w().MenuFunctions_Lib(7, 0);
    EXPECT_EQ(names(2), (QList<QByteArray> { "A", "B", "C" }));
    EXPECT_EQ(w().LIBGrid()->Row, 1);
    EXPECT_EQ(w().LIBGrid()->RowSel, 2);
    EXPECT_EQ(w().LIBGrid()->getRows(), 3);

    library(4, { "D" });
    w().Libra_DisplayCat(4);
    w().MenuFunctions_Lib(7, 0);
    EXPECT_EQ(names(4), (QList<QByteArray> { "D", "B", "C" }));
    EXPECT_EQ(w().LIBGrid()->getRows(), 3);
    EXPECT_EQ(w().CatNu(4)->text(), QStringLiteral("(3)"));
}

// The grids are fitted to whole rows when the window is resized, and on macOS also as it opens:
// 566 pixels under the menu bar give 25 rows under the heading (524), 586 give 26 (544).
TEST_F(Prg_LIBTest, TheGridsFitWhenResizedAndOnMacOSAsTheWindowOpens)
{
    const bool macx = MacModule::MACX;
    for (bool mac : { false, true }) {
        SCOPED_TRACE(mac ? "macOS" : "elsewhere");
        MacModule::MACX = mac;
        w().Show_Me();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
        EXPECT_EQ(w().PRGGrid()->height(), mac ? 524 : 519);
        EXPECT_EQ(w().LIBGrid()->height(), mac ? 524 : 519);
        const int bar = w().height() - w().centralWidget()->height();
        w().resize(w().width(), 586 + bar);
        PumpEvents::settle();
        ASSERT_EQ(w().centralWidget()->height(), 586);
        EXPECT_EQ(w().PRGGrid()->height(), 544);
        EXPECT_EQ(w().LIBGrid()->height(), 544);
        w().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MacModule::MACX = macx;
}

// The window resizes without live resizing: while the user drags its edge the grids stay, and when
// the drag ends they fit the new height (24 + 20 x trunc((H - 66) / 20)).
TEST_F(Prg_LIBTest, WhileTheUserDragsTheGridsWaitForTheEndOfTheDrag)
{
    w().Show_Me();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const int shown = w().PRGGrid()->height();
    QWidget &canvas = *w().centralWidget();
    UserResize::StepArea(w(), canvas, { canvas.width(), 596 });
    UserResize::StepArea(w(), canvas, { canvas.width(), 606 });
    ASSERT_EQ(canvas.height(), 606);
    EXPECT_EQ(w().PRGGrid()->height(), shown);
    EXPECT_EQ(w().LIBGrid()->height(), shown);
    UserResize::End(w());
    EXPECT_EQ(w().PRGGrid()->height(), 564);
    EXPECT_EQ(w().LIBGrid()->height(), 564);
}

// A drop on a category files only while the shown category holds entries; the drag-over
// highlight of a category label shows whatever the rename panel does.
TEST_F(Prg_LIBTest, BankDropsOnACategoryFileThereAndOtherTextsAreIgnored)
{
    w().Show_Me();
    w().Libra_DisplayCat(2);
    select(w().PRGGrid(), 0, 1);
    QMimeData data;
    if (MacModule::MACX)
        data.setData(QStringLiteral("Panel"), QByteArray("Bank Preset"));
    else
        data.setText(QStringLiteral("Bank Preset"));
    const auto dropOn = [&data](QLabel *label) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &drop);
    };
    // The shown category 2 is empty: neither a label nor a count label takes the drop.
    dropOn(w().CatN(7));
    dropOn(w().CatNu(7));
    EXPECT_FALSE(PrgLibrarian::HasEntries());

    library(2, { "Kept" });
    w().Libra_DisplayCat(2);
    select(w().PRGGrid(), 0, 1);
    w().DropOnCategory(7, QStringLiteral("Something"));
    w().DropOnLibGrid(QStringLiteral("Lib Panel"));
    EXPECT_TRUE(names(7).isEmpty());

    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w().CatN(7), &enter);
    EXPECT_EQ(w().CatN(7)->palette().color(QPalette::WindowText), QColor(0xFFFFFF));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(w().CatN(7), &leave);
    EXPECT_EQ(w().CatN(7)->palette().color(QPalette::WindowText), QColor(0xE2E2E2));
    // Through the label's own drag handling, with the data the bank grid carries.
    dropOn(w().CatN(7));
    ASSERT_EQ(names(7).size(), 2);
    EXPECT_EQ(names(7), (QList<QByteArray> { "Grand", "Warm Pad" }));
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[7][0].CatM(), 7);
    EXPECT_EQ(w().CatNu(7)->text(), QStringLiteral("(2)"));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    // The label keeps the drag's highlight while the pointer rests on it, until it leaves.
    EXPECT_EQ(w().CatN(7)->palette().color(QPalette::WindowText), QColor(0xFFFFFF));
    QEvent gone(QEvent::Leave);
    QCoreApplication::sendEvent(w().CatN(7), &gone);
    EXPECT_EQ(w().CatN(7)->palette().color(QPalette::WindowText), QColor(0xE2E2E2));
}

// The drop targets take only the type the grids drag with: "Panel" data on macOS, plain text
// elsewhere. Any other drag over a category label leaves it as it was and shows no drop.
TEST_F(Prg_LIBTest, ACategoryLabelTakesOnlyTheGridsDragType)
{
    const bool macx = MacModule::MACX;
    w().Show_Me();
    QMimeData file, text, panel;
    file.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/a.vprg")) });
    text.setText(QStringLiteral("Bank Preset"));
    panel.setData(QStringLiteral("Panel"), QByteArray("Bank Preset"));
    const auto enter = [](QWidget *target, QMimeData &data) {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
        return e.isAccepted();
    };
    const struct
    {
        bool macx;
        QMimeData *taken, *refused;
    } cases[] = { { true, &panel, &text }, { false, &text, &panel } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.macx ? "macOS" : "elsewhere");
        MacModule::MACX = c.macx;
        for (QMimeData *foreign : { &file, c.refused }) {
            EXPECT_FALSE(enter(w().CatN(3), *foreign));
            EXPECT_EQ(w().CatN(3)->palette().color(QPalette::WindowText), QColor(0xE2E2E2));
            EXPECT_FALSE(enter(w().CatNu(3), *foreign));
            EXPECT_FALSE(enter(w().PRGGrid(), *foreign));
            EXPECT_FALSE(enter(w().LIBGrid(), *foreign));
        }
        EXPECT_TRUE(enter(w().CatN(3), *c.taken));
        EXPECT_EQ(w().CatN(3)->palette().color(QPalette::WindowText), QColor(0xFFFFFF));
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(w().CatN(3), &leave);
        EXPECT_TRUE(enter(w().LIBGrid(), *c.taken));
    }
    MacModule::MACX = macx;
}

// The grids take the keyboard focus and keep it on Tab: the key goes to the grid itself.
TEST_F(Prg_LIBTest, TheGridsKeepTheFocusOnTab)
{
    w().Show_Me();
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    for (QmsGridControl *grid : { w().PRGGrid(), w().LIBGrid() }) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_EQ(grid->focusPolicy(), Qt::StrongFocus);
        grid->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

// Delete and Clear Category in the library and Delete in the bank act at once and ask nothing;
// the bank's delete empties the slot and sends the instrument the program delete message.
TEST_F(Prg_LIBTest, DeletesAndClearsAskNothingAndEmptySlotsAreNotRenamed)
{
    library(5, { "1", "2", "3", "4", "5", "6" });
    w().Show_Me();
    w().Libra_DisplayCat(5);
    select(w().LIBGrid(), 1, 3);
    w().MenuHandler(QStringLiteral("mnuLibDelete"));
    EXPECT_EQ(names(5), (QList<QByteArray> { "1", "5", "6" }));
    EXPECT_EQ(w().CatNu(5)->text(), QStringLiteral("(3)"));

    Lib_Prg_Module::LIB_PRG_On = false;
    w().MenuHandler(QStringLiteral("mnuLibClearCat"));
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[5], 0);
    EXPECT_EQ(w().CatNu(5)->text(), QStringLiteral("-"));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);

    select(w().PRGGrid(), 1, 1);  // ID 2
    sim->received.clear();
    w().MenuFunctions_Bank(5, 2);
    PumpEvents::settle();
    EXPECT_FALSE(store().Program(2).OK());
    EXPECT_TRUE(w().PRGGrid()->GetCaption(2, 1).isEmpty());
    EXPECT_TRUE(sim->received.contains(bytes("F0 07 0F 00 02 00 02 20 00 00 12 F7")));
    EXPECT_TRUE(ui.questions.isEmpty());

    select(w().PRGGrid(), 9, 9);  // ID 10, empty
    w().MenuFunctions_Bank(11, 0);
    EXPECT_FALSE(w().RenameCon()->isVisible());
    EXPECT_EQ(ui.messages.size(), 1);
    select(w().PRGGrid(), 0, 0);
    w().RenameCon_RenameObj(QStringLiteral("Bank"), 1, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    PumpEvents::settle();
    EXPECT_EQ(store().Program(1).DATA.left(20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
}

// "Load From User Bank Data" asks with OK and Cancel: OK sorts the bank's programs into their own
// categories, Cancel loads them all into the shown one.
TEST_F(Prg_LIBTest, LoadingABankIntoTheLibraryAsksOKOrCancel)
{
    w().Show_Me();
    w().Libra_DisplayCat(3);
    ui.answers = { true };
    w().MenuHandler(QStringLiteral("mnuLibLoadFromBank"));
    EXPECT_EQ(ui.confirmations, QStringList { "Sort bank programs into corresponding library categories?" });
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[1], 1);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[6], 1);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[7], 2);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[3], 0);

    w().MenuHandler(QStringLiteral("mnuLibLoadFromBank"));  // Cancel
    EXPECT_EQ(ui.confirmations.size(), 2);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[3], 4);
    EXPECT_EQ(w().CatNu(3)->text(), QStringLiteral("(4)"));
}

// Edit on a library row sends its program to the current channel's edit buffer and hides the
// window; on an entry holding no program it sends nothing, says nothing and still hides it.
TEST_F(Prg_LIBTest, EditFromTheLibraryHidesTheWindowAlsoForAnEmptyEntry)
{
    library(3, { "Lead" });
    // An entry holding no program, as a damaged library file may leave one.
    Lib_Prg_Module::LIB_PRG[3].resize(size_t(Lib_Prg_Module::LIB_PRG_SIZE[3]));
    Lib_Prg_Module::LIB_PRG[3].emplace_back();
    ++Lib_Prg_Module::LIB_PRG_SIZE[3];
    w().Show_Me();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    w().Libra_DisplayCat(3);
    select(w().LIBGrid(), 1, 1);
    sim->received.clear();
    w().MenuHandler(QStringLiteral("mnuLibEdit"));
    PumpEvents::settle();
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(sim->received.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());

    w().Show_Me();
    select(w().LIBGrid(), 0, 0);
    w().MenuHandler(QStringLiteral("mnuLibEdit"));
    PumpEvents::settle();
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(sim->received.isEmpty());
}

TEST_F(Prg_LIBTest, ALibraryNameTheFileCouldNotGiveBackIsNotTaken)
{
    w().Show_Me();
    library(3, { "Keys" });
    Lib_Prg_Module::Cur_LPrgCat = 3;
    ui.messages.clear();
    // The closing tag with an index would end the program's record early in the saved library.
    w().RenameCon_RenameObj(QStringLiteral("Lib"), 0, QStringLiteral("VyxPr_Lib>00001"));
    EXPECT_EQ(ui.messages,
        (QStringList { "The program was not renamed \"VyxPr_Lib>00001\": it then holds the "
                       "library's closing tag \"VyxPr_Lib>\" with an index." }));
    EXPECT_EQ(names(3), (QList<QByteArray> { "Keys" }));
    w().RenameCon_RenameObj(QStringLiteral("Lib"), 0, QStringLiteral("VyxPr_Lib> Keys"));
    EXPECT_EQ(names(3), (QList<QByteArray> { "VyxPr_Lib> Keys" }));
}

TEST_F(Prg_LIBTest, LibraryFilesRoundTripByCategoryAndShortFilesChangeNothing)
{
    w().Show_Me();
    const QString file = prefs.path() + QStringLiteral("/mine.vprl");
    ui.fileAnswer = file;
    EXPECT_FALSE(w().F_Save_Library_As(QString()));
    EXPECT_EQ(ui.messages.last(), QStringLiteral("Nothing in the Library!"));
    EXPECT_TRUE(ui.fileTitles.isEmpty());

    library(1, { "Keys" });
    library(14, { "Bass A", "Bass B" });
    ASSERT_TRUE(w().F_Save_Library_As(QString()));
    Lib_Prg_Module::Reset();
    Lib_Prg_Module::Win_Lib = 1;
    w().F_Load_Library_As();
    EXPECT_EQ(names(1), (QList<QByteArray> { "Keys" }));
    EXPECT_EQ(names(14), (QList<QByteArray> { "Bass A", "Bass B" }));
    EXPECT_EQ(w().CatNu(14)->text(), QStringLiteral("(2)"));

    QFile shortFile(file);
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("<VyxPr_Lib00000short");
    shortFile.close();
    ui.messages.clear();
    w().F_Load_Library_As();
    EXPECT_EQ(names(14).size(), 2);
    EXPECT_EQ(ui.messages.size(), 1);

    // New library: Cancel keeps it, No empties it without saving.
    ui.choices = { 0 };
    w().Libra_NewLibrary();
    EXPECT_TRUE(PrgLibrarian::HasEntries());
    ui.choices = { 2 };
    w().Libra_NewLibrary();
    EXPECT_FALSE(PrgLibrarian::HasEntries());
}

// The user's library with one damaged record among whole ones, as the librarian opens it: the
// file is kept aside byte for byte, the whole programs are there to work with, the damaged record
// is named, and shut-down writes the programs that were taken.
TEST_F(Prg_LIBTest, ADamagedLibraryKeepsItsWholeProgramsAndTheFileAside)
{
    const auto record = [](int index, const QByteArray &image) {
        const QByteArray n = QByteArray::number(index).rightJustified(5, '0');
        return "<VyxPr_Lib" + n + image + "VyxPr_Lib>" + n;
    };
    const QByteArray alpha = ProgramImage("Alpha", 2);
    const QByteArray beta = ProgramImage("Beta", 2);
    const QByteArray gamma = ProgramImage("Gamma", 9);
    const QByteArray damaged = ProgramImage("Broken", 2).left(30);
    const QByteArray text = record(0, alpha) + record(1, damaged) + record(2, beta) + record(3, gamma);
    const QString path = Lib_Prg_Module::PreferencesLibraryPath();
    ASSERT_TRUE(MacModule::Save_File(path, text));

    w().Show_Me();
    EXPECT_EQ(ui.messages,
        (QStringList { "The program library \"hvy.vprl\" is damaged; its 3 whole programs were loaded, "
                       "and left out: record 00001 holds 30 bytes, too few for a program. The file was "
                       "kept as \"hvy.vprl.damaged\"." }));
    EXPECT_EQ(names(2), (QList<QByteArray> { "Alpha", "Beta" }));
    EXPECT_EQ(names(9), (QList<QByteArray> { "Gamma" }));
    EXPECT_EQ(w().CatNu(2)->text(), QStringLiteral("(2)"));
    EXPECT_EQ(w().CatNu(9)->text(), QStringLiteral("(1)"));
    QFile aside(path + QStringLiteral(".damaged"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), text);
    EXPECT_FALSE(QFile::exists(path));
    // Shut-down may write the session's library in the file's place: the three, numbered afresh.
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_Loaded);
    EXPECT_EQ(
        Lib_Prg_Module::F_Collect_Library_Program(), record(0, alpha) + record(1, beta) + record(2, gamma));
}

// A damaged library file chosen with the load command: its whole records join the library held,
// also where one changed byte made the first opener the earlier form's, and the message names
// what was left out; a file with nothing whole adds nothing and says so. The chosen file is the
// user's: it stays as it was, and nothing is put beside it.
TEST_F(Prg_LIBTest, LoadingADamagedLibraryFileAddsItsWholeProgramsAndNamesTheRest)
{
    const auto record = [](const char *opener, int index, const QByteArray &image) {
        const QByteArray n = QByteArray::number(index).rightJustified(5, '0');
        return opener + n + image + "VyxPr_Lib>" + n;
    };
    const QByteArray alpha = ProgramImage("Alpha", 2);
    const QByteArray beta = ProgramImage("Beta", 2);
    const QByteArray gamma = ProgramImage("Gamma", 9);
    const QByteArray text
        = record("<VyxPrgLib", 0, alpha) + record("<VyxPr_Lib", 1, beta) + record("<VyxPr_Lib", 2, gamma);
    const QByteArray nothingWhole
        = record("<VyxPr_Lib", 0, ProgramImage("Broken", 2).left(30)) + QByteArray(60, ' ');
    const QString file = prefs.path() + QStringLiteral("/chosen.vprl");
    library(2, { "Held" });
    Lib_Prg_Module::LIB_PRG_On = true;
    w().Show_Me();

    ASSERT_TRUE(MacModule::Save_File(file, text));
    ui.fileAnswer = file;
    ui.messages.clear();
    w().F_Load_Library_As();
    EXPECT_EQ(ui.messages,
        (QStringList { QStringLiteral("The program library \"chosen.vprl\" is damaged; its 2 whole programs "
                                      "were loaded, and left out: record 00000 at byte 1 is not closed; "
                                      "record 00000 is not opened: only its closing tag is left, at byte %1.")
                           .arg(16 + alpha.size()) }));
    EXPECT_EQ(names(2), (QList<QByteArray> { "Held", "Beta" }));
    EXPECT_EQ(names(9), (QList<QByteArray> { "Gamma" }));
    EXPECT_EQ(w().CatNu(2)->text(), QStringLiteral("(2)"));
    EXPECT_EQ(w().CatNu(9)->text(), QStringLiteral("(1)"));
    QFile chosen(file);
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    EXPECT_EQ(chosen.readAll(), text);
    chosen.close();
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".damaged")));
    // Shut-down writes the library's own file, the programs taken among those held.
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_EQ(Lib_Prg_Module::F_Collect_Library_Program(),
        record("<VyxPr_Lib", 0, ProgramImage("Held", 2)) + record("<VyxPr_Lib", 1, beta)
            + record("<VyxPr_Lib", 2, gamma));

    ASSERT_TRUE(MacModule::Save_File(file, nothingWhole));
    ui.messages.clear();
    w().F_Load_Library_As();
    EXPECT_EQ(ui.messages,
        (QStringList { "The program library \"chosen.vprl\" was not loaded: record 00000 holds 30 bytes, too "
                       "few for a program. Nothing was loaded." }));
    EXPECT_EQ(names(2), (QList<QByteArray> { "Held", "Beta" }));
    EXPECT_EQ(names(9), (QList<QByteArray> { "Gamma" }));
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    EXPECT_EQ(chosen.readAll(), nothingWhole);
}

// A library file under 100 bytes holds no program: the window opens on an empty library without
// a message, the file stays where it is, and the next opening reads it again.
TEST_F(Prg_LIBTest, ALibraryFileTooShortForAProgramIsLeftAndReadAgainAtTheNextOpening)
{
    const QString path = Lib_Prg_Module::PreferencesLibraryPath();
    const QByteArray whole = "<VyxPr_Lib00000" + ProgramImage("Alpha", 2) + "VyxPr_Lib>00000";
    for (const QByteArray &text : { QByteArray("x"), QByteArray(99, '\0'), whole.left(99) }) {
        SCOPED_TRACE(text.size());
        Lib_Prg_Module::Reset();
        ui.messages.clear();
        ASSERT_TRUE(MacModule::Save_File(path, text));
        w().Show_Me();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(w().CatNu(i)->text(), QStringLiteral("-")) << i;
        EXPECT_EQ(w().LIBGrid()->getRows(), 0);
        EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), text);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
        // Nothing in it can be lost: shut-down may write the session's library in its place.
        EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_Loaded);

        // The file grows into a library before the window opens again: it is read this time.
        w().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(MacModule::Save_File(path, whole));
        w().Show_Me();
        EXPECT_EQ(names(2), (QList<QByteArray> { "Alpha" }));
        EXPECT_EQ(w().CatNu(2)->text(), QStringLiteral("(1)"));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        w().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Prg_LIBTest, AddCurrentProgramAsksForTheCurrentChannelAndFilesItByItsCategory)
{
    Declaration_Module::CUR_CHANNEL = 5;
    w().Show_Me();
    QTest::mouseClick(w().AddCur(), Qt::LeftButton);
    EXPECT_EQ(M_REC_SM().request().FunctionX, QStringLiteral("AddLib"));
    EXPECT_EQ(M_REC_SM().request().ChanX, 5);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    M_REC_SM().CloseMe();

    // What arrives is filed by its own category byte; one the library does not show goes to 0.
    const struct
    {
        int category, filed;
    } cases[] = { { 9, 9 }, { 25, 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category);
        Lib_Prg_Module::Reset();
        Lib_Prg_Module::LIB_PRG_On = true;
        StoreProgram(300, "Current", c.category);
        store().Program(300).Bring_Program_Obj(5, 300);
        M_REC_SM_Module::Request request;
        request.FunctionX = QStringLiteral("AddLib");
        request.ChanX = 5;
        M_REC_SM_Module::Actions(request);
        ASSERT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[size_t(c.filed)], 1);
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG[size_t(c.filed)][0].Name(), QByteArray("Current"));
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG[size_t(c.filed)][0].CatM(), c.filed);
    }
}

TEST_F(Prg_LIBTest, TheMoveToCategoryMarkerFollowsPressesInItsColumn)
{
    w().Show_Me();
    const struct
    {
        int x, y;
        qint64 target;
        int top;
    } presses[] = { { 552, 67, 0, 48 }, { 582, 67, 0, 48 }, { 560, 67, 1, 66 }, { 560, 63, 1, 66 },
        { 560, 61, 0, 46 }, { 560, 447, 20, 446 } };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.y);
        QTest::mousePress(w().Canvas(), Qt::LeftButton, {}, QPoint(p.x, p.y));
        QTest::mouseRelease(w().Canvas(), Qt::LeftButton, {}, QPoint(p.x, p.y));
        EXPECT_EQ(w().Cur_MoveTo, p.target);
        EXPECT_EQ(w().MoveToCatBut()->y(), p.top);
    }
    w().Libra_DisplayCat(7);
    EXPECT_TRUE(w().CatN(7)->font().bold());
    EXPECT_FALSE(w().CatN(0)->font().bold());
    EXPECT_EQ(w().CatArr()->y(), w().CatN(7)->y() + 4);
    EXPECT_EQ(w().LIBGrid()->Heading, QStringLiteral("Synth"));
}

// A send the instrument never answers stops with its message after the repeats; the window and
// the SEND column are then as usable as before, and the next SEND, pressed where the first was,
// goes through.
TEST_F(Prg_LIBTest, AfterAStoppedSendTheNextSendGoesThrough)
{
    const int timeout = SpoolClass::ReplyTimeout_ms;
    SpoolClass::ReplyTimeout_ms = 30;
    libraryOfWholePrograms(3, { "L1" });
    w().Show_Me();
    w().Libra_DisplayCat(3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const QPoint send(40 + 160 + 30, 24 + 8);  // row 1, the SEND column

    sim->faults.silent = true;
    QTest::mouseClick(w().LIBGrid(), Qt::LeftButton, {}, send);
    ASSERT_TRUE(PumpEvents::until([&] { return !ui.messages.isEmpty(); }, 5000));
    PumpEvents::settle();
    EXPECT_EQ(ui.messages, QStringList { SpoolClass::noReplyText() });
    // The first message and its three repeats, nothing after it.
    ASSERT_EQ(sim->writes.size(), 1 + SpoolClass::kRepeats);
    EXPECT_EQ(sim->writes.count(sim->writes.first()), sim->writes.size());
    EXPECT_FALSE(Write_Module::SendSpoolON);

    sim->faults.silent = false;
    sim->writes.clear();
    ui.messages.clear();
    // The user presses again once the message is read: no second click of a double click.
    ASSERT_TRUE(PumpEvents::until([] { return !GuiState::Double_Click_ON; }, 2000));
    QTest::mouseClick(w().LIBGrid(), Qt::LeftButton, {}, send);
    PumpEvents::settle();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(sim->writes.size(), 7);  // the whole program, once
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_TRUE(w().isVisible());
    SpoolClass::ReplyTimeout_ms = timeout;
}

namespace {

// How the line loses messages: the last `run` of every `every`.
struct LossyLine
{
    const char *what;
    int every;
    int run;
};
constexpr LossyLine kLossyLines[] = {
    { "1 in 50 lost", 50, 1 },
    { "2 in a row lost", 50, 2 },
};

// The messages in their order, one heard again right after itself (its answer was lost) once.
QList<QByteArray> withoutRepeats(const QList<QByteArray> &heard)
{
    QList<QByteArray> out;
    for (const QByteArray &m : heard)
        if (out.isEmpty() || out.last() != m)
            out.append(m);
    return out;
}

}  // namespace

// Programs moved from the library into the bank over a line that loses object-protocol messages
// all arrive, in order and byte for byte, with nothing to answer but the move's own question.
TEST_F(Prg_LIBTest, LibraryProgramsReachTheBankOverALineThatLosesMessages)
{
    const int timeout = SpoolClass::ReplyTimeout_ms;
    SpoolClass::ReplyTimeout_ms = 30;
    ObjectModule::Chunk_Size_OUT = 256;
    libraryOfWholePrograms(
        3, { "M01", "M02", "M03", "M04", "M05", "M06", "M07", "M08", "M09", "M10", "M11", "M12" });
    w().Show_Me();
    w().Libra_DisplayCat(3);
    for (const LossyLine &line : kLossyLines) {
        SCOPED_TRACE(line.what);
        sim->received.clear();
        sim->objectMessages = 0;
        sim->dropped = 0;
        writes->saved.clear();
        ui.questions.clear();
        sim->faults.dropEvery = line.every;
        sim->faults.dropRun = line.run;
        select(w().LIBGrid(), 0, 11);
        select(w().PRGGrid(), 10, 10);  // IDs 11 to 22
        ui.choices = { 1 };
        w().Move_LibToBank();
        PumpEvents::settle();
        sim->faults.dropEvery = 0;

        EXPECT_GT(sim->dropped, 0);
        QList<QByteArray> saves, expected;
        for (const QByteArray &m : sim->received)
            if (uchar(m[4]) == 0x5A && uchar(m[5]) == kSave)
                saves.append(m);
        for (int k = 0; k < 12; ++k) {
            const ObjProgramClass &entry = Lib_Prg_Module::LIB_PRG[3][size_t(k)];
            const int id = 11 + k;
            expected.append(QByteArray::fromHex("F0070F005A21000A01") + char(id) + char(0) + char(0xF7));
            EXPECT_EQ(writes->saved.value({ 138, id }).body, entry.DATA.mid(20)) << id;
            EXPECT_EQ(store().Program(id).DATA, entry.DATA) << id;
        }
        EXPECT_EQ(withoutRepeats(saves), expected);
        EXPECT_EQ(ui.questions.size(), 1);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_FALSE(Write_Module::SendSpoolON);
    }
    ObjectModule::Chunk_Size_OUT = 1024;
    SpoolClass::ReplyTimeout_ms = timeout;
}

// The SEND column over a line that loses edit-protocol messages: every program reaches the edit
// buffer whole and in its order, as it does over a line that loses nothing.
TEST_F(Prg_LIBTest, SendsFromTheLibraryReachTheEditBufferOverALineThatLosesMessages)
{
    const int timeout = SpoolClass::ReplyTimeout_ms;
    SpoolClass::ReplyTimeout_ms = 30;
    libraryOfWholePrograms(3, { "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8" });
    w().Show_Me();
    w().Libra_DisplayCat(3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const auto sendAll = [&] {
        sim->writes.clear();
        for (int row = 0; row < 8; ++row) {
            QTest::mouseClick(w().LIBGrid(), Qt::LeftButton, {}, QPoint(40 + 160 + 30, 24 + 20 * row + 8));
            PumpEvents::settle();
        }
        return sim->writes;
    };
    const QList<QByteArray> whole = sendAll();
    ASSERT_EQ(whole.size(), 8 * 7);
    for (const LossyLine &line : kLossyLines) {
        SCOPED_TRACE(line.what);
        sim->objectMessages = 0;
        sim->dropped = 0;
        sim->faults.dropEvery = line.every;
        sim->faults.dropRun = line.run;
        sim->faults.dropEditToo = true;
        const QList<QByteArray> heard = sendAll();
        sim->faults.dropEvery = 0;
        EXPECT_GT(sim->dropped, 0);
        EXPECT_EQ(withoutRepeats(heard), whole);
        EXPECT_TRUE(ui.questions.isEmpty()) << ui.questions.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    }
    SpoolClass::ReplyTimeout_ms = timeout;
}

TEST_F(Prg_LIBTest, TheDragBufferTakesCopiesOfProgramsThatHoldData)
{
    Prg_LIBWindow &lib = w();
    EXPECT_EQ(lib.DRAG_LIB_Count, 0);
    EXPECT_FALSE(lib.DragProgram(ObjProgramClass()));
    EXPECT_EQ(lib.DRAG_LIB_Count, 0);

    ASSERT_TRUE(lib.DragProgram(store().Program(2)));
    ASSERT_TRUE(lib.DragProgram(store().Program(257)));
    EXPECT_EQ(lib.DRAG_LIB_Count, 2);
    EXPECT_EQ(lib.DRAG_LIB[0].DATA, store().Program(2).DATA);
    EXPECT_EQ(lib.DRAG_LIB[1].Name(), QByteArray("Strings A"));
    // A copy: the bank program changing afterwards leaves the buffer as it was.
    store().Program(2).CopyFrom(ProgramImage("Other", 3));
    EXPECT_EQ(lib.DRAG_LIB[0].Name(), QByteArray("Warm Pad"));

    // Positions 0-1000 and no more.
    while (lib.DRAG_LIB_Count < Prg_LIBWindow::kDragEntries)
        ASSERT_TRUE(lib.DragProgram(store().Program(1)));
    EXPECT_FALSE(lib.DragProgram(store().Program(1)));
    EXPECT_EQ(lib.DRAG_LIB_Count, 1001);
}

// A record sent to a stored ID goes to bank x 128 + position + 1 (bank 8, position 0: ID 1025,
// which the messages name as bank 8, number 1, stored); sent to the edit buffer, it goes to the
// current channel whatever the flag. Neither changes the store or the library.
TEST_F(Prg_LIBTest, ALibraryRecordGoesToItsStoredIdOrTheCurrentChannelsEditBuffer)
{
    QByteArray common(133, '\0');
    for (int i = 0; i < common.size(); ++i)
        common[i] = char(i % 50);
    common[35] = 1;  // one layer
    common[132] = 0;
    VyxProgClass source;
    source.CopyFrom_Common("Lib One", common);
    source.Set_Layer(0, QByteArray(LayerIntClass::kImageSize, '\x05'));
    const Patch_Obj record { source.Format_PRG(1024) };
    Declaration_Module::CUR_CHANNEL = 4;
    Prg_LIBWindow &lib = w();

    struct Case
    {
        const char *what;
        std::function<void()> send;
        const char *where;  // bank, number and where of every write
    };
    const Case cases[] = {
        { "bank 8, position 0", [&] { lib.LibSend_Write_Patch(record, 8, 0); }, "08 01 20" },
        { "edit buffer, flag false", [&] { lib.LibSend_Edit_Patch(record, false); }, "00 00 04" },
        { "edit buffer, flag true", [&] { lib.LibSend_Edit_Patch(record, true); }, "00 00 04" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sim->writes.clear();
        c.send();
        ASSERT_TRUE(PumpEvents::until([] { return !Write_Module::SendSpoolON; }));
        PumpEvents::settle();
        ASSERT_GE(sim->writes.size(), 2);  // the layer and the common at least
        for (const QByteArray &m : sim->writes)
            EXPECT_EQ(hex(m.mid(5, 3)), c.where) << hex(m.left(11));
    }
    EXPECT_FALSE(store().Program(1025).OK());
    for (int k = 0; k < Lib_Prg_Module::kRows; ++k)
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[size_t(k)], 0) << k;

    // An empty record sends nothing, nor does an ID past the store's programs (bank 40: 5121).
    sim->writes.clear();
    lib.LibSend_Write_Patch(Patch_Obj {}, 8, 0);
    lib.LibSend_Edit_Patch(Patch_Obj {}, false);
    lib.LibSend_Write_Patch(record, 40, 0);
    PumpEvents::settle();
    EXPECT_TRUE(sim->writes.isEmpty());
    EXPECT_FALSE(Diagnostics::lines().filter(QStringLiteral("ID 5121")).isEmpty());
}

namespace {

// A click through the window system at a time of its own: the second of two within the
// double-click time is a double click, which a widget is given as its double-click event.
int clickTime = 1000000;
void windowClick(QWidget &widget, const QPoint &at, bool second)
{
    if (!second)
        clickTime += 100000;
    const int time = clickTime + (second ? 100 : 0);
    QWindow *window = widget.window()->windowHandle();
    const QPointF local = widget.mapTo(widget.window(), at);
    const QPointF global = widget.mapToGlobal(at);
    qt_handleMouseEvent(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time);
    qt_handleMouseEvent(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time + 5);
    QCoreApplication::processEvents();
}

}  // namespace

// SEND sends on a press; two presses at one place within the double-click time are the grid's
// double click, the rename. A double click on SEND sends the program once and opens the rename
// field, whether the row was chosen by its name before or by the double click itself, and
// whether the second press comes as a press or as the window system's double-click event. The
// send of the first press has ended by the second, as the instrument answers within that time.
TEST_F(Prg_LIBTest, ADoubleClickOnSendSendsTheProgramOnce)
{
    libraryOfWholePrograms(3, { "L1", "L2", "L3", "L4" });
    w().Show_Me();
    w().Libra_DisplayCat(3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    QmsGridControl *grid = w().LIBGrid();
    const auto at = [](int column, int row) {
        const int x[] = { 20, 40 + 80, 40 + 160 + 30 };
        return QPoint(x[column], 24 + 20 * row + 8);
    };
    const auto pressed = [&](const QPoint &p, bool second, bool throughWindow) {
        if (throughWindow)
            windowClick(*grid, p, second);
        else
            QTest::mouseClick(grid, Qt::LeftButton, {}, p);
    };
    const struct
    {
        const char *what;
        int row;
        bool chosenFirst;
        bool throughWindow;
    } cases[] = {
        { "presses, row chosen by its name", 0, true, false },
        { "presses, row chosen by the double click", 1, false, false },
        { "window system, row chosen by its name", 2, true, true },
        { "window system, row chosen by the double click", 3, false, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chosenFirst) {
            pressed(at(1, c.row), false, c.throughWindow);
            // The double-click time goes by before SEND is pressed.
            ASSERT_TRUE(PumpEvents::until([] { return !GuiState::Double_Click_ON; }, 2000));
        }
        sim->writes.clear();
        pressed(at(2, c.row), false, c.throughWindow);
        PumpEvents::until([] { return !Write_Module::SendSpoolON; }, 5000);
        pressed(at(2, c.row), true, c.throughWindow);
        PumpEvents::settle();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_EQ(sim->writes.size(), 7);  // the whole program, once
        EXPECT_FALSE(Write_Module::SendSpoolON);
        EXPECT_TRUE(w().RenameCon()->isVisible());
        w().RenameCon()->hide();
        ASSERT_TRUE(PumpEvents::until([] { return !GuiState::Double_Click_ON; }, 2000));
    }
}

// SEND with no instrument connected says so: the program goes nowhere but the editor, and the
// musician is told that nothing was sent. On line the same press says nothing and the program
// goes out.
TEST_F(Prg_LIBTest, SendWithNoInstrumentSaysNothingWasSent)
{
    libraryOfWholePrograms(3, { "L1", "L2" });
    // The instrument goes, then its ports.
    reads.reset();
    writes.reset();
    sim.reset();
    VirtualMidiBackend::install();  // no port at all
    MIDI_OSX_Module::Open_Ports();
    ASSERT_FALSE(MIDI_Module::HasOutput());
    SpoolClass::ReplyTimeout_ms = 0;
    w().Show_Me();
    w().Libra_DisplayCat(3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const QPoint send(40 + 160 + 30, 24 + 20 * 1 + 8);  // row 2's SEND
    QTest::mouseClick(w().LIBGrid(), Qt::LeftButton, {}, send);
    PumpEvents::settle();
    SpoolClass::ReplyTimeout_ms = 10000;
    EXPECT_EQ(ui.messages, QStringList { QStringLiteral("No instrument is connected. Nothing was sent.") });
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

// The arrow copies the chosen bank program into its own category; the list goes on showing the
// category it showed, and the program's category counts it at once, with an empty store beside it
// and with a full one.
TEST_F(Prg_LIBTest, TheArrowFilesTheProgramUnderItsOwnCategoryAndCountsIt)
{
    for (const bool full : { false, true }) {
        SCOPED_TRACE(full ? "full store" : "empty store");
        Lib_Prg_Module::Reset();
        if (full)
            StoreFill::NamedPrograms(store());
        StoreProgram(2, "Warm Pad", 6);
        w().Show_Me();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
        w().Libra_DisplayCat(2);
        select(w().PRGGrid(), 1, 1);
        EXPECT_EQ(w().CatNu(6)->text(), QStringLiteral("-"));
        QTest::mouseClick(w().MoveToLibBut(), Qt::LeftButton, {}, QPoint(5, 5));
        PumpEvents::settle();
        EXPECT_EQ(names(6), QList<QByteArray> { "Warm Pad" });
        EXPECT_EQ(w().CatNu(6)->text(), QStringLiteral("(1)"));
        EXPECT_TRUE(w().CatNu(6)->isVisible());
        EXPECT_GE(
            w().CatNu(6)->width(), w().CatNu(6)->fontMetrics().horizontalAdvance(QStringLiteral("(1)")));
        EXPECT_EQ(Lib_Prg_Module::Cur_LPrgCat, 2);
        EXPECT_EQ(w().LIBGrid()->getRows(), 0);
        EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
        w().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The category marker shows the skin picture Arrowright_Lib as its backdrop, and the move buttons,
// once open, their arrows ArrowRedLeft, Arrowright and Arrowleft, each taken by name.
TEST_F(Prg_LIBTest, TheMarkerAndTheMoveButtonsShowTheirPicturesByName)
{
    w().Show_Me();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const struct
    {
        Button_Class *button;
        const char *picture;
    } buttons[] = { { w().MoveToCatBut(), "ArrowRedLeft" }, { w().MoveToLibBut(), "Arrowright" },
        { w().MoveToBankBut(), "Arrowleft" } };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.picture);
        EXPECT_TRUE(b.button->HasPicture);
        EXPECT_EQ(b.button->Image, SkinPictures::Get(QLatin1String(b.picture)));
    }
    QWidget &marker = *w().CatArr();
    QImage shown(marker.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    marker.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage backdrop(marker.size(), QImage::Format_ARGB32_Premultiplied);
    backdrop.fill(Qt::transparent);
    QPainter(&backdrop).drawImage(0, 0, SkinPictures::Get(QStringLiteral("Arrowright_Lib")));
    EXPECT_EQ(shown, backdrop);
}

// The properties window waits until it is closed: the librarian that opened it from its bank
// menu, gone meanwhile, is not touched when the wait ends.
TEST_F(Prg_LIBTest, PropertiesFromTheBankMenuLeaveALibrarianClosedMeanwhileAlone)
{
    w().Show_Me();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const QPointer<Prg_LIBWindow> librarian(&w());
    bool shown = false;
    WhenShown<ProgProp>(&ProgPropW, [&](ProgProp &properties) {
        shown = true;
        EXPECT_EQ(QApplication::activeModalWidget(), &properties);
        EXPECT_EQ(properties.LAstChecked, 2);
        delete librarian.data();
        properties.close();
    });
    w().MenuFunctions_Bank(9, 2);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(librarian.isNull());
}
