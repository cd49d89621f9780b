#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "OnScreen.h"
#include "PumpEvents.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/PBarClass.h"
#include "controls/SingleWindows.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/RenWin.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "librarian/ProgProp.h"
#include "librarian/Property_Module.h"
#include "mainwindow/Menu_Module.h"
#include "objects/BankMenuEntries.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

using namespace ObjSetupTestImages;

class ProgPropTest : public DialogSimFixture
{
protected:
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        ObjProgramClass p = ObjProgramTestImages::make(ObjProgramTestImages::program(3, "Pad"));
        p.Change_Insert(0);
        p.Change_AUX1(12);
        p.Change_AUX2(0);
        p.Change_LayAlg(0, 0);
        store().Program(300) = p;
        store().FXXChain(12).CopyFrom(QByteArray("Name").leftJustified(40, '\0'));
        store().Setup(42).CopyFrom(
            setup({ zone({ {}, 0, 7, 1 }), zone({ {}, 0, 7, 2 }), zone({ {}, 0, 300, 3 }) }, "SetupName"));
        Property_Module::ResetProgamInSetups = false;
    }
    void TearDown() override
    {
        SingleWindows::Reset();
        DialogSimFixture::TearDown();
    }
    static void fromTheBankMenu()
    {
        Menu_Module::HandlerPopUpInBank(Menu_Module::kProperties, 300, QString());
    }
    // Opens the window through `open` and runs `step` while it is shown: the window is modal and
    // `open` returns only once it has closed (closed after the step if it still stands).
    static void whileShown(
        const std::function<void(ProgProp &)> &step, const std::function<void()> &open = fromTheBankMenu)
    {
        bool ran = false;
        WhenShown<ProgProp>(&ProgPropW, [&](ProgProp &w) {
            ran = true;
            EXPECT_EQ(QApplication::activeModalWidget(), &w);
            EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
            const QPointer<ProgProp> shown(&w);
            step(w);
            if (shown && shown->isVisible())
                shown->close();
        });
        open();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(ProgPropOpen());
    }
};

}  // namespace

TEST_F(ProgPropTest, ShowsTheSummaryAndTheSetupsThatPlayTheProgram)
{
    whileShown([this](ProgProp &w) {
        ASSERT_TRUE(ProgPropOpen());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.size(), QSize(577, 379));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Properties"));
        EXPECT_TRUE(WindowOpen<ProgProp>());
        const QStringList summary = w.EditP()->toPlainText().split(QLatin1Char('\n'));
        for (const char *line : { "FX Insert: NONE", "Aux 1: 12 Name", "Layers: 3", "Layer 1 ALG: NONE" })
            EXPECT_TRUE(summary.contains(QLatin1String(line))) << line;
        EXPECT_EQ(w.EditF()->toPlainText(), QStringLiteral("0042  SetupName:  Zone 3\n"));
        EXPECT_EQ(w.StatCap1()->text(), QStringLiteral("Used in Setups:"));
        EXPECT_EQ(w.LAstChecked, 300);
        EXPECT_TRUE(w.LCD()->Caption[0].endsWith(QStringLiteral("Pad")));
        DialogSimFixture::shot(w, "prog_prop");

        // Refresh rescans with the bar, one step every 16 setups, 160 after the last; the window stays
        // open. Three pixels a step: the finished scan's mark stands at the end of the 293 pixels.
        EXPECT_EQ(w.pbAR()->Multip, 3);
        for (int press = 0; press < 2; ++press) {
            w.pbAR()->SetValue(0);
            QTest::mouseClick(w.ResetB(), Qt::LeftButton);
            EXPECT_EQ(w.pbAR()->VAlue, 160);
            EXPECT_EQ(w.pbAR()->markRect(), QRect(291, 0, 2, 6));
            EXPECT_TRUE(Property_Module::ResetProgamInSetups);
            EXPECT_TRUE(w.isVisible());
        }

        // An organ program, chosen while the window is open, refills it.
        ObjProgramClass organ = store().Program(300);
        organ.DATA[157] = 0x78;
        store().Program(301) = organ;
        emit NOTIFY().programSelected(0, 301);
        EXPECT_TRUE(w.EditP()->toPlainText().endsWith(QStringLiteral("Layers: Qrn\n")));
        EXPECT_EQ(w.LAstChecked, 301);
        EXPECT_EQ(w.EditF()->toPlainText(), QString());

        QTest::mouseClick(w.ExitO(), Qt::LeftButton);
    });
    PumpEvents::settle();
    EXPECT_FALSE(ProgPropOpen());
    EXPECT_FALSE(WindowOpen<ProgProp>());
}

// The first look-up of a run scans and fills the bar to 160: the window opens with the mark at
// the bar's end (three pixels a step, held at the last two of its 293), not at its left end.
TEST_F(ProgPropTest, TheFirstOpeningShowsTheBarAsTheScanLeftIt)
{
    ASSERT_FALSE(ProgPropOpen());
    whileShown([](ProgProp &w) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        PumpEvents::settle();
        EXPECT_TRUE(Property_Module::ResetProgamInSetups);
        EXPECT_EQ(w.pbAR()->VAlue, 160);
        const QImage bar = OnScreen(*w.pbAR());
        EXPECT_EQ(bar.pixel(291, 0) & 0xFFFFFF, 0xE2B310u);
        EXPECT_EQ(bar.pixel(292, 3) & 0xFFFFFF, 0xB7910Du);
        EXPECT_NE(bar.pixel(0, 3) & 0xFFFFFF, 0xB7910Du);
    });
}

// A stored program's common block, answered for the current program of the current channel, shows
// that program in the open window; an answer about another program leaves the window as it is.
TEST_F(ProgPropTest, TheInstrumentsAnswerAboutTheCurrentProgramShowsIt)
{
    whileShown([this](ProgProp &w) {
        ASSERT_EQ(w.LAstChecked, 300);
        ObjProgramClass bass = ObjProgramTestImages::make(ObjProgramTestImages::program(2, "Bass"));
        bass.DATA[30] = 1;  // a category the tables hold
        bass.DATA[31] = 2;
        store().Program(301) = bass;
        store().Program(302) = ObjProgramTestImages::make(ObjProgramTestImages::program(1, "Lead"));
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg[0] = 301;
        // Program 302 (bank 2, number 46) is not the current program: nothing changes here.
        Vyx_MIDI_Declarations_Module::FIFO->Receive(bytes("F0 07 0F 00 02 02 2E 20 00 00 01 00 F7"));
        EXPECT_EQ(w.LAstChecked, 300);
        // Program 301 (bank 2, number 45) is.
        Vyx_MIDI_Declarations_Module::FIFO->Receive(bytes("F0 07 0F 00 02 02 2D 20 00 00 01 00 F7"));
        EXPECT_EQ(w.LAstChecked, 301);
        EXPECT_TRUE(w.LCD()->Caption[0].endsWith(QStringLiteral("Bass")));
    });
    Declaration_Module::Current.Reset();
}

// Shown modally, the window keeps the front and the keyboard while a program picked elsewhere
// refills it; a second display of an open window only changes its contents and returns at once.
TEST_F(ProgPropTest, AnOpenWindowOnlyChangesItsContents)
{
    whileShown([this](ProgProp &w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        store().Program(301) = ObjProgramTestImages::make(ObjProgramTestImages::program(1, "Lead"));
        emit NOTIFY().programSelected(0, 301);
        PumpEvents::settle();
        EXPECT_EQ(w.LAstChecked, 301);
        EXPECT_TRUE(w.LCD()->Caption[0].endsWith(QStringLiteral("Lead")));
        fromTheBankMenu();
        EXPECT_EQ(w.LAstChecked, 300);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &w);
    });
}

// Shown at the front, the window itself has the keyboard: a typed letter plays the computer
// keyboard's piano and leaves the summary as it was; a click into a text area gives it the typing.
TEST_F(ProgPropTest, AtTheFrontTypedLettersPlayTheKeyboardNotTheText)
{
    whileShown([](ProgProp &w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const QString summary = w.EditP()->toPlainText();
        const qint64 played = Key_Piano_Module::KeysPlayed;
        EXPECT_EQ(QApplication::focusWidget(), &w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
        EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
        EXPECT_EQ(w.EditP()->toPlainText(), summary);

        QTest::mouseClick(w.EditP()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
        EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
        EXPECT_NE(w.EditP()->toPlainText(), summary);
    });
}

// The controls stand where the window's layout puts them, and stay there whatever size the window
// is given; it has close and maximize buttons and no minimize button.
TEST_F(ProgPropTest, ControlsKeepTheirPlacesWhenTheWindowIsResized)
{
    whileShown([](ProgProp &w) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.minimumSize(), QSize(64, 64));
        EXPECT_EQ(w.maximumSize(), QSize(32000, 32000));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        const struct
        {
            QWidget *control;
            QRect place;
        } places[] = {
            { w.LCD(), { 16, 3, 293, 38 } },
            { w.EditP(), { 16, 51, 291, 297 } },
            { w.StatCap1(), { 321, 3, 243, 20 } },
            { w.EditF(), { 321, 26, 245, 322 } },
            { w.pbAR(), { 16, 360, 293, 6 } },
            { w.ResetB(), { 450, 354, 52, 18 } },
            { w.ExitO(), { 514, 354, 52, 18 } },
        };
        for (const QSize size : { QSize(577, 379), QSize(900, 600), QSize(200, 120) }) {
            w.resize(size);
            PumpEvents::settle();
            for (const auto &p : places)
                EXPECT_EQ(p.control->geometry(), p.place) << p.control->objectName().toStdString() << " at "
                                                          << size.width() << "x" << size.height();
        }
    });
}

TEST_F(ProgPropTest, ALibraryProgramShowsItsNameAloneAndRefreshOnlyInvalidates)
{
    const ObjProgramClass p = store().Program(300);
    whileShown(
        [](ProgProp &w) {
            EXPECT_EQ(w.LCD()->Caption[0], QStringLiteral("Pad"));
            EXPECT_EQ(w.EditF()->toPlainText(), QString());
            EXPECT_EQ(w.LAstChecked, 0);
            Property_Module::ResetProgamInSetups = true;
            QTest::mouseClick(w.ResetB(), Qt::LeftButton);
            EXPECT_FALSE(Property_Module::ResetProgamInSetups);
        },
        [&p] { ProgPropW().DisplayProgramProperty(p, 0); });
    // An empty image neither fills nor shows anything.
    PumpEvents::settle();
    ProgPropW().DisplayProgramProperty(ObjProgramClass(), 5);
    EXPECT_FALSE(ProgPropOpen());
}

// A click on the display's first line opens the rename field over it, 25 pixels high, with the
// shown program's name; Return stores the program's common block under the typed name, and the
// window shows the name the program has now.
TEST_F(ProgPropTest, TheDisplayRenamesTheShownProgram)
{
    whileShown([this](ProgProp &w) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.LCD(), Qt::LeftButton, {}, QPoint(50, 28));  // the sub-category line
        EXPECT_FALSE(RenWin().isVisible());
        QTest::mouseClick(w.LCD(), Qt::LeftButton, {}, QPoint(100, 10));
        RenWinWindow &field = RenWin();
        ASSERT_TRUE(field.isVisible());
        EXPECT_EQ(field.FunctionX, QStringLiteral("ProgComRom"));
        EXPECT_EQ(field.PrNo, 300);
        EXPECT_EQ(field.RenText->text(), QStringLiteral("Pad"));
        EXPECT_EQ(field.geometry(), QRect(w.LCD()->mapToGlobal(QPoint(0, 0)), QSize(w.LCD()->width(), 25)));
        // Over the modal window the field is modal too: typing through the window system reaches it.
        EXPECT_EQ(QApplication::activeModalWidget(), &field);
        QTest::keyClick(field.windowHandle(), Qt::Key_X);
        EXPECT_EQ(field.RenText->text(), QStringLiteral("Padx"));
        type(field.RenText, QStringLiteral("Dark Pad"));
        QTest::keyClick(field.RenText, Qt::Key_Return);
        EXPECT_FALSE(field.isVisible());
        EXPECT_TRUE(PumpEvents::until([&] { return store().Program(300).Name() == "Dark Pad"; }));
        ASSERT_FALSE(sim->writes.isEmpty());
        EXPECT_TRUE(sim->writes.first().startsWith(bytes("F0 07 0F 00 02 02 2C 20 00 00 01")))
            << hex(sim->writes.first());
        EXPECT_EQ(w.LCD()->Caption[0], QStringLiteral("CKS: 044   Dark Pad"));
        EXPECT_EQ(w.LCD()->nameCap, QStringLiteral("Dark Pad"));
    });
}
