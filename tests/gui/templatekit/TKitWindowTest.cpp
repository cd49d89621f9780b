#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "UserResize.h"
#include "app/App.h"
#include "app/Diagnostics.h"
#include "app/MenuCommands.h"
#include "controls/PopupMenu.h"
#include "shell/Win_Manage_Module.h"
#include "templatekit/KitFiles.h"
#include "templatekit/KitValue.h"
#include "templatekit/ParameterKIT.h"
#include "templatekit/TKitCon.h"
#include "templatekit/TKitProp.h"
#include "templatekit/TKitWindow.h"

namespace {

class TKitFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserInterface::install(&ui);
        _ApplicationAddMenuHandlers();
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 1;
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        UserInterface::install(nullptr);
    }
    // The designer as its hidden menu item opens it.
    TKitWindow &open()
    {
        EXPECT_TRUE(app.MenuCommand(QStringLiteral("DebugTemplateKit")));
        EXPECT_TRUE(TKit().isVisible());
        return TKit();
    }
    static void resizeContent(TKitWindow &w, int width, int height)
    {
        const QSize extra = w.size() - w.centralWidget()->size();
        w.resize(width + extra.width(), height + extra.height());
        QApplication::processEvents();
    }
    static QStringList texts(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    // Pop-ups answer with the entry of that text (none when empty), and their entries are kept.
    void answerMenus(const QString &choice)
    {
        PopupMenu::Runner = [this, choice](QMenu &menu, const QPoint &) -> QAction * {
            offered = texts(&menu);
            for (QAction *a : menu.actions())
                if (a->text() == choice)
                    return a;
            return nullptr;
        };
    }

    RecordingUserInterface ui;
    App app;
    QStringList offered;
};

}  // namespace

TEST_F(TKitFixture, WindowLayoutFollowsTheWindowAndThePanelToggle)
{
    TKitWindow &w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Template Design Kit"));
    EXPECT_EQ(w.centralWidget()->size(), QSize(1021, 549));
    EXPECT_EQ(w.KitC()->geometry(), QRect(0, 0, 1021, 416));
    EXPECT_EQ(w.TKitP()->geometry(), QRect(0, 416, 1021, 133));
    EXPECT_EQ(w.ViewHidePanel()->text(), QStringLiteral("Hide Property Panel"));

    resizeContent(w, 1200, 700);
    EXPECT_EQ(w.KitC()->geometry(), QRect(0, 0, 1021, 567));
    EXPECT_EQ(w.TKitP()->geometry(), QRect(0, 567, 1200, 133));

    w.ViewHidePanel()->trigger();
    EXPECT_FALSE(w.TKitP()->isVisible());
    EXPECT_EQ(w.KitC()->height(), 700);
    EXPECT_EQ(w.ViewHidePanel()->text(), QStringLiteral("Show Property Panel"));
    w.ViewHidePanel()->trigger();
    EXPECT_EQ(w.KitC()->height(), 567);
    EXPECT_EQ(w.ViewHidePanel()->text(), QStringLiteral("Hide Property Panel"));

    w.ScrollB()->setValue(7);
    EXPECT_EQ(w.KitC()->y(), -70);
    w.ResizeMe();
    EXPECT_EQ(w.KitC()->y(), 0);
    EXPECT_EQ(w.ScrollB()->value(), 7);

    // The scroll bar alone takes the keyboard focus and is a tab stop; its keys scroll the canvas.
    EXPECT_TRUE(w.ScrollB()->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(w.ScrollB()->focusPolicy() & Qt::ClickFocus);
    EXPECT_EQ(w.KitC()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.TKitP()->focusPolicy(), Qt::NoFocus);
    w.ScrollB()->setFocus();
    QTest::keyClick(w.ScrollB(), Qt::Key_Down);
    EXPECT_EQ(w.ScrollB()->value(), 8);
    EXPECT_EQ(w.KitC()->y(), -80);

    // A window lower than the panel leaves the canvas no room, never a negative height.
    resizeContent(w, 300, 64);
    EXPECT_EQ(w.KitC()->height(), 0);
    // The limits are those of the content under the menu bar: 64 x 64 to 32000 x 32000.
    w.resize(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(w.centralWidget()->size(), QSize(64, 64));
    EXPECT_EQ(w.maximumSize() - w.minimumSize(), QSize(32000 - 64, 32000 - 64));
}

TEST_F(TKitFixture, WhileTheUserDragsNothingMovesAndTheLayoutFollowsWhenTheDragEnds)
{
    TKitWindow &w = open();
    resizeContent(w, 1021, 549);
    QWidget &content = *w.centralWidget();
    UserResize::StepArea(w, content, { 1100, 600 });
    UserResize::StepArea(w, content, { 1200, 700 });
    ASSERT_EQ(content.size(), QSize(1200, 700));
    EXPECT_EQ(w.KitC()->geometry(), QRect(0, 0, 1021, 416));
    EXPECT_EQ(w.TKitP()->geometry(), QRect(0, 416, 1021, 133));

    UserResize::End(w);
    EXPECT_EQ(w.KitC()->geometry(), QRect(0, 0, 1021, 567));
    EXPECT_EQ(w.TKitP()->geometry(), QRect(0, 567, 1200, 133));
}

TEST_F(TKitFixture, MenusAndExitWhichOnlyHides)
{
    TKitWindow &w = open();
    const QMenuBar *bar = w.menuBar();
    QStringList menus;
    for (const QAction *a : bar->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({ "&File", "&Edit", "View" }));
    EXPECT_EQ(texts(bar->actions()[0]->menu()),
        QStringList({ "Load project", "Save Project", "-", "New Project", "-", "Exit" }));
    EXPECT_EQ(texts(bar->actions()[1]->menu()), QStringList({ "Add Control", "Paste" }));
    EXPECT_EQ(texts(bar->actions()[2]->menu()), QStringList({ "Hide Property Panel" }));
    EXPECT_EQ(w.MenuItem("EditAddControl")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(w.MenuItem("EditPaste")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(w.MenuItem("FileQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The kit's items run the kit's commands, not the editor's of the same name.
    w.MenuItem("EditAddControl")->trigger();
    EXPECT_EQ(w.KitC()->CntCount, 2);
    w.KitC()->ParK(1)->Caption = QStringLiteral("Kept");
    w.MenuItem("FileQuit")->trigger();
    EXPECT_FALSE(w.isVisible());
    TKitWindow &again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.KitC()->CntCount, 2);
    EXPECT_EQ(again.KitC()->ParK(1)->Caption, QStringLiteral("Kept"));
}

// The close box and "Exit" only hide the designer, refusing the close; the editor's closing of
// its windows as it quits goes ahead without a question, or it would stop there before the main
// window's exit question.
TEST_F(TKitFixture, ClosingHidesTheDesignerAndKeepsItsDesign)
{
    TKitWindow &w = open();
    w.KitC()->AddControl(true);
    QWindow *window = w.windowHandle();
    ASSERT_NE(window, nullptr);
    QCloseEvent closeBox;
    QApplication::sendEvent(window, &closeBox);
    EXPECT_FALSE(closeBox.isAccepted());
    EXPECT_FALSE(w.isVisible());

    open();
    w.MenuItem("FileQuit")->trigger();
    EXPECT_FALSE(w.isVisible());

    open();
    ui.questions.clear();
    EXPECT_FALSE(window->close());  // a close while the editor is not quitting hides it too
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ui.questions.isEmpty());
    TKitWindow &again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.KitC()->CntCount, 2);
}

// The members of the design take the keyboard focus and show it with a ring, gone with the focus.
TEST_F(TKitFixture, TheFocusedControlShowsARing)
{
    TKitWindow &w = open();
    TKitCon &kit = *w.KitC();
    kit.AddControl(true);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ParameterKIT &zero = *kit.ParK(0);
    ParameterKIT &one = *kit.ParK(1);
    // The ring shows for the keyboard's focus: Tab has been pressed in the window.
    one.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&one, Qt::Key_Tab);
    one.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(one.hasFocus());
    const QImage plain = zero.grab().toImage();
    zero.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(zero.hasFocus());
    EXPECT_NE(zero.grab().toImage(), plain);
    one.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(zero.grab().toImage(), plain);
}

TEST_F(TKitFixture, ControlsTakeTheirHomeCellsAndFreshSettings)
{
    TKitCon &kit = *open().KitC();
    ASSERT_EQ(kit.CntCount, 1);
    for (qint64 n = 1; n <= 10; ++n) {
        kit.AddControl(true);
        if (n == 1) {
            EXPECT_EQ(kit.height(), 220);
        }
    }
    EXPECT_EQ(kit.height(), 310);
    EXPECT_EQ(kit.CntCount, 11);
    struct Cell
    {
        qint64 n;
        QRect rect;
    };
    for (const Cell &c : { Cell { 0, { 0, 0, 59, 100 } }, Cell { 1, { 100, 0, 59, 100 } },
             Cell { 9, { 900, 0, 59, 100 } }, Cell { 10, { 0, 100, 59, 100 } } }) {
        SCOPED_TRACE(c.n);
        const ParameterKIT &k = *kit.ParK(c.n);
        EXPECT_EQ(k.geometry(), c.rect);
        EXPECT_EQ(k.Caption, QStringLiteral("Untitled"));
        EXPECT_EQ(KitValue::ToInt(k.Min), 0);
        EXPECT_EQ(KitValue::ToInt(k.Max), 100);
        EXPECT_EQ(k.Type(), 3);
        EXPECT_EQ(k.Targets(), 0);
    }
    EXPECT_EQ(TKit().TKitP()->PIndex, 10);  // the panel was told to show the new control
    EXPECT_EQ(kit.ParK(-1), nullptr);
    EXPECT_EQ(kit.ParK(11), nullptr);

    kit.SetControl(4);
    EXPECT_EQ(kit.ParK(4)->geometry(), QRect(400, 0, 100, 100));

    kit.ParK(3)->Caption = QStringLiteral("Three");
    kit.NewProject();
    EXPECT_EQ(kit.CntCount, 1);
    EXPECT_FALSE(kit.ParK(3)->isVisible());
    EXPECT_EQ(kit.ParK(3)->Caption, QStringLiteral("Three"));  // kept for reuse
    kit.AddControl(true);
    EXPECT_TRUE(kit.ParK(1)->isVisible());
    EXPECT_EQ(kit.ParK(1)->Caption, QStringLiteral("Untitled"));
}

TEST_F(TKitFixture, DeleteCopyAndPasteMoveSettingsNotRectangles)
{
    TKitCon &kit = *open().KitC();
    kit.AddControl(true);
    kit.AddControl(true);
    const char *names[] = { "A", "B", "C" };
    for (int i = 0; i < 3; ++i) {
        kit.ParK(i)->Caption = QString::fromLatin1(names[i]);
        kit.ParK(i)->PCount = qint64(i);
        for (int j = 0; j < i; ++j)
            kit.ParK(i)->PInx[size_t(j)] = qint64(10 * i + j);
    }
    const QRect rects[] = { kit.ParK(0)->geometry(), kit.ParK(1)->geometry(), kit.ParK(2)->geometry() };

    kit.CopyControl(2);  // C with its two targets
    kit.ParK(2)->Caption = QStringLiteral("C changed");
    kit.DelControl(0);
    EXPECT_EQ(kit.CntCount, 2);
    EXPECT_EQ(kit.ParK(0)->Caption, QStringLiteral("B"));
    EXPECT_EQ(kit.ParK(1)->Caption, QStringLiteral("C changed"));
    EXPECT_EQ(kit.ParK(1)->Targets(), 2);
    EXPECT_FALSE(kit.ParK(2)->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kit.ParK(i)->geometry(), rects[i]);

    kit.PasteControl();  // the copy of the moment, into the reused member 2
    EXPECT_EQ(kit.CntCount, 3);
    EXPECT_TRUE(kit.ParK(2)->isVisible());
    EXPECT_EQ(kit.ParK(2)->Caption, QStringLiteral("C"));
    EXPECT_EQ(kit.ParK(2)->PInx[1], QVariant(qint64(21)));

    for (int i = 0; i < 5; ++i)
        kit.DelControl(0);
    EXPECT_EQ(kit.CntCount, 1);  // the design keeps its last control
}

TEST_F(TKitFixture, ThePressMenusOfAControl)
{
    TKitWindow &w = open();
    TKitCon &kit = *w.KitC();
    kit.AddControl(true);
    ParameterKIT &panel = *kit.ParK(1);
    panel.CntType = qint64(0);
    panel.Min = qint64(0);
    panel.Max = qint64(3);
    panel.Init();
    qint64 sent = -1;
    QObject::connect(&panel, &ParameterKIT::ValueChange, [&](qint64 v) { sent = v; });

    answerMenus(QStringLiteral("3"));
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(offered, QStringList({ "1", "2", "3", "4" }));
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(panel.mValue, 2);
    EXPECT_EQ(w.TKitP()->PIndex, 1);

    // The control menu: copy, then delete, of the control pressed.
    answerMenus(QStringLiteral("Copy "));
    QTest::mouseClick(kit.ParK(0), Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(offered, QStringList({ "Copy ", "Delete" }));
    ASSERT_TRUE(kit.CopyKit);
    answerMenus(QStringLiteral("Delete"));
    QTest::mouseClick(kit.ParK(0), Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(kit.CntCount, 1);
    EXPECT_EQ(kit.ParK(0)->Type(), 0);  // the panel control moved into the first place

    // KitPopMenu's indexes count separators; an empty item ends the list.
    answerMenus(QStringLiteral("B"));
    EXPECT_EQ(TKitCon::KitPopMenu({ "A", "-", "B", "", "C" }, 0, 0), 2);
    EXPECT_EQ(offered, QStringList({ "A", "-", "B" }));
    answerMenus(QString());
    EXPECT_EQ(TKitCon::KitPopMenu({ "A" }, 0, 0), -1);
}

TEST_F(TKitFixture, ShiftAltPressMovesAControlAndDropsItInsideTheCanvas)
{
    TKitCon &kit = *open().KitC();
    kit.AddControl(true);
    kit.AddControl(true);
    kit.AddControl(true);  // control 3 at 300, 0
    ParameterKIT &three = *kit.ParK(3);
    // A press with Shift and Alt is declined by the control and taken by the canvas, which then
    // gets the drags and the release of that press, though the pointer went down on the control:
    // the control follows the pointer, free past the canvas's edges, and is dropped inside them.
    // Through the window, as the pointer comes: the widget pressed keeps the pointer until the
    // release.
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::AltModifier;
    QWindow *window = kit.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto at = [&kit](int x, int y) { return kit.mapTo(kit.window(), QPoint(x, y)); };
    QTest::mousePress(window, Qt::LeftButton, both, at(320, 10));
    EXPECT_TRUE(kit.MovePark);
    EXPECT_EQ(kit.Cur_TK, 3);
    EXPECT_TRUE(three.Moving);
    QTest::mouseMove(window, at(200, 60));
    EXPECT_EQ(three.pos(), QPoint(180, 50));
    QTest::mouseMove(window, at(5, 5));
    EXPECT_EQ(three.pos(), QPoint(-15, -5));
    QTest::mouseRelease(window, Qt::LeftButton, both, at(5, 5));
    EXPECT_EQ(three.pos(), QPoint(0, 0));
    EXPECT_FALSE(kit.MovePark);
    EXPECT_FALSE(three.Moving);
    // Idle again: a plain drag on the canvas's own area moves nothing.
    QTest::mousePress(window, Qt::LeftButton, {}, at(900, 300));
    QTest::mouseMove(window, at(700, 200));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(700, 200));
    EXPECT_EQ(three.pos(), QPoint(0, 0));

    // The control's own first column does not count, the next one does; one modifier is not enough.
    EXPECT_FALSE(kit.Event_MouseDown(200, 50, Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_FALSE(kit.Event_MouseDown(201, 50, Qt::ShiftModifier));
    EXPECT_TRUE(kit.Event_MouseDown(201, 50, Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_EQ(kit.Cur_TK, 2);
    kit.Event_MouseUp(2201, 50);
    EXPECT_EQ(kit.ParK(2)->x(), 2200);  // dropped past the right edge, and left there
}

TEST_F(TKitFixture, ProjectsSaveAndLoadThroughTheDialogs)
{
    TKitWindow &w = open();
    TKitCon &kit = *w.KitC();
    kit.AddControl(true);
    kit.AddControl(true);
    ParameterKIT &two = *kit.ParK(1);
    two.Caption = QStringLiteral("Two");
    two.PCount = qint64(1);
    two.PInx[0] = QStringLiteral("76");
    two.PLayer[0] = 1.0;
    two.PMin[0] = QStringLiteral("0.5");
    two.PMax[0] = qint64(127);
    two.PAct[0] = qint64(1);

    QTemporaryDir dir;
    ui.fileAnswer = dir.filePath(QStringLiteral("kit.txt"));
    w.MenuItem(QStringLiteral("FileSaveProject"))->trigger();
    EXPECT_EQ(ui.fileTitles.last(), QStringLiteral("Save Template"));
    const QByteArray saved
        = KitFiles::Kit_Open_File(dir.filePath(QStringLiteral("kit.txt.vyt"))).value_or("");
    ASSERT_TRUE(saved.startsWith("<Control000<ControlCapUntitledControlCap>"));
    EXPECT_TRUE(saved.contains("<ParLayer1ParLayer><ParMin0.5ParMin>"));

    two.Caption = QStringLiteral("changed");
    kit.AddControl(true);
    ui.fileAnswer = dir.filePath(QStringLiteral("kit.txt.vyt"));
    w.MenuItem(QStringLiteral("FileLoadproject"))->trigger();
    EXPECT_EQ(ui.fileTitles.last(), QStringLiteral("Load Template"));
    EXPECT_EQ(kit.CntCount, 3);
    EXPECT_FALSE(kit.ParK(3)->isVisible());  // left over beyond what the file holds
    EXPECT_EQ(two.Caption, QStringLiteral("Two"));
    EXPECT_EQ(kit.Kit_CollectAll(), saved);  // byte for byte, "0.5" included

    // A 9-byte file is left alone; a longer one without controls is refused and the design stays;
    // a name the open dialog gives without ".vyt" is not read at all.
    struct Case
    {
        const char *name;
        QByteArray text;
        const char *message;
    };
    const Case cases[] = {
        { "short.vyt", "012345678", nullptr },
        { "empty.vyt", "0123456789", "The template holds no controls." },
        { "kit.txt", saved, nullptr },
    };
    KitFiles::Kit_Save_File(dir.filePath(QStringLiteral("kit.txt")), saved);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        kit.AddControl(true);
        KitFiles::Kit_Save_File(dir.filePath(QString::fromLatin1(c.name)), c.text);
        ui.fileAnswer = dir.filePath(QString::fromLatin1(c.name));
        w.MenuItem(QStringLiteral("FileLoadproject"))->trigger();
        EXPECT_EQ(kit.CntCount, 4);
        EXPECT_EQ(ui.messages, c.message ? QStringList { QString::fromLatin1(c.message) } : QStringList {});
        kit.DelControl(3);
    }

    // A file that cannot be opened for reading (here a folder of that name) ends the load without
    // a message, and the design stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.vyt")));
    ui.fileAnswer = dir.filePath(QStringLiteral("folder.vyt"));
    ASSERT_GE(QFileInfo(ui.fileAnswer).size(), KitFiles::kShortest);
    ui.messages.clear();
    w.MenuItem(QStringLiteral("FileLoadproject"))->trigger();
    EXPECT_EQ(kit.CntCount, 3);
    EXPECT_EQ(ui.messages, QStringList {});
}

TEST_F(TKitFixture, ACaptionHoldingAFileTagIsRefusedOnSavingAndTheFileKept)
{
    TKitWindow &w = open();
    TKitCon &kit = *w.KitC();
    kit.AddControl(true);
    kit.AddControl(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kit.vyt"));
    ui.fileAnswer = path;
    w.MenuItem(QStringLiteral("FileSaveProject"))->trigger();
    const QByteArray saved = KitFiles::Kit_Open_File(path).value_or("");
    ASSERT_FALSE(saved.isEmpty());

    // Typed into the property panel: it would come back as another caption and maximum.
    kit.ParK(1)->Caption = QStringLiteral("Level<ControlMax2000");
    ui.messages.clear();
    w.MenuItem(QStringLiteral("FileSaveProject"))->trigger();
    EXPECT_EQ(ui.messages,
        (QStringList { QStringLiteral("Control No. 2 holds the text of a tag of the template "
                                      "file in its caption or a value, and would not read "
                                      "back; the template was not saved.") }));
    EXPECT_EQ(KitFiles::Kit_Open_File(path), saved);
}

// The save is checked against the template load: a design the load would refuse (here a panel
// control whose value menu would list 1002 values, made in the property panel) is not written, the
// file keeps what it held, and the message names the control.
TEST_F(TKitFixture, ADesignItsLoadWouldRefuseIsNotSavedAndTheFileKept)
{
    TKitWindow &w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TKitCon &kit = *w.KitC();
    TKitProp &panel = *w.TKitP();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kit.vyt"));
    const auto save = [&] {
        ui.messages.clear();
        ui.fileAnswer = path;
        w.MenuItem(QStringLiteral("FileSaveProject"))->trigger();
        return KitFiles::Kit_Open_File(path).value_or("");
    };
    const auto typeMax = [&](const QString &text) {
        panel.MaxT()->setFocus();
        panel.MaxT()->selectAll();
        QTest::keyClicks(panel.MaxT(), text);
        QTest::keyClick(panel.MaxT(), Qt::Key_Return);
    };
    panel.ShowMe(0);
    panel.TypeT()->setCurrentIndex(0);
    ASSERT_EQ(panel.TypeT()->currentText(), QStringLiteral("0 Panel Cnt"));
    typeMax(QStringLiteral("1000"));
    const QByteArray saved = save();
    EXPECT_EQ(ui.messages, QStringList {});
    ASSERT_TRUE(saved.contains("<ControlMin0ControlMin><ControlMax1000ControlMax>")) << saved.toStdString();

    typeMax(QStringLiteral("1001"));
    EXPECT_EQ(save(), saved);
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("Control No. 1 ranges over more than 1001 values; the template was not saved.") });

    // What was saved still loads: the panel of 1001 values.
    ui.messages.clear();
    ui.fileAnswer = path;
    w.MenuItem(QStringLiteral("FileLoadproject"))->trigger();
    EXPECT_EQ(ui.messages, QStringList {});
    EXPECT_EQ(kit.CntCount, 1);
    EXPECT_EQ(KitValue::ToInt(kit.ParK(0)->Max), 1000);
}
