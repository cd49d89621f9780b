#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "RecordingUserInterface.h"
#include "controls/Button_Class.h"
#include "gui/params/MenuPicker.h"
#include "objects/PatGridClass.h"
#include "objects/PattShiftControl.h"
#include "objects/SlidButClass.h"
#include "objects/SlidLabClass.h"
#include "objects/SliderGroupClass.h"
#include "params/SMSlidVClass.h"
#include "shell/Win_Manage_Module.h"

namespace {

// The step editor on its own, 372 high so its step sliders are 271 pixels.
class PattShiftControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control[0] = 1;
        e = std::make_unique<PattShiftControl>();
        e->SetPatType(163);  // as the shift window does when it opens
        e->resize(1041, 372);
        e->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
    }
    void load(const char *body, const QByteArray &name = "Pat") { e->SetPattern(7, bytes(body), name); }
    QString label(int step) const
    {
        // A switched-off step's label is a black box; a shown value leaves white pixels.
        const QImage &p = e->PatLab()->Picture();
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 16; ++x)
                if (p.pixelColor(step * 21 + x, y) != Qt::black)
                    return QStringLiteral("text");
        return QString();
    }
    void drag(int step, int y)
    {
        const int x = step * 21 + 8;
        QTest::mousePress(e->PatSlid(), Qt::LeftButton, {}, QPoint(x, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), e->PatSlid()->mapToGlobal(QPointF(x, y)),
            Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(e->PatSlid(), &move);
        QTest::mouseRelease(e->PatSlid(), Qt::LeftButton, {}, QPoint(x, y));
    }
    std::unique_ptr<PattShiftControl> e;
};

}  // namespace

TEST_F(PattShiftControlTest, LoadsShowsAndWritesAPattern)
{
    // A fresh editor writes 48 zero steps under an empty name.
    EXPECT_EQ(hex(e->RenderPattern()),
        hex(QByteArray(20, '\0') + bytes("00 01 01 00 00 30") + QByteArray(51, '\0')));
    EXPECT_EQ(e->StepsNum()->text(), QStringLiteral("1"));
    EXPECT_EQ(e->StepNC()->text(), QStringLiteral("-"));
    EXPECT_FALSE(e->StatN()->isVisible());
    EXPECT_FALSE(e->ButF(3)->isVisible());
    // "From Step" stands one pixel above its container's top.
    QLabel *fromStep = nullptr;
    for (QLabel *l : e->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("From Step"))
            fromStep = l;
    ASSERT_NE(fromStep, nullptr);
    EXPECT_EQ(fromStep->geometry(), QRect(372, -1, 58, 16));

    load("00 01 01 00 00 03 05 FB 80 00 00 00", "Short");
    EXPECT_EQ(e->PatLen, 3);
    EXPECT_EQ(e->StepVal[0], 5);
    EXPECT_EQ(e->StepVal[1], -5);
    EXPECT_EQ(e->StepVal[2], -128);
    EXPECT_EQ(e->PatLed()->xValue[0][0], 1);
    EXPECT_EQ(e->PatLed()->xValue[0][2], 0);
    EXPECT_EQ(label(0), QStringLiteral("text"));
    EXPECT_EQ(label(2), QString());
    e->CapStep(2);
    EXPECT_EQ(e->StepNC()->text(), QStringLiteral("3"));
    EXPECT_EQ(e->StepVC()->text(), QStringLiteral("NONE"));
    EXPECT_EQ(hex(e->RenderPattern()),
        hex(QByteArray("Short") + QByteArray(15, '\0') + bytes("00 01 01 00 00 03 05 FB 80 00 00 00")));

    // Widths follow the length; the range is the whole pattern.
    e->SetPatLen(16);
    for (QWidget *w :
        std::initializer_list<QWidget *> { e->PatSlid(), e->PatLed(), e->ButUp(), e->ButDn(), e->PatLab() })
        EXPECT_EQ(w->width(), 336) << w->objectName().toStdString();
    EXPECT_EQ(e->PatSlid()->X_From, 0);
    EXPECT_EQ(e->PatSlid()->X_To, 15);
    EXPECT_EQ(e->S_To()->maximum(), 16);
    EXPECT_EQ(e->Lab_To()->text(), QStringLiteral("16"));
}

// An empty ID (a body under 6 bytes) and a body the steps cannot hold leave the steps, PNX and
// NameX as they were, so a write that follows goes to the ID loaded before; no message is shown.
TEST_F(PattShiftControlTest, IgnoresAnEmptyOrBadBodyAndKeepsItsSteps)
{
    RecordingUserInterface ui;
    load("00 01 01 00 00 02 0A 0B 00 00 00", "Kept");
    for (const char *bad : { "", "00 01 01 00 00", "00 01 01 00 00 00 00 00 00", "00 01 01 00 00 31 00",
             "00 01 01 00 00 08 01 02" }) {
        SCOPED_TRACE(bad);
        e->SetPattern(9, bytes(bad), "Bad");
        EXPECT_EQ(e->PatLen, 2);
        EXPECT_EQ(e->StepVal[0], 10);
        EXPECT_EQ(e->PNX, 7);
        EXPECT_EQ(e->NameX, QByteArray("Kept"));
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(hex(e->RenderPattern().mid(20)), "00 01 01 00 00 02 0A 0B 00 00 00");
}

TEST_F(PattShiftControlTest, SlidersArrowsAndLights)
{
    e->SetPatLen(8);
    // A drag at 271 pixels and ±127.
    const std::pair<int, qint64> drags[]
        = { { 0, 127 }, { 134, 1 }, { 135, 0 }, { 136, -1 }, { 270, -127 }, { 300, -127 } };
    for (auto [y, v] : drags) {
        drag(2, y);
        EXPECT_EQ(e->StepVal[2], v) << y;
    }
    EXPECT_EQ(e->StepNC()->text(), QStringLiteral("3"));

    // An LED click switches a step off: Min - 1.
    QTest::mouseClick(e->PatLed(), Qt::LeftButton, {}, QPoint(2 * 21 + 5, 15));
    EXPECT_EQ(e->StepVal[2], -128);
    EXPECT_EQ(e->StepVC()->text(), QStringLiteral("NONE"));
    // Its down arrow does nothing; its up arrow brings it back at Min.
    QTest::mousePress(e->ButDn(), Qt::LeftButton, {}, QPoint(2 * 21 + 5, 5));
    EXPECT_TRUE(e->Timer1()->isActive());
    QTest::mouseRelease(e->ButDn(), Qt::LeftButton, {}, QPoint(2 * 21 + 5, 5));
    EXPECT_FALSE(e->Timer1()->isActive());
    EXPECT_EQ(e->StepVal[2], -128);
    QTest::mouseClick(e->ButUp(), Qt::LeftButton, {}, QPoint(2 * 21 + 5, 5));
    EXPECT_EQ(e->StepVal[2], -127);
    EXPECT_EQ(e->PatLed()->xValue[0][2], 1);

    // The scale slider narrows the bounds; the LED then stores -13.
    struct Scale
    {
        qint64 notch, bound;
    };
    for (const Scale s : { Scale { 1, 12 }, Scale { 10, 120 }, Scale { 11, 127 }, Scale { 1, 12 } }) {
        e->ScrollV()->setValue(s.notch);
        emit e->ScrollV()->Change(s.notch);
        EXPECT_EQ(e->PatSlid()->Max, s.bound);
        EXPECT_EQ(e->PatSlid()->Min, -s.bound);
    }
    QTest::mouseClick(e->PatLed(), Qt::LeftButton, {}, QPoint(4 * 21 + 5, 3));
    EXPECT_EQ(e->StepVal[4], -13);

    // A free-hand drag past the pattern's 8 steps sets the step under the pointer, up to step 47:
    // at ±12 and 271 pixels, y = 10 gives trunc(24 - 10 / (271 / 24)) - 12 = 11. The wheel turns
    // the step under the pointer too.
    e->PatSlid()->grmode = 1;
    const qint64 last = e->StepVal[7];
    QTest::mousePress(e->PatSlid(), Qt::LeftButton, {}, QPoint(5, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(20 * 21 + 5, 10),
        e->PatSlid()->mapToGlobal(QPointF(20 * 21 + 5, 10)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(e->PatSlid(), &move);
    QMouseEvent far(QEvent::MouseMove, QPointF(2000, 10), e->PatSlid()->mapToGlobal(QPointF(2000, 10)),
        Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(e->PatSlid(), &far);
    QTest::mouseRelease(e->PatSlid(), Qt::LeftButton);
    EXPECT_EQ(e->StepVal[20], 11);
    EXPECT_EQ(e->StepVal[47], 11);
    EXPECT_EQ(e->StepVal[7], last);
    e->SetValue(20, 0);
    QWheelEvent wheel(QPointF(20 * 21 + 5, 10), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, {},
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(e->PatSlid(), &wheel);
    EXPECT_EQ(e->StepVal[20], 1);
    EXPECT_EQ(e->StepVal[7], last);
}

// The octave arrows are not transparent: their face covers all of their 13 x 23, the row between
// the two buttons too.
TEST_F(PattShiftControlTest, TheOctaveArrowsPaintTheirWholeFace)
{
    const auto *arrows = e->findChild<QWidget *>(QStringLiteral("LittleArrows1"));
    ASSERT_TRUE(arrows);
    EXPECT_EQ(arrows->geometry(), QRect(581, 10, 13, 23));
    const QImage shown = e->grab().toImage();
    EXPECT_EQ(shown.pixelColor(581 + 6, 10 + 11), arrows->palette().color(QPalette::Button));
}

TEST_F(PattShiftControlTest, TheLengthField)
{
    // Before any load the editor holds 48 steps under a count of 1: the click on the count writes
    // 1 into the field, and that sets the length.
    EXPECT_EQ(e->PatLen, 48);
    QTest::mouseClick(e->StepsNum(), Qt::LeftButton);
    EXPECT_EQ(e->EditLEN()->pos(), QPoint(208, 22));
    EXPECT_EQ(e->EditLEN()->text(), QStringLiteral("1"));
    EXPECT_EQ(e->PatLen, 1);
    EXPECT_EQ(e->S_To()->maximum(), 1);
    struct Case
    {
        const char *typed, *shown;
        int length;
    };
    const Case cases[]
        = { { "60", "48", 48 }, { "7.9", "7", 7 }, { "07", "7", 7 }, { "0", "", 7 }, { "abc", "", 7 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        e->EditLEN()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(e->EditLEN()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(e->PatLen, c.length);
    }
    // The field takes a text of any length: a count behind 40,000 zeros is read whole.
    e->EditLEN()->setText(QString(40000, QLatin1Char('0')) + QStringLiteral("9"));
    EXPECT_EQ(e->PatLen, 9);
    EXPECT_EQ(e->EditLEN()->text(), QStringLiteral("9"));

    // The length slider sets 1 to 24 steps and is not moved by the field.
    emit e->ScrollL()->Change(24);
    EXPECT_EQ(e->PatLen, 24);
    EXPECT_EQ(e->StepsNum()->text(), QStringLiteral("24"));

    // A field hidden by the loss of the focus keeps its text while the slider sets another
    // length; a click on the count then sets that count again and puts the range back whole.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(e->EditLEN(), &focusOut);
    EXPECT_TRUE(e->EditLEN()->isHidden());
    emit e->ScrollL()->Change(12);
    EXPECT_EQ(e->EditLEN()->text(), QStringLiteral("24"));
    e->S_From()->setValue(3);
    e->S_To()->setValue(6);
    QTest::mouseClick(e->StepsNum(), Qt::LeftButton);
    EXPECT_EQ(e->EditLEN()->text(), QStringLiteral("12"));
    EXPECT_EQ(e->PatLen, 12);
    EXPECT_EQ(e->S_From()->value(), 1);
    EXPECT_EQ(e->S_To()->value(), 12);
    EXPECT_EQ(e->Lab_From()->text(), QStringLiteral("1"));
    EXPECT_EQ(e->Lab_To()->text(), QStringLiteral("12"));
    EXPECT_EQ(e->PatSlid()->X_From, 0);
    EXPECT_EQ(e->PatSlid()->X_To, 11);
}

// The length field lies in front of the count it is shown over, and behind the key-entry hint
// made after it: the hint's letters over x 208-241 stay readable while the field stays shown.
TEST_F(PattShiftControlTest, TheLengthFieldStandsInFrontOfTheCountAndBehindTheHint)
{
    QTest::mouseClick(e->StepsNum(), Qt::LeftButton);
    ASSERT_TRUE(e->EditLEN()->isVisible());
    EXPECT_EQ(e->childAt(QPoint(215, 28)), e->EditLEN());
    QTest::mouseClick(e->ButF(PattShiftControl::kKeysButton), Qt::LeftButton);
    ASSERT_TRUE(e->StatN()->isVisible());
    ASSERT_TRUE(e->EditLEN()->isVisible());
    const QRect under = QRect(208, 22, 34, 16) & e->StatN()->geometry();
    const QImage withField = e->grab(under).toImage();
    e->EditLEN()->hide();
    const QImage hintAlone = e->grab(under).toImage();
    int letters = 0;
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x)
            if (qGray(hintAlone.pixel(x, y)) > 160) {
                ++letters;
                EXPECT_GT(qGray(withField.pixel(x, y)), 160) << under.x() + x << ", " << under.y() + y;
            }
    EXPECT_GT(letters, 10);
}

TEST_F(PattShiftControlTest, ToolsRewriteTheRange)
{
    MenuPicker picker;
    load("00 01 01 00 00 08 00 00 00 00 00 00 00 00 00 00 00");
    picker.picks = { [](QMenu &m) { return MenuPicker::at(m, 1); } };  // "Major"
    QTest::mouseClick(e->ButF(1), Qt::LeftButton);
    EXPECT_EQ(picker.shown.at(0).size(), 9);
    EXPECT_EQ(std::vector<qint64>(e->StepVal.begin(), e->StepVal.begin() + 8),
        (std::vector<qint64> { 0, 4, 7, 0, 4, 7, 0, 4 }));

    // Range 2-5 reversed, the other steps left alone.
    e->S_From()->setValue(3);
    e->S_To()->setValue(6);
    EXPECT_EQ(e->Lab_From()->text(), QStringLiteral("3"));
    EXPECT_EQ(e->PatSlid()->X_From, 2);
    EXPECT_EQ(e->PatSlid()->X_To, 5);
    for (int i = 2; i <= 5; ++i)
        e->SetValue(i, 10 * (i - 1));
    picker.shown.clear();
    picker.picks = { [](QMenu &m) { return MenuPicker::at(m, 3); } };  // "Reverse"
    QTest::mouseClick(e->ButF(2), Qt::LeftButton);
    EXPECT_EQ(picker.shown.at(0).first(), QStringLiteral("Reset"));
    EXPECT_EQ(std::vector<qint64>(e->StepVal.begin(), e->StepVal.begin() + 8),
        (std::vector<qint64> { 0, 4, 40, 30, 20, 10, 0, 4 }));

    // Octave arrows over the range at ±12: 0 goes up, 1 stays.
    e->ScrollV()->setValue(1);
    emit e->ScrollV()->Change(1);  // the range is the whole pattern again
    e->SetValue(0, 0);
    e->SetValue(1, 1);
    e->S_From()->setValue(1);
    e->S_To()->setValue(2);
    e->ArrowUp()->click();
    EXPECT_EQ(e->StepVal[0], 12);
    EXPECT_EQ(e->StepVal[1], 1);

    // The drag mode menu.
    picker.shown.clear();
    picker.picks = { [](QMenu &m) { return MenuPicker::at(m, 1); } };
    QTest::mouseClick(e->ButF(0), Qt::LeftButton);
    EXPECT_EQ(picker.shown.at(0), (QStringList { "Silder", "Free Hand" }));
    EXPECT_EQ(e->PatSlid()->grmode, 1);
}

TEST_F(PattShiftControlTest, KeysModeAndThePatternKind)
{
    load("00 01 01 00 00 04 00 00 00 00 00 00 00");
    QTest::mouseMove(e->PatSlid(), QPoint(2 * 21 + 5, 100));
    EXPECT_EQ(e->CurrentStep, 2);
    QTest::mouseClick(e->ButF(5), Qt::LeftButton);
    EXPECT_TRUE(e->AcceptArpKey);
    EXPECT_TRUE(e->StatN()->isVisible());
    EXPECT_EQ(e->StatN()->pos(), QPoint(165, 22));
    EXPECT_FALSE(e->Lab_Len()->isVisible());
    EXPECT_TRUE(e->Timer2()->isActive());
    e->SetByKey(70);
    EXPECT_EQ(e->StepVal[2], 6);
    EXPECT_EQ(e->StepVC()->text(), QStringLiteral("6"));
    e->Timer2()->start(1);
    QTest::qWait(30);
    EXPECT_FALSE(e->StatN()->isVisible());
    EXPECT_TRUE(e->Lab_Len()->isVisible());
    EXPECT_TRUE(e->AcceptArpKey);
    QTest::mouseClick(e->ButF(5), Qt::LeftButton);
    EXPECT_FALSE(e->AcceptArpKey);

    e->SetPatType(164);
    EXPECT_FALSE(e->ButF(1)->isVisible());
    EXPECT_FALSE(e->ButF(5)->isVisible());
    EXPECT_EQ(e->ButF(4)->pos(), QPoint(144, 0));

    // The resize chain under the sliders.
    e->resize(1041, 500);
    EXPECT_EQ(e->PatSlid()->height(), 399);
    EXPECT_EQ(e->ButDn()->y(), 470);
    EXPECT_EQ(e->PatLab()->y(), 480);
}

// Until the host window sets the pattern kind (0 at creation), the tool buttons open no menu and
// no dialog, while "Keys" still switches keys mode.
TEST(PattShiftControlKind, NoToolBeforeTheKindIsSet)
{
    MenuPicker picker;
    PattShiftControl e;
    EXPECT_EQ(e.PatType, 0);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    for (int i : { 0, 1, 2 })
        QTest::mouseClick(e.ButF(i), Qt::LeftButton);
    EXPECT_TRUE(picker.shown.empty());
    QTest::mouseClick(e.ButF(PattShiftControl::kKeysButton), Qt::LeftButton);
    EXPECT_TRUE(e.AcceptArpKey);
}

// The length and scale sliders take the focus with the platform's focus ring: focused, each is
// drawn with the ring around it; without the focus, without it.
TEST_F(PattShiftControlTest, TheLengthAndScaleSlidersShowTheirFocusRing)
{
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.get()));
    for (SMSlidVClass *slider : { e->ScrollL(), e->ScrollV() }) {
        SCOPED_TRACE(slider->CntType ? "ScrollL" : "ScrollV");
        EXPECT_NE(slider->focusPolicy() & Qt::TabFocus, 0);
        EXPECT_TRUE(slider->FocusRing);
        slider->clearFocus();
        const QImage plain = slider->grab().toImage();
        // Reached by Tab, as a keyboard user reaches it: the platform shows rings after a key
        // moved the focus.
        for (int tab = 0; tab < 60 && !slider->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : e.get(), Qt::Key_Tab);
        ASSERT_TRUE(slider->hasFocus());
        EXPECT_NE(slider->grab().toImage(), plain);
        slider->clearFocus();
        EXPECT_EQ(slider->grab().toImage(), plain);
    }
}
