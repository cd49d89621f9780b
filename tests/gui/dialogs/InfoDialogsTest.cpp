#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "WhenShown.h"
#include "app/AboutWin.h"
#include "app/App.h"
#include "app/Folders.h"
#include "app/Intr.h"
#include "app/MacModule.h"
#include "app/MessageBoxUserInterface.h"
#include "controls/ControlInput.h"
#include "controls/GuiState.h"
#include "dialogs/MsgWin.h"
#include "dialogs/PrefWin.h"
#include "performance/StatWin.h"
#include "shell/MacModuleSettings.h"
#include "shell/Win_Manage_Module.h"

namespace {

// The real question box, answered by what a step does once it is shown.
class MsgWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserInterface::install(&boxes);
        GuiState::OKSelect = 0;
    }
    void TearDown() override { UserInterface::install(nullptr); }
    MessageBoxUserInterface boxes;
};

struct Seen
{
    QStringList visible;  // button texts from left to right
    QString text;
    Qt::Alignment alignment;
    QSize size;
};

Seen look(MsgWinDialog &box)
{
    Seen seen { {}, box.Stat()->text(), box.Stat()->alignment(), box.size() };
    QList<QPushButton *> buttons { box.PushB(0), box.PushB(1), box.PushB(2) };
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    for (QPushButton *b : buttons)
        if (b->isVisible())
            seen.visible.append(b->text());
    return seen;
}

}  // namespace

TEST_F(MsgWinTest, MessageOffersThreeButtonsAskTwoAndReturnAnswersCancel)
{
    Seen seen;
    WhenShown<MsgWinDialog>(&MsgWin, [&](MsgWinDialog &box) {
        seen = look(box);
        QTest::keyClick(&box, Qt::Key_Escape);  // no cancel button: the question stays
        EXPECT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    GuiState::OKSelect = 1;
    EXPECT_EQ(UI().Message(QStringLiteral("Transmit Multi Data?\nThis may replace existing Multis.")), 0);
    EXPECT_EQ(GuiState::OKSelect, 0);
    EXPECT_EQ(seen.visible, (QStringList { "No", "Yes", "Cancel" }));
    EXPECT_EQ(seen.text.split('\n').size(), 2);
    EXPECT_EQ(seen.alignment, Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(seen.size, QSize(453, 87));

    WhenShown<MsgWinDialog>(&MsgWin, [&](MsgWinDialog &box) {
        seen = look(box);
        EXPECT_EQ(box.PushB(1)->x(), 254);  // Yes and Cancel keep their places
        box.PushB(1)->click();
    });
    EXPECT_EQ(UI().Ask(QStringLiteral("Delete Setup 1030   Big Stack?")), 1);
    EXPECT_EQ(seen.visible, (QStringList { "Yes", "Cancel" }));

    // A fresh box for every question: No is back after an Ask.
    WhenShown<MsgWinDialog>(&MsgWin, [&](MsgWinDialog &box) {
        seen = look(box);
        box.PushB(2)->click();
    });
    EXPECT_EQ(UI().Message(QStringLiteral("Transmit Alg User Data?")), 2);
    EXPECT_EQ(seen.visible, (QStringList { "No", "Yes", "Cancel" }));
}

// Cancel is the default button: Return or Enter answers 0 wherever Tab has put the focus, in
// both forms. The focus goes Cancel, No, Yes; in an Ask the hidden No is passed over.
TEST_F(MsgWinTest, ReturnAfterTabStillAnswersCancel)
{
    struct Case
    {
        bool ask;
        int tabs;
        Qt::Key key;
        const char *focused;
    };
    const Case cases[] = {
        { false, 1, Qt::Key_Return, "No" }, { false, 2, Qt::Key_Enter, "Yes" },
        { false, 3, Qt::Key_Return, "Cancel" }, { true, 1, Qt::Key_Return, "Yes" },
        { true, 1, Qt::Key_Enter, "Yes" },  { true, 2, Qt::Key_Return, "Cancel" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2 tabs, %3").arg(c.ask ? "Ask" : "Message").arg(c.tabs).arg(c.key == Qt::Key_Return ? "Return" : "Enter").toStdString());
        QString focused;
        WhenShown<MsgWinDialog>(&MsgWin, [&](MsgWinDialog &box) {
            box.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.PushB(0)->setFocus();
            // The box's own focus widget: the application's may still be unset while the window
            // system has not yet made the box active.
            for (int i = 0; i < c.tabs; ++i)
                QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
            if (auto *b = qobject_cast<QPushButton *>(box.focusWidget()))
                focused = b->text();
            QTest::keyClick(box.focusWidget(), c.key);
            if (box.isVisible())
                box.PushB(1)->click();  // Return pressed nothing: leave with a wrong answer
        });
        GuiState::OKSelect = 1;
        const QString text = QStringLiteral("Delete Program 0005   Big Piano?");
        EXPECT_EQ(c.ask ? UI().Ask(text) : UI().Message(text), 0);
        EXPECT_EQ(focused, c.focused);
    }
}

TEST_F(MsgWinTest, ClosingTheBoxFromItsFrameAnswersCancelNotAnEarlierYes)
{
    GuiState::OKSelect = 1;
    WhenShown<MsgWinDialog>(&MsgWin, [](MsgWinDialog &box) { box.close(); });
    EXPECT_EQ(UI().Ask(QStringLiteral("Delete Program 0005?")), 0);
}

// The master writes ask in the platform's box: Yes, No and Cancel, and no title.
TEST_F(MsgWinTest, TheYesNoCancelBoxHasNoTitleAndAnswersByItsButtons)
{
    struct Case
    {
        QMessageBox::StandardButton press;
        qint64 answer;
    };
    const Case cases[] = { { QMessageBox::Yes, 1 }, { QMessageBox::No, 2 }, { QMessageBox::Cancel, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        QString title = QStringLiteral("unset"), text;
        QMessageBox::StandardButtons buttons;
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            title = box.windowTitle();
            text = box.text();
            buttons = box.standardButtons();
            box.button(c.press)->click();
        });
        EXPECT_EQ(UI().yesNoCancel(QStringLiteral("Write Master Settings?")), c.answer);
        EXPECT_EQ(title, QString());
        EXPECT_EQ(text, QStringLiteral("Write Master Settings?"));
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
}

// A confirmation is a box with OK and Cancel and no title; OK answers true.
TEST_F(MsgWinTest, AConfirmationOffersOkAndCancel)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QMessageBox::StandardButtons offered;
        QString title;
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            offered = box.standardButtons();
            title = box.windowTitle();
            box.button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        const QString question = QStringLiteral("Sort bank programs into corresponding library categories?");
        EXPECT_EQ(UI().confirm(question), ok);
        EXPECT_EQ(offered, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_TRUE(title.isEmpty());
    }
}

// The keyboard's status strip closes and deletes itself on its own timer; a message or question
// that comes while the strip is the active window (a reply time-out, say) must outlive it.
TEST_F(MsgWinTest, BoxesShownWhileTheStatusStripIsActiveOutliveItsTimer)
{
    for (const bool asking : {false, true}) {
        SCOPED_TRACE(asking ? "question" : "message");
        StatWin::Show(QStringLiteral("Octave 3"));
        QPointer<StatWin> strip(&StatWin::Instance());
        strip->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(strip.data()));
        ASSERT_EQ(QApplication::activeWindow(), strip.data());

        QWidget *const stripWidget = strip.data();
        QWidget *parent = stripWidget;
        bool stripGoneWhileShown = false;
        WhenModalShown<QMessageBox>([&](QMessageBox &box) {
            parent = box.parentWidget();
            QPointer<QMessageBox> open(&box);
            // The strip's second runs out inside the box's loop.
            stripGoneWhileShown = PumpEvents::until([&] { return !strip; }, 5000);
            ASSERT_TRUE(open);
            open->button(asking ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        if (asking)
            EXPECT_TRUE(UI().question(QStringLiteral("Retry?")));
        else
            UI().message(QStringLiteral("No answer from the instrument."));
        EXPECT_TRUE(stripGoneWhileShown);
        EXPECT_NE(parent, stripWidget);
        EXPECT_TRUE(!parent || parent->inherits("HMAINWindow"));
    }
}

// A box or file dialog opened from a modal window stands over that window; the window closing
// and deleting itself while the box waits (a transfer's status window at its end, say) leaves the
// box up and answering.
TEST_F(MsgWinTest, ABoxStandsOverTheModalWindowItCameFromAndOutlivesIt)
{
    for (const bool choosing : { false, true }) {
        SCOPED_TRACE(choosing ? "file dialog" : "message");
        auto *opener = new QDialog;
        opener->setAttribute(Qt::WA_DeleteOnClose);
        opener->setWindowModality(Qt::ApplicationModal);
        opener->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opener));
        QPointer<QDialog> alive(opener);
        QWindow *const openerWindow = opener->windowHandle();
        QWindow *over = nullptr;
        bool outlived = false;
        const auto answer = [&](QDialog &box) {
            over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
            QPointer<QDialog> open(&box);
            alive->close();
            PumpEvents::until([&] { return !alive; }, 5000);
            outlived = !alive && open && open->isVisible();
            if (open)
                open->reject();
        };
        if (choosing) {
            WhenModalShown<QFileDialog>(answer);
            EXPECT_TRUE(UI().chooseOpenFile(QStringLiteral("Load FX Chain"), { "Any (*)" }).isEmpty());
        } else {
            WhenModalShown<QMessageBox>(answer);
            UI().message(QStringLiteral("No instrument is connected."));
        }
        EXPECT_EQ(over, openerWindow);
        EXPECT_TRUE(outlived);
        delete alive.data();
    }
}

// A box, the editor's question box or a file dialog opened from a window the user works in (no
// modal one up) stands over that window, and once it is answered that window is the active one
// again, not the main window.
TEST_F(MsgWinTest, ABoxStandsOverTheWindowItCameFromAndHandsItBackTheActivation)
{
    QWidget opener;
    opener.setWindowTitle(QStringLiteral("Object Loader"));
    opener.resize(300, 200);
    opener.show();
    const struct
    {
        const char *name;
        std::function<void()> open;
    } boxes[] = {
        { "message", [] { UI().message(QStringLiteral("There are no user programs to send.")); } },
        { "question", [] { UI().question(QStringLiteral("Retry?")); } },
        { "question box", [] { UI().Ask(QStringLiteral("Delete Program 0005?")); } },
        { "file dialog", [] { UI().chooseOpenFile(QStringLiteral("Load FX Chain"), { "Any (*)" }); } },
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.name);
        opener.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
        QWindow *over = nullptr;
        WhenModalShown<QDialog>([&](QDialog &box) {
            over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
            if (auto *question = qobject_cast<MsgWinDialog *>(&box))
                question->PushB(0)->click();
            else
                box.reject();
        });
        b.open();
        EXPECT_EQ(over, opener.windowHandle());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&opener));
    }
}

namespace {

class PrefWinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MacModule::GetSystemFolders();
        // What start-up sets and makes; a test run alone has neither yet.
        MacModule::INI_FILE = QStringLiteral("hvyxkmc.ini");
        QDir().mkpath(MacModule::app_pref_path);
        Win_Manage_Module::Pref_Control.fill(0);
        Win_Manage_Module::Pref_StartUp.fill(0);
        Win_Manage_Module::Pref_Control[0] = 1;  // as start-up sets it before reading the settings
    }
    void TearDown() override
    {
        if (window)
            window->close();
        Win_Manage_Module::Pref_Control.fill(0);
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_StartUp.fill(0);
    }
    PrefWinWindow &open()
    {
        window = &PrefWin();
        window->show();
        return *window;
    }
    static QList<QByteArray> settingsLines()
    {
        MacModule::ReadWriteIni("W");
        QFile f(MacModule::app_pref_path + "hvyxkmc.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
    }
    QPointer<PrefWinWindow> window;
};

}  // namespace

TEST_F(PrefWinTest, ShowsTheStartValuesAndStoresEachChangeAtOnce)
{
    PrefWinWindow &w = open();
    EXPECT_EQ(w.size(), QSize(492, 333));
    EXPECT_EQ(w.windowTitle(), "Preferences");
    EXPECT_EQ(w.ECcom(0)->currentText(), "Scroll Down to Increase values");
    EXPECT_EQ(w.ECcom(1)->currentText(), "1");
    EXPECT_EQ(w.ECcom(2)->currentText(), "Vertical");
    EXPECT_FALSE(w.SUBox(1)->isChecked());
    EXPECT_TRUE(w.SUBox(2)->isChecked());

    w.ECcom(0)->setCurrentIndex(1);
    w.ECcom(1)->setCurrentText("5");
    w.ECcom(1)->setCurrentIndex(4);
    w.SUBox(2)->click();
    w.SUBox(1)->click();
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], -1);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[1], 4);
    EXPECT_EQ(Win_Manage_Module::Pref_StartUp[2], 1);
    EXPECT_EQ(Win_Manage_Module::Pref_StartUp[1], 1);

    // A knob reads the direction at its next wheel turn: a turn downwards now lowers it.
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    EXPECT_EQ(ControlInput::WheelStep(&down), -1);

    const QList<QByteArray> lines = settingsLines();
    ASSERT_GE(lines.size(), 24);
    EXPECT_EQ(lines[14], "1");  // prompt on exit, unticked
    EXPECT_EQ(lines[22], "-1");  // wheel
    EXPECT_EQ(lines[23], "4");  // resolution "5"

    // Escape closes the window and keeps what was chosen.
    QTest::keyClick(&w, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], -1);
}

// The window as it is laid out: every control at its place and size, the captions whole in the
// window's font, and no start-screen choice; the start-screen entry is only carried through the
// settings file (line 13), never shown or changed here.
TEST_F(PrefWinTest, ControlsStandWhereTheLayoutPutsThem)
{
    Win_Manage_Module::Pref_StartUp[0] = 1;
    PrefWinWindow &w = open();
    struct Case
    {
        const char *text;
        QRect at;
    };
    const Case cases[] = {
        { "OK", { 369, 286, 80, 18 } },
        { "Mouse wheel value adjustment:", { 26, 60, 201, 20 } },
        { "Scroll Down to Increase values", { 239, 60, 202, 20 } },
        { "Parameter label-slider resolution:", { 26, 100, 201, 20 } },
        { "1", { 239, 100, 74, 20 } },
        { "Check for USB MIDI and connect", { 26, 220, 252, 20 } },
        { "Knob Value adjustment:", { 26, 140, 201, 20 } },
        { "Vertical", { 239, 140, 202, 20 } },
        { "Prompt on exit", { 26, 260, 252, 20 } },
        { "Editor Controls:", { 11, 20, 100, 20 } },
        { "Stat up and Exit", { 11, 180, 100, 20 } },
    };
    QMap<QString, QRect> shown;
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (c->parentWidget() != &w)
            continue;
        if (auto *l = qobject_cast<QLabel *>(c))
            shown.insert(l->text(), l->geometry());
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            shown.insert(b->text(), b->geometry());
        else if (auto *combo = qobject_cast<QComboBox *>(c))
            shown.insert(combo->currentText(), combo->geometry());
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(shown.contains(QLatin1String(c.text)));
        EXPECT_EQ(shown.value(QLatin1String(c.text)), c.at);
    }
    EXPECT_EQ(shown.size(), int(std::size(cases))) << QStringList(shown.keys()).join('|').toStdString();
    EXPECT_EQ(w.findChildren<QComboBox *>().size(), 3);
    EXPECT_EQ(w.ECcom(3), nullptr);
    for (QLabel *l : w.findChildren<QLabel *>())
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    // Everything in the system font: 12 for the captions, the lists and "OK", 11 for the tick
    // boxes, the system's own size for the two headings.
    QMap<QString, QFont> fonts;
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (auto *l = qobject_cast<QLabel *>(c))
            fonts.insert(l->text(), l->font());
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            fonts.insert(b->text(), b->font());
        else if (auto *combo = qobject_cast<QComboBox *>(c))
            fonts.insert(combo->currentText(), combo->font());
    }
    const QFont system = QApplication::font();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QFont f = fonts.value(QLatin1String(c.text));
        EXPECT_EQ(f.family(), system.family());
        const QString text = QLatin1String(c.text);
        if (text == QLatin1String("Editor Controls:") || text == QLatin1String("Stat up and Exit"))
            EXPECT_EQ(QFontInfo(f).pixelSize(), QFontInfo(system).pixelSize());
        else if (text == QLatin1String("Check for USB MIDI and connect") || text == QLatin1String("Prompt on exit"))
            EXPECT_EQ(f.pixelSize(), 11);
        else
            EXPECT_EQ(f.pixelSize(), 12);
    }

    w.SUBox(2)->click();
    EXPECT_EQ(Win_Manage_Module::Pref_StartUp[0], 1);
    EXPECT_EQ(settingsLines().value(12), "1");
}

TEST_F(PrefWinTest, StoredValuesOutsideTheRowsShowByTheFillingRules)
{
    struct Case
    {
        qint64 wheel;
        qint64 usb;
        qint64 prompt;
        const char *shown;
        bool usbTicked;
        bool promptTicked;
    };
    const Case cases[] = {
        { 0, 7, 2, "Scroll Up to Increase values", true, false },
        { 5, 0, -1, "Scroll Up to Increase values", false, true },
        { 1, 1, 0, "Scroll Down to Increase values", true, true },
    };
    for (const Case &c : cases) {
        Win_Manage_Module::Pref_Control[0] = c.wheel;
        Win_Manage_Module::Pref_StartUp[1] = c.usb;
        Win_Manage_Module::Pref_StartUp[2] = c.prompt;
        PrefWinWindow &w = open();
        w.Fill();
        EXPECT_EQ(w.ECcom(0)->currentText(), c.shown) << c.wheel;
        EXPECT_EQ(w.SUBox(1)->isChecked(), c.usbTicked) << c.usb;
        EXPECT_EQ(w.SUBox(2)->isChecked(), c.promptTicked) << c.prompt;
        // Showing is not choosing: nothing is stored back.
        EXPECT_EQ(Win_Manage_Module::Pref_Control[0], c.wheel);
        EXPECT_EQ(Win_Manage_Module::Pref_StartUp[1], c.usb);
    }
    // Typed text that is no row changes nothing.
    Win_Manage_Module::Pref_Control[1] = 2;
    PrefWinWindow &w = open();
    w.ECcom(1)->setEditText("9");
    QTest::keyClick(w.ECcom(1), Qt::Key_Return);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[1], 2);
}

namespace {

// The topmost row of the credits area holding white text.
int topTextRow(const QImage &pic)
{
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qGray(pic.pixel(x, y)) > 200)
                return y;
    return -1;
}

class AboutWinTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (window)
            window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    AboutWinWindow &open()
    {
        window = &AboutWin();
        window->show();
        return *window;
    }
    QPointer<AboutWinWindow> window;
};

}  // namespace

TEST_F(AboutWinTest, ShowsTheVersionAndScrollsTheCreditsInCyclesOf331Ticks)
{
    AboutWinWindow &w = open();
    // The backdrop is the resources' "Splash_new.png", read by that name; the window takes its size.
    const QImage file(Folders::resources() + QStringLiteral("/Splash_new.png"));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(IntrWindow::Splash_new().toImage().convertToFormat(QImage::Format_RGB32),
        file.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w.size(), file.size());
    EXPECT_EQ(w.VerLab()->text(), "Version " + App::LongVersion());
    EXPECT_EQ(w.VerLab()->geometry(), QRect(9, 7, 204, 16));  // the version line keeps its place and size
    EXPECT_EQ(w.Credlab()->geometry(), QRect(332, 135, 166, 138));
    EXPECT_EQ(w.Regfff()->pos(), QPoint(341, 115));
    EXPECT_EQ(w.NSS.size(), 23);
    EXPECT_TRUE(w.NSS[0].isEmpty());
    EXPECT_EQ(w.Timer2()->interval(), 120);
    EXPECT_TRUE(w.Timer2()->isActive());
    w.Timer2()->stop();  // the test drives the ticks

    // At offset 0 the top line is blank; the first name sits under it and moves one pixel a tick.
    w.Timer2_Action();
    const int top0 = topTextRow(w.PIC);
    EXPECT_GT(top0, 25);
    EXPECT_LT(top0, 41);
    for (int i = 0; i < 16; ++i)
        w.Timer2_Action();
    EXPECT_EQ(topTextRow(w.PIC), top0 - 16);
    while (w.g3 != 330)
        w.Timer2_Action();
    w.Timer2_Action();
    EXPECT_EQ(w.g3, 0);

    // About again brings the same window forward, its list filled once.
    EXPECT_EQ(&AboutWin(), &w);
    EXPECT_EQ(w.NSS.size(), 23);
}

TEST_F(AboutWinTest, APressEscapeOrLosingTheFocusClosesIt)
{
    struct Case
    {
        const char *how;
        std::function<void(AboutWinWindow &)> act;
    };
    const Case cases[] = {
        { "press", [](AboutWinWindow &w) { QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(20, 200)); } },
        { "escape", [](AboutWinWindow &w) { QTest::keyClick(&w, Qt::Key_Escape); } },
        { "deactivated",
            [](AboutWinWindow &w) {
                QWidget other;
                other.show();
                w.activateWindow();
                QApplication::setActiveWindow(&w);
                QApplication::setActiveWindow(&other);
                EXPECT_TRUE(w.TimerClose()->isActive());
                EXPECT_TRUE(w.isVisible());
                QTest::qWait(150);
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        AboutWinWindow &w = open();
        QPointer<AboutWinWindow> alive(&w);
        c.act(w);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
        // The next About starts again at offset 0.
        EXPECT_EQ(open().g3, 0);
        window->close();
    }
}
