#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "algorithm/ButtonInOutClass.h"
#include "controls/SkinPictures.h"

// A click toggles between 0 and 1 and tells the host; a release outside, or on no edge, keeps
// the value; a value set from outside is shown without telling, and any odd value clicks to 0.
TEST(ButtonInOutTest, ClicksToggleAndSetValueStaysQuiet)
{
    ButtonInOutClass b;
    b.resize(17, 12);
    QSignalSpy changes(&b, &ButtonInOutClass::ChangeValue);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b.mDown);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(17, 12));  // the corner counts
    EXPECT_FALSE(b.mDown);
    EXPECT_EQ(b.Value, 1);
    EXPECT_EQ(b.Face(), "AlgInOut2up");
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(18, 5));
    EXPECT_EQ(b.Value, 1);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toLongLong(), 1);

    b.SetValue(5);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(b.Face().isEmpty());
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b.Value, 0);
    EXPECT_EQ(changes.last()[0].toLongLong(), 0);

    b.OutMod = true;
    EXPECT_EQ(b.Face(), "AlgInOutModeN");
    b.SetValue(1);
    EXPECT_EQ(b.Face(), "AlgInOutModeS");
}

// Each state shows its own skin picture, unscaled at the corner: the count buttons 1 and 2, the
// output-mode button N and S, each released and pressed; any other value shows nothing.
TEST(ButtonInOutTest, EachStateShowsItsPicture)
{
    struct Case
    {
        bool outMod;
        qint64 value;
        bool down;
        const char *picture;
        QSize size;
    };
    const Case cases[] = {
        { false, 0, false, "AlgInOut1up", { 17, 12 } },
        { false, 0, true, "AlgInOut1dn", { 17, 12 } },
        { false, 1, false, "AlgInOut2up", { 17, 12 } },
        { false, 1, true, "AlgInOut2dn", { 17, 12 } },
        { true, 0, false, "AlgInOutModeN", { 60, 12 } },
        { true, 0, true, "AlgInOutModeNdn", { 60, 12 } },
        { true, 1, false, "AlgInOutModeS", { 60, 12 } },
        { true, 1, true, "AlgInOutModeSdn", { 60, 12 } },
    };
    const auto rendered = [](QWidget &w) {
        QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    };
    QList<QImage> faces;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        ButtonInOutClass b;
        b.resize(c.size);
        b.OutMod = c.outMod;
        b.SetValue(c.value);
        if (c.down)
            QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(b.Face(), c.picture);
        QImage expected(c.size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        QPainter(&expected).drawImage(0, 0, SkinPictures::Get(QString::fromLatin1(c.picture)));
        EXPECT_EQ(rendered(b), expected);
        for (const QImage &other : faces)
            EXPECT_NE(other, expected);
        faces << expected;
    }
    ButtonInOutClass odd;
    odd.resize(17, 12);
    odd.SetValue(5);
    QImage blank(odd.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::black);
    EXPECT_EQ(rendered(odd), blank);
}
