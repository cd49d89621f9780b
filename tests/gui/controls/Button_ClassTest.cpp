/*
 * Puts a Button_Class on a host window, drives it with synthetic mouse and key events, and checks
 * its signals, its state and the pixels it paints. Fields are set before the host is shown,
 * because showing it applies the scheme chosen by Style and then emits OpenMe. After that the
 * tests act on the button and read rendered pixels back through shared helpers. One test saves a
 * screenshot instead of comparing anything.
 */
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/Button_Class.h"
#include "listmode/Speech_Module.h"

using namespace ControlTestSupport;

namespace {

// A button on a host that is still hidden, so a test can change fields before showing it. The host
// is the parent and deletes the button.
struct Placed
{
    QWidget host;
    Button_Class *button;
    explicit Placed(qint64 style, int w = 60, int h = 18)
    {
        host.resize(300, 120);
        button = new Button_Class(&host);
        button->Style = style;
        button->FontSize = 11;
        button->Caption = QStringLiteral("Write");
        button->setGeometry(10, 10, w, h);
        button->setFocusPolicy(Qt::StrongFocus);
    }
};

}  // namespace

// Starts from values the scheme must replace: style 5 turns RC 90 into 35, width 60 into 52, red
// text into 0xEEEEEE and the caption Write into Close. The handler sees Close, so the scheme came
// first, and the OK it sets survives.
TEST(Button_Class, OpeningAppliesTheSchemeThenTellsTheHost)
{
    Placed p(5);
    p.button->RC = 90;
    p.button->TextColor = Qt::red;
    QString captionAtOpen;
    QObject::connect(p.button, &Button_Class::OpenMe, [&] {
        captionAtOpen = p.button->Caption;
        p.button->Caption = QStringLiteral("OK");   // a host's own caption wins
    });
    p.host.show();
    EXPECT_EQ(captionAtOpen, QStringLiteral("Close"));
    EXPECT_EQ(p.button->Caption, QStringLiteral("OK"));
    EXPECT_EQ(p.button->width(), 52);
    EXPECT_EQ(p.button->RC, 35);
    EXPECT_EQ(p.button->TextColor, QColor(0xEE, 0xEE, 0xEE));
}

TEST(Button_Class, ClickOnlyOnReleaseInsideEdgesIncluded)
{
    Placed p(0);
    p.host.show();
    QSignalSpy clicks(p.button, &Button_Class::Click);
    struct Case { QPoint release; bool click; };
    // On a 60 x 18 button the far edges count as inside: x = 60 and y = 18 click although the last
    // pixels are 59 and 17, while 61 and 19 do not.
    const Case cases[] = {
        {{30, 9}, true}, {{60, 18}, true}, {{0, 1}, true}, {{61, 9}, false}, {{30, 19}, false}, {{-1, 5}, false},
    };
    for (const Case &c : cases) {
        clicks.clear();
        QTest::mousePress(p.button, Qt::LeftButton, {}, QPoint(30, 9));
        EXPECT_TRUE(p.button->mDown);
        QTest::mouseRelease(p.button, Qt::LeftButton, {}, c.release);
        EXPECT_FALSE(p.button->mDown);
        EXPECT_EQ(p.button->CurX, c.release.x());
        EXPECT_EQ(p.button->CurY, c.release.y());
        EXPECT_EQ(clicks.count(), c.click ? 1 : 0) << c.release.x() << "," << c.release.y();
    }
}

TEST(Button_Class, ReturnAndEnterClickAndGoOnToTheWindow)
{
    Placed p(0);
    p.host.show();
    QSignalSpy clicks(p.button, &Button_Class::Click);
    struct Case { Qt::Key key; int clicks; };
    const Case cases[] = {{Qt::Key_Return, 1}, {Qt::Key_Enter, 1}, {Qt::Key_Space, 0}, {Qt::Key_Escape, 0}, {Qt::Key_A, 0}};
    for (const Case &c : cases) {
        clicks.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(p.button, &press);
        EXPECT_EQ(clicks.count(), c.clicks) << c.key;
        // The event stays unaccepted even after a click, and that flag is what lets Qt offer the
        // key to the parent widget.
        EXPECT_FALSE(press.isAccepted()) << "keys are not consumed";
    }
}

// A click key goes on to the window, but not to a panel or window its click has closed: the
// nearest part still shown takes it once, and a closed window takes nothing.
TEST(Button_Class, AClickKeyGoesOnOnlyToWhatItsClickLeftShown)
{
    struct Case
    {
        const char *click;
        int panelKeys, windowKeys;
    };
    const Case cases[]
        = { { "keeps all", 1, 1 }, { "hides the panel", 0, 1 }, { "closes the window", 0, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.click);
        QWidget window;
        window.resize(300, 120);
        auto *panel = new QWidget(&window);
        panel->setGeometry(0, 0, 200, 100);
        auto *button = new Button_Class(panel);
        button->setGeometry(10, 10, 60, 18);
        window.show();
        ClickKeyCount panelKeys, windowKeys;
        panel->installEventFilter(&panelKeys);
        window.installEventFilter(&windowKeys);
        QObject::connect(button, &Button_Class::Click, [&] {
            // Picks what to hide from the expected counts: 0 and 1 hide the panel, 0 and 0 hide
            // the window and the panel with it, 1 and 1 hide nothing.
            if (c.panelKeys == 0)
                (c.windowKeys ? static_cast<QWidget *>(panel) : &window)->hide();
        });
        QSignalSpy clicks(button, &Button_Class::Click);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(panelKeys.count, c.panelKeys);
        EXPECT_EQ(windowKeys.count, c.windowKeys);
    }
}

TEST(Button_Class, ToggledButtonStaysPressedThroughClicks)
{
    Placed p(0);
    p.host.show();
    QSignalSpy clicks(p.button, &Button_Class::Click);
    // Taken before the toggle, to show at the end that the released face comes back exactly.
    const quint32 releasedFace = Pixel(Rendered(*p.button), 30, 3);
    p.button->SetValue(true);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(p.button, Qt::LeftButton, {}, QPoint(20, 9));
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_TRUE(p.button->mValue);
    // Pressed face of the style-0 tint (60): T+12.
    EXPECT_EQ(Pixel(Rendered(*p.button), 30, 3), 0x484848u);
    p.button->SetValue(false);
    EXPECT_EQ(Pixel(Rendered(*p.button), 30, 3), releasedFace);
}

TEST(Button_Class, ShadedFacesOfTheDefaultScheme)
{
    Placed p(3, 60, 18);
    // Without a caption, no text can cover the sampled pixels.
    p.button->Caption.clear();
    p.host.show();
    const QImage up = Rendered(*p.button);
    // Each row is 3 darker per channel than the one above: row 2 gives 0x3D and row 15 gives 0x16.
    // No channel drops below zero, so one subtraction serves all three without a borrow.
    for (int row = 2; row <= 15; ++row)
        EXPECT_EQ(Pixel(up, 30, row), 0x434343u - 0x030303u * quint32(row)) << row;
    EXPECT_EQ(Pixel(up, 1, 5), 0x636363u);    // inner highlight
    EXPECT_EQ(Pixel(up, 30, 0), 0x838383u);   // top edge
    EXPECT_EQ(Pixel(up, 30, 17), 0x272727u);  // outline
    EXPECT_EQ(Pixel(up, 30, 16), 0x000000u);  // T−64 shadow, held at black
    p.button->SetValue(true);
    const QImage down = Rendered(*p.button);
    EXPECT_EQ(Pixel(down, 30, 8), 0x2F2F2Fu);
    EXPECT_EQ(Pixel(down, 30, 17), 0x838383u);
    EXPECT_EQ(Pixel(down, 0, 8), 0x000000u);
}

TEST(Button_Class, FocusQueuesTheCaptionForSpeech)
{
    Placed p(0);
    p.host.show();
    // This text is shared state, so words queued by an earlier test are cleared first.
    Speech_Module::SpeakText.clear();
    p.button->InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QByteArray("Write"));
}

TEST(Button_Class, Screenshot)
{
    QWidget host;
    host.resize(330, 40);
    host.setStyleSheet(QStringLiteral("background:#141618"));
    host.setAutoFillBackground(true);
    const struct { qint64 style; const char *caption; bool down; } looks[] = {
        {0, "File", false}, {87, "Edit", false}, {93, "MIDI", true}, {5, "", false}, {100, "Write", false}, {101, "Save", true},
    };
    int x = 8;
    for (const auto &l : looks) {
        auto *b = new Button_Class(&host);
        b->Style = l.style;
        b->FontSize = 11;
        b->Caption = QLatin1String(l.caption);
        b->setGeometry(x, 10, 48, 20);
        b->mValue = l.down;
        // A width of 48 plus a gap of 5: the first button starts at 8, and the sixth starts at 273
        // and ends at 321, inside the host's 330.
        x += 53;
    }
    host.show();
    SaveScreenshot(host, QStringLiteral("button"));
}

// A picture button centres its picture on whole pixels, the half pixel left over going right and
// below: a 10 x 10 picture on a 23 x 13 button stands at (6.5, 1.5), drawn from (6, 1); pressed,
// one pixel lower and to the right, from (7, 2).
TEST(Button_Class, APictureCentredOnAHalfPixelStandsAtItsLeftAndTop)
{
    Placed p(0, 23, 13);
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x12, 0xAB, 0x34));
    p.button->Image = picture;
    p.button->HasPicture = true;
    p.host.show();
    // The expected corners hold for exactly this size, so a button resized on opening must stop
    // the test here.
    ASSERT_EQ(p.button->size(), QSize(23, 13));
    // Scans row by row from the top, so the first match is the top left corner of the solid
    // picture. A result of (-1, -1) means that its colour was not found.
    const auto corner = [&] {
        const QImage shown = Rendered(*p.button);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (Pixel(shown, x, y) == 0x12AB34u)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    EXPECT_EQ(corner(), QPoint(6, 1));
    p.button->SetValue(true);
    EXPECT_EQ(corner(), QPoint(7, 2));
}
