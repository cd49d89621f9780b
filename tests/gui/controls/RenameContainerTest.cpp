/*
 * Drives the rename overlay through real key and mouse events and checks what it reports to its
 * host: which inputs hand over a name, which only close it, and which leave it open. A small
 * fixture owns a host window, the overlay inside it and a spy on each of the two signals. The
 * tests open the overlay with a name, act on it, then read the spies, clearing them between rounds
 * because one fixture serves several openings. The last test measures the panel's layout for
 * several host widths.
 */
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/Button_Class.h"
#include "controls/RenameContainer.h"

using namespace ControlTestSupport;

namespace {

// Host window, overlay and signal spies for one test. The overlay is a child of the window, so the
// window deletes it.
struct Overlay
{
    QWidget window;
    RenameContainer *rename;
    QSignalSpy *renamed;
    QSignalSpy *hidden;
    explicit Overlay(int w = 795)
    {
        window.resize(w, 516);
        window.setAutoFillBackground(true);
        // The selector matches by object name, so the colour applies to the window named "host"
        // below and does not spread to the overlay's widgets.
        window.setStyleSheet(QStringLiteral("QWidget#host { background:#141618 }"));
        window.setObjectName(QStringLiteral("host"));
        rename = new RenameContainer(&window);
        window.show();
        // The spies are made on the heap because the overlay they watch exists only from the
        // constructor body on.
        renamed = new QSignalSpy(rename, &RenameContainer::RenameObj);
        hidden = new QSignalSpy(rename, &RenameContainer::OnHide);
    }
    ~Overlay()
    {
        // This body runs before the window member is destroyed, so the spies go while the overlay
        // still exists.
        delete renamed;
        delete hidden;
    }
    void open(const QString &name, int panel = 290)
    {
        // The 7 is the number that RenameObj must bring back as its second argument; the size is
        // read at each call, so the overlay covers the window as it is then.
        rename->ShowMe(QStringLiteral("Bank"), name, 0, 0, window.width(), window.height(), 7, panel);
    }
};

}  // namespace

TEST(RenameContainer, ConfirmedNewNameReachesTheHostBeforeClosing)
{
    Overlay o;
    // Two separate spies cannot tell which signal came first, so both handlers append to one list.
    QStringList order;
    QObject::connect(o.rename, &RenameContainer::RenameObj, [&] { order << "rename"; });
    QObject::connect(o.rename, &RenameContainer::OnHide, [&] { order << "hide"; });
    o.open(QStringLiteral("  User Bank 1 "));
    EXPECT_TRUE(o.rename->isVisible());
    EXPECT_EQ(o.rename->EditF->text(), QStringLiteral("User Bank 1"));
    EXPECT_EQ(o.rename->EditF->selectedText(), QStringLiteral("User Bank 1"));
    EXPECT_EQ(o.rename->ExitOK->Caption, QStringLiteral("OK"));
    o.rename->EditF->setText(QStringLiteral("Live Set "));
    QTest::keyClick(o.rename->EditF, Qt::Key_Return);
    ASSERT_EQ(o.renamed->count(), 1);
    EXPECT_EQ((*o.renamed)[0][0].toString(), QStringLiteral("Bank"));
    EXPECT_EQ((*o.renamed)[0][1].toLongLong(), 7);
    EXPECT_EQ((*o.renamed)[0][2].toString(), QStringLiteral("Live Set "));   // as typed
    EXPECT_EQ(order, (QStringList{"rename", "hide"}));
    EXPECT_FALSE(o.rename->isVisible());
    EXPECT_FALSE(o.rename->EditF->isVisible());

    // The edited text is compared as it stands: a space added to the shown name is a new name,
    // handed over with its space.
    o.open(QStringLiteral("Bank A"));
    o.renamed->clear();
    o.rename->EditF->setText(QStringLiteral("Bank A "));
    QTest::keyClick(o.rename->EditF, Qt::Key_Enter);
    ASSERT_EQ(o.renamed->count(), 1);
    EXPECT_EQ((*o.renamed)[0][2].toString(), QStringLiteral("Bank A "));

    // The field takes a name of any length and hands it over whole.
    const QString longName(40000, QLatin1Char('b'));
    o.open(QStringLiteral("Bank A"));
    o.renamed->clear();
    // QLineEdit cuts text at 32767 characters by default, so 40000 arrive whole only if the
    // overlay has raised that limit.
    o.rename->EditF->setText(longName);
    QTest::keyClick(o.rename->EditF, Qt::Key_Return);
    ASSERT_EQ(o.renamed->count(), 1);
    EXPECT_EQ((*o.renamed)[0][2].toString(), longName);
}

TEST(RenameContainer, WaysOutWithoutRenaming)
{
    Overlay o;
    // Each way out is a function run on a freshly opened overlay. The button clicks use the
    // button's own coordinates. The outside click uses the overlay's: in the 795 wide host the
    // panel starts at x 320, so x 20 lies left of it.
    struct Case { const char *what; std::function<void(Overlay &)> act; };
    const Case cases[] = {
        {"OK unchanged", [](Overlay &x) { QTest::mouseClick(x.rename->ExitOK, Qt::LeftButton, {}, QPoint(20, 9)); }},
        {"Cancel", [](Overlay &x) {
             x.rename->EditF->setText(QStringLiteral("Other"));
             QTest::mouseClick(x.rename->ExitCancel, Qt::LeftButton, {}, QPoint(20, 9));
         }},
        {"click outside", [](Overlay &x) {
             x.rename->EditF->setText(QStringLiteral("Other"));
             QTest::mouseClick(x.rename, Qt::LeftButton, {}, QPoint(20, 20));
         }},
    };
    for (const Case &c : cases) {
        // A name passed with spaces around it is shown trimmed; confirmed so, it renames nothing.
        o.open(QStringLiteral(" Bank A  "));
        o.renamed->clear();
        o.hidden->clear();
        c.act(o);
        EXPECT_EQ(o.renamed->count(), 0) << c.what;
        EXPECT_EQ(o.hidden->count(), 1) << c.what;
        EXPECT_FALSE(o.rename->isVisible()) << c.what;
    }
    // Escape has no meaning of its own: the overlay stays open with the text as typed.
    o.open(QStringLiteral("Bank A"));
    o.renamed->clear();
    o.hidden->clear();
    o.rename->EditF->setText(QStringLiteral("Other"));
    // The key goes to the field and then to the overlay itself, so neither may react to it.
    QTest::keyClick(o.rename->EditF, Qt::Key_Escape);
    QTest::keyClick(o.rename, Qt::Key_Escape);
    EXPECT_TRUE(o.rename->isVisible());
    EXPECT_EQ(o.hidden->count(), 0);
    EXPECT_EQ(o.renamed->count(), 0);
    EXPECT_EQ(o.rename->EditF->text(), QStringLiteral("Other"));
    // A click on the panel itself keeps it open.
    o.open(QStringLiteral("Bank A"));
    // The click is sent to the overlay, not to the panel widget, so the overlay has to tell by
    // position that the point lies on the panel.
    const QPoint onPanel = o.rename->BarCan4->geometry().center();
    QTest::mouseClick(o.rename, Qt::LeftButton, {}, onPanel);
    EXPECT_TRUE(o.rename->isVisible());
}

// Return or Enter on a focused button clicks it once: OK renames once with the typed name, Cancel
// renames nothing, and the overlay closes once. The key still reaches the host window, once.
TEST(RenameContainer, ReturnOrEnterOnAButtonClicksItOnce)
{
    Overlay o;
    // Tab moves the focus, and focusWidget() finds it, only while the window is active.
    o.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o.window));
    ClickKeyCount hostKeys;
    o.window.installEventFilter(&hostKeys);
    struct Case
    {
        const char *button;
        // Tab presses that lead from the edit field to the button.
        int tabs;
        Qt::Key key;
        int renames;
    };
    const Case cases[] = {
        { "OK", 1, Qt::Key_Return, 1 },
        { "OK", 1, Qt::Key_Enter, 1 },
        { "Cancel", 2, Qt::Key_Return, 0 },
        { "Cancel", 2, Qt::Key_Enter, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.key == Qt::Key_Return ? " Return" : " Enter"));
        o.open(QStringLiteral("Bank A"));
        o.renamed->clear();
        o.hidden->clear();
        // Zeroed before the typing and tabbing, so the single key expected at the end also shows
        // that those add nothing to the count.
        hostKeys.count = 0;
        // Opening selects the whole name, so the typed text replaces "Bank A" instead of extending
        // it.
        QTest::keyClicks(o.rename->EditF, QStringLiteral("Live"));
        for (int i = 0; i < c.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The expected rename count also picks the button: 1 stands for OK, 0 for Cancel.
        ASSERT_EQ(QApplication::focusWidget(), c.renames ? o.rename->ExitOK : o.rename->ExitCancel);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        ASSERT_EQ(o.renamed->count(), c.renames);
        if (c.renames)
            EXPECT_EQ((*o.renamed)[0][2].toString(), QStringLiteral("Live"));
        EXPECT_EQ(o.hidden->count(), 1);
        EXPECT_FALSE(o.rename->isVisible());
        EXPECT_EQ(hostKeys.count, 1);
    }
}

// The expected left edges fit a centred panel that starts no further left than 320, yet ends
// inside the host and never starts below 0. At 1200 the centre gives (1200 - 290) / 2 = 455. At
// 795 it would give 252, so 320 holds. At 600 the right edge limits it to 600 - 290 = 310, and at
// 400 a 500 wide panel would start at -100, so it starts at 0.
TEST(RenameContainer, PanelIsLaidOutInsideItsHost)
{
    struct Case { int window; int panel; int left; };
    const Case cases[] = {{1200, 290, 455}, {795, 290, 320}, {600, 290, 310}, {700, 500, 200}, {400, 500, 0}};
    for (const Case &c : cases) {
        Overlay o(c.window);
        o.open(QStringLiteral("Name"), c.panel);
        const QRect panel = o.rename->BarCan4->geometry();
        EXPECT_EQ(panel.left(), c.left) << c.window << " " << c.panel;
        EXPECT_EQ(panel.width(), c.panel);
        EXPECT_EQ(o.rename->EditF->width(), c.panel - 40);
        // Both buttons keep their distance from the panel's right edge: for a width of 290, Cancel
        // stands at 150 and OK at 214.
        EXPECT_EQ(o.rename->ExitCancel->x(), c.panel - 140);
        EXPECT_EQ(o.rename->ExitOK->x(), c.panel - 76);
        if (c.window == 795)
            SaveScreenshot(o.window, QStringLiteral("rename_overlay"));
    }
}
