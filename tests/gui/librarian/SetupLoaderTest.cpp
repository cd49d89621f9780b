/*
 * Tests the setup arrangement window against a simulated instrument: objects are read from it,
 * listed, saved to a file, loaded back and sent to a chosen ID. SetUp places the instrument's
 * objects, ShowMeX or LoadSetup builds the arrangement, and content() reaches it for checks next
 * to the recorded reads and writes. A polling timer answers the loading question, while the write
 * dialog needs its answer registered before the call that opens it. Requests and deletions pass
 * through the event loop, so many steps pump events before they go on. A save closes the window,
 * and the next call to the global SetupLoader() makes a new one.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>

#include "FactoryChain.h"
#include "gui/protocol/RefusedSendCloser.h"
#include "PumpEvents.h"
#include "Screenshots.h"
#include "TestData.h"
#include "UserResize.h"
#include "WhenShown.h"
#include "app/AppWindowRequests.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/WindowRequests.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/MenuBars.h"
#include "controls/SingleWindows.h"
#include "controls/ZoneSumClass.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WriteSTP.h"
#include "files/ROM_Obj_Module.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "librarian/ObjSelect.h"
#include "librarian/SelectLoad.h"
#include "librarian/SetProgCont.h"
#include "librarian/SetupDepList.h"
#include "librarian/SetupLoader.h"
#include "model/Loader_declar.h"
#include "model/Model_Module.h"
#include "model/ObjAlgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"

namespace {

// The object kinds as the simulated instrument numbers them, the first half of a Key; the second
// half is the object's ID. Stored objects, opens and saves are kept under such pairs, so
// Key(kChain, 300) is chain 300 in each of them.
constexpr int kProgram = 138;
constexpr int kSetup = 155;
constexpr int kChain = 156;
constexpr int kAlg = 149;
using Key = QPair<int, int>;

// A picker that answers from a queue and records where it opened.
class QueuePicker : public ObjSelectPicker
{
public:
    // Installed for its own lifetime: the destructor takes it out again, so clicks reach this
    // picker just as long as the test's local object exists.
    QueuePicker() { ObjSelectPicker::install(this); }
    ~QueuePicker() override { ObjSelectPicker::install(nullptr); }
    qint64 ShowMe(SetupArrangeClass &, const QString &kind, qint64 current, const QString &) override
    {
        // The record has the form "PROG_|1200". With the queue empty the answer is -1, as from a
        // cancelled picker, so a later click leaves the cell as it is.
        shown << QStringLiteral("%1|%2").arg(kind).arg(current);
        return answers.isEmpty() ? -1 : answers.takeFirst();
    }
    QList<qint64> answers;
    QStringList shown;
};

// The setup arrangement window against the simulated instrument, which holds user setup 1030:
// zones playing programs 1100, 1200 and 1100; 1100 uses insert chain 300 and, on its layer 1,
// algorithm 2000.
class SetupLoader : public DialogSimFixture
{
protected:
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        Vyx_Program_Setup_Module::CategoryPrgMLoad();
        // With the model on line and the application's own request handler installed, showing a
        // setup really reads from the simulated instrument, and the reads appear in reads->opens.
        Model_Module::OFF_LINE = false;
        WindowRequests::install(&AppWindowRequests::instance());
        // The loading-mode dialog, answered by the button the test names, whenever it asks.
        QObject::connect(&loadQuestion, &QTimer::timeout, [this] {
            // The question holds up its caller, so it is answered from a timer that keeps firing
            // in the dialog's event loop. Another modal dialog, such as the one for writing, fails
            // the cast and is left alone. The answer is read at the click, so a test can change it
            // after SetUp.
            auto *d = qobject_cast<SelectLoadDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            asked << d->StatO()->text();
            titles << d->windowTitle();
            QTest::mouseClick(d->PushB(answer), Qt::LeftButton);
        });
        loadQuestion.start(1);
        ObjProgramClass a;
        a.CopyFrom(ObjProgramTestImages::unlinked(2, "Alpha"));
        a.Change_Insert(300);
        a.Change_LayAlg(1, 2000);
        put(kProgram, 1100, a.DATA);
        put(kProgram, 1200, ObjProgramTestImages::unlinked(1, "Beta"));
        put(kChain, 300, QByteArray("Hall").leftJustified(20, '\0') + QByteArray(120, '\x05'));
        // Entered without put(), which would split off the first 20 bytes as a head: the algorithm
        // has an empty head and its whole image as the body.
        reads->objects[{ kAlg, 2000 }] = { "", QByteArray(ObjAlgClass::kImageSize, '\x09') };
        put(kSetup, 1030, setupImage());
    }
    void TearDown() override
    {
        // The timer stops first because its callback uses members of this fixture. The windows go
        // next, before the request handler and the base fixture are taken away.
        loadQuestion.stop();
        SingleWindows::Reset();
        WindowRequests::install(nullptr);
        DialogSimFixture::TearDown();
    }
    static QByteArray setupImage()
    {
        // The first and third zones share program 1100, so the list shows its objects twice while
        // a read or a save of them must come once.
        QList<QByteArray> zones;
        for (int p : { 1100, 1200, 1100 })
            zones.append(ObjSetupTestImages::zone({ {}, 0, p }));
        return ObjSetupTestImages::setup(zones, "Trio");
    }
    void put(int kind, int id, const QByteArray &image)
    {
        reads->objects[{ kind, id }] = { image.left(20), image.mid(20) };
    }
    // The leading :: is needed because the fixture class has the same name as the function that
    // returns the window. After a close the call makes a new, empty window, so a reference taken
    // earlier must not be used across a close.
    static SetProgCont &content() { return *::SetupLoader().SetPrgC(); }
    static QStringList rows()
    {
        QStringList r;
        for (const auto &row : content().Rows().rows)
            r << QStringList { row.checked ? "x" : "-", row.cells[1], row.cells[2], row.cells[3],
                row.cells[5] }
                     .join('|');
        return r;
    }
    // Answers the setup write dialog with a destination.
    static void confirmWrite(qint64 id)
    {
        // Waits for the dialog to appear, so confirmWrite has to be called before the send that
        // opens it.
        WhenShown<WriteSTPDialog>(&WriteSTP, [id](WriteSTPDialog &d) {
            d.EFT()->setText(QString::number(id));
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        });
    }
    QString savedFile()
    {
        ::SetupLoader().ShowMeX(1030);
        const QString path = dir.filePath(QStringLiteral("trio.vstp"));
        ui.fileAnswer = path;
        ::SetupLoader().SaveSetup(1030);
        return path;
    }

    // The destination the write dialog proposes when a saved file is loaded and the loading
    // question is given the answer; the dialog is then cancelled.
    QString proposedOnLoad(int given, QString path = QString())
    {
        // A path made earlier lets a test change the store between saving and loading; without one
        // the file is saved here. Settling afterwards lets the window closed by the save go away.
        if (path.isEmpty())
            path = savedFile();
        PumpEvents::settle();
        ui.fileAnswer = path;
        answer = given;
        // Stays empty if no write dialog appears. The menu's ID given to LoadSetup is 5, so a
        // result of 1030 or 41 cannot come from there.
        QString proposed;
        WhenShown<WriteSTPDialog>(&WriteSTP, [&](WriteSTPDialog &d) {
            proposed = d.EFT()->text();
            QTest::mouseClick(d.CancelB(), Qt::LeftButton);
        });
        ::SetupLoader().LoadSetup(5);
        return proposed;
    }

    QTemporaryDir dir;
    QTimer loadQuestion;
    QStringList asked, titles;
    int answer = SetupLoaderWindow::kCustom;
};

}  // namespace

TEST_F(SetupLoader, TheWindowStandsAtItsDesignSizeWithItsMenusAndButtons)
{
    SetupLoaderWindow &w = ::SetupLoader();
    w.show();
    PumpEvents::settle();
    EXPECT_EQ(w.Face()->size(), SetupLoaderWindow::kDesignSize);
    // Shown at its design size the container reaches the window's bottom edge.
    EXPECT_EQ(w.SetPrgC()->geometry(), QRect(7, 28, 890, 351));
    EXPECT_EQ(w.SetPrgC()->DepList()->x(), 353);
    EXPECT_EQ(w.SetPrgC()->DepList()->y(), 1);
    EXPECT_EQ(w.SetPrgC()->DepList()->width(), 538);
    EXPECT_TRUE(w.ButtonO()->isHidden());
    EXPECT_EQ(w.ButtF(3)->x() - (w.ButtF(2)->x() + w.ButtF(2)->width()), 13);
    EXPECT_EQ(w.ButtF(0)->Caption, QStringLiteral("Import"));
    EXPECT_EQ(w.SetLab()->text(), QStringLiteral("Object dependencies:"));

    QStringList items;
    for (QAction *menu : w.menuBar()->actions()) {
        items << menu->text();
        for (QAction *item : menu->menu()->actions())
            items << (item->isSeparator()
                    ? QStringLiteral("-")
                    : item->text() + ' ' + item->shortcut().toString(QKeySequence::PortableText));
    }
    EXPECT_EQ(items,
        (QStringList { "&File", "Import Current Multi Ctrl+I", "-", "Load Multi Arrangement Ctrl+L",
            "Save Multi Arrangement Ctrl+S", "-", "Close ", "MIDI", "Reload All Setup Objects Ctrl+O" }));

    // The window's height includes the menu bar, so the bar's height is added to give a face of
    // exactly 600 x 500.
    w.resize(600, 500 + w.menuWidget()->sizeHint().height());
    PumpEvents::settle();
    EXPECT_EQ(w.Face()->size(), QSize(600, 500));
    // Just the height follows the window: 500 - 28 - 20 = 452, while the width stays 890 on a face
    // 600 wide. At the smallest face the same sum gives 64 - 28 - 20 = 16.
    EXPECT_EQ(w.SetPrgC()->geometry(), QRect(7, 28, 890, 452));
    // The face goes no smaller than 64 x 64, where the container is 16 high, nor past 32000 x 32000.
    const int barHeight = w.menuWidget()->sizeHint().height();
    EXPECT_EQ(w.minimumSize(), QSize(64, 64 + barHeight));
    EXPECT_EQ(w.maximumSize(), QSize(32000, 32000 + barHeight));
    w.resize(10, 10);
    PumpEvents::settle();
    EXPECT_EQ(w.Face()->size(), QSize(64, 64));
    EXPECT_EQ(w.SetPrgC()->geometry(), QRect(7, 28, 890, 16));

    const SetupDepList *list = w.SetPrgC()->DepList();
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < SetupDepList::kColumns; ++c) {
        headings << list->horizontalHeaderItem(c)->text();
        widths << list->columnWidth(c);
    }
    EXPECT_EQ(headings, (QStringList { "Send ", "Kind", "Curr ID", "New ID", "Object", "Data - Reload" }));
    EXPECT_EQ(widths, (QList<int> { 50, 60, 50, 50, 200, 100 }));
    EXPECT_EQ(SetupDepList::RowColour(0), QColor(0xF1F6FE));
    EXPECT_EQ(SetupDepList::RowColour(1), QColor(Qt::white));
    EXPECT_EQ(SetupDepList::RowColour(2), QColor(0xF1F6FE));

    // Nothing to save yet; closing and opening again gives a fresh window and the same bar.
    EXPECT_TRUE(w.MenuHandler(QStringLiteral("FileSaveSetup")));
    EXPECT_TRUE(ui.fileTitles.isEmpty());
    QMenuBar *bar = w.menuBar();
    w.MenuHandler(QStringLiteral("FileQuit"));
    PumpEvents::settle();
    SetupLoaderWindow &again = ::SetupLoader();
    EXPECT_NE(&again, &w);
    EXPECT_EQ(again.menuBar(), bar);
    EXPECT_FALSE(again.SetPrgC()->HasSA);
}

// While the user drags the window's edge the container stays; when the drag ends it ends 20 pixels
// above the window's bottom edge.
TEST_F(SetupLoader, WhileTheUserDragsTheContainerWaitsForTheEndOfTheDrag)
{
    SetupLoaderWindow &w = ::SetupLoader();
    w.show();
    PumpEvents::settle();
    UserResize::StepArea(w, *w.Face(), { 900, 450 });
    UserResize::StepArea(w, *w.Face(), { 900, 500 });
    ASSERT_EQ(w.Face()->size(), QSize(900, 500));
    EXPECT_EQ(w.SetPrgC()->geometry(), QRect(7, 28, 890, 351));
    UserResize::End(w);
    EXPECT_EQ(w.SetPrgC()->geometry(), QRect(7, 28, 890, 452));
}

// Whenever the window becomes active it takes the keyboard focus itself, so no button keeps it.
TEST_F(SetupLoader, ActivationTakesTheFocusFromTheButtons)
{
    SetupLoaderWindow &w = ::SetupLoader();
    w.show();
    PumpEvents::settle();
    w.ButtF(2)->setFocus();
    ASSERT_EQ(w.focusWidget(), w.ButtF(2));
    // Sent by hand, so the check does not depend on whether the window system really activates the
    // window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.focusWidget(), &w);
}

// The container lays its list out as it opens only on macOS; elsewhere the list keeps its design
// height until the first resize.
TEST_F(SetupLoader, TheListFollowsTheContainerFromTheOpeningOnlyOnMacOS)
{
    const bool macx = MacModule::MACX;
    for (const bool mac : { true, false }) {
        SCOPED_TRACE(mac ? "macOS" : "elsewhere");
        // The flag counts when the window opens, so it is set before the window is made. FileQuit
        // and settling at the end of the pass remove that window, and the next pass gets its own.
        MacModule::MACX = mac;
        SetupLoaderWindow &w = ::SetupLoader();
        w.show();
        PumpEvents::settle();
        EXPECT_EQ(w.SetPrgC()->DepList()->height(), mac ? 345 : 329);
        w.resize(600, 500 + w.menuWidget()->sizeHint().height());
        PumpEvents::settle();
        EXPECT_EQ(w.SetPrgC()->DepList()->height(), 446);
        w.MenuHandler(QStringLiteral("FileQuit"));
        PumpEvents::settle();
    }
    MacModule::MACX = macx;
}

TEST_F(SetupLoader, SaveSetupAsksForTheSetupListsItsObjectsAndWritesAFile)
{
    // The first look finds the zone programs, and once they have arrived what they use.
    ::SetupLoader().ShowMeX(1030);
    // Read level by level: the setup, its programs, then what those use. The third zone repeats
    // program 1100 and adds no request.
    EXPECT_EQ(reads->opens,
        (QList<Key> {
            { kSetup, 1030 }, { kProgram, 1100 }, { kProgram, 1200 }, { kChain, 300 }, { kAlg, 2000 } }));
    // In the list a program is followed at once by its own objects, so 1100 brings its chain and
    // its algorithm twice: seven rows for four objects.
    EXPECT_EQ(rows(),
        (QStringList { "x|PROG_1|1100||USER", "x|INSRT|0300||USER", "x|Lr ALG 2|2000||USER",
            "x|PROG_2|1200||USER", "x|PROG_3|1100||USER", "x|INSRT|0300||USER", "x|Lr ALG 2|2000||USER" }));
    reads->opens.clear();
    const QString path = dir.filePath(QStringLiteral("trio.vstp"));
    ui.fileAnswer = path;
    ::SetupLoader().SaveSetup(1030);
    // Each object asked for once, after the setup.
    EXPECT_EQ(reads->opens,
        (QList<Key> {
            { kSetup, 1030 }, { kProgram, 1100 }, { kChain, 300 }, { kAlg, 2000 }, { kProgram, 1200 } }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The setup's record opens the file and carries its ID. The two programs are found by their
    // record heads and the chain by its name.
    EXPECT_TRUE(text.startsWith("Set**Dat*>1030"));
    for (const char *record : { "Prog*Dat*>1100", "Prog*Dat*>1200", "Hall" })
        EXPECT_TRUE(text.contains(record)) << record;
    EXPECT_TRUE(::SetupLoader().SetPrgC()->Rows().rows.isEmpty());  // closed after the save: a new window
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(SetupLoader, ALoadedFileIsShownAskedAboutAndSentWhereTheUserSays)
{
    const QString path = savedFile();
    PumpEvents::settle();
    ui.fileAnswer = path;
    ::SetupLoader().LoadSetup(7);
    // The question names the file's own 1030 and not the 7 given to LoadSetup. The default answer,
    // kCustom, leaves the window open with the arrangement.
    ASSERT_EQ(asked, QStringList { "Trio     ( USER ID# 1030 )" });
    EXPECT_EQ(titles, QStringList { "Select Loading Mode" });
    SetProgCont &c = content();
    EXPECT_TRUE(c.ImpType);
    EXPECT_FALSE(::SetupLoader().ButtonO()->isHidden());
    EXPECT_EQ(c.LCD()->Caption[0].trimmed(), QStringLiteral("Trio"));
    for (int z = 0; z < 3; ++z)
        EXPECT_TRUE(c.ZoneSum(z)->isVisibleTo(&c)) << z;
    EXPECT_EQ(c.ZoneSum(1)->mID, QStringLiteral("1200"));
    QDir().mkpath(ScreenshotDir());
    ::SetupLoader().grab().save((ScreenshotDir() + QStringLiteral("/setup_loader.png")));

    // A press on a New ID cell opens the picker on what it shows, before any release.
    SetupDepList *list = c.DepList();
    const auto press = [list](int row, int column) {
        const QPoint at = list->visualItemRect(list->item(row, column)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    };
    const auto release = [list](int row, int column) {
        const QPoint at = list->visualItemRect(list->item(row, column)).center();
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    };
    QueuePicker picker;
    // One answer for two presses on row 3. The first turns program 1200 into 1456; the second
    // finds the queue empty, and its -1 leaves 1456 in place.
    picker.answers = { 1456 };
    press(3, 3);
    EXPECT_EQ(picker.shown, QStringList { "PROG_|1200" });
    EXPECT_EQ(c.Rows().rows[3].cells[3], QStringLiteral("1456"));
    release(3, 3);
    EXPECT_EQ(picker.shown.size(), 1);  // the release opens nothing more
    press(3, 3);
    release(3, 3);
    EXPECT_EQ(picker.shown.last(), QStringLiteral("PROG_|1456"));
    // A Data cell of a loaded file reloads nothing.
    press(0, 5);
    release(0, 5);

    // Sent to 1031: the setup and every object, each prepared, written and saved.
    writes->saves.clear();
    confirmWrite(1031);
    c.ButtFunction(3);
    // Waits for the save of the setup and then settles, so that other saves still under way are
    // counted too.
    PumpEvents::until([&] { return writes->saves.contains(Key(kSetup, 1031)); });
    PumpEvents::settle();
    EXPECT_EQ(writes->saves.value(Key(kSetup, 1031)), 1);
    EXPECT_EQ(writes->saves.value(Key(kProgram, 1100)), 1);
    EXPECT_EQ(writes->saves.value(Key(kProgram, 1456)), 1);
    EXPECT_EQ(writes->saves.value(Key(kChain, 300)), 1);
    EXPECT_EQ(writes->saves.value(Key(kAlg, 2000)), 1);
    // The setup in the store has to name 1456, the new ID given to the second zone's program, or
    // the zone would still point to 1200. The arrangement on show keeps the 1200 it was loaded
    // with.
    EXPECT_EQ(store().Setup(1031).FUN_Zone_Program(1), 1456);
    EXPECT_EQ(c.ZoneSum(1)->mID, QStringLiteral("1200"));
}

TEST_F(SetupLoader, TheLoadQuestionNamesTheFilesSetup)
{
    // The name is trimmed and the ID decides the label: 1030 is a user setup, 12 a factory one,
    // and 0 and 2048 get the plain "ID#".
    EXPECT_EQ(SetupLoaderWindow::LoadQuestion("  Trio ", 1030), QStringLiteral("Trio     ( USER ID# 1030 )"));
    EXPECT_EQ(SetupLoaderWindow::LoadQuestion("Trio", 12), QStringLiteral("Trio     ( ROM ID# 12 )"));
    EXPECT_EQ(SetupLoaderWindow::LoadQuestion("Trio", 0), QStringLiteral("Trio     ( ID# 0 )"));
    EXPECT_EQ(SetupLoaderWindow::LoadQuestion("Trio", 2048), QStringLiteral("Trio     ( ID# 2048 )"));
}

TEST_F(SetupLoader, AnswerThreeSendsToTheFilesOwnSetup)
{
    EXPECT_EQ(proposedOnLoad(SetupLoaderWindow::kSendOriginal), QStringLiteral("1030"));
}

// Sending to unused locations proposes the first empty setup ID of all, factory IDs included.
TEST_F(SetupLoader, AnswerTwoProposesTheFirstEmptySetup)
{
    const QString path = savedFile();
    // Filled after the file was saved. IDs 1 to 40 are now taken, so the first empty one is 41.
    for (int id = 1; id <= 40; ++id)
        store().Setup(id).CopyFrom(setupImage());
    EXPECT_EQ(proposedOnLoad(SetupLoaderWindow::kSendUnused, path), QStringLiteral("41"));
}

TEST_F(SetupLoader, AFileWithoutASetupIsRefusedWithoutAQuestion)
{
    const QString path = dir.filePath(QStringLiteral("junk.vstp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, 'x'));
    file.close();
    ui.fileAnswer = path;
    // A refused file may cause one message, but no question and nothing sent to the instrument, so
    // the count taken here must not change.
    const qsizetype before = sim->received.size();
    ::SetupLoader().LoadSetup(1030);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(sim->received.size(), before);
}

TEST_F(SetupLoader, KeptFilesThatDoNotReadWholeAreRefusedNamingWhatIsWrong)
{
    struct Case
    {
        const char *file;
        const char *message;
    };
    // The expected texts name the file without its folder, then the record and what is wrong with
    // it. They depend on the content of the kept files, so the two have to change together.
    const Case cases[] = {
        { "setup-image-of-51-bytes.vstp",
            "The setup arrangement file \"setup-image-of-51-bytes.vstp\" was not "
            "loaded: setup record 0128 is damaged: it holds no readable setup." },
        { "zone-0-naming-program-0.vstp",
            "The setup arrangement file \"zone-0-naming-program-0.vstp\" was not "
            "loaded: setup record 0002 at byte 1 is not closed." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ui.messages.clear();
        asked.clear();
        ui.fileAnswer = TestDataPath(QStringLiteral("arrangement/") + QLatin1String(c.file));
        const qsizetype before = sim->received.size();
        ::SetupLoader().LoadSetup(1030);
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_EQ(ui.messages, QStringList { QString::fromUtf8(c.message) });
        EXPECT_EQ(sim->received.size(), before);
    }
}

TEST_F(SetupLoader, ARefusedSaveIsReportedAndTheStoreKeepsItsObjects)
{
    const QString path = savedFile();
    PumpEvents::settle();
    store().Setup(1031).CopyFrom(setupImage());
    // A copy of the bytes and not a reference, so it still holds the old setup if the store
    // changes.
    const QByteArray old = store().Setup(1031).DATA;
    ui.fileAnswer = path;
    ::SetupLoader().LoadSetup(1030);
    // Set after the load, so that the refusal meets the send and not the steps that prepare it.
    writes->refuseCommand = 0x21;
    RefusedSendCloser user;
    confirmWrite(1031);
    content().ButtFunction(3);
    PumpEvents::until([&] { return !user.shown.isEmpty(); }, 5000);
    PumpEvents::settle();
    ASSERT_EQ(user.shown.size(), 1);
    EXPECT_TRUE(user.shown[0].startsWith(QLatin1String("The instrument refused the object ID# ")));
    EXPECT_EQ(store().Setup(1031).DATA, old);
}

TEST_F(SetupLoader, TheSendGoesToAnySetupIdUpTo2048)
{
    const QString path = savedFile();
    PumpEvents::settle();
    ui.fileAnswer = path;
    ::SetupLoader().LoadSetup(1030);
    // 2049 goes first: nothing reaches the instrument, and the arrangement stays open for 2048 in
    // the next pass. With no save to wait for, that case just settles and compares the traffic.
    for (qint64 id : { 2049, 2048 }) {
        SCOPED_TRACE(id);
        writes->saves.clear();
        const auto before = sim->received.size();
        confirmWrite(id);
        content().ButtFunction(3);
        if (id == 2049) {
            PumpEvents::settle();
            EXPECT_EQ(sim->received.size(), before);
            continue;
        }
        PumpEvents::until([&] { return writes->saves.contains(Key(kSetup, 2048)); });
        PumpEvents::settle();
        EXPECT_EQ(writes->saves.value(Key(kSetup, 2048)), 1);
    }
}

TEST_F(SetupLoader, ReloadAllAsksForUserAndMissingObjectsOnce)
{
    // Removed before the window opens, so the algorithm is asked for in vain and its row shows "!"
    // without a tick. The reload then asks for it again together with the user objects.
    reads->objects.remove({ kAlg, 2000 });
    ::SetupLoader().ShowMeX(1030);
    PumpEvents::settle();
    EXPECT_TRUE(rows().contains(QStringLiteral("-|Lr ALG 2|2000||!")));
    reads->opens.clear();
    ::SetupLoader().MenuHandler(QStringLiteral("MIDIReloadAllSetupObjects"));
    EXPECT_EQ(reads->opens,
        (QList<Key> {
            { kSetup, 1030 }, { kProgram, 1100 }, { kChain, 300 }, { kAlg, 2000 }, { kProgram, 1200 } }));

    // Select All leaves the "!" row unticked; Deselect All clears every tick.
    content().RunOption(SetProgCont::kDeselectAll);
    EXPECT_FALSE(rows().join(' ').contains("x|"));
    content().RunOption(SetProgCont::kSelectAll);
    EXPECT_TRUE(rows().contains(QStringLiteral("-|Lr ALG 2|2000||!")));
    EXPECT_TRUE(rows().contains(QStringLiteral("x|PROG_1|1100||USER")));

    // A destination needs a selected row.
    ::SetupLoader().MenuHandler(QStringLiteral("OptionsSelectDestinationID"));
    EXPECT_EQ(ui.messages, QStringList { "Select an object from the list!" });
}

// "Assign IDs to Empty Locations" shows a new ID only where the send stores the object: the
// factory aux chain of a zone's program, which the send leaves where it is, keeps none.
TEST_F(SetupLoader, AssignedIdsLeaveTheFactoryChainWithoutANewId)
{
    const int factoryId = FirstFactoryChain();
    ASSERT_GT(factoryId, 0);
    ObjProgramClass beta;
    beta.CopyFrom(ObjProgramTestImages::unlinked(1, "Beta"));
    beta.Change_AUX1(factoryId);
    put(kProgram, 1200, beta.DATA);
    put(kChain, factoryId, FactoryChainImage(factoryId));
    ::SetupLoader().ShowMeX(1030);
    PumpEvents::settle();
    // Makes sure that the factory chain has its ROM row before IDs are assigned; without that row
    // the loop below would check the other kinds alone.
    ASSERT_TRUE(rows().contains(QStringLiteral("x|AUX1|%1||ROM").arg(factoryId, 4, 10, QLatin1Char('0'))))
        << rows().join(" / ").toStdString();
    content().RunOption(SetProgCont::kAssignEmpty);
    for (const auto &row : content().Rows().rows) {
        SCOPED_TRACE(row.cells[1].toStdString());
        EXPECT_EQ(row.cells[3].isEmpty(), row.cells[1] == QLatin1String("AUX1"));
    }
}

TEST_F(SetupLoader, ImportCurrentMultiArrangesTheSetupEditBuffer)
{
    ObjSetupClass stored;
    stored.CopyFrom(setupImage());
    stored.Bring_Setup_Obj(0);
    ASSERT_TRUE(Program_Banks_Module::VyxSET);
    reads->opens.clear();
    SetupLoaderWindow &w = ::SetupLoader();
    EXPECT_TRUE(w.MenuHandler(QStringLiteral("EditImportCurrentSetup")));
    SetProgCont &c = content();
    // ID 0 marks the edit buffer as the source, which Bring_Setup_Obj(0) filled above.
    EXPECT_EQ(c.mSetID, 0);
    EXPECT_TRUE(reads->opens.isEmpty());
    ASSERT_TRUE(c.HasSetup());
    EXPECT_EQ(c.SA.ObjSet.Name().trimmed(), QByteArray("Trio"));
    EXPECT_EQ(c.SA.ObjSet.FUN_Zone_Count(), 3);
    EXPECT_EQ(c.SA.ObjSet.FUN_Zone_Program(2), 1100);
    // One row for each zone and none for chain 300 or algorithm 2000: the import reads nothing
    // from the instrument, so what the programs use is not listed.
    EXPECT_EQ(c.Rows().count(), 3);
    EXPECT_FALSE(w.ButtonO()->isHidden());
}

TEST_F(SetupLoader, AClickOnTheListWhileAReloadWaitsDoesNothing)
{
    ::SetupLoader().ShowMeX(1030);
    SetProgCont &c = content();
    reads->opens.clear();
    bool clickedWhileBusy = false;
    // Queued before ReloadAll, which runs the event loop while it waits, so the timer fires inside
    // it. The captured Busy() proves that, and the list of reads, the same as for one plain
    // reload, shows that the click on the reload column was dropped.
    QTimer::singleShot(0, [&] {
        clickedWhileBusy = c.Busy();
        c.DepList_CellClick(0, 5);
    });
    c.ReloadAll();
    EXPECT_TRUE(clickedWhileBusy);
    EXPECT_EQ(reads->opens,
        (QList<Key> {
            { kSetup, 1030 }, { kProgram, 1100 }, { kChain, 300 }, { kAlg, 2000 }, { kProgram, 1200 } }));
    EXPECT_FALSE(c.Busy());
}
