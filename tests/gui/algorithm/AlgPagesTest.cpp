#include <QMouseEvent>
#include <QTest>

#include "algorithm/AlgControl.h"
#include "algorithm/AlgLabel.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/FunWinCon.h"
#include "algorithm/ModAlgCon.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/ShadedFace.h"
#include "gui/controls/ControlTestSupport.h"
#include "gui/program/LayerPageFixture.h"
#include "PagePointer.h"
#include "app/Notify.h"
#include "model/ModToVP_module.h"
#include "params/HSlider.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "params/Vyx_Labels_Module.h"

namespace {

// Blocks A, C and D of the current layer run functions, block B none.
class AlgPages : public LayerPageFixture
{
protected:
    void SetUp() override
    {
        LayerPageFixture::SetUp();
        diagram.ALGTYPECONFIG(27, 0, 98, 19);
    }
    void TearDown() override
    {
        Alg_Fun_Module::NewAlgCnt();
        ModToVP_module::Mod_A_Box = {};
        Program_Banks_Module::VyxEDIT[0]->GlobalsON = false;
        LayerPageFixture::TearDown();
    }

    static int numberAt(ParamPageCanvas &page, QPoint at)
    {
        const int i = page.ControlAt(at);
        return i < 0 ? -1 : int(page.At(i)->xIndex);
    }
    static void drag(HSlider *s, int x) { ControlTestSupport::DragSlider(s, x); }
    // Pixels of exactly that colour in an area of a picture.
    static int pixelsOf(const QImage &image, QRect area, QColor colour)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y).rgb() == colour.rgb();
        return n;
    }
    // Counts the paint events a widget gets.
    class PaintCounter : public QObject
    {
    public:
        PaintCounter(QWidget &widget, int &count)
            : count_(count)
        {
            widget.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            count_ += event->type() == QEvent::Paint;
            return false;
        }

    private:
        int &count_;
    };

    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
};

}  // namespace

// A control answers only strictly inside its rectangle; a block without a function hides its
// twelve controls and takes no presses there; the menus of a block with a function always show.
TEST_F(AlgPages, DspPageHitsStrictlyAndFollowsTheFunctions)
{
    ModAlgCon page;
    page.DisplayFunction(0, 0);
    page.show();
    struct Case
    {
        QPoint at;
        int number;
    };
    // clang-format off
    const Case cases[] = {
        {{416, 60}, 401}, {{504, 78}, 401}, {{415, 60}, -1}, {{505, 60}, -1}, {{416, 59}, -1}, {{416, 79}, -1},
        {{420, 150}, 404}, {{550, 65}, -1}, {{550, 150}, -1}, {{170, 40}, 218},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(numberAt(page, c.at), c.number) << c.at.x() << "," << c.at.y();
    for (const int k : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13 })
        EXPECT_FALSE(page.Control(500 + k)->Visible) << k;
    for (const int base : { 400, 600, 700 })
        for (const int k : { 4, 6, 9 })
            EXPECT_TRUE(page.Control(base + k)->Visible) << base + k;
    EXPECT_EQ(page.MLab(0)->Text(), Alg_Fun_Module::DSPType[0][0]);
    EXPECT_TRUE(page.MLab(1)->Text().isEmpty());

    // A press over the hidden block reaches nothing; a move there ends keyboard stepping.
    New_ProgramModule::ACT_READY = true;
    QTest::mouseMove(&page, QPoint(550, 65));
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    // The page takes no keyboard focus, not from a press either: once the pointer has left the
    // pressed control, an arrow key steps nothing.
    EXPECT_EQ(page.focusPolicy(), Qt::NoFocus);
    const qint64 fine = New_ProgramModule::LayerValue(0, 0, 401);
    QTest::mouseMove(&page, QPoint(420, 65));
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(420, 65));
    EXPECT_FALSE(page.hasFocus());
    QTest::mouseMove(&page, QPoint(550, 65));
    QTest::keyClick(&page, Qt::Key_Up);
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 0, 401), fine);

    // The row captions are drawn in Arial, the column headers in the page's own font.
    for (const AlgLabel *l : page.findChildren<AlgLabel *>()) {
        SCOPED_TRACE(l->Text().toStdString());
        const bool row = l->x() == 75;
        EXPECT_EQ(l->family, row ? QStringLiteral("Arial") : QString());
        EXPECT_EQ(l->bold, !row);
    }
    ControlTestSupport::SaveScreenshot(page, QStringLiteral("dsp_control_page"));
}

// Block A running LOPASS has a frequency for its main control, -48 to 79 ("C0 16 Hz" to "G10 25088
// Hz"): the page's control draws a value at the bottom of that range and drags within it, one
// step per pixel from the value at the press, and hands each new value on to be stored and sent.
TEST_F(AlgPages, DspPageControlsTakeTheRangeOfTheBlocksFunction)
{
    diagram.ALGTYPECONFIG(15, 0, 98, 19);
    ASSERT_EQ(Alg_Fun_Module::DSPType[0][1], QStringLiteral("frq"));
    ModToVP_module::Mod_A_Box[0][0] = -48;
    ModAlgCon page;
    page.DisplayFunction(0, 0);
    page.show();
    const QmSVirPRGCont *main = page.Control(400);
    EXPECT_EQ(main->Min, -48);
    EXPECT_EQ(main->Max, 79);
    EXPECT_EQ(main->ValueLabel, QByteArray("C0 16 Hz"));

    // What the algorithm area would do with an edit: keep it as the layer's value; the test reads
    // what it was handed.
    QList<qint64> sent;
    QObject::connect(&NOTIFY(), &Notify::layerBlockControlEdited, &page,
        [&](qint64 block, qint64 control, qint64 channel, qint64 layer, qint64 value) {
            EXPECT_EQ(QList<qint64>({ block, control, channel, layer }), QList<qint64>({ 0, 0, 0, 0 }));
            sent << value;
            New_ProgramModule::PRG_LAY_SET(channel, layer, 400, value);
        });
    const QPoint at(460, 42);
    PagePointer::hover(page, at);
    PagePointer::press(page, at);
    for (const int dx : { 200, 10, -100 })
        PagePointer::drag(page, at + QPoint(dx, 0));
    QTest::mouseRelease(&page, Qt::LeftButton, {}, at + QPoint(-100, 0));
    EXPECT_EQ(sent, (QList<qint64> { 79, -38, -48 }));
    EXPECT_EQ(main->ValueLabel, QByteArray("C0 16 Hz"));
}

// The same stored value reads anew when the block's function changes its unit: 12 is "C5 523 Hz"
// under LOPASS and "12 ST" under SINE.
TEST_F(AlgPages, DspPageWordsAnUnchangedValueForTheNewFunction)
{
    ModToVP_module::Mod_A_Box[0][0] = 12;
    ModAlgCon page;
    page.show();
    struct Case
    {
        int function;
        const char *unit;
        const char *text;
    };
    const Case cases[] = { { 15, "frq", "C5 523 Hz" }, { 70, "st", "12 ST" }, { 15, "frq", "C5 523 Hz" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.function);
        diagram.ALGTYPECONFIG(c.function, 0, 98, 19);
        ASSERT_EQ(Alg_Fun_Module::DSPType[0][1], QLatin1String(c.unit));
        page.DisplayFunction(0, 0);
        EXPECT_EQ(page.Control(400)->ValueLabel, QByteArray(c.text));
    }
}

// The page lies on the group skin, with its row lines across the whole page and its caption in
// the group-caption colour.
TEST_F(AlgPages, DspPageDrawsItsRowLinesOverTheControls)
{
    ModAlgCon page;
    page.resize(944, 363);
    page.DisplayFunction(0, 0);
    page.show();
    const QImage shown = page.grab().toImage();
    for (int i = 0; i <= 10; ++i)
        for (int x : { 20, 300, 904 })
            EXPECT_EQ(shown.pixelColor(x, 53 + 27 * i), QColor(0x52, 0x52, 0x52)) << x << "," << i;
    QImage skin = ShadedFace::NewPicture(944, 363);
    Graphics_Module::PunchGroupSkin(skin, 0, 2);
    for (const QPoint at : { QPoint(8, 200), QPoint(60, 120), QPoint(930, 300) })
        EXPECT_EQ(shown.pixelColor(at), skin.pixelColor(at)) << at.x() << "," << at.y();
    EXPECT_GT(pixelsOf(shown, QRect(26, 8, 180, 16), Global_Module::GetGrpCaptionColor()), 0);
}

// A block control shown or hidden is painted at once, before the event loop runs again.
TEST_F(AlgPages, DspPageShowsAndHidesAControlAtOnce)
{
    ModAlgCon page;
    page.DisplayFunction(0, 0);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    int paints = 0;
    PaintCounter counter(page, paints);
    for (const bool visible : { true, false }) {
        const int before = paints;
        page.Par_SetVisibleL(501, visible);
        EXPECT_EQ(page.Control(501)->Visible, visible);
        EXPECT_EQ(paints, before + 1) << visible;
    }
}

// The wheel turns the control under the last pointer move, not the one under the wheel.
TEST_F(AlgPages, DspPageWheelActsWhereThePointerLastMoved)
{
    ModAlgCon page;
    page.DisplayFunction(0, 0);
    page.show();
    QTest::mouseMove(&page, QPoint(420, 150));  // Source 1 of block A
    const qint64 before = New_ProgramModule::LayerValue(0, 0, 404);
    QWheelEvent wheel(QPointF(170, 40), page.mapToGlobal(QPointF(170, 40)), {}, QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page, &wheel);
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 0, 404), before + 1);
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 0, 218), 0);
}

// The layer's level is the level page's fader, also once an organ program and then a normal one
// have been laid out: this page never shows it, and its pitch output keeps the caption "Output".
TEST_F(AlgPages, DspPageLeavesTheLevelToTheLevelPageAfterAnOrganProgram)
{
    using namespace New_ProgramModule;
    ModAlgCon page;
    page.DisplayFunction(0, 0);
    page.show();
    Initialize_QMSCOM_vyx();  // the shared controls' layout, as the program window's tables make it
    Initialize_QMSLAY_Qrn();
    EXPECT_EQ(QMSLAY[228]->caption, "Hz");
    Initialize_QMSLAY_STD();
    page.Refresh();  // as the program's layers arrive
    EXPECT_EQ(page.Control(76), nullptr);
    EXPECT_EQ(numberAt(page, QPoint(300, 339)), -1);
    EXPECT_EQ(QMSLAY[76]->CntType, 4);
    EXPECT_EQ(QRect(int(QMSLAY[76]->Left), int(QMSLAY[76]->Top), int(QMSLAY[76]->width), int(QMSLAY[76]->Height)),
        QRect(24, 10, 60, 183));
    EXPECT_EQ(QMSLAY[228]->caption, "Output");
    EXPECT_EQ(QRect(int(QMSLAY[228]->Left), int(QMSLAY[228]->Top), int(QMSLAY[228]->width), int(QMSLAY[228]->Height)),
        QRect(163, 329, 90, 20));
    Initialize_QMSLAY_STD_OK = Initialize_QMSLAY_Qrn_OK = KeyMap1Narrowed = false;
}

// Both pages answer no to every wheel turn, over a control that steps as over none, so that the
// window holding them may use the turn as well.
TEST_F(AlgPages, PagesLeaveEveryWheelTurnToTheirWindow)
{
    ModAlgCon dsp;
    dsp.DisplayFunction(0, 0);
    FunWinCon functions;
    functions.resize(584, 210);
    functions.Initialize();
    struct Case
    {
        const char *name;
        QWidget *page;
        QPoint movedTo;
        int number;  // the layer parameter the turn steps; 0: none
    };
    const Case cases[] = {
        { "DSP page, Source 1 of block A", &dsp, { 420, 150 }, 404 },
        { "DSP page, no control", &dsp, { 550, 20 }, 0 },
        { "FUNCTIONS page, input a of row 1", functions.Page(), { 150, 45 }, 112 },
        { "FUNCTIONS page, no control", functions.Page(), { 10, 100 }, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One page on screen at a time, so the pointer moves over the one asked.
        dsp.setVisible(c.page == &dsp);
        functions.setVisible(c.page != &dsp);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.page->window()));
        // Two moves: a move onto where the pointer already stands reports nothing.
        QTest::mouseMove(c.page, c.movedTo + QPoint(1, 1));
        QTest::mouseMove(c.page, c.movedTo);
        const qint64 before = c.number ? New_ProgramModule::LayerValue(0, 0, c.number) : 0;
        QWheelEvent wheel(QPointF(c.movedTo), c.page->mapToGlobal(QPointF(c.movedTo)), {}, QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(c.page, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
        if (c.number) {
            EXPECT_EQ(New_ProgramModule::LayerValue(0, 0, c.number), before + 1);
        }
    }
}

// Over the layer's controls the FUNCTIONS page lies on the panel skin, its caption in the
// group-caption colour.
TEST_F(AlgPages, FunctionsPageLiesOnThePanelSkin)
{
    FunWinCon page;
    page.resize(584, 210);
    page.Initialize();
    page.show();
    const QImage shown = page.grab().toImage();
    QImage skin = ShadedFace::NewPicture(584, 210);
    Graphics_Module::PunchSkin_PB(skin);
    for (const QPoint at : { QPoint(10, 100), QPoint(560, 100), QPoint(300, 200) })
        EXPECT_EQ(shown.pixelColor(at), skin.pixelColor(at)) << at.x() << "," << at.y();
    EXPECT_GT(pixelsOf(shown, QRect(20, 8, 100, 16), Global_Module::GetGrpCaptionColor()), 0);
    // The row and column captions are Arial in light grey.
    const char *captions[] = { "FUNCTION 1", "FUNCTION 2", "FUNCTION 3", "FUNCTION 4", "Input a", "Input b",
        "Function" };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(page.ST(i)->Text(), QLatin1String(captions[i]));
        EXPECT_EQ(page.ST(i)->family, QStringLiteral("Arial")) << i;
        EXPECT_EQ(page.ST(i)->color, QColor(0xD4, 0xD4, 0xD4)) << i;
    }
}

// With global generators rows 2 and 4 edit the program, rows 1 and 3 the layer; the constants
// read -0.99 to 0.99.
TEST_F(AlgPages, FunctionsPageBindsGlobalRowsToTheProgram)
{
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = true;
    FunWinCon page;
    page.resize(584, 210);
    page.Initialize();
    ASSERT_TRUE(page.GlobalsBound());
    QList<int> numbers;
    for (int i = 0; i < page.Page()->count(); ++i)
        numbers << int(page.Page()->At(i)->xIndex);
    EXPECT_EQ(numbers, (QList<int> { 112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77 }));

    ParamDomain *common = ParamDomain::Find(701);
    ParamDomain *layer = ParamDomain::Find(709);
    const qint64 layer113 = *layer->Value({}, 113);
    drag(page.SliD(113), 0);
    EXPECT_EQ(common->Value({}, 68), 133);
    EXPECT_EQ(layer->Value({}, 113), layer113);
    drag(page.SliD(112), 130);
    EXPECT_EQ(layer->Value({}, 112), 251);
    EXPECT_EQ(Vyx_Labels_Module::PEPModFunControl(133), "-0.99");
    EXPECT_EQ(Vyx_Labels_Module::PEPModFunControl(251), "0.99");
    ControlTestSupport::SaveScreenshot(page, QStringLiteral("functions_page_globals"));

    page.InitializeL();
    EXPECT_FALSE(page.GlobalsBound());
    EXPECT_EQ(int(page.Page()->At(1)->xIndex), 113);
    // Still global: the slider of row 2 edits the program in every binding.
    drag(page.SliD(113), 130);
    EXPECT_EQ(common->Value({}, 68), 251);
}
