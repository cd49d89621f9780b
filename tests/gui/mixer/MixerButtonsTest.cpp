#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "mixer/ChanButClass.h"
#include "mixer/QmsBut.h"

// The program button's two click zones: the top-right corner is the edit button, the rest the name.
TEST(MixerButtons, ProgramButtonZones)
{
    struct Case
    {
        QPoint press, release;
        bool chooser, editor;
    };
    const Case cases[] = {
        { { 43, 15 }, { 43, 15 }, false, true },
        { { 42, 15 }, { 42, 15 }, true, false },
        { { 43, 16 }, { 43, 16 }, true, false },
        { { 50, 5 }, { 10, 30 }, false, true },  // released over the name: still the editor
        { { 10, 30 }, { 0, 30 }, false, false },  // released on the edge: nothing
        { { 10, 30 }, { 58, 30 }, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x() << "," << c.press.y());
        ChanButClass b;
        b.resize(58, 44);
        QSignalSpy chooser(&b, &ChanButClass::showPRBanks), editor(&b, &ChanButClass::showEdit);
        QTest::mousePress(&b, Qt::LeftButton, {}, c.press);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(chooser.count(), c.chooser ? 1 : 0);
        EXPECT_EQ(editor.count(), c.editor ? 1 : 0);
        EXPECT_FALSE(b.DownAOn || b.DownBOn);
    }
}

// One press at a time, of any button: a second button pressed in the other zone presses nothing
// more, and only the first button's release raises the first zone's event.
TEST(MixerButtons, ProgramButtonTakesOnePressAtATime)
{
    struct Case
    {
        Qt::MouseButton first, second;
        QPoint press, then;
        bool chooser, editor;
    };
    const Case cases[] = {
        { Qt::LeftButton, Qt::RightButton, { 10, 30 }, { 50, 5 }, true, false },
        { Qt::MiddleButton, Qt::LeftButton, { 50, 5 }, { 10, 30 }, false, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x() << "," << c.press.y());
        ChanButClass b;
        b.resize(58, 44);
        QSignalSpy chooser(&b, &ChanButClass::showPRBanks), editor(&b, &ChanButClass::showEdit);
        QTest::mousePress(&b, c.first, {}, c.press);
        QTest::mousePress(&b, c.second, {}, c.then);
        EXPECT_TRUE(b.DownAOn != b.DownBOn);
        QTest::mouseRelease(&b, c.second, {}, c.then);
        EXPECT_EQ(chooser.count() + editor.count(), 0);
        QTest::mouseRelease(&b, c.first, {}, c.press);
        EXPECT_EQ(chooser.count(), c.chooser ? 1 : 0);
        EXPECT_EQ(editor.count(), c.editor ? 1 : 0);
        EXPECT_FALSE(b.DownAOn || b.DownBOn);
    }
}

// A toolbar button reports its code with the release point, y measured from its bottom edge.
TEST(MixerButtons, ToolbarButtonReportsItsCode)
{
    struct Case
    {
        QPoint release;
        bool raised;
        qint64 y;
    };
    const Case cases[] = { { { 10, 7 }, true, -7 }, { { 35, 13 }, true, -1 }, { { 0, 7 }, false, 0 },
        { { 36, 7 }, false, 0 } };
    for (const Case &c : cases) {
        QmsBut b;
        b.resize(36, 14);
        b.Initialize(QStringLiteral("Load"), 80, QColor(70, 70, 70), QColor(32, 32, 32), QColor(255, 194, 0),
            QColor(115, 115, 115), Qt::black, 0);
        QSignalSpy act(&b, &QmsBut::QmsButAct);
        QTest::mousePress(&b, Qt::LeftButton, {}, { 10, 7 });
        EXPECT_TRUE(b.Down);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, c.release);
        EXPECT_FALSE(b.Down);
        ASSERT_EQ(act.count(), c.raised ? 1 : 0) << c.release.x();
        if (c.raised) {
            EXPECT_EQ(act.front(), QVariantList({ qint64(80), qint64(c.release.x()), c.y }));
        }
    }
}

// The unpressed first name line wraps at 50 pixels: at a word boundary where there is one, each
// line within 50 pixels but for a word wider than that, and nothing of the text lost.
TEST(MixerButtons, FirstNameLineWrapsAtFiftyPixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    struct Case
    {
        const char *text;
        bool wraps;
    };
    const Case cases[] = { { "Grand ", false }, { "Orchestral Strings ", true }, { "Bells", false },
        { "Supercalifragilistic ", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const QStringList lines = ChanButClass::Wrapped(text, font, 50);
        EXPECT_EQ(lines.size() > 1, c.wraps);
        EXPECT_EQ(lines.join(QString()), text);
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), 50) << line.toStdString();
    }
}
