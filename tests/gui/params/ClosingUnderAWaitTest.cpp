#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "FreshPageModel.h"
#include "PumpEvents.h"
#include "SentMessages.h"
#include "controls/PopupMenu.h"
#include "controls/SingleWindows.h"
#include "controls/ValuePopup.h"
#include "core/setup/SetupFXFixture.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "master/MasterDomainHandler.h"
#include "master/MasterEQCOMP.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"
#include "master/Master_AFX.h"
#include "master/New_MasterModule.h"
#include "params/MasterControlTables.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "program/LAYR.h"
#include "program/PrgCOMM.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupEQCOMP.h"
#include "setup/SetupMenuHandler.h"
#include "setup/Setup_AFX.h"

namespace {

// The master and setup windows against the simulated instrument, and a window of no concern
// elsewhere on the screen for the clicks that follow.
class ClosingUnderAWait : public SetupFXFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        SetupFXFixture::SetUp();
        New_MasterModule::Reset();
        New_MasterModule::Initialize_MSTPAR();
        MasterDomainHandler::Install();
        New_SetupModule::Initialize_QMSSTP();
        SetupMenuHandler::Install();
        elsewhere.setGeometry(900, 700, 60, 60);
        elsewhere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    }
    void TearDown() override
    {
        SingleWindows::Reset();
        PumpEvents::settle();
        ParamDomains::Clear();
        New_MasterModule::Reset();
        SetupFXFixture::TearDown();
    }

    static void open(QWidget &w)
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        PumpEvents::settle();
    }
    // The window manager's close box: the close reaches the native window.
    static void closeBox(const QPointer<QWidget> &window)
    {
        if (!window || !window->windowHandle())
            return;
        QCloseEvent close;
        QApplication::sendEvent(window->windowHandle(), &close);
    }
    // The user goes on with what is left on the screen: a wheel turn, "r", Return, then a click in
    // another window.
    void actOnWhatIsLeft()
    {
        QWidget *left = QApplication::activePopupWidget();
        if (!left)
            left = QApplication::focusWidget();
        if (!left)
            left = &elsewhere;
        QWheelEvent turn(QPointF(5, 5), left->mapToGlobal(QPointF(5, 5)), {}, { 0, -120 }, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(left, &turn);
        if (QWidget *still = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::focusWidget())
            QTest::keyClick(still, Qt::Key_R);
        if (QWidget *still = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::focusWidget())
            QTest::keyClick(still, Qt::Key_Return);
        QTest::mouseClick(elsewhere.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    }
    static void settle()
    {
        for (int i = 0; i < 30; ++i) {
            QTest::qWait(10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QStringList parametersSent()
    {
        PumpEvents::settle();
        return ParameterReader().read(std::exchange(sim->received, {}));
    }

    QWidget elsewhere;
};

struct ListControl
{
    const char *name;
    std::function<QWidget *()> open;
    std::function<ParamPageCanvas *(QWidget &)> page;
    int control;
};

}  // namespace

// A drop-down list runs inside the press that opened it. Its window closed from the window
// manager meanwhile ends the list: the press returns to a window that still stands, the window
// then goes, and what the user does next reaches neither the list nor the window.
TEST_F(ClosingUnderAWait, AListOpenWhenItsWindowClosesEndsWithIt)
{
    const ListControl cases[] = {
        { "MIDI Settings: Local Keyboard", [] { return static_cast<QWidget *>(&MasterMid()); },
            [](QWidget &w) -> ParamPageCanvas * { return static_cast<MasterMidWindow &>(w).CMN_MSTmidi(); },
            60 },
        { "Master Settings: Velocity Map", [] { return static_cast<QWidget *>(&MasterTab()); },
            [](QWidget &w) -> ParamPageCanvas * { return static_cast<MasterTabWindow &>(w).CMN_MSTtab(); },
            8 },
        { "Master FX: AUX 1 Mod Override", [] { return static_cast<QWidget *>(&Master_AFX()); },
            [](QWidget &w) -> ParamPageCanvas * { return static_cast<Master_AFXWindow &>(w).Buses(); },
            3174 },
        { "Setup FX: AUX 1 Mod Override", [] { return static_cast<QWidget *>(&Setup_AFX()); },
            [](QWidget &w) -> ParamPageCanvas * { return static_cast<Setup_AFXWindow &>(w).Buses(); }, 3174 },
    };
    for (const ListControl &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> window = c.open();
        open(*window);
        ParamPageCanvas *page = c.page(*window);
        const QmSVirPRGCont *control = page->Control(c.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->Visible);
        const QPoint at
            = page->mapTo(window, QPoint(int(control->Left + control->width) - 20, int(control->Top) + 12));
        parametersSent();
        bool listWasOpen = false;
        bool standsAfterTheClose = false;
        QTimer::singleShot(50, &elsewhere, [&] {
            listWasOpen = QApplication::activePopupWidget() != nullptr;
            closeBox(window);
            standsAfterTheClose = !window.isNull();
        });
        QTimer::singleShot(200, &elsewhere, [&] { actOnWhatIsLeft(); });
        QPointer<QWindow> handle = window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        EXPECT_TRUE(listWasOpen);
        EXPECT_TRUE(standsAfterTheClose);
        QTest::qWait(300);  // the user's acts have come
        settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_EQ(parametersSent(), QStringList());
        QTest::mouseRelease(elsewhere.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    }
}

// A value entry stands over the window of its control: the window closed from the window manager
// ends the entry, unanswered. Return and a typed value give the control nothing, nothing goes to
// the instrument, and the closed window is not brought back.
TEST_F(ClosingUnderAWait, AValueEntryEndsWithItsWindow)
{
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
    } windows[] = {
        { "Program Common", [] { return static_cast<QWidget *>(&PrgCOMM()); } },
        { "Layer", [] { return static_cast<QWidget *>(&LAYR()); } },
        { "Master EQ", [] { return static_cast<QWidget *>(&MasterEQCOMP()); } },
        { "MIDI Settings", [] { return static_cast<QWidget *>(&MasterMid()); } },
        { "Master Settings", [] { return static_cast<QWidget *>(&MasterTab()); } },
        { "Master FX", [] { return static_cast<QWidget *>(&Master_AFX()); } },
        { "Setup FX", [] { return static_cast<QWidget *>(&Setup_AFX()); } },
        { "Setup EQ", [] { return static_cast<QWidget *>(&SetupEQCOMP()); } },
    };
    for (ValuePopup *entry : { &ValuePopup::Cnt_POP(), &ValuePopup::CntCnt() }) {
        for (const auto &w : windows) {
            SCOPED_TRACE(w.name);
            QPointer<QWidget> window = w.open();
            open(*window);
            parametersSent();
            ValueList list;
            list.add(QStringLiteral("One"), 1);
            list.add(QStringLiteral("Two"), 2);
            QList<qint64> given;
            ASSERT_TRUE(entry->open(
                true, list, [&](qint64 v) { given << v; },
                QRect(window->mapToGlobal(QPoint(10, 10)), QSize(100, 20)), window, window));
            ASSERT_TRUE(entry->isVisible());
            closeBox(window);
            EXPECT_FALSE(entry->isVisible());
            // The keys go where the screen now has its focus.
            QWidget *left = QApplication::focusWidget() ? QApplication::focusWidget() : &elsewhere;
            QTest::keyClicks(left, QStringLiteral("Two"));
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : &elsewhere, Qt::Key_Return);
            QTest::qWait(ValuePopup::kReturnDelayMs * 2);
            settle();
            EXPECT_EQ(given, QList<qint64>());
            EXPECT_TRUE(window.isNull() || !window->isVisible());
            EXPECT_EQ(parametersSent(), QStringList());
            if (window)
                window->close();
            settle();
        }
    }
}

// The windows that end themselves once closed, later or through the editor's registry of single
// windows: a menu one of them opened, left open while the window manager closes the window,
// returns with no choice to the window still standing, and the window goes after it.
TEST_F(ClosingUnderAWait, AMenuReturnsToItsWindowStandingHoweverTheWindowEnds)
{
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
    } windows[] = {
        { "MIDI Settings", [] { return static_cast<QWidget *>(&MasterMid()); } },
        { "Master Settings", [] { return static_cast<QWidget *>(&MasterTab()); } },
        { "Master FX", [] { return static_cast<QWidget *>(&Master_AFX()); } },
        { "Master EQ", [] { return static_cast<QWidget *>(&MasterEQCOMP()); } },
        { "Setup FX", [] { return static_cast<QWidget *>(&Setup_AFX()); } },
        { "Setup EQ", [] { return static_cast<QWidget *>(&SetupEQCOMP()); } },
        { "FX chain",
            [] {
                // An unchanged chain: the close asks nothing before the window goes.
                FX_Module::FXCHANGED = false;
                FXWin().ShowAlone();
                return static_cast<QWidget *>(&FXWin());
            } },
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        QPointer<QWidget> window = w.open();
        open(*window);
        QMenu menu;
        menu.addAction(QStringLiteral("One"));
        QTimer::singleShot(30, &elsewhere, [&] { closeBox(window); });
        QTimer::singleShot(120, &elsewhere, [&] { actOnWhatIsLeft(); });
        QAction *chosen = PopupMenu::exec(menu, window->mapToGlobal(QPoint(5, 5)));
        EXPECT_EQ(chosen, nullptr);
        ASSERT_FALSE(window.isNull());
        window->setProperty("touchedAfterTheMenu", true);
        QTest::qWait(200);
        settle();
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // A window dropped outright, with no close, takes its menu with it.
    QPointer<QWidget> dropped = new QWidget;
    open(*dropped);
    QMenu menu;
    menu.addAction(QStringLiteral("One"));
    QTimer::singleShot(30, &elsewhere, [&] { delete dropped.data(); });
    QTimer::singleShot(120, &elsewhere, [&] { actOnWhatIsLeft(); });
    EXPECT_EQ(PopupMenu::exec(menu, dropped->mapToGlobal(QPoint(5, 5))), nullptr);
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
