#include <QDir>
#include <QPainter>
#include <QtTest/QTest>

#include "ParamControlFixture.h"
#include "fx/New_FXModule_Controls.h"
#include "midi/MIDI_Timers.h"
#include "params/ParamArtwork.h"
#include "params/ParamControlMaths.h"
#include "params/ParamPageCanvas.h"
#include "params/Win_Key_Down.h"
#include "Screenshots.h"

namespace M = ParamControlMaths;

namespace {

// Sends a wheel event with a vertical delta to the canvas.
void Wheel(QWidget &w, int delta, QPoint at = QPoint(10, 10))
{
    QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w, &e);
}

void Drag(QWidget &w, QPoint from, QPoint to)
{
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(w.mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, to);
}

// A page of the one control a test keeps, drawn at its place, in the two context numbers.
std::unique_ptr<ParamPageCanvas> PageOf(QmSVirPRGCont &control, qint64 c1, qint64 c2)
{
    auto page = std::make_unique<ParamPageCanvas>(
        int(control.DomainType), std::vector<ParamPageCanvas::Kept> { [&control] { return &control; } });
    page->resize(int(control.Left + control.width), int(control.Top + control.Height));
    page->SetContext(c1, c2);
    page->show();
    return page;
}

}  // namespace

TEST_F(ParamControlTest, KnobFollowsDragWheelAndArrowsWithinItsRange)
{
    RecordingDomain &layer = domains[709];
    QmSVirPRGCont knob;
    Define(knob, 709, 20, M::kKnob, 0, 127);
    knob.Left = 100;  // the page hands on its own coordinates, where the control stands
    knob.Top = 50;
    layer.values[20] = 64;
    const auto page = PageOf(knob, 2, 3);
    ParamPageCanvas &canvas = *page;
    const QPoint at(100, 50);
    ASSERT_EQ(knob.mValue, 64);

    // the page takes no keys: they are its window's, which hands them to the control last hovered
    QTest::keyClick(&canvas, Qt::Key_Up);
    EXPECT_TRUE(layer.calls.isEmpty());

    // vertical mode: one step per pixel for a range of 127, up raises
    Drag(canvas, at + QPoint(30, 40), at + QPoint(30, 30));
    EXPECT_EQ(layer.calls, QStringList { "changed 2 3 20 74" });
    canvas.grab();
    EXPECT_EQ(knob.nValue, 74);

    // circular mode: straight up is the middle of the range
    Win_Manage_Module::Pref_Control[2] = 1;
    layer.calls.clear();
    Drag(canvas, at + QPoint(30, 40), at + QPoint(30, 0));
    EXPECT_EQ(layer.calls, QStringList { "changed 2 3 20 63" });
    canvas.grab();

    // the wheel steps once per event, down raising by default, reversed by the preference
    layer.calls.clear();
    Wheel(canvas, -120, at + QPoint(10, 10));
    Wheel(canvas, -360, at + QPoint(10, 10));
    Win_Manage_Module::Pref_Control[0] = -1;
    Wheel(canvas, -120, at + QPoint(10, 10));
    EXPECT_EQ(layer.calls, (QStringList { "changed 2 3 20 64", "changed 2 3 20 65", "changed 2 3 20 64" }));

    // the pointer resting on the control makes it the keyboard's target; the window's arrows
    // step it, with the window's context numbers
    layer.calls.clear();
    QTest::mouseMove(&canvas, at + QPoint(20, 20));
    EXPECT_EQ(New_ProgramModule::QMSACT, &knob);
    const auto windowKey = [](char code) { Win_Manage_Module::Win_Key_Down(nullptr, 2, 3, QByteArray(1, code)); };
    windowKey(30);  // up
    windowKey(28);  // left
    EXPECT_EQ(layer.calls, (QStringList { "changed 2 3 20 65", "changed 2 3 20 64" }));

    // at the top of the range a step does nothing
    layer.values[20] = 127;
    canvas.Refresh();
    layer.calls.clear();
    windowKey(29);  // right
    Win_Manage_Module::Pref_Control[0] = 1;
    Wheel(canvas, -120, at + QPoint(10, 10));
    EXPECT_TRUE(layer.calls.isEmpty());
    EXPECT_EQ(knob.mValue, 127);
}

TEST_F(ParamControlTest, SlidersDrawbarLedLabelAndRoutingButtonTakeThePointer)
{
    RecordingDomain &master = domains[711];
    QmSVirPRGCont vslider;  // 40 x 180: track from KnTop 14, 107 pixels of travel over 0..127
    Define(vslider, 711, 1, M::kSliderV, 0, 127, 40, 180);
    const auto vcPage = PageOf(vslider, 0, 0);
    ParamPageCanvas &vc = *vcPage;
    Drag(vc, QPoint(20, 60), QPoint(20, 14 + 74));
    Drag(vc, QPoint(20, 60), QPoint(20, 500));  // far below the track: clamped to Min
    EXPECT_EQ(master.calls, (QStringList { "changed 0 0 1 65", "changed 0 0 1 0" }));
    EXPECT_EQ(vslider.DownB, 0);

    master.calls.clear();
    QmSVirPRGCont hslider;  // 200 wide, strip of 120 from x 80
    Define(hslider, 709, 2, M::kSliderH, 0, 77, 200, 40, 40, 0, true, 120);
    const auto hcPage = PageOf(hslider, 0, 0);
    ParamPageCanvas &hc = *hcPage;
    Drag(hc, QPoint(100, 25), QPoint(80 + 74, 25));
    EXPECT_EQ(domains[709].calls, QStringList { "changed 0 0 2 53" });
    domains[709].calls.clear();
    ValuePopup &popup = ValuePopup::Cnt_POP();  // a click on the value label opens the pop-up
    EXPECT_FALSE(popup.isVisible());
    QTest::mouseClick(&hc, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.width(), 80);
    popup.hide();

    master.calls.clear();
    QmSVirPRGCont led;  // 60 wide, align 0: the LED at (30, 15)
    Define(led, 711, 3, M::kLed, 0, 1);
    const auto lcPage = PageOf(led, 0, 0);
    ParamPageCanvas &lc = *lcPage;
    QTest::mouseClick(&lc, Qt::LeftButton, Qt::NoModifier, QPoint(35, 20));
    Drag(lc, QPoint(35, 20), QPoint(5, 60));  // released outside: unchanged
    EXPECT_EQ(master.calls, QStringList { "changed 0 0 3 1" });

    RecordingDomain &layer = domains[709];
    QmSVirPRGCont label;  // dragged sideways: 7 pixels right from 10 gives 17
    Define(label, 709, 33, M::kDragLabel, 0, 100, 100, 30, 60);
    label.mValue = 10;
    const auto dcPage = PageOf(label, 4, 5);
    ParamPageCanvas &dc = *dcPage;
    Drag(dc, QPoint(20, 20), QPoint(27, 20));
    EXPECT_EQ(layer.calls, (QStringList { "changed 4 5 33 17", "up 4 5 33 17" }));
    EXPECT_FALSE(popup.isVisible());  // after a drag the release is no click
    QTest::mouseClick(&dc, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.width(), 100);
    popup.hide();

    layer.calls.clear();
    QmSVirPRGCont button;
    button.InitBounds(297, 98, 34, 11, true, 0);
    button.InitParams(275, "Out Main/Sub", 709, 0, 1, 0, 5555, 0, 0, 363, 1111);
    button.InitApear(M::kRouting, 0, 0, false, false, 0);
    layer.values[275] = 0;
    const auto bcPage = PageOf(button, 1, 2);
    ParamPageCanvas &bc = *bcPage;
    bc.grab();
    QTest::mouseClick(&bc, Qt::LeftButton, Qt::NoModifier, QPoint(297 + 10, 98 + 5));
    EXPECT_EQ(layer.calls, QStringList { "changed 1 2 275 1" });
    bc.grab();
    EXPECT_EQ(button.ValueLabel, "Sub");
}

TEST_F(ParamControlTest, FocusSpeaksCaptionAndValue)
{
    Speech_Module::SpeachON = true;
    domains[709].values[20] = 64;
    QmSVirPRGCont knob;
    Define(knob, 709, 20, M::kKnob, 0, 127);
    const auto page = PageOf(knob, 0, 0);
    page->grab();
    knob.EH_GotFocus(0, 0);
    EXPECT_EQ(Speech_Module::SpeakText, "Cutoff 64 u");
    MIDI_Timers::SpeakTmr().fire();
    EXPECT_EQ(Speech_Module::Texttospeech, "Cutoff 64 u");
    EXPECT_EQ(QColor(knob.ImageQ.pixel(0, 0)), QColor(0, 255, 255));  // the focus frame

    QmSVirPRGCont led;
    Define(led, 709, 21, M::kLed, 0, 1);
    led.HelpTag = "Layer Enable";
    led.mValue = 1;
    led.EH_GotFocus(0, 0);
    EXPECT_EQ(Speech_Module::SpeakText, "Layer Enable ON");

    Speech_Module::SpeachON = false;
    led.mValue = 0;
    led.EH_GotFocus(0, 0);
    EXPECT_EQ(Speech_Module::SpeakText, "Layer Enable ON");  // speech off: nothing queued
}

TEST_F(ParamControlTest, FXRackControlsComeFromParameterRecords)
{
    New_FXModule::Initialize_QMSFX();
    for (const auto &box : New_FXModule::QMSFXR)
        for (const auto &c : box)
            ASSERT_TRUE(c);
    QmSVirPRGCont &wet = *New_FXModule::QMSFXR[16][0];
    EXPECT_EQ(wet.DomainType, 705);
    EXPECT_EQ(wet.BoxNo, 16);
    EXPECT_FALSE(wet.Visible);

    struct Case
    {
        qint64 index;
        qint64 type, min, max;
        const char *caption;
        qint64 capLeft;
    };
    const Case cases[] = {
        { 0, M::kKnob, 0, 100, "Wet/Dry", 22 },
        { 2, M::kDragLabel, 0, 2, "Tempo Sync", 12 },
        { 3, M::kKnob, -1, 1, "Pan", 32 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        QmSVirPRGCont &rack = *New_FXModule::QMSFXR[0][size_t(c.index)];
        rack.InitializeFX(1, c.index);
        rack.InitializeFX(1, c.index);
        EXPECT_EQ(rack.CntType, c.type);
        EXPECT_EQ(rack.Min, c.min);
        EXPECT_EQ(rack.Max, c.max);
        EXPECT_EQ(rack.caption, c.caption);
        EXPECT_EQ(rack.CapLeft, c.capLeft);
        EXPECT_EQ(rack.nValue, -999);
    }

    RecordingDomain &rack = domains[705];
    QmSVirPRGCont &pan = *New_FXModule::QMSFXR[0][3];
    rack.label = [](qint64 v) { return QByteArray::number(v) + " pan"; };
    rack.values[3] = 1;
    EXPECT_EQ(pan.ValueText(9, 9), "1 pan");
    pan.SetFXMOD(true);
    EXPECT_EQ(pan.CntType, M::kFXModulated);
    EXPECT_TRUE(pan.Visible);
    rack.values[3] = 0;
    EXPECT_EQ(pan.ValueText(0, 0), "1 pan");  // a modulated parameter shows the badge, not its value
    pan.SetFXMOD(false);
    EXPECT_EQ(pan.CntType, M::kKnob);
    EXPECT_EQ(pan.ValueText(0, 0), "0 pan");

    QmSVirPRGCont depth;
    depth.MFX_SetParamD(1, 4);
    EXPECT_EQ(depth.Min, -2550);
    EXPECT_EQ(depth.Max, 2550);
    depth.MFX_SetParam(1, 4);
    EXPECT_EQ(depth.Min, 0);
    EXPECT_EQ(depth.Display_Type, 40);

    for (auto &box : New_FXModule::QMSFXR)
        for (auto &c : box)
            c.reset();
}

TEST_F(ParamControlTest, BevelAndShadowPictures)
{
    QmSVirPRGCont c;
    Define(c, 709, 1, M::kKnob, 0, 10, 60, 80, 40, 0, true);
    const QImage &bevel = c.LabP;
    EXPECT_EQ(qAlpha(bevel.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(bevel.pixel(39, 13)), 0);
    EXPECT_EQ(QColor(bevel.pixel(5, 0)), QColor(0x46, 0x3E, 0x40));
    EXPECT_EQ(QColor(bevel.pixel(5, 13)), QColor(0x76, 0x67, 0x6B));
    EXPECT_EQ(QColor(bevel.pixel(5, 10)), QColor(35, 35, 35));
    EXPECT_EQ(QColor(bevel.pixel(1, 12)), QColor(0x46, 0x3E, 0x40));
    const QImage shadow = c.AddShadow(40, 18, 150, 10, 18);
    EXPECT_EQ(shadow.size(), QSize(40, 18));
    EXPECT_EQ(qAlpha(shadow.pixel(3, 0)), 105);
    EXPECT_EQ(qAlpha(shadow.pixel(3, 9)), 255 - 186);
    EXPECT_EQ(qAlpha(shadow.pixel(3, 17)), 0);
}

TEST_F(ParamControlTest, PictureOfEveryKind)
{
    std::vector<std::unique_ptr<QmSVirPRGCont>> controls;
    const auto add = [&](qint64 domain, qint64 parameter, qint64 type, qint64 min, qint64 max, qint64 value,
                         qint64 w, qint64 h, qint64 labelWidth, qint64 align, qint64 sliderSize,
                         const char *caption, qint64 knobType = 0) {
        auto c = std::make_unique<QmSVirPRGCont>();
        c->InitBounds(0, 0, w, h, true, 0);
        c->InitParams(parameter, caption, domain, min, max, 0, 5555, 0, 0, 0, 1111);
        c->KnobType = knobType;
        c->InitApear(type, labelWidth, align, true, true, sliderSize);
        domains[domain].values[parameter] = value;
        controls.push_back(std::move(c));
    };
    add(709, 10, M::kValueField, 0, 10, 3, 100, 34, 90, 0, 0, "Key Map");
    add(701, 11, M::kLed, 0, 1, 1, 60, 32, 0, 0, 0, "Mono");
    add(709, 12, M::kSliderH, 0, 127, 90, 220, 32, 44, 0, 140, "Volume");
    add(709, 13, M::kKnob, 0, 127, 96, 60, 80, 44, 0, 0, "Cutoff", 0);
    add(709, 14, M::kKnob, 0, 127, 30, 60, 80, 44, 0, 0, "Reso", 1);
    add(709, 15, M::kKnob, -64, 63, 0, 60, 80, 44, 0, 0, "Pan", 2);
    add(713, 16, M::kSliderV, 0, 127, 100, 40, 180, 36, 0, 120, "Level");
    add(709, 17, M::kDragLabel, 0, 100, 42, 100, 30, 60, 0, 0, "Depth");
    add(707, 74, M::kDrawbar, 0, 8, 5, 40, 180, 36, 0, 120, "8'");
    add(707, 76, M::kDrawbar, 0, 8, 8, 40, 180, 36, 0, 120, "4'");
    for (auto &c : controls)
        c->ImageX(0, 0);

    QmSVirPRGCont routing;
    routing.InitBounds(0, 0, 34, 11, true, 0);
    routing.InitParams(95, "Aux 1 Output Main/Sub", 701, 0, 1, 0, 5555, 0, 0, 122, 1111);
    routing.InitApear(M::kRouting, 0, 0, false, true, 0);
    domains[701].values[95] = 1;
    routing.ImageX(0, 0);

    QmSVirPRGCont fx, fxMod;
    for (QmSVirPRGCont *c : { &fx, &fxMod }) {
        c->InitFXR(0, 0, 80, 78);
        c->FXMoD = c == &fxMod;
        c->InitializeFX(2, 1);
        c->InitializeFX(2, 1);
        c->nValue = -999;
        c->mValue = 90;
        c->SetValueFXR();
    }

    // first row: value field, LED, routing button, value label, horizontal slider; second row: the
    // three knob films and the FX rack knob and badge; on the right the vertical slider and drawbars
    QImage full(720, 200, QImage::Format_ARGB32_Premultiplied);
    full.fill(QColor(0x10, 0x10, 0x12));
    {
        QPainter p(&full);
        int x = 5;
        const auto place = [&](const QImage &img, int y) {
            p.drawImage(x, y, img);
            x += img.width() + 8;
        };
        for (int k : { 0, 1 })
            place(controls[size_t(k)]->ImageQ, 5);
        place(routing.ImageQ, 20);
        for (int k : { 7, 2 })
            place(controls[size_t(k)]->ImageQ, 5);
        x = 5;
        for (int k : { 3, 4, 5 })
            place(controls[size_t(k)]->ImageQ, 60);
        place(fx.ImageQ, 60);
        place(fxMod.ImageQ, 60);
        x = 560;
        for (int k : { 6, 8, 9 })
            place(controls[size_t(k)]->ImageQ, 10);
    }
    QDir().mkpath(ScreenshotDir());
    EXPECT_TRUE(full.save((ScreenshotDir() + QStringLiteral("/parameter_controls.png"))));
    EXPECT_EQ(controls[3]->KnobIndex, 48);
    EXPECT_EQ(routing.ValueLabel, "Sub");
}

// The page tells a control it hands a release or a key to that it is the control's host: the
// control's value picker goes with the page's window.
TEST_F(ParamControlTest, ThePageIsTheHostOfTheControlItHandsInputTo)
{
    QmSVirPRGCont knob;
    Define(knob, 709, 20, M::kKnob, 0, 127);
    knob.Left = 10;
    knob.Top = 10;
    const auto page = PageOf(knob, 0, 0);
    EXPECT_EQ(knob.Host.data(), nullptr);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(knob.Host.data(), page.get());
}
