#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include "HexBytes.h"
#include "PumpEvents.h"
#include "app/Notify.h"
#include "controls/LabelClass.h"
#include "controls/SingleWindows.h"
#include "core/protocol/EditProtocolFixture.h"
#include "diagnostics/Debug_Module.h"
#include "diagnostics/DeveloperWindows.h"
#include "params/ParameterANY.h"
#include "params/ProgramControlTables.h"
#include "performance/Key_Piano_Module.h"
#include "program/ProgramCommonValues.h"

namespace {

// The developer windows against an in-process instrument port whose traffic the tests read.
class DeveloperWindowsTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        UserInterface::install(&ui);
        vyx->takeReceived();
    }
    void TearDown() override
    {
        SingleWindows::Reset();
        Debug_Module::DEBUGNRPN_WIN = false;
        UserInterface::install(nullptr);
        EditProtocolFixture::TearDown();
    }
    // Every message sent since the last call, as hex, joined by " | ".
    std::string sent()
    {
        QStringList out;
        for (const QByteArray &m : vyx->takeReceived())
            out << QString::fromStdString(hex(m));
        return out.join(QStringLiteral(" | ")).toStdString();
    }
    static void typeText(QComboBox *box, const QString &text) { box->setEditText(text); }

    RecordingUserInterface ui;
};

TEST_F(DeveloperWindowsTest, CommandComposerSendsHeaderDomainAndDataBytes)
{
    SORCWindow &w = SORC();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "sys-ex-com-o-rama");
    EXPECT_EQ(w.ComboBox1->currentText(), "015  (F)");
    EXPECT_EQ(w.DomBox->currentText(), "domain_prog_edit= 2");
    EXPECT_EQ(w.ComboD[0]->count(), 128);
    EXPECT_EQ(w.ComboD[0]->itemText(127), "127  (7F)");
    EXPECT_EQ(w.DomBox->itemText(0), "000");
    EXPECT_FALSE(w.StaticText9->isVisible());
    // Selectors and buttons in the 12-point font, the captions in 11-point bold.
    EXPECT_EQ(w.DomBox->font().pixelSize(), 12);
    EXPECT_EQ(w.PushB[6]->font().pixelSize(), 12);

    w.PushB[3]->click();
    EXPECT_EQ(sent(), "F0 07 0F 00 02 00 00 00 F7");
    w.PushB[0]->click();
    EXPECT_EQ(sent(), "F0 07 0F 00 02 F7");
    for (int k = 0; k < 6; ++k)
        w.ComboD[k]->setCurrentIndex(k + 1);
    w.PushB[6]->click();
    EXPECT_EQ(sent(), "F0 07 0F 00 02 01 02 03 04 05 06 F7");

    struct Refusal
    {
        QComboBox *box;
        const char *text;
    };
    for (const Refusal &r : {Refusal{w.DomBox, "Select Doml!"}, Refusal{w.ComboBox2, "Select Dev!"},
                             Refusal{w.ComboBox1, "Select Model!"}}) {
        typeText(r.box, QStringLiteral("zz"));
        ui.messages.clear();
        w.PushB[0]->click();
        EXPECT_EQ(ui.messages, QStringList{r.text});
        EXPECT_EQ(sent(), "");
    }
}

TEST_F(DeveloperWindowsTest, CommandComposerRefusesADataByteWithoutARow)
{
    SORCWindow &w = SORC();
    typeText(w.ComboD[1], QStringLiteral("two"));
    w.PushB[1]->click();
    EXPECT_EQ(sent(), "F0 07 0F 00 02 00 F7");
    w.PushB[2]->click();
    EXPECT_EQ(ui.messages, QStringList{"Select Data 2!"});
    EXPECT_EQ(sent(), "");
}

TEST_F(DeveloperWindowsTest, RequestComposerFollowsTheDomainAndSendsTwelveBytes)
{
    Model_Module::Device_ID = 3;
    SORWindow &w = SOR();
    EXPECT_EQ(w.ComboBox2->currentText(), "003  (3)");
    EXPECT_EQ(w.ModeBox->currentText(), "Channel Edit= 0");
    EXPECT_EQ(w.FunBox->currentText(), "Request= 0");
    EXPECT_EQ(w.FunBox->count(), 128);
    w.PushButton1->click();
    EXPECT_EQ(sent(), "F0 07 0F 03 02 00 00 00 00 00 00 F7");

    w.FunBox->setCurrentIndex(5);
    w.DomBox->setCurrentIndex(1);
    EXPECT_EQ(w.SegBox->count(), 128);
    EXPECT_EQ(w.InstBox->itemText(31), "Layer 32= 31");
    EXPECT_EQ(w.SegBox->currentIndex(), 0);
    EXPECT_EQ(w.FunBox->currentIndex(), 5);
    w.SegBox->setCurrentIndex(1);
    w.InstBox->setCurrentIndex(31);
    w.ModeBox->setCurrentIndex(32);
    w.PushButton1->click();
    EXPECT_EQ(sent(), "F0 07 0F 03 01 00 00 20 01 1F 05 F7");

    typeText(w.DomBox, QStringLiteral("nowhere"));
    EXPECT_EQ(w.InstBox->itemText(0), "Layer 1= 0");  // lists stay as they were
    typeText(w.InstBox, QStringLiteral("x"));
    typeText(w.SegBox, QStringLiteral("x"));
    w.PushButton1->click();
    EXPECT_EQ(ui.messages, QStringList{"Select Doml!"});
    w.DomBox->setCurrentIndex(12);
    EXPECT_EQ(w.InstBox->itemText(12), "FX BOX 13= 12");
    // A row's text typed into the field selects that row: the lists follow it at once. Junk typed
    // over it selects nothing, so the same row chosen or typed again is a change of the selection,
    // and the segment and instance lists start again at row 0.
    typeText(w.DomBox, w.DomBox->itemText(1));
    EXPECT_EQ(w.InstBox->itemText(31), "Layer 32= 31");
    w.InstBox->setCurrentIndex(31);
    w.PushButton1->click();
    EXPECT_EQ(sent(), "F0 07 0F 03 01 00 00 20 00 1F 05 F7");
    typeText(w.DomBox, QStringLiteral("zz"));
    EXPECT_EQ(w.InstBox->currentIndex(), 31);  // no selection: the lists stay as they were
    typeText(w.DomBox, w.DomBox->itemText(1));
    EXPECT_EQ(w.InstBox->currentIndex(), 0);
    EXPECT_EQ(w.SegBox->currentIndex(), 0);
    w.InstBox->setCurrentIndex(31);
    w.SegBox->setCurrentIndex(2);
    typeText(w.DomBox, QStringLiteral("zz"));
    w.DomBox->setCurrentIndex(1);
    EXPECT_EQ(w.InstBox->currentIndex(), 0);
    EXPECT_EQ(w.SegBox->currentIndex(), 0);
    w.DomBox->setCurrentIndex(12);
    typeText(w.InstBox, QStringLiteral("x"));
    typeText(w.SegBox, QStringLiteral("x"));
    ui.messages.clear();
    w.PushButton1->click();
    EXPECT_EQ(ui.messages, QStringList{"Select Instl!"});
    EXPECT_EQ(sent(), "");

    w.close();
    PumpEvents::settle();
    EXPECT_EQ(SOR().DomBox->currentIndex(), 2);  // a fresh window
}

TEST_F(DeveloperWindowsTest, ParameterComposerSendsWhatTheBarsHold)
{
    NRPNORAMAWindow &w = NRPNORAMA();
    EXPECT_EQ(w.ChnBox->currentText(), "Channel 1");
    w.BevelButton1->click();
    EXPECT_EQ(sent(), "B0 72 00 | B0 76 40 | B0 77 00");

    NRPN_Module::NRPN_1 = 7;  // the last message went to another domain
    w.ScrollP[0]->setValue(2);
    w.ScrollP[2]->setValue(3);
    w.ScrollP[3]->setValue(1);
    w.ScrollP[4]->setValue(10);
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(w.TP[4]->text(), "10");
    w.ScrollP[5]->setValue(5);
    EXPECT_EQ(sent(), "B0 6E 02 | B0 6F 00 | B0 70 03 | B0 71 01 | B0 72 0A | B0 76 40 | B0 77 05");

    struct Value
    {
        int value;
        const char *tail;
    };
    for (const Value &v : {Value{-127, "B0 76 3F | B0 77 01"}, Value{255, "B0 76 41 | B0 77 7F"}}) {
        w.ScrollP[5]->setValue(v.value);
        EXPECT_EQ(sent(), std::string("B0 72 0A | ") + v.tail);
        EXPECT_EQ(w.TP[5]->text(), QString::number(v.value));
    }

    // A field moves its bar at the next key pressed in it.
    w.ScrollP[1]->setValue(5);
    w.TP[1]->setText(QStringLiteral("50"));
    EXPECT_EQ(w.ScrollP[1]->value(), 5);
    QTest::keyClick(w.TP[1], Qt::Key_Return);
    EXPECT_EQ(w.ScrollP[1]->value(), 50);
    for (const char *text : {"128", "-5"}) {
        w.TP[1]->setText(QLatin1String(text));
        QTest::keyClick(w.TP[1], Qt::Key_Return);
        EXPECT_EQ(w.ScrollP[1]->value(), 50) << text;
        EXPECT_EQ(w.TP[1]->text(), QLatin1String(text));
    }
    // A field takes a text of any length; its leading number moves the bar.
    const QString longText = QStringLiteral("60") + QString(40000, QLatin1Char(' '));
    w.TP[1]->setText(longText);
    EXPECT_EQ(w.TP[1]->text(), longText);
    QTest::keyClick(w.TP[1], Qt::Key_Return);
    EXPECT_EQ(w.ScrollP[1]->value(), 60);
    w.TP[5]->setText(QStringLiteral("-3.9"));
    sent();
    QTest::keyClick(w.TP[5], Qt::Key_Return);
    EXPECT_EQ(w.ScrollP[5]->value(), -3);
    EXPECT_NE(sent(), "");

    w.ChnBox->setEditText(QStringLiteral("Channel 17"));
    w.BevelButton1->click();
    EXPECT_EQ(ui.messages, QStringList{"Select Channel!"});
    EXPECT_EQ(sent(), "");
}

TEST_F(DeveloperWindowsTest, TrafficMonitorListsPatchesAndResendsMessages)
{
    DebugWindow &w = Debug();
    EXPECT_TRUE(Debug_Module::Debug_Win);
    EXPECT_EQ(w.ListSysex->height(), 388);
    MIDI_Module::Send_sysex(true, MIDI_Module::IdentityRequest);
    ASSERT_EQ(w.ListSysex->topLevelItemCount(), 1);
    QTreeWidgetItem *row = w.ListSysex->topLevelItem(0);
    EXPECT_EQ(row->text(0), "TRN (6)");
    EXPECT_EQ(row->text(1), "F0 7E 7F 06 01 F7 ");
    EXPECT_EQ(w.SB->maximum(), 4);
    // The byte bar steps one byte for a line and for a page alike.
    EXPECT_EQ(w.SB->singleStep(), 1);
    EXPECT_EQ(w.SB->pageStep(), 1);

    // Patch byte 3 from the typed field and send the message again.
    sent();
    w.SB->setValue(3);
    w.EditV->setText(QStringLiteral("127"));
    QTest::keyClick(w.EditV, Qt::Key_Return);
    EXPECT_EQ(hex(w.SysRRR[0]), "F0 7E 7F 7F 01 F7");
    EXPECT_EQ(w.EditV->text(), "7F");
    EXPECT_EQ(w.StatV->text(), "127");
    w.ListSysex->setCurrentItem(w.ListSysex->topLevelItem(0));
    w.BevelButton6->click();
    EXPECT_EQ(sent(), "F0 7E 7F 7F 01 F7");
    // The F0 and the F7 cannot be reached.
    w.SB->setValue(w.SB->maximum() + 5);
    w.SB->setValue(0);
    EXPECT_EQ(w.SB->value(), 1);
    for (const char *text : {"128", "-3"}) {
        w.EditV->setText(QLatin1String(text));
        QTest::keyClick(w.EditV, Qt::Key_Return);
        EXPECT_EQ(w.SliderV->value(), 127) << text;
    }

    // A received message is described; a 52nd message empties the list first.
    QByteArray reply = bytes("F0 07 0F 00 02 00 00 03 01 00 01");
    reply.append(QByteArray(40, '\0')).append(char(0xF7));
    emit NOTIFY().sysexTraffic(true, reply);
    EXPECT_EQ(w.ListSysex->topLevelItemCount(), 3);
    EXPECT_EQ(w.ListSysex->topLevelItem(2)->text(0), "REC (52)");
    EXPECT_EQ(w.ListSysex->topLevelItem(2)->text(1).right(3), "...");
    EXPECT_EQ(w.ListSysex->topLevelItem(2)->text(2), "    Prg   BUF Layr   ");
    while (w.ListSysex->topLevelItemCount() < 51)
        w.RecSysex(reply);
    w.TrnSysex(MIDI_Module::IdentityRequest);
    EXPECT_EQ(w.ListSysex->topLevelItemCount(), 1);
    EXPECT_EQ(w.Togg, 1);
    w.ChangeDescription(QStringLiteral("mine"));
    EXPECT_EQ(w.ListSysex->topLevelItem(0)->text(2), "mine");
    // Thin dotted lines stand between the columns and between the rows of both lists.
    NRPN_Module::Send_NRPN(1, 1, 0, 1, 0, 22, 64, 3);
    for (QTreeWidget *list : { w.ListSysex, w.ListNRPN }) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->clearSelection();
        list->setCurrentItem(nullptr);
        const QRect cell = list->visualItemRect(list->topLevelItem(0));
        const QImage img = list->viewport()->grab().toImage();
        const QColor base = list->palette().color(QPalette::Base);
        const int second = list->header()->sectionPosition(1);
        const int edge = second - 1;
        int across = 0, down = 0;
        for (int x = second + 2; x < second + 30; ++x)
            across += img.pixelColor(x, cell.bottom()) != base;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            down += img.pixelColor(edge, y) != base;
        EXPECT_GT(across, 0);
        EXPECT_GT(down, 0);
    }
    w.BevelButton2->click();
    w.BevelButton3->click();
    EXPECT_EQ(w.Togg, 0);
    w.ChangeDescription(QStringLiteral("nothing"));

    NRPN_Module::Send_NRPN(2, 1, 0, 1, 0, 20, 64, 3);
    ASSERT_EQ(w.ListNRPN->topLevelItemCount(), 1);
    EXPECT_EQ(w.ListNRPN->topLevelItem(0)->text(0), "2");
    EXPECT_EQ(w.ListNRPN->topLevelItem(0)->text(7), "3");
    w.resize(600, 427);
    EXPECT_EQ(w.ListNRPN->height(), 373);
    w.close();
    EXPECT_FALSE(Debug_Module::Debug_Win);
}

TEST_F(DeveloperWindowsTest, ParameterListAndStatusWindow)
{
    DebNRPNWindow &list = DebNRPN();
    NRPN_Module::Send_NRPN(0, 2, 0, 1, 3, 45, 64, 0);
    NRPN_Module::Send_NRPN(5, 2, 0, 1, 3, 45, 64, 0);
    ASSERT_EQ(list.ListN->count(), 2);
    EXPECT_EQ(list.ListN->item(0)->text(), "DOM: 2 LAY: 0 SEG: 1 INS: 3 PAG: 45 Param Value Sent MSB: 40 LSB: 0");
    EXPECT_EQ(list.ListN->item(1)->text(), list.ListN->item(0)->text());
    list.BevelButton1->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 1);
    list.BevelButton2->click();
    EXPECT_EQ(list.ListN->count(), 0);

    DEBUGNRPNWindow::Install();
    emit NOTIFY().organParameterSent(28);
    PumpEvents::settle();
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_NE(top->objectName(), "DEBUGNRPN");
    Debug_Module::DEBUGNRPN_WIN = true;
    emit NOTIFY().organParameterSent(28);
    DEBUGNRPNWindow &mon = DEBUGNRPN();
    EXPECT_TRUE(mon.isVisible());
    EXPECT_EQ(mon.windowTitle(), "NRPN Mon");
    EXPECT_EQ(mon.DatMT->text(), "NRPN ");
    EXPECT_EQ(mon.DatCI->text(), "28");
    EXPECT_EQ(mon.Dat[4]->text(), "-");
    mon.ShowME(-5);
    EXPECT_EQ(mon.DatCI->text(), "-5");
    mon.Dat[4]->setText(QStringLiteral("x"));
    mon.ResetMe();
    EXPECT_EQ(mon.DatMT->text(), "-");
    EXPECT_EQ(mon.Dat[3]->text(), "-");
    EXPECT_EQ(mon.Dat[4]->text(), "x");
}

TEST_F(DeveloperWindowsTest, ByteViewersCompareEachBlockWithThePreviousOne)
{
    DebMstWindow &w = DebMst();
    EXPECT_EQ(w.windowTitle(), "Untitled");
    EXPECT_EQ(w.stat->text(), "Untitled");
    QByteArray a(20, '\0'), b = a;
    b[3] = 1;
    b[17] = char(240);
    w.ShowMB(a);
    EXPECT_EQ(w.stat->text(), "");
    EXPECT_EQ(w.ListB[0]->count(), 20);
    w.ShowMB(b);
    EXPECT_EQ(w.stat->text(), " 3 17");
    EXPECT_EQ(w.ListB[0]->currentRow(), 17);
    EXPECT_EQ(w.ListB[1]->currentRow(), 17);
    EXPECT_EQ(w.ListB[1]->item(17)->text(), "00017 =  240");

    QList<qint64> values(20, 0);
    values[3] = 256 + 1;
    values[5] = -1;
    w.ShowBT(values);  // compared with b, the block before it: 257 is stored as 1, as b holds
    EXPECT_EQ(w.windowTitle(), "5");
    EXPECT_EQ(w.ListB[0]->currentRow(), 5);
    EXPECT_EQ(w.ListB[0]->item(5)->text(), "00005 =  255");
    w.ShowMB(QByteArray());
    EXPECT_EQ(w.ListB[1]->count(), 0);

    w.ScrollBar1_MouseDown();
    EXPECT_EQ(w.ScrollBar1->maximum(), 19);
    w.ScrollBar1->setValue(12);
    EXPECT_EQ(w.ListB[0]->currentRow(), 12);

    EXPECT_EQ(DebFX().windowTitle(), "Zone deb ");
    EXPECT_EQ(DebFX().width(), 666);
}

TEST_F(DeveloperWindowsTest, SliderBankShowsWhatItAddressesAndSendsNothing)
{
    NRPNSliders_ShowMe(2);
    NRPNSlidersWindow &w = NRPNSliders();
    EXPECT_EQ(w.windowTitle(), "NRPN Sliders");
    QStringList captions;
    for (ParameterANY *s : w.ParS)
        captions << s->Caption;
    EXPECT_EQ(captions.join(' '), "6 13 22 23 24 25 26 27 28");
    EXPECT_EQ(w.ParS[8]->Max, 255);
    EXPECT_EQ(w.StaticText4->text(), "Param No.");
    w.Slider1->setValue(30);
    w.Slider2->setValue(30);
    EXPECT_EQ(w.StaticText4->text(), "Param No.  30 - 38");
    EXPECT_EQ(w.StaticText5->text(), "-");
    w.ParS_ValueChanged(8, 200);
    EXPECT_EQ(w.StaticText5->text(), "Struc: 30 Par: 38");
    EXPECT_EQ(w.ParS[8]->Value(), 200);
    EXPECT_EQ(sent(), "");
    // Every key but Escape goes on to the note player, each auto-repeat too, and is not consumed.
    const qint64 played = Key_Piano_Module::KeysPlayed;
    for (bool repeat : { false, true }) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), repeat);
        QCoreApplication::sendEvent(&w, &key);
        EXPECT_FALSE(key.isAccepted()) << repeat;
    }
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 2);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.Closed());
}

// The status window's labels and the throughput test's plain labels are black, also under a dark
// desktop scheme, on a window that keeps them readable.
TEST_F(DeveloperWindowsTest, PlainLabelsAreBlackUnderADarkScheme)
{
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    DEBUGNRPNWindow &mon = DEBUGNRPN();
    TestHPNWindow &test = TestHPN();
    QList<QLabel *> labels = mon.findChildren<QLabel *>();
    EXPECT_EQ(labels.size(), 17);
    labels << test.StaticText1 << test.StaticText2;
    for (const QLabel *l : labels) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_GT(l->palette().color(QPalette::Window).lightness(), 160);
    }
    mon.close();
    test.close();
    PumpEvents::settle();
    QApplication::setPalette(desktop);
}

TEST_F(DeveloperWindowsTest, ThroughputTestSweepsGainAndPanAndLeavesThemInThePrograms)
{
    New_ProgramModule::PRG_COM = {};
    New_ProgramModule::Initialize_QMSCOM_vyx();
    New_ProgramModule::PRG_COM[4][TestHPNWindow::kGain] = -10;
    TestHPNWindow &w = TestHPN();
    EXPECT_EQ(w.NumS->Caption(), "");
    w.PushButton1->click();
    w.Timer1.stop();  // ticks by hand
    takeParameters();
    w.Timer1_Action();
    QStringList tick = takeParameters();
    ASSERT_EQ(tick.size(), 32);
    EXPECT_EQ(tick[0], "0 1 0 1 0 20 1");
    EXPECT_EQ(tick[1], "0 1 0 1 0 22 1");
    EXPECT_EQ(tick[31], "15 1 0 1 0 22 1");
    EXPECT_EQ(w.NumS->Caption(), "32");
    EXPECT_TRUE(w.TimeS->Caption().endsWith(" sec."));
    for (int t = 2; t <= 25; ++t)
        w.Timer1_Action();
    tick = takeParameters();
    EXPECT_EQ(tick.at(tick.size() - 64), "0 1 0 1 0 20 24");
    EXPECT_EQ(tick.at(tick.size() - 32), "0 1 0 1 0 20 -96");
    EXPECT_EQ(New_ProgramModule::PRG_COM[4][TestHPNWindow::kGain], -96);
    w.PushButton2->click();
    // The swept values stay, like edits made by hand, and Stop sends nothing of its own.
    EXPECT_TRUE(takeParameters().isEmpty());
    EXPECT_EQ(New_ProgramModule::PRG_COM[4][TestHPNWindow::kGain], -96);
    EXPECT_EQ(New_ProgramModule::PRG_COM[4][TestHPNWindow::kPan], 25);
    EXPECT_EQ(w.NumS->Caption(), "800");
    w.PushButton1->click();
    w.Timer1.stop();
    w.Timer1_Action();
    EXPECT_EQ(w.ValueQ, -95);  // the sweep goes on
    EXPECT_EQ(w.NumS->Caption(), "32");
    w.close();
    EXPECT_EQ(New_ProgramModule::PRG_COM[4][TestHPNWindow::kGain], -95);
    EXPECT_EQ(New_ProgramModule::PRG_COM[4][TestHPNWindow::kPan], 26);
    // A new window starts its sweep again at 1.
    TestHPNWindow &fresh = TestHPN();
    fresh.PushButton1->click();
    fresh.Timer1.stop();
    takeParameters();
    fresh.Timer1_Action();
    EXPECT_EQ(takeParameters().value(0), "0 1 0 1 0 20 1");
}

TEST_F(DeveloperWindowsTest, PropertyWindowIsAnEmptyTwoColumnList)
{
    QMSpropWindow &w = QMSprop();
    EXPECT_EQ(w.windowTitle(), "Control Property");
    EXPECT_EQ(w.LB->columnCount(), 2);
    EXPECT_EQ(w.LB->columnWidth(0), 200);
    EXPECT_EQ(w.LB->topLevelItemCount(), 0);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

}  // namespace
