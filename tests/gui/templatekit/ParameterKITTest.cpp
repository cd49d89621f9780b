#include <QDir>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "../controls/SkinFolder.h"
#include "../program/LayerPageFixture.h"
#include "PumpEvents.h"
#include "Screenshots.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/LayerIntClass.h"
#include "model/Model_Module.h"
#include "protocol/NRPN_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"
#include "templatekit/KitPictures.h"
#include "templatekit/KitValue.h"
#include "templatekit/ParameterKIT.h"

namespace {

// A macro control of a type and range, sized as the canvas makes them, set up and shown.
std::unique_ptr<ParameterKIT> control(qint64 type, qint64 min, qint64 max, QSize size = { 59, 100 })
{
    auto c = std::make_unique<ParameterKIT>();
    c->resize(size);
    c->Index = 0;
    c->CntType = type;
    c->Min = min;
    c->Max = max;
    c->Caption = QStringLiteral("Cut");
    c->Init();
    return c;
}

void wheel(QWidget &w, int notches)
{
    const QPoint at(w.width() / 2, w.height() / 2);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &e);
    }
}

class MacroControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 1;
    }
};

}  // namespace

TEST_F(MacroControl, KnobFollowsThePointerRoundOrUpAndDown)
{
    auto knob = control(ParameterKIT::Knob, 0, 100);
    ASSERT_TRUE(knob->Event_MouseDown(29, 40, Qt::LeftButton, Qt::NoModifier));
    knob->Event_MouseDrag(29, 0);
    EXPECT_EQ(knob->mValue, 50);
    knob->Event_MouseDrag(0, 29);
    EXPECT_EQ(knob->mValue, 18);
    knob->Event_MouseDrag(58, 29);
    EXPECT_EQ(knob->mValue, 81);
    knob->Event_MouseDrag(29, 29);  // the centre has no angle: nothing
    EXPECT_EQ(knob->mValue, 81);
    // At the top end, the dead zone at the bottom does not throw the knob to the low half.
    knob->setValueQ(100);
    knob->Event_MouseDrag(0, 29);
    EXPECT_EQ(knob->mValue, 100);

    Win_Manage_Module::Pref_Control[2] = 0;  // vertical: Max 40 needs two pixels a step
    knob->SetMinMax(0, 40);
    knob->setValue(10);
    ASSERT_TRUE(knob->Event_MouseDown(29, 40, Qt::LeftButton, Qt::NoModifier));
    knob->Event_MouseDrag(29, 30);
    EXPECT_EQ(knob->mValue, 15);
    knob->Event_MouseDrag(29, 50);
    EXPECT_EQ(knob->mValue, 5);
    // A press on the value label does not drag.
    ASSERT_TRUE(knob->Event_MouseDown(29, 70, Qt::LeftButton, Qt::NoModifier));
    knob->Event_MouseDrag(29, 0);
    EXPECT_EQ(knob->mValue, 5);
}

TEST_F(MacroControl, PressesThatBelongToTheCanvasOrTheMenu)
{
    auto knob = control(ParameterKIT::Knob, 0, 100);
    QSignalSpy in(knob.get(), &ParameterKIT::MouseIn), right(knob.get(), &ParameterKIT::Right_Click);
    EXPECT_FALSE(knob->Event_MouseDown(29, 20, Qt::LeftButton, Qt::ShiftModifier));
    EXPECT_FALSE(knob->Event_MouseDown(29, 20, Qt::LeftButton, Qt::AltModifier));
    EXPECT_FALSE(knob->Event_MouseDown(29, 20, Qt::RightButton, Qt::NoModifier));
    EXPECT_EQ(in.count(), 3);
    EXPECT_EQ(right.count(), 1);

    auto panel = control(ParameterKIT::Panel, 0, 3);
    QSignalSpy menu(panel.get(), &ParameterKIT::ShowMenu);
    EXPECT_FALSE(panel->Event_MouseDown(10, 13, Qt::LeftButton, Qt::NoModifier));
    EXPECT_EQ(menu.count(), 0);
    EXPECT_FALSE(panel->Event_MouseDown(10, 14, Qt::LeftButton, Qt::NoModifier));
    EXPECT_EQ(menu.count(), 1);
}

TEST_F(MacroControl, SlidersLedAndBox)
{
    auto h = control(ParameterKIT::SliderH, 0, 100, { 200, 40 });
    ASSERT_EQ(h->KnLeft, 100);
    ASSERT_TRUE(h->Event_MouseDown(150, 20, Qt::LeftButton, Qt::NoModifier));
    EXPECT_EQ(h->DownB, 1);
    struct Case
    {
        qint64 offset, value;
    };
    for (const Case &c :
        { Case { 20, 0 }, Case { 21, 0 }, Case { 22, 1 }, Case { 78, 99 }, Case { 79, 100 } }) {
        SCOPED_TRACE(c.offset);
        h->Event_MouseDrag(h->KnLeft + c.offset, 20);
        EXPECT_EQ(h->mValue, c.value);
    }
    h->Event_MouseUp(150, 20);
    EXPECT_EQ(h->DownB, 0);

    auto v = control(ParameterKIT::SliderV, 0, 100, { 59, 100 });
    EXPECT_EQ(v->SliderZone, 100 - 14 - 16);
    ASSERT_TRUE(v->Event_MouseDown(29, 20, Qt::LeftButton, Qt::NoModifier));
    v->Event_MouseDrag(29, v->KnTop + 21);
    EXPECT_EQ(v->mValue, 100);  // Max at the top

    auto led = control(ParameterKIT::LED, 0, 1);
    const QPoint lamp(int(led->KnLeft + 2), int(led->KnTop + 2));
    EXPECT_FALSE(led->Event_MouseDown(led->width() - 1, lamp.y(), Qt::LeftButton, Qt::NoModifier));
    ASSERT_TRUE(led->Event_MouseDown(lamp.x(), lamp.y(), Qt::LeftButton, Qt::NoModifier));
    led->Event_MouseUp(lamp.x(), lamp.y());
    EXPECT_EQ(led->mValue, 1);
    ASSERT_TRUE(led->Event_MouseDown(lamp.x(), lamp.y(), Qt::LeftButton, Qt::NoModifier));
    led->Event_MouseUp(lamp.x(), lamp.y());
    EXPECT_EQ(led->mValue, 0);

    auto box = control(ParameterKIT::Box, 0, 100);
    box->setValue(10);
    QSignalSpy up(box.get(), &ParameterKIT::Mouse_UP), pop(box.get(), &ParameterKIT::Pop_Cnt);
    ASSERT_TRUE(box->Event_MouseDown(20, 20, Qt::LeftButton, Qt::NoModifier));
    box->Event_MouseDrag(27, 20);
    EXPECT_EQ(box->mValue, 17);
    box->Event_MouseDrag(20, 20);  // back at the press point: still a drag
    box->Event_MouseUp(20, 20);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(pop.count(), 0);
    ASSERT_TRUE(box->Event_MouseDown(20, 20, Qt::LeftButton, Qt::NoModifier));
    box->Event_MouseUp(20, 20);
    EXPECT_EQ(pop.count(), 1);
}

TEST_F(MacroControl, WheelStepsWithinTheRangeTheWayTheUserChose)
{
    auto knob = control(ParameterKIT::Knob, 0, 3);
    wheel(*knob, 2);
    EXPECT_EQ(knob->mValue, 2);
    wheel(*knob, 5);
    EXPECT_EQ(knob->mValue, 3);
    Win_Manage_Module::Pref_Control[0] = -1;  // "Scroll Up to Increase values"
    wheel(*knob, 1);
    EXPECT_EQ(knob->mValue, 2);
    knob->Index = -1;  // a control outside the canvas's set does not react
    wheel(*knob, -1);
    EXPECT_EQ(knob->mValue, 2);
}

TEST_F(MacroControl, TheKnobShowsItsFrameAndEveryTypeDraws)
{
    struct Case
    {
        qint64 value;
        qint64 frame;
    };
    auto knob = control(ParameterKIT::Knob, 0, 100);
    for (const Case &c : { Case { 0, 0 }, Case { 50, 32 }, Case { 100, 64 } }) {
        knob->setValue(c.value);
        knob->grab();
        EXPECT_EQ(knob->KnobIndex, c.frame) << c.value;
        EXPECT_EQ(knob->ValueLabel, QString::number(c.value));  // the label shows the value
    }
    auto flat = control(ParameterKIT::Knob, 7, 7);  // no range: frame 0, no division by zero
    flat->grab();
    EXPECT_EQ(flat->KnobIndex, 0);

    // One control of each type, for a person to look at.
    QWidget sheet;
    sheet.setStyleSheet(QStringLiteral("background: #141618"));
    sheet.resize(6 * 110 + 110, 110);
    std::vector<std::unique_ptr<ParameterKIT>> all;
    int x = 5;
    for (qint64 type = 0; type <= 5; ++type) {
        auto c = control(type, 0, 100, type == ParameterKIT::SliderH ? QSize(210, 40) : QSize(100, 100));
        c->setParent(&sheet);
        c->move(x, 5);
        x += c->width() + 10;
        c->Caption = QStringLiteral("Type %1").arg(type);
        c->Init();
        c->setValue(type == ParameterKIT::LED ? 1 : 30);
        all.push_back(std::move(c));
    }
    const QImage shot = sheet.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    QDir().mkpath(ScreenshotDir());
    shot.save((ScreenshotDir() + QStringLiteral("/TKitControls.png")));
}

// The knob films and slider pieces are the skins folder's pictures of their names, read on first
// use; a piece the folder does not hold is drawn in its place. The plain film's mask picture makes
// it and the pan film see-through where it is white; the other film has no mask here and draws
// whole.
TEST_F(MacroControl, FilmsAndSliderPiecesAreTheSkinFilesOfTheirNames)
{
    const SkinFolder folder;
    const auto forget = qScopeGuard([] { KitPictures::Reset(); });
    ASSERT_TRUE(folder.Save(QStringLiteral("Knob_H_film.bmp"), 3314, 50, 0x203040));
    ASSERT_TRUE(folder.Save(QStringLiteral("Knob_H_Pan_film.bmp"), 3314, 50, 0x104070));
    ASSERT_TRUE(folder.Save(QStringLiteral("Knob_Halvorne_Filmstrip.png"), 3314, 50, 0x302010));
    QImage mask(3314, 50, QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (int x = 0; x < mask.width(); ++x)
        if (x % 51 < 20)
            for (int y = 0; y < 50; ++y)
                mask.setPixel(x, y, 0xFFFFFF);
    ASSERT_TRUE(folder.Save(QStringLiteral("Knob_H_film_Mask.bmp"), mask));
    ASSERT_TRUE(folder.Save(QStringLiteral("slidHPX.bmp"), 40, 17, 0x405060));
    ASSERT_TRUE(folder.Save(QStringLiteral("slidVPX.bmp"), 17, 40, 0x506070));
    SkinPictures::Reset();
    KitPictures::Reset();
    {
        const auto rgb = [](QWidget &w, qint64 x, qint64 y) {
            return w.grab().toImage().pixel(int(x), int(y)) & 0xFFFFFF;
        };
        struct Case
        {
            qint64 knobType;
            QRgb film;
            bool masked;
        };
        for (const Case &c :
            { Case { 1, 0x203040, true }, Case { 2, 0x104070, true }, Case { 0, 0x302010, false } }) {
            SCOPED_TRACE(c.knobType);
            auto knob = control(ParameterKIT::Knob, 0, 100);
            knob->KnobType = c.knobType;
            EXPECT_EQ(rgb(*knob, knob->KnLeft + 25, 14 + 25), c.film);
            EXPECT_EQ(rgb(*knob, knob->KnLeft + 5, 14 + 25) == c.film, !c.masked);
        }
        auto h = control(ParameterKIT::SliderH, 0, 100, { 200, 40 });
        EXPECT_EQ(rgb(*h, h->KnLeft + 10, h->KnTop + 8), 0x405060u);
        auto v = control(ParameterKIT::SliderV, 0, 100, { 59, 100 });
        v->setValue(100);  // the thumb at the top
        EXPECT_EQ(rgb(*v, v->KnLeft + 8, v->KnTop + 10), 0x506070u);
        // No file of its own: the track's end pieces are drawn.
        EXPECT_EQ(KitPictures::SlidHP_L().size(), QSize(5, 5));
    }
}

// The real layer page table and handler over the simulated instrument.
class MacroTargets : public LayerPageFixture
{
protected:
    void SetUp() override
    {
        LayerPageFixture::SetUp();
        Model_Module::Model_ID = 15;
        Model_Module::Device_ID = 0;
        NRPN_Module::Reset();
        Declaration_Module::GONOT = false;
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        buffers = std::make_unique<SimParameters>(*sim);
        for (int layer : { 0, 1 }) {
            buffers->layers[0][size_t(layer)] = QByteArray(LayerIntClass::kImageSize, '\0');
            Program_Banks_Module::VyxEDIT[0]->Set_Layer(layer, QByteArray(LayerIntClass::kImageSize, '\0'));
        }
    }
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
};

TEST_F(MacroTargets, AKnobTurnedByTheWheelDrivesBothLayersOppositeWays)
{
    // "Level" (76) of layer 1 from 0 to 127, and of layer 2 from 127 to 0; the layer page takes
    // only what lies within the parameter's own range (-96 .. 24).
    auto knob = control(ParameterKIT::Knob, 0, 127);
    knob->PCount = QStringLiteral("2");
    const struct
    {
        const char *inx, *layer, *min, *max;
    } targets[] = { { "76", "0", "0", "127" }, { "76", "1", "127", "0" } };
    for (size_t j = 0; j < 2; ++j) {
        knob->PInx[j] = QString::fromLatin1(targets[j].inx);
        knob->PLayer[j] = QString::fromLatin1(targets[j].layer);
        knob->PMin[j] = QString::fromLatin1(targets[j].min);
        knob->PMax[j] = QString::fromLatin1(targets[j].max);
        knob->PAct[j] = QStringLiteral("1");
    }
    const auto values
        = [&] { return std::pair(buffers->layerValue(0, 0, 76), buffers->layerValue(0, 1, 76)); };

    wheel(*knob, 10);  // 1 .. 10: layer 1 rises; layer 2's 126 .. 117 lie outside its range
    EXPECT_TRUE(PumpEvents::until([&] { return values().first == 10; }, 2000));
    EXPECT_EQ(values().second, 0);
    knob->setValue(110);
    wheel(*knob, 5);  // 111 .. 115: layer 2 falls to 12
    EXPECT_TRUE(PumpEvents::until([&] { return values().second == 12; }, 2000));
    wheel(*knob, -3);  // back to 112: layer 2 rises again to 15
    EXPECT_TRUE(PumpEvents::until([&] { return values().second == 15; }, 2000));
    EXPECT_EQ(values().first, 10);
    // An inactive target and one without a parameter are skipped.
    knob->PAct[1] = qint64(0);
    knob->PInx[0] = qint64(-1);
    const int before = buffers->applied;
    wheel(*knob, 1);
    PumpEvents::settle();
    EXPECT_EQ(buffers->applied, before);
}

// A panel's value box is the shared sunken bar with the skin picture SmallArr, taken by name, at
// 14 pixels from its right edge and 5 down.
TEST_F(MacroControl, APanelsValueBoxShowsTheSharedSmallArrow)
{
    auto panel = control(ParameterKIT::Panel, 0, 3);
    QImage expected = Visual_Par_Module::DrawBevelGlobal(int(panel->ValueLabWidth), 18);
    QPainter(&expected).drawImage(expected.width() - 14, 5, SkinPictures::Get(QStringLiteral("SmallArr")));
    EXPECT_EQ(panel->LabP, expected);
}

// A slider's thumb stands at the integer part of its place, never rounded up: over 0-100 the
// horizontal travel is 57 pixels, (value - 0) / (100 / 57) + 1 putting 1 at 1.57 and 3 at 2.71,
// drawn at 1 and 2; the vertical travel 27, (100 - value) / (100 / 27) + 1 putting 98 at 1.54
// and 97 at 1.81, both drawn at 1. A bevelled label 40 wide under a slider 59 wide stands at
// (59 - 40) / 2 = 9.5, drawn from column 9.
TEST_F(MacroControl, ThumbsAndTheLabelStandAtTheIntegerPartOfTheirPlace)
{
    const SkinFolder folder;
    const auto forget = qScopeGuard([] { KitPictures::Reset(); });
    ASSERT_TRUE(folder.Save(QStringLiteral("slidHPX.bmp"), 40, 17, 0x405060));
    ASSERT_TRUE(folder.Save(QStringLiteral("slidVPX.bmp"), 17, 40, 0x506070));
    SkinPictures::Reset();
    KitPictures::Reset();
    const auto first = [](const QImage &img, QPoint from, QPoint step, QRgb colour) {
        for (QPoint p = from; img.rect().contains(p); p += step)
            if ((img.pixel(p) & 0xFFFFFF) == colour)
                return step.x() ? p.x() : p.y();
        return -1;
    };
    auto h = control(ParameterKIT::SliderH, 0, 100, { 200, 40 });
    auto v = control(ParameterKIT::SliderV, 0, 100, { 59, 100 });
    ASSERT_EQ(h->SliderZone, 100);
    ASSERT_EQ(v->SliderZone, 70);
    struct Case
    {
        qint64 value, down, column;
    };
    for (const Case &c :
        { Case { 0, 0, 1 }, Case { 1, 0, 1 }, Case { 3, 0, 2 }, Case { 100, 0, 58 }, Case { 1, 1, 2 } }) {
        SCOPED_TRACE(c.value);
        h->setValue(c.value);
        h->DownB = c.down;
        const int left = int(h->KnLeft);
        EXPECT_EQ(first(h->grab().toImage(), QPoint(left, int(h->KnTop) + 8), QPoint(1, 0), 0x405060) - left,
            c.column);
    }
    for (const Case &c : { Case { 100, 0, 1 }, Case { 98, 0, 1 }, Case { 97, 0, 1 }, Case { 96, 0, 2 },
             Case { 0, 0, 28 }, Case { 97, 1, 2 } }) {
        SCOPED_TRACE(c.value);
        v->setValue(c.value);
        v->DownB = c.down;
        const int top = int(v->KnTop);
        EXPECT_EQ(first(v->grab().toImage(), QPoint(int(v->KnLeft) + 8, top), QPoint(0, 1), 0x506070) - top,
            c.column);
    }
    v->ValueLabWidth = 40;
    v->Init();
    EXPECT_EQ(first(v->grab().toImage(), QPoint(0, 100 - 13), QPoint(1, 0), 0x463E40), 9);
}
