/*
 * Sends mouse and key events to the channel and layer selector buttons, then reads back their
 * captions, flags, pixels and spoken text. The channel tests share a fixture that fills the global
 * current channel, program list and program store. The captions come from this state, so a test
 * that needs another program changes it before placing its button and showing the host. The layer
 * button takes its caption straight from the test.
 */
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "app/Declaration_Module.h"
#include "controls/ButtonChanClass.h"
#include "controls/LayButtonClass.h"
#include "listmode/Speech_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ControlTestSupport;

namespace {

class ChannelBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store is set up first because the last steps write through VyxOBJ(). The name is
        // followed by 40 zero bytes, and the caption expected for it ends at the name without
        // them.
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_Prg.fill(1);
        Declaration_Module::CUR_Prg[2] = 129;
        QByteArray image("Warm Strings");
        image.append(QByteArray(40, '\0'));
        Vyx_Program_Setup_Module::VyxOBJ()->Program(129).DATA = image;
        host.resize(300, 600);
    }

    // Adds a button owned by the host, so it goes when the fixture does. Channels count from 0 and
    // stand 25 pixels apart: channel 5 lies at y 145 + 125 = 270.
    ButtonChanClass *place(qint64 channel)
    {
        auto *b = new ButtonChanClass(channel, &host);
        b->setGeometry(23, int(145 + 25 * channel), 237, 20);
        b->RC = 21;
        b->GC = 21;
        b->BC = 30;
        b->FontSize = 12;
        b->NotCentered = true;
        return b;
    }

    QWidget host;
};

}  // namespace

TEST_F(ChannelBar, OpeningNamesTheChannelsProgramAndMarksTheCurrentOne)
{
    ButtonChanClass *current = place(2);
    ButtonChanClass *other = place(0);
    host.show();
    // The channel is shown counted from 1. Program 129 reads as bank (129 - 1) / 128 + 1 = 2 and
    // number (129 - 1) % 128 + 1 = 1.
    EXPECT_EQ(current->Caption(), QStringLiteral("03:   BS2: 001   Warm Strings"));
    EXPECT_TRUE(current->Bold);
    EXPECT_FALSE(current->Selected);
    EXPECT_EQ(current->CapLeft, 6);
    EXPECT_TRUE(other->Caption().startsWith(QLatin1String("01:   BS1: 001   ")));
    EXPECT_FALSE(other->Bold);
    EXPECT_EQ(current->Text_Color_Sel, QColor(0xE2, 0xA7, 0x1D));
    // The current channel's button shows the pressed face (T+12), the other the raised one.
    EXPECT_EQ(Pixel(Rendered(*current), 120, 17), 0x21212Au);
    EXPECT_EQ(Pixel(Rendered(*other), 120, 0), 0x75757Eu);
}

TEST_F(ChannelBar, AProgramOfTheUpperBanksIsNamedToo)
{
    // Bank files reach program 2560; the store keeps IDs up to 5120.
    Declaration_Module::CUR_Prg[0] = 2100;
    QByteArray image("High Pad");
    image.append(QByteArray(40, '\0'));
    Vyx_Program_Setup_Module::VyxOBJ()->Program(2100).DATA = image;
    ButtonChanClass *b = place(0);
    host.show();
    EXPECT_TRUE(b->Caption().startsWith(QLatin1String("01:   ")));
    EXPECT_TRUE(b->Caption().endsWith(QLatin1String("   High Pad")));
}

TEST_F(ChannelBar, ProgramIdOutsideTheStoreNamesNothing)
{
    // An ID past the store must still give the channel prefix; the caption then stops after the
    // three blanks that otherwise precede a name.
    Declaration_Module::CUR_Prg[0] = 99999;
    ButtonChanClass *b = place(0);
    host.show();
    EXPECT_TRUE(b->Caption().startsWith(QLatin1String("01:   ")));
    EXPECT_TRUE(b->Caption().endsWith(QLatin1String("   ")));
}

TEST_F(ChannelBar, ClicksKeysAndSpeech)
{
    ButtonChanClass *b = place(5);
    b->setFocusPolicy(Qt::StrongFocus);
    host.show();
    QSignalSpy clicks(b, &ButtonChanClass::Click);
    // The right and bottom edges count as inside: (237, 20) clicks a button of 237 by 20, while a
    // release at x 238 does not.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(237, 20));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_TRUE(b->mDown);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(238, 10));
    EXPECT_EQ(clicks.count(), 1);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(b, &press);
        EXPECT_FALSE(press.isAccepted());
    }
    // The mouse gave one click, so just two of the three keys click.
    EXPECT_EQ(clicks.count(), 3);
    Speech_Module::SpeakText.clear();
    b->InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, b->Caption().toUtf8());

    b->NotCentered = false;
    b->setCaption(QStringLiteral("0123456789"));
    // Centred at an estimated 5.5 pixels a character: (237 - 10 x 5.5) / 2 = 91.
    EXPECT_EQ(b->CapLeft, 91);
}

TEST(LayButtonClass, SelectedStaysPressedAndClicksReachTheHost)
{
    QWidget host;
    LayButtonClass *b = PlaceLayerButton(&host, QRect(0, 0, 160, 20), QStringLiteral("Zone 3: Piano"));
    b->iTalk = QStringLiteral("Zone");
    host.show();
    QSignalSpy clicks(b, &LayButtonClass::Click);
    EXPECT_EQ(Pixel(Rendered(*b), 80, 0), 0x6B7886u);   // raised: top highlight
    b->SetValue(true);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(80, 10));
    EXPECT_EQ(clicks.count(), 1);
    // A click only reports; mValue stays as the last SetValue left it, so changing the selection
    // is up to the host.
    EXPECT_TRUE(b->mValue);
    EXPECT_EQ(Pixel(Rendered(*b), 80, 10), 0x172432u);  // pressed face
    b->SetValue(false);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(80, 10));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(Pixel(Rendered(*b), 80, 0), 0x6B7886u);
    Speech_Module::SpeakText.clear();
    b->InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QByteArray("Zone Zone 3: Piano"));
    EXPECT_EQ(b->CapLeft, 6);
}
