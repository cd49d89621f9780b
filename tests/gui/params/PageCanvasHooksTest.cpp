#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "PageCanvasFixture.h"
#include "model/Program_Banks_Module.h"
#include "program/ProgramCommonValues.h"
#include "params/ParamControlDefinition.h"
#include "params/ParamDomain.h"
#include "params/ParamPageCanvas.h"

namespace {

// clang-format off
constexpr ParamPlace kTwoKnobs[] = {
    {.number = 55, .left = 5, .top = 5, .width = 60, .height = 80},
    {.number = 58, .left = 70, .top = 5, .width = 60, .height = 80},
};
// clang-format on

// A page that adds every hook and notes when the canvas calls them.
class HookedPage : public ParamPageCanvas
{
public:
    HookedPage()
        : ParamPageCanvas(701, kTwoKnobs)
    {
        SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
        resize(240, 100);
    }
    QStringList painted;
    int pressed = -2;

protected:
    void PaintBackdrop(QPainter &p) override
    {
        painted << QStringLiteral("backdrop");
        p.fillRect(rect(), Qt::red);
    }
    void PaintFace(QPainter &p, QmSVirPRGCont &c) override
    {
        painted << QStringLiteral("face %1").arg(c.xIndex);
        ParamPageCanvas::PaintFace(p, c);
    }
    void PaintOverlay(QPainter &p) override
    {
        painted << QStringLiteral("overlay");
        p.fillRect(0, 0, 3, 3, Qt::blue);
    }
    // A strip right of the knobs stands for the second knob.
    int AreaAt(const QPoint &at) const override { return QRect(150, 10, 20, 20).contains(at) ? 1 : -1; }
    void Pressed(int index, bool) override { pressed = index; }
};

}  // namespace

// The one paint loop calls the backdrop under the controls, each visible control's face in table
// order and the overlay over them; the hit area beyond the controls makes its control the
// keyboard's target; a press reports the control it went to, none on a border.
TEST_F(PageCanvas, HooksAroundTheOnePaintLoop)
{
    HookedPage page;
    page.SetContext(2, 0);
    const QImage picture = page.grab().toImage();
    EXPECT_EQ(page.painted, (QStringList { "backdrop", "face 55", "face 58", "overlay" }));
    EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(Qt::blue));
    EXPECT_EQ(QColor(picture.pixel(200, 50)), QColor(Qt::red));
    EXPECT_NE(QColor(picture.pixel(centre(*page.At(0)))), QColor(Qt::red));

    page.painted.clear();
    page.At(0)->Visible = false;
    page.grab();
    EXPECT_EQ(page.painted, (QStringList { "backdrop", "face 58", "overlay" }));
    page.At(0)->Visible = true;

    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTest::mouseMove(&page, QPoint(160, 20));
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(New_ProgramModule::QMSACT, page.At(1));
    QTest::mouseMove(&page, QPoint(230, 95));
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    QTest::mousePress(&page, Qt::LeftButton, {}, QPoint(5, 40));  // the first knob's left border
    EXPECT_EQ(page.pressed, -1);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, QPoint(5, 40));
    QTest::mousePress(&page, Qt::LeftButton, {}, QPoint(6, 40));  // its first column inside
    EXPECT_EQ(page.pressed, 0);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, QPoint(6, 40));

    // A drag from the first knob onto the second leaves the wheel where the pointer last hovered:
    // it steps the first knob, and the second keeps its value.
    QmSVirPRGCont &first = *page.At(0), &second = *page.At(1);
    // The next tests start from the values as they were.
    const VyxProgClass kept = *Program_Banks_Module::VyxEDIT[2];
    const auto keptValues = New_ProgramModule::PRG_COM;
    QTest::mouseMove(&page, centre(first));
    QTest::mousePress(&page, Qt::LeftButton, {}, centre(first));
    QMouseEvent drag(QEvent::MouseMove, QPointF(centre(second)), QPointF(page.mapToGlobal(centre(second))),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page, &drag);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, centre(second));
    const qint64 firstLeft = first.mValue, secondLeft = second.mValue;
    const bool up = firstLeft < first.Max;
    wheel(page, centre(second), up ? -120 : 120);
    EXPECT_EQ(first.mValue, up ? firstLeft + 1 : firstLeft - 1);
    EXPECT_EQ(second.mValue, secondLeft);
    *Program_Banks_Module::VyxEDIT[2] = kept;
    New_ProgramModule::PRG_COM = keptValues;
}

// A page of controls its host keeps finds each anew: a control the host replaced or dropped is
// never used through a stale pointer.
TEST_F(PageCanvas, KeptControlsAreLookedUpAnew)
{
    const ParamDef &def = *ParamDomain::Find(701)->Definition(55);
    const auto make = [&] {
        auto c = std::make_unique<QmSVirPRGCont>();
        ParamControlDefinition::Define(*c, 701, def, kTwoKnobs[0]);
        return c;
    };
    std::unique_ptr<QmSVirPRGCont> held = make();
    ParamPageCanvas page(701, { [&] { return held.get(); } });
    page.resize(100, 100);
    page.SetContext(2, 0);
    const QPoint inside = centre(*held);
    EXPECT_EQ(page.At(page.ControlAt(inside)), held.get());
    EXPECT_EQ(page.Control(55), held.get());

    held = make();
    EXPECT_EQ(page.At(page.ControlAt(inside)), held.get());
    held.reset();
    EXPECT_EQ(page.ControlAt(inside), -1);
    EXPECT_EQ(page.Control(55), nullptr);
    page.grab();  // paints the backdrop alone
    page.Refresh();
}
