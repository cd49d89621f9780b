/*
 * Drives single controls directly, without a page or window, and checks how they lay themselves
 * out, word and draw values, step and report changes. A test typically defines a control, puts a
 * value in the recorder of its domain, calls a drawing, text or input method, and then compares
 * the control's fields or the recorded strings. Input methods take the two context numbers as
 * arguments, since no page supplies them here. Tests that fill global arrays or hooks empty them
 * again at their end, unless the fixture does so.
 */
#include "ParamControlFixture.h"

#include <cmath>

#include "params/ControlText.h"
#include "params/ParamControlMaths.h"
#include "params/ProgramControlTables.h"
#include "params/RoutingButtons.h"
#include "params/VIMValueChoosers.h"

namespace M = ParamControlMaths;

// Checks only what the Init methods compute; no value is fetched or drawn in this test.
TEST_F(ParamControlTest, DefinitionLaysOutByDomainAndType)
{
    QmSVirPRGCont knob;
    Define(knob, 709, 20, M::kKnob, -64, 64, 60, 80, 40, 0, true, 0, "Detune");
    EXPECT_EQ(knob.ImageQ.size(), QSize(60, 80));
    EXPECT_EQ(knob.nValue, -999);
    // A knob frame is 50 pixels wide, so in a width of 60 it starts at (60 - 50) / 2 = 5.
    EXPECT_EQ(knob.KnLeft, 5);
    EXPECT_EQ(knob.CapLeft, 15);
    // The span from Min to Max: 64 - (-64) = 128.
    EXPECT_EQ(knob.Range, 128.0f);
    EXPECT_EQ(knob.LabP.size(), QSize(40, 14));
    EXPECT_EQ(knob.LayParCntColor, 0xE8E8E8u);

    QmSVirPRGCont field;   // a value field gets its 18-pixel box even without bevel
    Define(field, 701, 5, M::kValueField, 0, 10, 84, 32, 60, 0, false, 0, "Pitch B");
    EXPECT_EQ(field.LabP.size(), QSize(60, 18));
    EXPECT_EQ(field.CapLeft, 22);

    QmSVirPRGCont led;
    // The limits 5 and 20 passed here are overridden, as an LED knows only off and on.
    Define(led, 711, 5, M::kLed, 5, 20);
    EXPECT_EQ(led.Min, 0);
    EXPECT_EQ(led.Max, 1);

    QmSVirPRGCont slider;
    Define(slider, 713, 5, M::kSliderV, 0, 127, 40, 180);
    EXPECT_EQ(slider.KnTop, 14);
    EXPECT_EQ(slider.SliderZone, 150);
    // For a slider Range is the value change per pixel: 127 values over 107 pixels of travel,
    // about 1.19.
    EXPECT_EQ(slider.Range, float(127.0 / 107.0));

    QmSVirPRGCont rack;   // domain 705 has no layout
    Define(rack, 705, 5, M::kKnob, 0, 10);
    EXPECT_EQ(rack.KnLeft, 0);
    EXPECT_EQ(rack.LayParCntColor, 0u);

    QmSVirPRGCont virtualField;   // the virtual parameters are laid out as common value fields
    Define(virtualField, 799, 205, M::kValueField, 0, 127, 84, 32, 60, 0, false, 0, "Pitch B");
    EXPECT_EQ(virtualField.LabP.size(), QSize(60, 18));
    EXPECT_EQ(virtualField.CapLeft, 22);
    EXPECT_EQ(virtualField.LayParCntColor, 0xE8E8E8u);

    QmSVirPRGCont stray;   // a code of no page gets no layout at all
    Define(stray, 700, 5, M::kValueField, 0, 10, 84, 32, 60, 0, false, 0, "Pitch B");
    EXPECT_TRUE(stray.LabP.isNull());
    EXPECT_EQ(stray.CapLeft, 0);
    EXPECT_EQ(stray.LayParCntColor, 0u);
    // The caption is taken all the same, so only the layout is left out for an unknown code.
    EXPECT_EQ(stray.caption, "Pitch B");

    knob.mValue = 3;
    // nValue is the value last shown. Setting it equal to mValue makes the control look up to
    // date, so only the reset in InitParams can force the next drawing.
    knob.nValue = 3;
    knob.InitParams(20, "Detune", 709, -64, 64, 0, 5555, 0, 0, 0, 1111);
    EXPECT_EQ(knob.nValue, -999);   // a redefinition shows the next value whatever it is
}

// ImageX fetches the value into mValue and does the wording and drawing only when it differs from
// nValue, the value shown. The recorder's label count makes the skipped work visible.
TEST_F(ParamControlTest, ImageXAppliesTheStoredValueAndDrawsOnlyChanges)
{
    RecordingDomain &layer = domains[709];
    QmSVirPRGCont knob;
    Define(knob, 709, 20, M::kKnob, 0, 127);
    layer.values[20] = 64;
    knob.ImageX(2, 3);
    EXPECT_EQ(knob.mValue, 64);
    // The film's frames run from 0 to 64, so 64 of 127 gives 64 * 64 / 127 = 32.25, which is frame
    // 32.
    EXPECT_EQ(knob.KnobIndex, 32);
    EXPECT_EQ(knob.ValueLabel, "64 u");
    EXPECT_EQ(layer.labels, 1);
    knob.ImageX(2, 3);
    EXPECT_EQ(knob.ValueText(2, 3), "64 u");
    EXPECT_EQ(layer.labels, 1);   // the same value is not worded again
    // -999 stands for nothing shown yet, so the unchanged 64 is worded a second time.
    knob.nValue = -999;
    knob.ImageX(2, 3);
    EXPECT_EQ(layer.labels, 2);

    // A value above the range is worded like any other; the knob stops at its end.
    layer.values[20] = 300;
    knob.ImageX(2, 3);
    EXPECT_EQ(knob.mValue, 300);
    EXPECT_EQ(knob.ValueLabel, "300 u");
    // The frame is held at the last one, 64, although mValue and the text keep the full 300.
    EXPECT_EQ(knob.KnobIndex, 64);
    // One below it is kept, and picture and text stay as they were.
    const int worded = layer.labels;
    // Any number below Min 0 would do here. mValue takes it, while nValue stays at 300, the value
    // still on the picture.
    layer.values[20] = -999;
    knob.ImageX(2, 3);
    EXPECT_EQ(knob.mValue, -999);
    EXPECT_EQ(knob.nValue, 300);
    EXPECT_EQ(knob.KnobIndex, 64);   // the knob's picture stays at the value shown
    EXPECT_EQ(knob.ValueLabel, "300 u");
    EXPECT_EQ(layer.labels, worded);
    layer.values[20] = 0;   // the range's own end is shown again
    knob.ImageX(2, 3);
    // Min itself counts as inside the range, so the knob moves from frame 64 to frame 0 and the
    // text follows.
    EXPECT_EQ(knob.KnobIndex, 0);
    EXPECT_EQ(knob.ValueLabel, "0 u");
    EXPECT_TRUE(layer.calls.isEmpty());   // showing a value reports nothing
}

TEST_F(ParamControlTest, SliderCapsFollowValuesPastTheirRange)
{
    RecordingDomain &layer = domains[709];
    layer.label = [](qint64) { return QByteArray("same"); };   // only the cap may tell the values apart
    QmSVirPRGCont vertical, horizontal;
    Define(vertical, 709, 21, M::kSliderV, 0, 127, 40, 180);
    Define(horizontal, 709, 22, M::kSliderH, 0, 127, 200, 40, 40, 0, true, 120);
    for (QmSVirPRGCont *slider : { &vertical, &horizontal }) {
        layer.values[slider->xIndex] = 127;
        // A copy and not a reference: QImage shares its pixels until one side is written to, so
        // later drawing by the control leaves this picture as it was.
        const QImage atMax = slider->ImageX(0, 0);
        layer.values[slider->xIndex] = 147;   // the cap moves on past the track's end
        // 20 values past Max are about 17 pixels at the vertical slider's 107 pixels for 127
        // values, enough to change the picture.
        EXPECT_TRUE(slider->ImageX(0, 0) != atMax) << slider->xIndex;
        layer.values[slider->xIndex] = 127;
        // Returning to 127 must give the same pixels again, so the cap may leave no trace where it
        // stood beyond the track.
        EXPECT_TRUE(slider->ImageX(0, 0) == atMax) << slider->xIndex;
    }
}

TEST_F(ParamControlTest, ValueTextFormsByDomain)
{
    struct Case { const char *name; qint64 domain, type, domainVariant, group, param, min, max, value; const char *text; };
    // A text ending in "u" comes from the recorder, so a row without it shows that the control
    // worded the value itself. The organ rows count down from Max: 8 - 3 gives "5" and 8 - 2 gives
    // "6". A virtual parameter gets no text.
    const Case cases[] = {
        {"layer vocabulary", 709, M::kKnob, 0, 0, 0, 0, 127, 5, "5 u"},
        {"layer plain number", 709, M::kKnob, -1, 0, 0, 0, 127, 5, "5"},
        {"layer LED without vocabulary", 709, M::kLed, 7, 0, 0, 0, 1, 1, "ON"},
        {"common NONE", 701, M::kValueField, 99, 0, 0, -1, 127, -1, "NONE"},
        {"common NONE form with a number", 701, M::kValueField, 99, 0, 0, -1, 127, 7, "7"},
        {"organ inverted", 707, M::kSliderV, 99, 0, 0, 0, 8, 3, "5"},
        {"organ kind 25 inverted", 707, M::kSliderV, 0, 0, 25, 0, 8, 2, "6"},
        {"master MIDI group", 711, M::kValueField, 0, 30, 200, 0, 10, 4, "4 u"},
        {"master group without text", 711, M::kLed, 0, 9, 0, 0, 1, 0, "OFF"},
        {"setup plain group", 713, M::kValueField, 0, -1, 0, 0, 10, 4, "4"},
        {"setup vocabulary", 713, M::kValueField, 0, 43, 7, 0, 10, 4, "4 u"},
        {"FX modulation page", 703, M::kDragLabel, 0, 7, 503, 0, 10, 4, "4 u"},
        {"FX page LED of another group", 703, M::kLed, 0, 9, 0, 0, 1, 1, "ON"},
        {"virtual parameter", 799, M::kSliderH, 1, 125, 0, -1, 127, 4, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QmSVirPRGCont control;
        control.InitBounds(0, 0, 60, 80, true, 1);
        // The variant, param and group passed here are what decides, together with domain and
        // type, who words the value.
        control.InitParams(40, "P", c.domain, c.min, c.max, c.domainVariant, 5555, 0, c.param, c.group, 1111);
        control.InitApear(c.type, 40, 0, true, true, 120);
        domains[c.domain].values[40] = c.value;
        // ValueText fetches the value itself, so no drawing has to come first.
        EXPECT_EQ(control.ValueText(0, 0), c.text);
    }
}

// A value field without an arrow (the layer and organ pages, as the FX pages) draws its value at size 11,
// centred on its box, however near the box's edge it ends or however far past it it runs: no text
// is shortened. One with an arrow (program common) draws a value that would run under the arrow
// smaller beside it.
TEST_F(ParamControlTest, ValueFieldsWithoutArrowDrawTheirValueAtSizeEleven)
{
    const QByteArray text = "Ribbon Position";
    // Measured with the program's own width function, so the expected places hold whatever font is
    // installed.
    const double w = ControlText::Width(QString::fromLatin1(text), 11, false);
    struct Case { const char *name; qint64 domain, labelWidth; bool arrow; };
    // For a width of 80.3 the box is 81 + 2 = 83 wide, and the centred text ends at (83 + 80.3) /
    // 2 = 81.65, 1.35 pixels from the edge.
    const qint64 nearEdge = qint64(std::ceil(w)) + 2;  // ends 1 to 2 pixels inside the box
    const Case cases[] = {
        {"layer, ending near the edge", 709, nearEdge, false},
        {"layer, wider than its box", 709, nearEdge - 10, false},
        {"organ, ending near the edge", 707, nearEdge, false},
        {"program common, under the arrow", 701, nearEdge, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        domains[c.domain].label = [&text](qint64) { return text; };
        domains[c.domain].values[40] = 1;
        // The same figures are expected for both alignments, as they are measured within the
        // label's box and not within the control.
        for (qint64 align : {0, 1}) {
            SCOPED_TRACE(align);
            QmSVirPRGCont field;
            Define(field, c.domain, 40, M::kValueField, 0, 10, 200, 40, c.labelWidth, align);
            field.ImageX(0, 0);
            ASSERT_EQ(field.ValueLabel, text);
            const double box = double(c.labelWidth);
            if (!c.arrow) {
                EXPECT_EQ(field.ValueLabSize, 11);
                // Centred text starts at (box - w) / 2 and so ends at (box + w) / 2. For the box
                // narrower than the text this lies beyond the box, and the size must still be 11.
                EXPECT_DOUBLE_EQ(field.ValueLabEnd, (box + w) / 2);
            } else {
                EXPECT_LT(field.ValueLabSize, 11);
                // The arrow takes the box's last 16 pixels; the 0.01 allows for rounding in the
                // scaled width.
                EXPECT_LE(field.ValueLabEnd, box - 16 + 0.01);
            }
        }
    }
}

// Asking 102 or 104 for its text also sets which related controls are visible. They are reached
// through the global QMSCOM array, so the test has to place them there first.
TEST_F(ParamControlTest, MonophonicAndPortamentoShowTheirDependants)
{
    for (int p : {38, 102, 103, 104, 105, 199}) {
        New_ProgramModule::QMSCOM[size_t(p)] = std::make_unique<QmSVirPRGCont>();
        Define(*New_ProgramModule::QMSCOM[size_t(p)], 701, p, M::kLed, 0, 1);
    }
    auto &mono = *New_ProgramModule::QMSCOM[102];
    auto &porta = *New_ProgramModule::QMSCOM[104];
    const auto visible = [](int p) { return New_ProgramModule::QMSCOM[size_t(p)]->Visible; };
    RecordingDomain &common = domains[701];
    common.values[102] = 0;
    // Called only for its effect on the others; with 102 at 0 all five are hidden.
    mono.ValueText(0, 0);
    for (int p : {103, 104, 105, 199, 38})
        EXPECT_FALSE(visible(p)) << p;
    common.values[104] = 1;
    porta.ValueText(0, 0);
    // 105 needs both switches: 104 is now 1, but 102 is still 0.
    EXPECT_FALSE(visible(105));   // portamento alone is not enough
    common.values[102] = 1;
    // 104 still holds 1, so asking 102 alone is enough to bring back all five, 105 included.
    mono.ValueText(0, 0);
    for (int p : {103, 104, 105, 199, 38})
        EXPECT_TRUE(visible(p)) << p;
    // QMSCOM outlives the test, so its controls are freed here and not left for the next one.
    for (auto &c : New_ProgramModule::QMSCOM)
        c.reset();
}

// Each control is given the contexts 2 and 3, and the expected string shows which of them its
// domain passes on. Program common and organ replace the second by 0, master replaces both, and
// setup keeps only the second.
TEST_F(ParamControlTest, ChangesReachTheHandlerOfTheirDomain)
{
    // The FX domains report the current chain and the control's BoxNo in place of the contexts,
    // hence "33 6" in their rows.
    ObjectModule::Cur_Chain = 33;
    struct Case { const char *name; qint64 domain, group, parameter; const char *call; };
    const Case cases[] = {
        {"layer", 709, 0, 40, "changed 2 3 40 9"},
        {"algorithm block", 709, 379, 603, "block 2 3 2 3 9"},
        {"program common", 701, 0, 40, "changed 2 0 40 9"},
        {"organ", 707, 0, 40, "changed 2 0 40 9"},
        {"master", 711, 0, 40, "changed 0 0 40 9"},
        {"setup", 713, 43, 40, "changed 0 3 40 9"},
        {"FX page", 703, 7, 4, "changed 33 6 4 9"},
        {"FX rack", 705, 1, 4, "changed 33 6 4 9"},
        {"virtual parameter", 799, 125, 240, "changed 2 0 240 9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDomain &d = domains[c.domain];
        // Domain 709 serves two rows, so the first row's calls must be gone before the second is
        // checked.
        d.calls.clear();
        QmSVirPRGCont control;
        control.InitBounds(0, 0, 60, 80, true, 1);
        control.InitParams(c.parameter, "P", c.domain, 0, 10, 0, 5555, 0, 0, c.group, 1111);
        control.MixP = 2;
        control.BoxNo = 6;
        control.PutValue(2, 3, 11);   // above Max: dropped
        control.PutValue(2, 3, -1);
        control.PutValue(2, 3, 9);
        control.PutValue(2, 3, 9);    // reported again
        // Exactly two calls: 11 and -1 lie outside 0 to 10 and leave no trace, while the repeated
        // 9 is not held back as unchanged.
        EXPECT_EQ(d.calls, (QStringList{c.call, c.call}));
        EXPECT_EQ(control.mValue, 9);
    }
}

TEST_F(ParamControlTest, RoutingButtonsShowFacesAndNameTheirSend)
{
    QmSVirPRGCont button;
    button.InitBounds(297, 98, 34, 11, true, 0);
    button.InitParams(275, "Out Main/Sub", 709, 0, 1, 0, 5555, 0, 0, 363, 1111);
    button.InitApear(M::kRouting, 0, 0, false, false, 0);
    domains[709].values[275] = 1;
    button.ValueText(0, 0);
    // The face's own word is used and not the recorder's "1 u".
    EXPECT_EQ(button.ValueLabel, "Sub");
    domains[709].values[275] = 0;
    button.ValueText(0, 0);
    EXPECT_EQ(button.ValueLabel, "Main");

    QmSVirPRGCont post;
    post.InitBounds(450, 43, 34, 11, true, 0);
    post.InitParams(186, "Aux 1 Outpu Pre/Post", 701, 0, 1, 0, 5555, 0, 0, 122, 1111);
    post.InitApear(M::kRouting, 0, 0, false, true, 0);
    domains[701].values[186] = 0;
    // The words belong to the parameter: 0 reads "Post" here, whereas it reads "Main" on the
    // button above.
    EXPECT_EQ(post.ValueText(0, 0), "Post");

    QmSVirPRGCont master;   // no faces outside the program pages
    master.InitBounds(0, 0, 34, 11, true, 0);
    master.InitParams(5, "X", 711, 0, 1, 0, 5555, 0, 0, 1, 1111);
    master.InitApear(M::kRouting, 0, 0, false, true, 0);
    domains[711].values[5] = 1;
    EXPECT_EQ(master.ValueText(0, 0), "");

    for (const auto &b : RoutingButtons::kButtons) {
        if (b.domain == 709 && b.parameter == 293) {
            EXPECT_STREQ(b.caption, "Aux 2 Pre / Post");
        }
    }
}

TEST_F(ParamControlTest, SteppingSkipsUnnamedValuesWithinTheRange)
{
    RecordingDomain &layer = domains[709];
    // Names 0 to 127 and 131; the empty text marks the other values as unnamed.
    layer.label = [](qint64 v) { return v <= 127 || v == 131 ? QByteArray::number(v) : QByteArray(); };
    QmSVirPRGCont source;
    source.InitBounds(0, 0, 60, 40, true, 1);
    source.InitParams(9, "Src", 709, 0, 140, 0, 5555, 0, 0, 0, 1111);
    source.InitApear(M::kValueField, 50, 0, false, true, 0);
    source.mValue = 127;
    // A key reaches the control only while one is marked active.
    New_ProgramModule::ACT_READY = true;
    // Code 29 is the right arrow. From 127 the step passes the unnamed 128, 129 and 130 and lands
    // on 131.
    source.EH_KeyDown(0, 1, QByteArray(1, 29));
    EXPECT_EQ(layer.calls, QStringList{"changed 0 1 9 131"});
    EXPECT_EQ(source.mValue, 131);
    layer.calls.clear();
    // The search runs from 132 to Max 140 without finding a name, so the value stays and nothing
    // is reported.
    source.EH_KeyDown(0, 1, QByteArray(1, 29));   // nothing named up to Max
    EXPECT_TRUE(layer.calls.isEmpty());

    QmSVirPRGCont organ;   // organ sources land past their gaps
    organ.InitBounds(0, 0, 60, 40, true, 1);
    organ.InitParams(9, "Src", 707, 0, 300, 0, 5555, 0, 0, 0, 1111);
    organ.InitApear(M::kValueField, 50, 0, false, true, 0);
    organ.mValue = 37;
    // This recorder names every value, so the gap comes from the organ's own stepping. Up from 37
    // lands on 43; left from 43 falls into the gap and lands on 43 again.
    organ.EH_KeyDown(4, 0, QByteArray(1, 30));
    organ.mValue = 43;
    organ.EH_KeyDown(4, 0, QByteArray(1, 28));
    EXPECT_EQ(domains[707].calls, (QStringList{"changed 4 0 9 43", "changed 4 0 9 43"}));

    QmSVirPRGCont algorithm;   // the layer's algorithm is kept but not reported by a step
    algorithm.InitBounds(0, 0, 60, 40, true, 1);
    algorithm.InitParams(300, "Alg", 709, 0, 30, 0, 5555, 0, 0, 0, 1111);
    algorithm.InitApear(M::kValueField, 50, 0, false, true, 0);
    layer.calls.clear();
    // A positive delta raises the value here, the opposite sign to the wheel event a page
    // receives, where turning down raises.
    algorithm.EH_MouseWheel(0, 0, 0, 0, 120);
    EXPECT_EQ(algorithm.mValue, 1);
    EXPECT_TRUE(layer.calls.isEmpty());
}

TEST_F(ParamControlTest, MenusAndChoosersByDomain)
{
    QmSVirPRGCont field;
    Define(field, 709, 40, M::kValueField, 0, 10, 84, 32, 60, 0, false);
    field.mValue = 4;
    // The menu's offset leads from the pointer to the control's lower left corner: 0 - 10 = -10
    // across and 32 - 20 = 12 down.
    EXPECT_FALSE(field.EH_MouseDown(2, 3, 10, 20));
    EXPECT_FALSE(field.EH_MouseDown(2, 3, 10, 5));   // on the caption row
    EXPECT_EQ(domains[709].calls, QStringList{"menu 2 3 40 4 -10 12"});

    QStringList opened;
    FXSelect::ShowMe = [&](qint64 context, qint64 ch, qint64 layer, qint64 chain) {
        opened << QStringLiteral("fx %1 %2 %3 %4").arg(context).arg(ch).arg(layer).arg(chain);
    };
    QmSVirPRGCont chain;
    chain.InitParams(277, "Chain", 709, 0, 100, 0, 5555, 0, 0, 363, 1111);
    // The chain number 12 is passed on as the value to start from, after channel 2 and layer 3.
    chain.CEXE_Show_Menu(2, 3, 277, 12, 0, 0);
    QmSVirPRGCont program;
    program.SetCont(93, "Program", 0, 2000, 713, 43, 1, 2, 3, 5);
    // The second context, 7, becomes the window's channel and 1500 its program; the FX hook is not
    // called, so its list keeps one entry.
    program.CEXE_Show_Menu(0, 7, 93, 1500, 0, 0);
    EXPECT_EQ(opened, QStringList{"fx 504 2 3 12"});
    // The zone program control opens the program select window for its zone.
    EXPECT_TRUE(ProgSelect().isVisible());
    EXPECT_EQ(ProgSelect().TypeX, QByteArray("Szone"));
    EXPECT_EQ(ProgSelect().MyChan, 7);
    EXPECT_EQ(ProgSelect().mPN, 1500);
    ProgSelect().close();

    ValuePopup &popup = ValuePopup::Cnt_POP();
    // Marked active first, so that it is the LED's type and not the missing mark that keeps the
    // pop-up shut.
    New_ProgramModule::ACT_READY = true;
    QmSVirPRGCont led;
    Define(led, 709, 42, M::kLed, 0, 1);
    led.EH_KeyDown(1, 2, QByteArray(1, 3));   // an LED has no pop-up
    EXPECT_FALSE(popup.isVisible());
    QmSVirPRGCont knob;
    Define(knob, 709, 41, M::kKnob, 0, 127, 60, 80, 30);
    New_ProgramModule::ACT_READY = false;
    knob.EH_KeyDown(1, 2, QByteArray(1, 13));   // no active control: nothing
    EXPECT_FALSE(popup.isVisible());
    New_ProgramModule::ACT_READY = true;
    knob.EH_KeyDown(1, 2, QByteArray(1, 13));
    EXPECT_TRUE(popup.isVisible());
    // The pop-up is 40 pixels wider than the value label: 30 + 40 = 70.
    EXPECT_EQ(popup.width(), 70);
    popup.hide();

    domains[709].calls.clear();
    // The last argument marks the right button: the click is reported as such and opens no menu.
    EXPECT_FALSE(knob.EH_MouseDown(1, 2, 20, 30, true));
    EXPECT_EQ(domains[709].calls, QStringList{"right 1 2 41"});
}

// With Pref_Control[3] at 0, as SetUp leaves it, the list hook is called; at 2 it is the combo
// hook. Both receive the control's present mValue.
TEST_F(ParamControlTest, ListModeOpensTheChosenValueChooser)
{
    QStringList shown;
    VIMValueChoosers::List = [&](QmSVirPRGCont &c, qint64 c1, qint64 c2, qint64 v, qint64, qint64, qint64) {
        shown << QStringLiteral("list %1 %2 %3 %4").arg(c.xIndex).arg(c1).arg(c2).arg(v);
    };
    VIMValueChoosers::Combo = [&](QmSVirPRGCont &c, qint64 c1, qint64 c2, qint64 v, qint64, qint64, qint64) {
        shown << QStringLiteral("combo %1 %2 %3 %4").arg(c.xIndex).arg(c1).arg(c2).arg(v);
    };
    QmSVirPRGCont control;
    control.InitParams(12, "P", 709, 0, 10, 0, 5555, 0, 0, 0, 1111);
    control.mValue = 6;
    control.CEXE_VIM(1, 2);
    Win_Manage_Module::Pref_Control[3] = 2;
    control.CEXE_VIM(1, 2);
    EXPECT_EQ(shown, (QStringList{"list 12 1 2 6", "combo 12 1 2 6"}));
    // The hooks are global and hold a reference to the local list, so they must be cleared before
    // it goes out of scope.
    VIMValueChoosers::List = nullptr;
    VIMValueChoosers::Combo = nullptr;
}

// A bevelled value label centred in an odd leftover width stands at the half pixel's left, as
// every real place is drawn at the pixel at or before it: 40 wide under a knob 61 wide at
// (61 - 40) / 2 = 10.5, from column 10; under a slider 45 wide at 2.5, from column 2.
TEST_F(ParamControlTest, ABevelledLabelCentredOnAHalfPixelStandsAtItsLeft)
{
    struct Case
    {
        const char *name;
        qint64 type, width, height, column;
    };
    const Case cases[] = { { "knob", M::kKnob, 61, 80, 10 }, { "vertical slider", M::kSliderV, 45, 180, 2 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QmSVirPRGCont control;
        Define(control, 709, 20, c.type, 0, 127, c.width, c.height, 40);
        domains[709].values[20] = 5;
        const QImage shown = control.ImageX(0, 0);
        // The bevel's dark left edge on the label's second row: the knob's picture ends above it,
        // the value's text starts below.
        const int row = c.type == M::kKnob ? 64 : int(c.height) - 13;
        // Stays -1 when no pixel of the row has the colour, so a missing bevel fails the check.
        // The first row would not serve, as the bevel's corner pixel is transparent.
        int left = -1;
        for (int x = 0; x < shown.width() && left < 0; ++x)
            if ((shown.pixel(x, row) & 0xFFFFFF) == 0x463E40)
                left = x;
        EXPECT_EQ(left, c.column);
    }
}
