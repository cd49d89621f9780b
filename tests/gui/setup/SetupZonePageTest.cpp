#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "../params/MenuPicker.h"
#include "SetupPagesFixture.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/Graphics_Module.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/ValueCombo.h"
#include "controls/ValuePopup.h"
#include "core/objects/ProgramImages.h"
#include "keymaps/KeyZoneClass.h"
#include "mainwindow/ProgSelect.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/ZoneKeyClass.h"
#include "objects/ZoneVelClass.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "setup/LearnButton.h"
#include "setup/NoteCatch.h"
#include "setup/ParameterSTP.h"
#include "setup/SetupCommonCon.h"
#include "setup/SetupProgramChoice.h"
#include "setup/SetupWin.h"
#include "setup/SetupZoneCon.h"

namespace {

// The value pairs (CC118, CC119) of the parameter messages the instrument took, oldest first.
QStringList valuePairs(SimInstrument &sim)
{
    QStringList out;
    int msb = -1;
    for (const QByteArray &m : sim.received) {
        if (m.size() != 3 || uchar(m[0]) != 0xB0)
            continue;
        if (uchar(m[1]) == 118)
            msb = uchar(m[2]);
        else if (uchar(m[1]) == 119)
            out << QStringLiteral("%1 %2").arg(msb).arg(uchar(m[2]));
    }
    return out;
}

// Whether the single window of the class is on screen (made and shown).
template <class Window> bool Showing()
{
    const Window *w = ExistingWindow<Window>();
    return w && w->isVisible();
}

}  // namespace

class SetupZonePageTest : public SetupPagesTest
{
protected:
    // The zone page on zone z with a key range of 36..96 and velocities 1..127.
    std::unique_ptr<SetupZoneCon> zonePage(int z)
    {
        Declaration_Module::CUR_Zone = z;
        auto &row = New_SetupModule::STP_PAR[size_t(z)];
        row[17] = 36;
        row[18] = 96;
        row[34] = 1;
        row[35] = 127;
        auto page = std::make_unique<SetupZoneCon>(New_SetupModule::kZonePageDef);
        page->SetContext(0, z);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        PumpEvents::settle();
        sim->received.clear();
        return page;
    }
};

// Dragging the low key handle to 60 sends the zone's key-low message and the strip shows the
// stored range again.
TEST_F(SetupZonePageTest, LowKeyHandleDraggedTo60)
{
    auto page = zonePage(2);
    ZoneKeyClass &keys = *page->ZoneKey();
    EXPECT_EQ(keys.mValueL, 36);
    drag(keys, QPoint(10, 9), QPoint(10 + 60 - 36, 9));  // a key per pixel
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 15 = 60" });
    EXPECT_EQ(valuePairs(*sim), QStringList { "64 60" });
    EXPECT_EQ(New_SetupModule::STP_PAR[2][17], 60);
    keys.Set_Zone(0, 0);
    ParamDomain::Find(713)->Change({ .zone = 2 }, 18, 100);  // a change from elsewhere shows here
    EXPECT_EQ(keys.mValueL, 60);
    EXPECT_EQ(keys.mValueR, 100);

    // Hovering a handle makes its hidden control the keyboard target.
    move(keys, QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(New_ProgramModule::QMSACT, page->Control(17));
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    move(keys, QPoint(keys.width() - 5, 5), Qt::NoButton);
    EXPECT_EQ(New_ProgramModule::QMSACT, page->Control(18));
    screenshot(*page, "setup_zone_page");
}

// The velocity plates: the top one dragged ten pixels down sends "Velocity High" 117; the bottom
// one never goes below 1 by dragging (a drag step that differs from the last one, the top's 117,
// reports its 1 again), and the wheel on it takes it to 0.
TEST_F(SetupZonePageTest, VelocityPlatesDraggedAndWheeled)
{
    auto page = zonePage(2);
    ZoneVelClass &vel = *page->VelZone();
    drag(vel, QPoint(30, 25), QPoint(30, 35));
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 2 SEG 1 INS 0 PAG 3 = 117" });
    EXPECT_EQ(New_SetupModule::STP_PAR[2][35], 117);
    drag(vel, QPoint(30, 140), QPoint(30, 160));
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 2 SEG 1 INS 0 PAG 2 = 1" });
    EXPECT_EQ(vel.mValueB, 1);
    move(vel, QPoint(30, 140), Qt::NoButton);
    wheel(vel, QPoint(30, 140), 120);
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 2 SEG 1 INS 0 PAG 2 = 0" });
    EXPECT_EQ(vel.mValueB, 0);
    screenshot(*page, "setup_zone_velocity");
}

// "Szone": notes 72 then 48 played on the instrument; OK sends 17 = 48, then 18 = 72.
TEST_F(SetupZonePageTest, KeyRangeLearntFromPlayedNotes)
{
    auto page = zonePage(2);
    QTest::mouseClick(page->ButK(), Qt::LeftButton);
    NoteCatchWindow &w = NoteCatch();
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(WindowOpen<NoteCatchWindow>());
    EXPECT_FALSE(w.StatUse()->isVisible());  // the zone page's own opener needs no instruction
    EXPECT_EQ(w.State().ValueL, 36);
    play(72, 100);
    play(48, 30);
    EXPECT_EQ(w.KeyZone()->ValueL[0], 48);
    EXPECT_EQ(w.KeyZone()->ValueR[0], 72);
    EXPECT_TRUE(zoneMessages().isEmpty());  // nothing stored before OK
    screenshot(w, "note_catch");
    QTest::mouseClick(w.BevelButton1(), Qt::LeftButton);
    EXPECT_EQ(zoneMessages(),
        (QStringList { "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 15 = 48",
            "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 16 = 72" }));
    EXPECT_EQ(page->ZoneKey()->mValueL, 48);
    EXPECT_EQ(page->ZoneKey()->mValueR, 72);
    PumpEvents::settle();
    EXPECT_FALSE(WindowOpen<NoteCatchWindow>());
}

// Cancel and Escape store nothing; notes after the close reach nothing.
TEST_F(SetupZonePageTest, KeyLearningCancelledStoresNothing)
{
    auto page = zonePage(1);
    for (const bool escape : { false, true }) {
        NoteCatchWindow &w = NoteCatch();
        w.ShowMe(QStringLiteral("Szone"), 0, 1, 36, 96);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        play(60, 100);
        play(62, 100);
        if (escape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(w.BevelButton2(), Qt::LeftButton);
        PumpEvents::settle();
        EXPECT_FALSE(WindowOpen<NoteCatchWindow>());
    }
    play(10, 100);
    EXPECT_TRUE(zoneMessages().isEmpty());
    EXPECT_EQ(New_SetupModule::STP_PAR[1][17], 36);
}

// Velocities 40 then 90: "Low 40", "Hi 90"; OK sends 34 = 40, then 35 = 90, and keeps them in the
// setup values and on the page's strip.
TEST_F(SetupZonePageTest, VelocityRangeLearntFromPlayedNotes)
{
    auto page = zonePage(3);
    QTest::mouseClick(page->ButV(), Qt::LeftButton);
    VeloCatchWindow &w = VeloCatch();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    play(60, 40);
    EXPECT_EQ(w.StatV()->text(), QStringLiteral("Low 40"));
    play(64, 90);
    EXPECT_EQ(w.StatV()->text(), QStringLiteral("Hi 90"));
    EXPECT_EQ(w.VelZone()->mValueB, 40);
    EXPECT_EQ(w.VelZone()->mValueT, 90);
    screenshot(w, "velo_catch");
    QTest::mouseClick(w.BevelButton1(), Qt::LeftButton);
    EXPECT_EQ(zoneMessages(),
        (QStringList { "channel 1: DOM 5 LAY 3 SEG 1 INS 0 PAG 2 = 40",
            "channel 1: DOM 5 LAY 3 SEG 1 INS 0 PAG 3 = 90" }));
    EXPECT_EQ(New_SetupModule::STP_PAR[3][34], 40);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][35], 90);
    EXPECT_EQ(page->VelZone()->mValueB, 40);
    EXPECT_EQ(page->VelZone()->mValueT, 90);
}

// A learn button takes any mouse button: the press shows it down ("Set_Img_Dn"), the release
// shows it up and opens its learning window.
TEST_F(SetupZonePageTest, LearnButtonsTakeAnyMouseButton)
{
    auto page = zonePage(2);
    struct Case
    {
        const char *name;
        LearnButton *button;
        bool (*showing)();
        void (*close)();
    };
    const Case cases[] = {
        { "ButK", page->ButK(), &Showing<NoteCatchWindow>, [] { NoteCatch().close(); } },
        { "ButV", page->ButV(), &Showing<VeloCatchWindow>, [] { VeloCatch().close(); } },
    };
    for (const Case &c : cases)
        for (const Qt::MouseButton b : { Qt::RightButton, Qt::MiddleButton }) {
            SCOPED_TRACE(testing::Message() << c.name << " " << b);
            QTest::mousePress(c.button, b);
            EXPECT_TRUE(c.button->Down());
            EXPECT_FALSE(c.showing());
            QTest::mouseRelease(c.button, b);
            EXPECT_FALSE(c.button->Down());
            ASSERT_TRUE(c.showing());
            c.close();
            PumpEvents::settle();
        }
}

// The key-trigger group: a key without a trigger shows destination -1 and its stored value; a
// chosen destination or value is stored and sent; a dismissed menu, or the menu's "Shift Key
// Num+Vel" (178, beyond the box's -1..177), sends nothing.
TEST_F(SetupZonePageTest, KeyTriggersOnThePage)
{
    auto page = zonePage(0);
    New_SetupModule::STP_PAR[0][5205] = 33;
    New_SetupModule::STP_PAR[0][5005] = 12;  // no flag: not a trigger
    page->ParKT()->PutValue(5);
    EXPECT_EQ(page->ParKT()->Value(), 5);
    EXPECT_EQ(page->ParKTD()->Value(), -1);
    EXPECT_EQ(page->ParKTV()->Value(), 33);
    EXPECT_TRUE(zoneMessages().isEmpty());  // choosing a key sends nothing

    ParameterSTP &dest = *page->ParKTD();
    const QPoint box(dest.width() - 20, 8);
    MenuPicker menus;
    menus.picks = {
        [](QMenu &) -> QAction * { return nullptr; },  // dismissed
        [](QMenu &m) { return MenuPicker::byData(m, 178); },  // beyond the box's range
        [](QMenu &m) { return MenuPicker::byData(m, 7); },
    };
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&dest, Qt::LeftButton, {}, box);
    ASSERT_EQ(menus.shown.size(), 3u);
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 0 SEG 8 INS 5 PAG 0 = 7" });
    EXPECT_TRUE(New_SetupModule::Stp_Key_Trig[0][5]);
    EXPECT_EQ(dest.Value(), 7);
    dest.PutValue(-1);
    page->ParKTV()->PutValue(90);
    EXPECT_EQ(zoneMessages(),
        (QStringList { "channel 1: DOM 5 LAY 0 SEG 8 INS 5 PAG 0 = -1",
            "channel 1: DOM 5 LAY 0 SEG 8 INS 5 PAG 1 = 90" }));
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig[0][5]);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][5205], 90);
}

// The zone's program, arpeggiator switch and channel drive the display and the buttons.
TEST_F(SetupZonePageTest, RefreshShowsTheZone)
{
    Vyx_Program_Setup_Module::VyxOBJ()->Program(5).DATA = QByteArray("Grand").leftJustified(200, '\0');
    New_SetupModule::STP_PAR[4][93] = 5;
    New_SetupModule::STP_PAR[4][22] = 1;
    New_SetupModule::STP_PAR[5][93] = 99999;  // no such program: shown without a name
    auto page = zonePage(4);
    SetupWindow &window = SetupWin();
    window.DisplayCon(SetupWindow::kArp);
    ASSERT_TRUE(window.SetupArpON);
    EXPECT_EQ(page->LCD()->Caption[1], QStringLiteral("0005"));
    EXPECT_TRUE(page->LCD()->Caption[0].endsWith(QStringLiteral("Grand")));
    EXPECT_FALSE(page->ButA()->isHidden());
    page->SetContext(0, 5);
    EXPECT_EQ(page->LCD()->Caption[1], QStringLiteral("99999"));
    EXPECT_TRUE(page->LCD()->nameCap.isEmpty());
    EXPECT_TRUE(page->ButA()->isHidden());
    EXPECT_FALSE(window.SetupArpON);  // the arpeggiator page of a zone without arpeggiator is put away

    // Over the display the zone's program is the keyboard target; on its edge it is not.
    move(*page->LCD(), QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(New_ProgramModule::QMSACT, page->Control(93));
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    move(*page->LCD(), QPoint(0, 10), Qt::NoButton);
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    // Lines 1-3 of the display do nothing; line 0 opens the program chooser on the zone's program.
    emit page->LCD()->Click(2);
    EXPECT_EQ(ProgSelect().TypeX, QByteArray());
    emit page->LCD()->Click(0);
    EXPECT_EQ(ProgSelect().TypeX, QByteArray("Szone"));
    EXPECT_EQ(ProgSelect().mPN, 99999);
    ProgSelect().close();

    // "Edit Program" selects the zone's channel (16 is index 15).
    New_SetupModule::STP_PAR[5][3] = 16;
    QTest::mouseClick(page->ButP(), Qt::LeftButton);
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 15);
}

// A program picked in the chooser the display opens reaches the display of the zone being
// edited: its name, its bank text, its ID in four digits and its categories. A program chosen for
// another zone leaves the display as it is.
TEST_F(SetupZonePageTest, AProgramChosenForTheZoneReachesItsDisplay)
{
    Vyx_Program_Setup_Module::CategoryPrgMLoad();
    StoreProgram(5, "Grand", 1);
    StoreProgram(140, "Aurora", 6);
    New_SetupModule::STP_PAR[4][93] = 5;
    auto page = zonePage(4);
    LCDClass &lcd = *page->LCD();
    ASSERT_EQ(lcd.nameCap, QStringLiteral("Grand"));

    emit lcd.Click(0);
    ProgSelectWindow &chooser = ProgSelect();
    ASSERT_TRUE(chooser.isVisible());
    chooser.BankClicked(1);
    QmsGridControl &grid = *chooser.PRGSGrid;
    qint64 row = 0;
    while (row < grid.Rows && grid.RowValue(row) != 140)
        ++row;
    ASSERT_LT(row, grid.Rows);
    grid.TopIndex(row, false);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(61, 24 + 8));
    chooser.close();

    EXPECT_EQ(New_SetupModule::STP_PAR[4][93], 140);
    EXPECT_EQ(lcd.nameCap, QStringLiteral("Aurora"));
    EXPECT_TRUE(lcd.Caption[0].endsWith(QStringLiteral("Aurora"))) << lcd.Caption[0].toStdString();
    EXPECT_EQ(lcd.Caption[1], QStringLiteral("0140"));
    EXPECT_EQ(lcd.Caption[2], QStringLiteral("Pads"));

    Setup_Menu_Module::SelectPrgForSetup(5, 5);
    EXPECT_EQ(lcd.nameCap, QStringLiteral("Aurora"));
    EXPECT_EQ(lcd.Caption[1], QStringLiteral("0140"));
}

// The common page: rows appear with the values, everything works on zone 0.
TEST_F(SetupZonePageTest, CommonPageRules)
{
    SetupCommonCon page(New_SetupModule::kCommonPageDef);
    page.SetContext(0, 5);
    page.RestoreMe();
    EXPECT_EQ(page.geometry(), QRect(110, 250, 786, 400));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.ZIndex, 5);
    EXPECT_EQ(page.second(), 0);
    ParamDomain *setup = ParamDomain::Find(713);
    struct Case
    {
        int parameter;
        qint64 value;
        std::vector<int> shown, hidden;
    };
    const Case cases[] = {
        { 1015, 1, { 1007, 1008, 1009, 1011, 1012, 1013 }, {} },
        { 1015, 0, { 1003, 1004, 1005 }, { 1007, 1008, 1009, 1011, 1012, 1013 } },
        { 1026, 1, { 1026 }, { 1025, 1027 } },
        { 1026, 0, { 1025, 1027 }, {} },
        { 1020, 0, { 1021 }, {} },
        { 1020, 3, { 1020 }, { 1021 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << "=" << c.value);
        ASSERT_TRUE(setup->Change({ .zone = 0 }, c.parameter, c.value));
        for (int p : c.shown)
            EXPECT_TRUE(page.Control(p)->Visible) << p;
        for (int p : c.hidden)
            EXPECT_FALSE(page.Control(p)->Visible) << p;
    }
    // The wheel over a control changes row 0 whichever zone the window shows.
    QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);
    const QmSVirPRGCont &center = *page.Control(1005);
    const QPoint over(int(center.Left + center.width / 2), int(center.Top + center.Height - 6));
    move(page, over, Qt::NoButton);
    wheel(page, over, -120);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(2).toInt(), 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][1005], 1);
    setup->Change({ .zone = 0 }, 1015, 1);
    screenshot(page, "setup_common_page");
    page.HideMe();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.geometry(), QRect(80, -1001, 20, 10));
}

// The page takes only the key-trigger boxes' value changes: a click on "Key Trigger" or "Value"
// opens no value list and changes nothing.
TEST_F(SetupZonePageTest, AClickOnAKeyTriggerBoxOpensNothing)
{
    auto page = zonePage(1);
    ValuePopup &popup = ValuePopup::CntCnt();
    popup.hide();
    for (ParameterSTP *box : { page->ParKT(), page->ParKTV() }) {
        SCOPED_TRACE(box->Caption.toStdString());
        const qint64 before = box->Value();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(int(box->KnLeft) + 10, 8));
        EXPECT_FALSE(popup.isVisible());
        EXPECT_EQ(box->Value(), before);
    }
    const QStringList sent = zoneMessages();
    EXPECT_TRUE(sent.isEmpty()) << sent.join(" | ").toStdString();
}

// The layer window's "Lzone" stores in the layer's key range (106, 107) of its channel and layer;
// the riff root note takes the last note alone; a context without a target stores nothing.
TEST_F(SetupZonePageTest, LearntRangesReachTheirTargets)
{
    ParamDomain *layers = ParamDomain::Find(709);
    ASSERT_NE(layers, nullptr);
    {
        NoteCatchWindow &w = NoteCatch();
        w.ShowMe(QStringLiteral("Lzone"), 2, 1, 10, 20);
        EXPECT_FALSE(w.StatUse()->isHidden());
        w.SetValue(50);
        w.SetValue(40);
        w.CloseMe();
        EXPECT_EQ(layers->Value({ .channel = 2, .layer = 1 }, 106), 40);
        EXPECT_EQ(layers->Value({ .channel = 2, .layer = 1 }, 107), 50);
        w.close();
    }
    PumpEvents::settle();
    {
        NoteCatchWindow &w = NoteCatch();
        w.ShowMe(QStringLiteral("Xzone"), 0, 3, 10, 20);
        w.SetValue(50);
        w.SetValue(40);
        w.CloseMe();
        w.close();
    }
    PumpEvents::settle();
    EXPECT_TRUE(zoneMessages().isEmpty());
}

// Each visible control lies on the piece of the page's skin under its rectangle, not on a tile of
// its own.
TEST_F(SetupZonePageTest, EachControlLiesOnTheSkinUnderIt)
{
    auto page = zonePage(0);
    QImage skin(850, 200, QImage::Format_ARGB32_Premultiplied);
    skin.fill(QColor(0x14, 0x16, 0x18));
    Graphics_Module::PunchGroupSkin(skin, 0, 0);
    int checked = 0;
    for (int i = 0; i < page->count(); ++i) {
        const QmSVirPRGCont *c = page->At(i);
        if (!c || !c->Visible)
            continue;
        SCOPED_TRACE(c->xIndex);
        EXPECT_EQ(c->ImageQ.pixel(0, 0), skin.pixel(int(c->Left), int(c->Top)));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
