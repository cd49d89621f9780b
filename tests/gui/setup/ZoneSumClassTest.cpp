#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "app/Declaration_Module.h"
#include "controls/SkinPictures.h"
#include "controls/ZoneSumClass.h"
#include "controls/ZoneSummaryClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/Key_Piano_Module.h"
#include "Screenshots.h"

namespace {

// The keyboard columns [first, end) that show the lit keyboard.
std::pair<int, int> litColumns(const QImage &keys)
{
    const QImage lit = ZoneSummaryClass::Keyboard(true);
    int first = -1, end = -1;
    for (int x = 0; x < keys.width(); ++x) {
        if (keys.pixel(x, 15) == lit.pixel(x, 15)) {
            if (first < 0)
                first = x;
            end = x + 1;
        }
    }
    return { first, end };
}

}  // namespace

TEST(ZoneSumClass, ShowsTheZoneItIsGiven)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_Program_Setup_Module::CategoryPrgMLoad();
    ObjProgramClass &grand = Vyx_Program_Setup_Module::VyxOBJ()->Program(2049);
    grand.DATA = QByteArray("Grand Piano").leftJustified(300, '\0');

    struct Case
    {
        std::array<qint64, 5> values;
        std::pair<int, int> lit;  // {-1, -1}: nothing lit
        const char *low;
        const char *high;
        const char *id;
        const char *name;
        const char *channel;
    };
    const Case cases[] = {
        { { 8, 1, 36, 96, 3 }, { 75, 201 }, "C2", "C7", "2049", "Grand Piano", "Chn: 3" },
        { { 8, 1, 60, 60, 0 }, { 125, 126 }, "C4", "C4", "2049", "Grand Piano", "Chn: 0" },
        { { 8, 1, 61, 61, 0 }, { 128, 130 }, "C#4", "C#4", "2049", "Grand Piano", "Chn: 0" },
        { { 8, 1, 0, 127, 1 }, { 0, 267 }, "C-1", "G9", "2049", "Grand Piano", "Chn: 1" },
        { { 8, 1, 70, 60, 1 }, { -1, -1 }, "A#4", "C4", "2049", "Grand Piano", "Chn: 1" },
        // An empty slot, and an ID past the store: a number without a program.
        { { 0, 77, 0, 127, 1 }, { 0, 267 }, "C-1", "G9", "77", "", "Chn: 1" },
        { { 40, 0, 0, 127, 1 }, { 0, 267 }, "C-1", "G9", "10240", "", "Chn: 1" },
    };
    ZoneSumClass strip;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        strip.SetZone(c.values);
        EXPECT_EQ(litColumns(strip.SetKeyZone()), c.lit);
        EXPECT_EQ(Key_Piano_Module::KEYLIST(strip.KeyL), QLatin1String(c.low));
        EXPECT_EQ(Key_Piano_Module::KEYLIST(strip.KeyR), QLatin1String(c.high));
        EXPECT_EQ(strip.mID, QLatin1String(c.id));
        EXPECT_EQ(strip.mProgName, QLatin1String(c.name));
        EXPECT_EQ(strip.mChan, QLatin1String(c.channel));
        if (QLatin1String(c.name).isEmpty()) {
            EXPECT_EQ(strip.mCatM, QStringLiteral("-----------"));
        }
        // The keyboard stands where the face says, under the LCD row.
        EXPECT_EQ(strip.IMG().copy(QRect(ZoneSumClass::kKeyboardAt, ZoneSummaryClass::kKeyboard)),
            strip.SetKeyZone().convertToFormat(strip.IMG().format()));
    }
    strip.SetZone({ 8, 1, 36, 96, 3 });
    // The LCD row is the shared LCD picture (its left 160 x 38) squeezed into 334 x 18 at (1, 0):
    // where no text or rule lies on it, the face shows that picture.
    QImage lcd(strip.IMG().size(), strip.IMG().format());
    lcd.fill(Qt::transparent);
    {
        QPainter g(&lcd);
        g.drawImage(QRect(1, 0, 334, 18), SkinPictures::Get(QStringLiteral("LCD_pic")), QRect(0, 0, 160, 38));
    }
    for (const QPoint at : { QPoint(10, 8), QPoint(30, 4), QPoint(2, 8), QPoint(180, 4) }) {
        SCOPED_TRACE(at.x());
        EXPECT_EQ(strip.IMG().pixel(at), lcd.pixel(at));
    }
    QDir().mkpath(ScreenshotDir());
    strip.grab().save((ScreenshotDir() + QStringLiteral("/zone_sum_strip.png")));
}

TEST(ZoneSumClass, APlainClickRaisesClickAndAContextualOnePop)
{
    ZoneSumClass strip;
    strip.show();
    QSignalSpy clicks(&strip, &ZoneSumClass::Click);
    QSignalSpy pops(&strip, &ZoneSumClass::Pop);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(strip.mDown);
    QTest::mousePress(&strip, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(pops.count(), 1);
    EXPECT_FALSE(strip.mDown);
    EXPECT_EQ(clicks.count(), 1);
}
