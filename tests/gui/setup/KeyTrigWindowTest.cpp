#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "SetupPagesFixture.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/ValuePopup.h"
#include "params/LastEditorWindow.h"
#include "params/ParamPageCanvas.h"
#include "params/ParamValuePopup.h"
#include "params/ParameterANY.h"
#include "params/QmSVirPRGCont.h"
#include "setup/KeyTrigW.h"
#include "setup/SetupWin.h"
#include "setup/SetupZoneCon.h"

namespace {

class KeyTrigWindowTest : public SetupPagesTest
{
protected:
    void TearDown() override
    {
        SingleWindows::Reset();
        SetupPagesTest::TearDown();
    }
    static void activate(QWidget &w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The setup window, active, with its zone page showing the zone's Channel (1).
    static QmSVirPRGCont *openedOnTheChannel(ParamPageCanvas *&zone)
    {
        New_SetupModule::STP_PAR[0][3] = 1;
        SetupWindow &w = SetupWin();
        activate(w);
        zone = w.ZonePanel();
        zone->Refresh();
        return zone->Control(3);
    }
    static ParamPageCanvas &page(KeyTrigWindow &k)
    {
        auto *p = k.findChild<ParamPageCanvas *>(QStringLiteral("KeyTrigPage"));
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

}  // namespace

// The setup window's Channel, hovered and stepped there, is no longer the keys' target once the
// pointer has come into the key-trigger window, whether over the window's margin or straight onto
// the key list: the arrows typed there step it no more and send nothing.
TEST_F(KeyTrigWindowTest, KeysAfterThePointerCameInStepNothingOfTheSetupWindow)
{
    struct Case
    {
        const char *name;
        std::function<void(KeyTrigWindow &)> comeIn;
    };
    const Case cases[] = {
        { "over the margin", [](KeyTrigWindow &k) { move(page(k), QPoint(5, 5), Qt::NoButton); } },
        { "straight onto the key list",
            [](KeyTrigWindow &k) {
                QmsGridControl &keys = *k.GridKT();
                const QPoint at(60, 50);
                const QPoint onPage = keys.mapTo(&page(k), at);
                QEnterEvent in { QPointF(onPage), QPointF(onPage), QPointF(page(k).mapToGlobal(onPage)) };
                QApplication::sendEvent(&page(k), &in);
                move(keys, at, Qt::NoButton);
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ParamPageCanvas *page = nullptr;
        QmSVirPRGCont *channel = openedOnTheChannel(page);
        ASSERT_NE(channel, nullptr);
        ParamPageCanvas &zone = *page;
        move(zone, QPoint(int(channel->Left) + 10, int(channel->Top) + 10), Qt::NoButton);
        ASSERT_EQ(New_ProgramModule::QMSACT, channel);
        zoneMessages();
        // Used in the setup window: the arrow steps the Channel there and sends it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(New_SetupModule::STP_PAR[0][3], 2);
        EXPECT_FALSE(zoneMessages().isEmpty());

        KeyTrigWindow &k = KeyTrigW();
        activate(k);
        c.comeIn(k);
        PumpEvents::settle();
        sim->received.clear();
        for (Qt::Key key : { Qt::Key_Up, Qt::Key_Up, Qt::Key_Right })
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(New_SetupModule::STP_PAR[0][3], 2);
        EXPECT_EQ(zoneMessages(), QStringList {});
        EXPECT_TRUE(sim->received.isEmpty());
        k.close();
        PumpEvents::settle();
    }
}

// The value slider of the loaded key turns with the wheel by the wheel preference, one value a
// notch, stored and sent as the key's value (DOM 5, the zone, SEG 8, the key, PAG 1).
TEST_F(KeyTrigWindowTest, TheValueSliderTurnsWithTheWheel)
{
    Declaration_Module::CUR_Zone = 2;
    KeyTrigWindow &k = KeyTrigW();
    activate(k);
    struct Case
    {
        qint64 preference;
        int qtDelta;  // positive away from the user (up)
        qint64 to;
    };
    const Case cases[] = { { 1, -120, 91 }, { 1, 120, 89 }, { -1, 120, 91 }, { -1, -120, 89 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "preference " << c.preference << " delta " << c.qtDelta);
        Win_Manage_Module::Pref_Control[0] = c.preference;
        New_SetupModule::STP_PAR[2][5260] = 90;
        emit k.GridKT()->ValueChanged(61, 0);  // key 60
        ASSERT_EQ(k.ParVal()->mValue, 90);
        zoneMessages();
        // As the window system hands it on: to the window, which finds the slider under it.
        const QPoint at = k.ParVal()->mapTo(&k, QPoint(25, 80));
        QWheelEvent e(QPointF(at), QPointF(k.mapToGlobal(at)), QPoint(), QPoint(0, c.qtDelta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(k.windowHandle(), &e);
        EXPECT_EQ(k.ParVal()->mValue, c.to);
        EXPECT_EQ(New_SetupModule::STP_PAR[2][5260], c.to);
        EXPECT_EQ(zoneMessages(),
            QStringList { QStringLiteral("channel 1: DOM 5 LAY 2 SEG 8 INS 60 PAG 1 = %1").arg(c.to) });
    }
}

// The key-trigger window is active while the pointer rests on the setup window's Channel behind
// it: Return there opens the Channel's picker, and the picker, closed by Return or Escape, gives
// the front back to the key-trigger window, the window activated last, not to the Channel's.
TEST_F(KeyTrigWindowTest, AClosingPickerBringsTheKeyTriggerWindowBack)
{
    ParamValuePopup::Install();
    ParamPageCanvas *page = nullptr;
    QmSVirPRGCont *channel = openedOnTheChannel(page);
    ASSERT_NE(channel, nullptr);
    ParamPageCanvas &zone = *page;
    const QPoint onChannel(int(channel->Left) + 10, int(channel->Top) + 10);
    channel->Host = &zone;  // as the page tells it when it hands it a press or a key
    KeyTrigWindow &k = KeyTrigW();
    activate(k);
    EXPECT_EQ(New_ProgramModule::Cur_Form.data(), &k);
    for (Qt::Key closing : { Qt::Key_Return, Qt::Key_Escape }) {
        SCOPED_TRACE(closing == Qt::Key_Return ? "Return" : "Escape");
        move(zone, onChannel, Qt::NoButton);
        ASSERT_EQ(New_ProgramModule::QMSACT, channel);
        QTest::keyClick(&k, Qt::Key_Return);
        ValuePopup &popup = ValuePopup::Cnt_POP();
        ASSERT_TRUE(PumpEvents::until([&] { return popup.isActiveWindow(); }, 5000));
        QTest::keyClick(popup.Combo()->lineEdit(), closing);
        EXPECT_FALSE(popup.isVisible());
        // The window comes back once the picker's return timer has run.
        EXPECT_TRUE(PumpEvents::until([&] { return !popup.Timer1()->isActive(); }, 5000));
        PumpEvents::settle();
        EXPECT_EQ(QApplication::activeWindow(), &k);
        EXPECT_EQ(New_ProgramModule::Cur_Form.data(), &k);
    }
}
