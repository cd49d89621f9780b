#include <gtest/gtest.h>

#include <memory>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "../params/FreshPageModel.h"
#include "CommonPageClicks.h"
#include "PumpEvents.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "core/protocol/EditProtocolFixture.h"
#include "controls/Global_Module_Theme.h"
#include "fx/FXSelect.h"
#include "params/ParamArtwork.h"
#include "performance/Key_Piano_Module.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/CommonPageRules.h"
#include "program/CommonPages.h"
#include "program/ProgramCommonHandlers.h"
#include "program/ProgramCommonValues.h"
#include "program/SlidWin.h"
#include "controls/WindowMenuBar.h"
#include "shell/Win_Manage_Module.h"
#include "controls/SingleWindows.h"

using namespace New_ProgramModule;

using namespace CommonPageClicks;

namespace {

// The real common controls and their handler over a fresh model, talking to an instrument port.
class CommonPagesTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        ResetProgramCommonValues();
        Initialize_QMSCOM_vyx();
        InstallProgramCommonHandlers();
    }
    void TearDown() override
    {
        FXSelect::ShowMe = nullptr;
        ParamDomains::Clear();
        EditProtocolFixture::TearDown();
    }
    static ParamDomain &common() { return *ParamDomain::Find(701); }
};

}  // namespace

// The LEDs of "Monophonic" and "Portamento" show and hide the mono group; each click reaches the
// instrument once.
TEST_F(CommonPagesTest, MonoGroupShowsWithTheClicks)
{
    CMN_ComCon page(kCommonPages[0], nullptr);
    page.show();
    EXPECT_EQ(page.size(), QSize(870, 95));
    EXPECT_EQ(monoShown(page), QStringList {});  // "Monophonic" off at start

    clickLed(page, *page.Control(102));
    EXPECT_EQ(PRG_COM[0][102], 1);
    EXPECT_EQ(monoShown(page), (QStringList { "103", "104", "199" }));
    EXPECT_EQ(takeParameters(), QStringList { "0 1 0 1 0 24 1" });

    clickLed(page, *page.Control(104));
    EXPECT_EQ(monoShown(page), (QStringList { "103", "104", "105", "199", "38" }));
    screenshot(page, "CMN_ComCon.png");

    // A hidden control's place is a miss.
    clickLed(page, *page.Control(102));
    EXPECT_EQ(monoShown(page), QStringList {});
    takeParameters();
    clickLed(page, *page.Control(104));
    EXPECT_EQ(PRG_COM[0][104], 1);
    EXPECT_TRUE(takeParameters().isEmpty());

    // A value that arrives for the channel decides as a click does; another channel's does not.
    PRG_COM[0][102] = 1;
    emit NOTIFY().programCommonChanged(0);
    EXPECT_EQ(monoShown(page).size(), 5);
    PRG_COM[3][102] = 0;
    emit NOTIFY().programCommonChanged(3);
    EXPECT_EQ(monoShown(page).size(), 5);
    // Moved to that channel, the page draws its group as that program has it.
    page.SetContext(3, 0);
    page.grab();
    EXPECT_EQ(monoShown(page), QStringList {});
}

// A press on an LED is drawn at once, as the press left the LED's picture.
TEST_F(CommonPagesTest, AnLedPressIsDrawnAtOnce)
{
    CMN_ComCon page(kCommonPages[0], nullptr);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    PumpEvents::settle();
    int paints = 0;
    struct Counter : QObject
    {
        int &n;
        explicit Counter(int &count)
            : n(count)
        {
        }
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    page.installEventFilter(&counter);
    const QmSVirPRGCont &led = *page.Control(102);
    QTest::mousePress(
        &page, Qt::LeftButton, {}, QPoint(int(led.Left + led.KnLeft + 6), int(led.Top + led.KnTop + 6)));
    EXPECT_GT(paints, 0);
    page.removeEventFilter(&counter);
}

// The sends read in their unit, the chains by number and name, and the chain fields open the
// chain selector from inside their borders only.
TEST_F(CommonPagesTest, FXSendsTextsAndChainFields)
{
    CMN_FXCon page(kCommonPages[1], nullptr);
    page.resize(820, 100);
    page.Initialize(false);
    page.show();
    struct Case
    {
        int parameter;
        qint64 value;
        qint64 unit;
        const char *text;
    };
    const Case cases[] = {
        { 86, 0, 0, "OFF" },
        { 86, 96, 0, "0 dB" },
        { 86, 120, 0, "24 dB" },
        { 86, 0, 1, "0 %" },
        { 87, 50, 1, "50 %" },
        { 84, 0, 0, "---------------" },
        { 176, 0, 0, "dB" },
        { 176, 1, 1, "%" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " = " << c.value);
        // As the page sets them: the unit first, which clears its send.
        ASSERT_TRUE(common().Change({ .channel = 0 }, c.parameter == 87 ? 177 : 176, c.unit));
        ASSERT_TRUE(common().Change({ .channel = 0 }, c.parameter, c.value));
        EXPECT_EQ(QString::fromLatin1(page.Control(c.parameter)->ValueText(0, 0)), QLatin1String(c.text));
    }

    QList<QList<qint64>> opened;
    FXSelect::ShowMe = [&](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        opened << QList<qint64> { context, channel, layer, chain };
    };
    PRG_COM[0][96] = 12;
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(304, 22));
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(305, 22));
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 501, 0, 0, 12 } }));
    // The Aux 1 knob ends at 95, the Aux 2 knob a pixel lower.
    EXPECT_EQ(page.ControlAt({ 270, 95 }), -1);
    EXPECT_EQ(page.At(page.ControlAt({ 540, 95 }))->xIndex, 87);
    screenshot(page, "CMN_FXCon.png");

    page.Initialize(true);
    screenshot(page, "CMN_FXCon_skinned.png");
}

// The sends, their units and their modulation sources are one set of controls for the organ
// window and the program-common window: the container opened last lays them out for both, on the
// panel picture in the organ's look, in the editor colour in the program-common window's.
TEST_F(CommonPagesTest, TheFXSendsOpenedLastSetTheLookOfBoth)
{
    const QImage &tile = ParamArtwork::Picture(QStringLiteral("MVPanelM"));
    const QColor editor = Global_Module::GetColor_EDIT();
    const auto expectLook = [&](const CMN_FXCon &page, bool organ) {
        for (const int number : { 86, 90, 176, 87, 91, 177 }) {
            SCOPED_TRACE(testing::Message() << page.objectName().toStdString() << " " << number);
            const QmSVirPRGCont *c = page.Control(number);
            ASSERT_NE(c, nullptr);
            const int y = int(c->Height) - 1;
            EXPECT_EQ(c->ImageQ.pixelColor(0, y), organ ? tile.pixelColor(0, y % 50) : editor);
            // Only the organ's look bevels the units and the sources.
            if (number != 86 && number != 87) {
                EXPECT_EQ(c->HasBevel, organ);
            }
        }
    };
    auto organ = std::make_unique<CMN_FXCon>(kOrganFXSends, nullptr);
    expectLook(*organ, true);
    CMN_FXCon common(kCommonPages[1], nullptr);
    expectLook(common, false);
    expectLook(*organ, false);
    // Opening the organ window again switches them back, in the program-common window too.
    organ = std::make_unique<CMN_FXCon>(kOrganFXSends, nullptr);
    expectLook(*organ, true);
    expectLook(common, true);
}

// None of the containers takes the keyboard focus, by tab or by a click: the keys stay with the
// host window, which hands them to the control under the pointer.
TEST_F(CommonPagesTest, TheContainersTakeNoFocus)
{
    QWidget host;
    auto *field = new QLineEdit(&host);
    auto *com = new CMN_ComCon(kCommonPages[0], &host);
    auto *fx = new CMN_FXCon(kCommonPages[1], &host);
    auto *sliders = new CMN_Sliders(kCommonPages[2], &host);
    fx->Initialize(false);
    host.resize(1000, 800);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    for (QWidget *page :
        { static_cast<QWidget *>(com), static_cast<QWidget *>(fx), static_cast<QWidget *>(sliders) }) {
        SCOPED_TRACE(page->metaObject()->className());
        EXPECT_EQ(page->focusPolicy(), Qt::NoFocus);
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(page->hasFocus());
    }
}

// "Controls": the twelve controller settings of the current channel, the letter strip under the
// sliders, and the keys of the editor's windows.
TEST_F(CommonPagesTest, ControlsWindow)
{
    Declaration_Module::CUR_CHANNEL = 2;
    PRG_COM[2][41] = -1;
    PRG_COM[2][42] = 0;
    SlidWinWindow::ShowMe();
    SlidWinWindow &w = SlidWin();
    EXPECT_EQ(w.windowTitle(), "Controls");
    // A fixed 702 x 231 window under the editor's menu bar.
    EXPECT_NE(WindowMenuBar::Of(w), nullptr);
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(702, 231));
    EXPECT_EQ(w.CMN_Slid()->geometry(), QRect(0, 0, 702, 231));
    EXPECT_TRUE(WindowOpen<SlidWinWindow>());
    CMN_Sliders &page = *w.CMN_Slid();
    EXPECT_EQ(page.count(), 12);
    const char *captions[] = { "6", "13", "22", "23", "24", "25", "26", "27", "28" };
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(page.Control(41 + k)->caption, captions[k]);
    EXPECT_EQ(page.Control(41)->ValueText(2, 0), "NONE");
    EXPECT_EQ(page.Control(42)->ValueText(2, 0), "0");

    // Cell k of the strip lies under slider k, from x 167 + 50k, 48 wide.
    const QImage &pic = page.Pic();
    const QPoint strip = CMN_Sliders::kLetterStrip;
    EXPECT_EQ(strip, QPoint(166, 198));
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pic.pixel(strip.x() + 50 * k + 2, strip.y() + 1) & 0xFFFFFF, 0x353243u);
        EXPECT_EQ(pic.pixel(strip.x() + 50 * k, strip.y() + 1) & 0xFFFFFF, 0x191A1Cu);
    }
    // A value from elsewhere is drawn in the open window; a parameter of another page is not.
    PRG_COM[2][42] = 64;
    w.Par_SetValueC(42);
    EXPECT_EQ(page.Control(42)->ValueLabel, "64");
    w.Par_SetValueC(55);
    screenshot(w, "SlidWin.png");

    // The sliders' hit test takes a hidden slider as well.
    QmSVirPRGCont &slider = *page.Control(43);
    const QPoint middle(int(slider.Left + slider.width / 2), int(slider.Top + slider.Height / 2));
    ASSERT_EQ(page.ControlAt(middle), page.IndexOf(43));
    slider.Visible = false;
    EXPECT_EQ(page.ControlAt(middle), page.IndexOf(43));
    slider.Visible = true;

    // The wheel turns the slider the pointer last moved over; the edit reaches the instrument.
    takeParameters();
    const auto preferences = Win_Manage_Module::Pref_Control;
    Win_Manage_Module::Pref_Control[0] = 1;  // one step per notch
    QMouseEvent move(QEvent::MouseMove, QPointF(190, 100), page.mapToGlobal(QPointF(190, 100)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&page, &move);
    QWheelEvent turn(QPointF(5, 5), page.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page, &turn);
    EXPECT_EQ(PRG_COM[2][41], 0);
    EXPECT_EQ(takeParameters(), QStringList { "2 1 0 1 0 7 0" });
    Win_Manage_Module::Pref_Control = preferences;

    // A letter plays the computer keyboard, and so does Command+W even on macOS: Esc alone closes.
    const bool macx = MacModule::MACX;
    MacModule::MACX = true;
    const qint64 played = Key_Piano_Module::KeysPlayed;
    QTest::keyClick(&w, Qt::Key_A);
    QKeyEvent commandW(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, QStringLiteral("w"));
    QCoreApplication::sendEvent(&w, &commandW);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 2);
    MacModule::MACX = macx;
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(WindowOpen<SlidWinWindow>());
    QTest::keyClick(&w, Qt::Key_Escape);
    PumpEvents::until([] { return !WindowOpen<SlidWinWindow>(); }, 2000);
    EXPECT_FALSE(WindowOpen<SlidWinWindow>());
    Declaration_Module::CUR_CHANNEL = 0;
}
