#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/Diagnostics.h"

#include "ControlTestSupport.h"
#include "controls/LCDClass.h"
#include "controls/LscrollClass.h"
#include "controls/MixCatClass.h"
#include "controls/PBarClass.h"
#include "fx/FXPresetNamesPainting.h"
#include "fx/FxbButtonClass.h"
#include "Screenshots.h"

using namespace ControlTestSupport;

namespace {

// The usual layout of an editor window's LCD: a name line and three information lines.
void addUsualLabels(LCDClass &lcd)
{
    lcd.Add_Label(0, 0, 280, 20, false, 14, true, QColor(0, 0, 0));
    lcd.Add_Label(3, 21, 87, 15, false, 11, false, QColor(0x4A, 0x4A, 0x4A));
    lcd.Add_Label(93, 21, 107, 15, false, 11, false, QColor(0x4A, 0x4A, 0x4A));
    lcd.Add_Label(206, 21, 81, 15, false, 11, false, QColor(0x4A, 0x4A, 0x4A));
}

}  // namespace

TEST(LCDClass, ClicksHitLabelsInsideTheirBordersFirstAddedFirst)
{
    LCDClass lcd;
    lcd.resize(293, 38);
    addUsualLabels(lcd);
    lcd.Add_Label(0, 0, 0, 30, false, 9, false, Qt::black);   // zero width: never hit
    struct Case { int x, y; qint64 label; };
    const Case cases[] = {
        {5, 5, 0}, {1, 1, 0}, {0, 5, -1}, {5, 0, -1}, {280, 5, -1}, {279, 19, 0}, {5, 20, -1},
        {50, 25, 1}, {93, 25, -1}, {94, 25, 2}, {250, 30, 3}, {250, 36, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lcd.labelAt(c.x, c.y), c.label) << c.x << "," << c.y;

    QSignalSpy clicks(&lcd, &LCDClass::Click);
    lcd.show();
    QTest::mouseClick(&lcd, Qt::LeftButton, {}, QPoint(100, 28));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toLongLong(), 2);
    QTest::mouseClick(&lcd, Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_EQ(clicks.size(), 1);
}

TEST(LCDClass, SixLabelsAtMostAndTextsStayWithinThem)
{
    LCDClass lcd;
    for (int i = 0; i < 7; ++i)
        lcd.Add_Label(i, 0, 10, 10, false, 10, false, Qt::black);
    EXPECT_EQ(lcd.Count, 6);
    Diagnostics::clear();
    lcd.SetCaptions({"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(lcd.Caption[5], "f");
    EXPECT_TRUE(Diagnostics::lines().contains("LCD texts 7 to 7 not shown: the display has 6 labels"));
    lcd.SetCaption(9, "x");
    lcd.SetCaption(-1, "Name");
    EXPECT_EQ(lcd.nameCap, "Name");
    EXPECT_EQ(lcd.Caption[0], "a");
}

TEST(LCDClass, DrawsBackgroundTextsAndEdgeLines)
{
    LCDClass lcd;
    lcd.resize(293, 38);
    addUsualLabels(lcd);
    lcd.SetCaptions({"101 Grand Piano", "Program", "ID 101", "3 layers"});
    const QImage img = Rendered(lcd);
    EXPECT_EQ(Pixel(img, 292, 10), 0xD3D3D3u);
    EXPECT_EQ(Pixel(img, 100, 37), 0xD3D3D3u);
    // The name line is drawn in black from x 4 on, above its baseline at 15.
    bool black = false;
    for (int x = 4; x < 40 && !black; ++x)
        for (int y = 3; y <= 15 && !black; ++y)
            black = Pixel(img, x, y) == 0x000000u;
    EXPECT_TRUE(black);
    SaveScreenshot(lcd, QStringLiteral("lcd_display"));
}

TEST(PBarClass, MarkAtValueTimesStepAndHiddenBarKeepsItsValue)
{
    QWidget host;
    host.resize(320, 20);
    auto *bar = new PBarClass(&host);
    bar->setGeometry(0, 0, 293, 6);
    bar->Multip = 3;
    bar->Forecolor = QColor(0xE2, 0xB3, 0x10);
    bar->BAckColor = QColor(0xB7, 0x91, 0x0D);

    // A bar in a window not shown yet is not hidden itself: it takes the value.
    bar->SetValue(15);
    EXPECT_EQ(bar->VAlue, 15);
    host.show();
    EXPECT_EQ(bar->markRect(), QRect(45, 0, 2, 6));
    bar->hide();
    bar->SetValue(40);
    EXPECT_EQ(bar->VAlue, 15);
    bar->show();
    bar->Reset();

    const QImage img = Rendered(*bar);
    EXPECT_EQ(Pixel(img, 45, 0), 0xE2B310u);
    EXPECT_EQ(Pixel(img, 46, 5), 0xE2B310u);
    EXPECT_EQ(Pixel(img, 45, 1), 0xB7910Du);
    EXPECT_EQ(Pixel(img, 46, 4), 0xB7910Du);
    EXPECT_NE(Pixel(img, 44, 3), 0xB7910Du);
    EXPECT_NE(Pixel(img, 47, 3), 0xB7910Du);

    bar->SetValue(0);
    EXPECT_EQ(bar->markRect(), QRect(0, 0, 2, 6));
    // 97 steps of 3 reach the bar's last two columns; a count beyond holds the mark there.
    for (const qint64 value : { 97, 98, 160 }) {
        SCOPED_TRACE(value);
        bar->SetValue(value);
        EXPECT_EQ(bar->markRect(), QRect(291, 0, 2, 6));
        const QImage shown = Rendered(*bar);
        EXPECT_EQ(Pixel(shown, 291, 0), 0xE2B310u);
        EXPECT_EQ(Pixel(shown, 292, 3), 0xB7910Du);
    }
    bar->SetValue(60);
    // The bar is transparent and six pixels high: shown over the editor background, enlarged.
    QDir().mkpath(ScreenshotDir());
    Rendered(*bar).scaled(293 * 3, 6 * 3).save((ScreenshotDir() + QStringLiteral("/progress_bar.png")));
}

TEST(MixCatClass, CategoryCentredOnTheStrip)
{
    MixCatClass strip;
    strip.resize(58, 17);
    strip.SetCatCap(QStringLiteral("Piano"));
    const QFontMetrics metrics(MixCatClass::CaptionFont());
    const int advance = metrics.horizontalAdvance(strip.CatCap);
    const QPoint origin = strip.CaptionOrigin();
    EXPECT_GT(advance, 0);
    EXPECT_LE(std::abs(2 * origin.x() + advance - 58), 1);
    // The whole line, ascent to descent, lies on the strip.
    EXPECT_GE(origin.x(), 0);
    EXPECT_GE(origin.y() - metrics.ascent(), 0);
    EXPECT_LE(origin.y() + metrics.descent(), 17);
}

TEST(LscrollClass, PositionsClampAndChangesAreReported)
{
    LscrollClass bar;
    bar.resize(16, 518);
    QSignalSpy changed(&bar, &LscrollClass::Changed);
    bar.SetPosition(0, true);
    bar.SetPosition(-5, true);
    EXPECT_EQ(changed.size(), 0);
    bar.SetPosition(110, true);
    EXPECT_EQ(bar.Value, 100);
    EXPECT_EQ(changed.size(), 1);
    bar.Increase(10);
    EXPECT_EQ(changed.size(), 1);
    bar.SetPosition(95, true);
    bar.Increase(bar.LargeChange);
    EXPECT_EQ(bar.Value, 100);
}

TEST(LscrollClass, VerticalGeometryOfTheFXChainBar)
{
    QWidget host;
    host.resize(40, 530);
    auto *bar = new LscrollClass(&host);
    bar->setGeometry(0, 0, 16, 518);
    bar->Max = 13;
    bar->LargeChange = 10;
    host.show();
    bar->SetPosition(5, true);
    EXPECT_EQ(bar->CalculateTop(), 186);

    QSignalSpy changed(bar, &LscrollClass::Changed);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, 200));   // on the thumb: a drag starts
    EXPECT_EQ(changed.size(), 0);
    QTest::mouseMove(bar, QPoint(8, 280));
    EXPECT_EQ(bar->Value, 7);   // (280 - 37) / 34.15, truncated
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(8, 280));

    struct Case { int y; qint64 from; qint64 to; };
    const Case cases[] = {
        {5, 12, 2},      // top arrow: a large step back
        {515, 1, 11},    // bottom arrow: a large step on
        {30, 5, 0},      // track before the thumb
        {400, 5, 13},    // track after the thumb, clamped
    };
    for (const Case &c : cases) {
        bar->SetPosition(c.from, true);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, c.y));
        EXPECT_EQ(bar->Value, c.to) << c.y;
    }

    bar->SetPosition(13, true);
    const QImage img = Rendered(*bar);
    EXPECT_EQ(Pixel(img, 8, 30), 0x535353u);                          // track
    EXPECT_NE(Pixel(img, 8, 16 + 444 + 20), 0x535353u);               // thumb at the end
    SaveScreenshot(*bar, QStringLiteral("scroll_bar_vertical"));
}

// The thumb's leading edge is the position times the step, plus the 16-pixel arrow, truncated; the
// step is (length - 74) / Max in double precision, then rounded to single. On a bar 100 long with
// Max 5 the step 5.2 rounds a hair low, so position 5 puts the thumb at 25 + 16, not 26 + 16.
TEST(LscrollClass, TheThumbStandsAtThePositionTimesTheSingleStep)
{
    struct Case
    {
        int length;
        qint64 max, value, top;
    };
    const Case cases[] = {
        { 100, 5, 5, 41 },
        { 518, 13, 5, 186 },
        { 100, 5, 0, 16 },
        { 60, 3, 1, 11 },  // too short for the thumb: 1 x -4.6666665 + 16 = 11.33
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        for (int orient : { 0, 1 }) {
            LscrollClass bar;
            bar.Orient = orient;
            bar.resize(orient == 0 ? QSize(16, c.length) : QSize(c.length, 16));
            bar.Max = c.max;
            bar.SetPosition(c.value, true);
            EXPECT_EQ(bar.CalculateTop(), c.top) << orient;
        }
    }
    // The track pictures draw the thumb from the same edge, 16 pixels in from the arrow.
    LscrollClass ver;
    ver.resize(16, 100);
    ver.Max = 5;
    ver.SetPosition(5, true);
    const QImage track = ver.Scroll_Ver();
    EXPECT_EQ(track.pixel(8, 24) & 0xFFFFFF, 0x535353u);
    EXPECT_NE(track.pixel(8, 25) & 0xFFFFFF, 0x535353u);
    LscrollClass hor;
    hor.Orient = 1;
    hor.resize(100, 16);
    hor.Max = 5;
    hor.SetPosition(5, true);
    const QImage htrack = hor.Scroll_Hor();
    EXPECT_EQ(qAlpha(htrack.pixel(24, 8)), 0);
    EXPECT_NE(qAlpha(htrack.pixel(25, 8)), 0);
}

TEST(LscrollClass, WheelStepsByOneAndNoRangeDividesByZero)
{
    LscrollClass bar;
    bar.resize(16, 200);
    bar.Max = 3;
    bar.show();
    int changes = 0;
    QObject::connect(&bar, &LscrollClass::Changed, [&] { ++changes; });
    // Scrolling down (a turn towards the user) lowers Value by 1 whatever the size of the turn;
    // scrolling up raises it by 1; at 0 or Max the step is clamped and raises nothing.
    QWheelEvent down(QPointF(8, 100), QPointF(8, 100), QPoint(), QPoint(0, -360), Qt::NoButton, {}, Qt::NoScrollPhase,
                     false);
    QWheelEvent up(QPointF(8, 100), QPointF(8, 100), QPoint(), QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                   false);
    QApplication::sendEvent(&bar, &down);
    EXPECT_EQ(bar.Value, 0);
    EXPECT_EQ(changes, 0);
    for (int i = 0; i < 4; ++i)
        QApplication::sendEvent(&bar, &up);
    EXPECT_EQ(bar.Value, 3);
    EXPECT_EQ(changes, 3);
    QApplication::sendEvent(&bar, &down);
    EXPECT_EQ(bar.Value, 2);
    EXPECT_EQ(changes, 4);
    QWheelEvent sideways(QPointF(8, 100), QPointF(8, 100), QPoint(), QPoint(120, 0), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &sideways);
    EXPECT_EQ(bar.Value, 2);

    bar.Max = 0;
    EXPECT_EQ(bar.CalculateTop(), 16);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 30));
    QTest::mouseMove(&bar, QPoint(8, 150));
    EXPECT_EQ(bar.Value, 0);
    Rendered(bar);
}

TEST(LscrollClass, ListBoxModeRunsOneRowPastTheLastFullPage)
{
    QWidget host;
    host.resize(300, 300);
    auto *list = new QListWidget(&host);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (int i = 0; i < 40; ++i)
        list->addItem(QString::number(i));
    const int rowHeight = list->sizeHintForRow(0);
    list->setGeometry(0, 0, 200, rowHeight * 12);
    auto *bar = new LscrollClass(&host);
    bar->setGeometry(200, 0, 16, 100);
    bar->LSB = list;
    host.show();
    bar->SetMax(false);
    EXPECT_TRUE(bar->isVisible());
    // 40 rows of which 12 fit: row count + 1 - rows.
    EXPECT_EQ(bar->Max, 29);
    EXPECT_EQ(bar->height(), list->height());
    bar->SetPosition(100, true);
    EXPECT_EQ(bar->Value, 29);

    while (list->count() > 10)
        delete list->takeItem(list->count() - 1);
    bar->SetMax(false);
    EXPECT_FALSE(bar->isVisible());
}

TEST(LscrollClass, HorizontalBarDrawsTheOwnersCaption)
{
    LscrollClass bar;
    bar.Orient = 1;
    bar.resize(300, 16);
    bar.Max = 10;
    bar.GetCaption = [] { return QStringLiteral("5"); };
    bar.SetPosition(5, true);
    const QImage track = bar.Scroll_Hor();
    EXPECT_EQ(track.size(), QSize(268, 16));
    bool white = false;
    for (int x = 0; x < track.width(); ++x)
        for (int y = 0; y < 16; ++y)
            // The caption's white, softened at its edges at the small size.
            white = white || qGray(track.pixel(x, y)) > 200;
    EXPECT_TRUE(white);
    bar.show();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(3, 8));    // left arrow: one step
    EXPECT_EQ(bar.Value, 4);
    SaveScreenshot(bar, QStringLiteral("scroll_bar_horizontal"));
}

TEST(FxbButtonClass, ReleaseAndReturnClickAndTheLookFollowsBothFlags)
{
    QWidget host;
    host.resize(300, 60);
    auto *button = new FxbButtonClass(&host);
    button->setGeometry(10, 10, 185, 20);
    button->setFocusPolicy(Qt::StrongFocus);
    host.show();
    QSignalSpy clicks(button, &FxbButtonClass::Click);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(button->mDown);
    const QImage down = Rendered(*button);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(250, 40));   // dragged away: still a click
    EXPECT_FALSE(button->mDown);
    EXPECT_EQ(clicks.size(), 1);
    const QImage up = Rendered(*button);
    EXPECT_NE(down, up);
    button->SetValue(true);
    EXPECT_EQ(Rendered(*button), down);

    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_TRUE(button->mValue);

    button->setCaption(QString(40, QLatin1Char('x')));
    EXPECT_EQ(button->CapLeft, -17);
    button->NotCentered = true;
    button->setCaption(QStringLiteral("Reverb"));
    EXPECT_EQ(button->CapLeft, 6);
}

// The preset button's edge lines: the base tint 11, 28, 34 moved by -64, +64 and +96 (a component
// below 0 is 0) and a grey of 39; the pressed look has its own two pairs of lines.
TEST(FxbButtonClass, PresetButtonEdgeLinesTakeTheirShades)
{
    struct Case
    {
        bool down;
        int x, y;
        QRgb colour;
    };
    const Case cases[] = {
        { false, 100, 18, qRgb(0, 0, 0) },
        { false, 183, 10, qRgb(0, 0, 0) },
        { false, 100, 19, qRgb(39, 39, 39) },
        { false, 184, 10, qRgb(39, 39, 39) },
        { false, 0, 10, qRgb(39, 39, 39) },
        { false, 1, 10, qRgb(75, 92, 98) },
        { false, 100, 1, qRgb(75, 92, 98) },
        { false, 100, 0, qRgb(107, 124, 130) },
        { true, 100, 19, qRgb(107, 124, 130) },
        { true, 184, 10, qRgb(107, 124, 130) },
        { true, 0, 10, qRgb(0, 0, 0) },
        { true, 100, 0, qRgb(0, 0, 0) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.down ? "down " : "up ") << c.x << "," << c.y);
        QImage picture(185, 20, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        {
            QPainter g(&picture);
            if (c.down)
                FXPresetNamesModule::FXP_PicDn(g, QString(), QString());
            else
                FXPresetNamesModule::FXP_PicUp(g, QString(), QString());
        }
        EXPECT_EQ(QColor(picture.pixel(c.x, c.y)), QColor(c.colour));
    }
}
