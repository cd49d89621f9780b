// The drawing of a macro control: caption, value label and value box, knob film, sliders, LED.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "KitPictures.h"
#include "ParameterKIT.h"
#include "controls/ShadedFace.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WholePixel.h"
#include "templatekit/KitMath.h"
#include "templatekit/KitValue.h"

namespace {

void text(
    QPainter &g, qint64 x, qint64 y, const QString &s, const QColor &colour, qint64 size, bool bold = false)
{
    // A size of zero or less is raised to 1.
    ShadedFace::Caption(g, int(x), int(y), s, colour, qreal(std::max<qint64>(size, 1)), bold);
}

// The background of a value label without bevel, when there is one of that number.
const QImage *surface(qint64 n)
{
    const auto &surfaces = Visual_Par_Module::ContrLabSurf;
    return n >= 0 && n < qint64(surfaces.size()) ? &surfaces[size_t(n)] : nullptr;
}

}  // namespace

// The value label comes last, so it lies over the picture where they meet: a knob's frame ends on
// row 63, where its label strip begins.
void ParameterKIT::Repaint(QPainter &g)
{
    g.setFont(QFont(QStringLiteral("Arial")));
    switch (Type()) {
    case Panel:
    case Box:
        SetCaption(g, Caption);
        ValueLab(g, ValueLabel);
        break;
    case LED:
        SetCaption(g, Caption);
        PaintLed(g);
        break;
    case SliderH:
        SetCaption(g, Caption);
        PaintSlidH(g);
        ValueLab(g, ValueLabel);
        break;
    case Knob:
        SetCaption(g, Caption);
        PaintKnob(g);
        ValueLab(g, ValueLabel);
        break;
    case SliderV:
        SetCaption(g, Caption);
        PaintSlidV(g);
        ValueLab(g, ValueLabel);
        break;
    default:
        break;
    }
}

// Stores the text as well as drawing it. CapLeft comes from Init and is not measured again here,
// so a text of another length is centred only after the next Init.
void ParameterKIT::SetCaption(QPainter &g, const QString &s)
{
    Caption = s;
    const auto draw = [&](qint64 x, qint64 y) { text(g, x, y, Caption, LayParCaptionColor, 11); };
    switch (Type()) {
    case Panel:
    case LED:
    case Box:
        if (Align == 0)
            draw(CapLeft, 8);
        else if (Align == 1)
            draw(0, 13);
        break;
    case SliderH:
        if (Align == 0)
            draw(CapLeft + 5, 8);
        else if (Align == 1)
            draw(0, 13);
        break;
    case Knob:
    case SliderV:
        draw(CapLeft, 8);
        break;
    default:
        break;
    }
}

void ParameterKIT::ValueLab(QPainter &g, const QString &s)
{
    ValueLabel = s;
    // Allows 6 pixels a byte. For "50" in a label 100 wide, L is 12 and half is 44; on a control
    // 59 wide Offset is 29 - 50 = -21, so the text starts at 23 and its middle falls on 29, the
    // control's own.
    const qint64 L = 6 * ValueLabel.toUtf8().size();
    const qint64 half = qint64(std::trunc(double(ValueLabWidth - L) / 2));
    switch (Type()) {
    case Panel:
        if (Align == 0) {
            g.drawImage(0, 14, LabP);
            text(g, 5, 27, ValueLabel, LayParLabColor, 11);
        } else if (Align == 1) {
            // The same left edge that Event_MouseDown tests, so the drawn box and the area that
            // opens the menu agree.
            const qint64 x = width() - LabP.width();
            g.drawImage(int(x), 0, LabP);
            text(g, x + 5, 13, ValueLabel, LayParLabColor, 11, Index >= 0 && Index < 2);
        }
        break;
    case SliderH:
        g.drawImage(int(CapLeft), int(KnTop + 2), LabP);
        text(g, qint64(std::trunc(double(CapLeft) + double(ValueLabWidth - L) / 2)), KnTop + 13, ValueLabel,
            LayParCntColor, LayParCntFontSize);
        break;
    case Knob:
        // Row 63 is also the border by which the drag and the release tell a press on the label
        // from one on the knob; a change here has to be made there too.
        g.fillRect(2, 63, width() - 4, 15, QColor(0x151515));
        text(g, Offset + half, 74, ValueLabel, LayParCntColor, LayParCntFontSize);
        break;
    case SliderV:
        if (HasBevel)
            g.drawImage(WholePixel::At((width() - LabP.width()) / 2.0, height() - 14), LabP);
        else if (const QImage *back = surface(BackValue))
            g.drawImage(0, height() - 14, *back);
        text(g, Offset + half, height() - 3, ValueLabel, LayParCntColor, LayParCntFontSize);
        break;
    case Box:
        g.drawImage(int(KnLeft), int(KnTop + 2), LabP);
        text(g, KnLeft + half, KnTop + 13, ValueLabel, LayParCntColor, LayParCntFontSize);
        break;
    default:
        break;
    }
}

void ParameterKIT::PaintKnob(QPainter &g)
{
    // Worked out at every paint from mValue, so nothing else has to keep the frame in step with
    // the value.
    KnobIndex = KitMath::KnobFrame(mValue, KitValue::ToInt(Min), Range);
    const QImage &film = KitPictures::KnobFilm(KnobType);
    if (film.isNull())
        return;
    // Frames are 50 wide but stand 51 apart: frame 10 is cut from x = 510 to 559, leaving out the
    // column between frames.
    g.drawImage(QRect(int(KnLeft), 14, 50, 50), film, QRect(int(51 * KnobIndex), 0, 50, 50));
}

void ParameterKIT::PaintSlidH(QPainter &g)
{
    // An empty or very large zone draws no slider at all.
    if (SliderZone <= 0 || SliderZone > 32000)
        return;
    QImage pic(int(SliderZone), 19, QImage::Format_ARGB32_Premultiplied);
    pic.fill(SliderColor);
    {
        QPainter p(&pic);
        // The middle is laid first and the end pieces go over it. A zone of 100 has middle pieces
        // from 20 to 80 and its right end at 80; below 40 the loop does not run.
        for (qint64 x = 20; x <= SliderZone - 20; ++x)
            p.drawImage(int(x), 7, KitPictures::SlidHP_C());
        p.drawImage(15, 7, KitPictures::SlidHP_L());
        p.drawImage(int(SliderZone - 20), 7, KitPictures::SlidHP_R());
        // A slider without travel keeps its thumb at the start.
        const double along = Range != 0 ? double(mValue - KitValue::ToInt(Min)) / double(Range) : 0;
        // With Min 0, a value of 50 and Range 2 the thumb has travelled 25 pixels and stands at
        // (26, 1); while DownB is 1 it moves to (27, 2).
        p.drawImage(WholePixel::At(along + 1 + double(DownB), double(DownB + 1)), KitPictures::SlidHPX());
    }
    g.drawImage(int(KnLeft), int(KnTop), pic);
}

void ParameterKIT::PaintSlidV(QPainter &g)
{
    if (SliderZone <= 0 || SliderZone > 32000)
        return;
    QImage pic(19, int(SliderZone), QImage::Format_ARGB32_Premultiplied);
    pic.fill(SliderColor);
    {
        // The inner block ends this painter before the finished picture is drawn into g.
        QPainter p(&pic);
        for (qint64 y = 20; y <= SliderZone - 20; ++y)
            p.drawImage(7, int(y), KitPictures::SlidVP_C());
        p.drawImage(7, 15, KitPictures::SlidVP_T());
        p.drawImage(7, int(SliderZone - 20), KitPictures::SlidVP_B());
        // Measured down from the maximum, as y grows downwards: with Max 100, a value of 80 and
        // Range 2 the thumb stands 10 pixels below its top place.
        const double along = Range != 0 ? double(KitValue::ToInt(Max) - mValue) / double(Range) : 0;
        p.drawImage(WholePixel::At(double(DownB + 1), along + 1 + double(DownB)), KitPictures::SlidVPX());
    }
    g.drawImage(int(KnLeft), int(KnTop), pic);

    // With KnTop 14 and a zone of 70, top is 37 and step 30 / 16 = 1.875, so mark 4 falls on row
    // 44 and mark 8 on row 52.
    const qint64 top = qint64(std::trunc(double(KnTop) + 20.5 + 3));
    const float step = float(double(SliderZone - 40) / 16);
    const auto tick = [&](int j, qint64 right) {
        const int y = int(double(top) + double(j) * double(step));
        g.drawLine(int(KnLeft + 19), y, int(right), y);
    };
    g.setPen(QColor(0xE0E0E0));
    for (int j = 1; j <= 14; ++j)
        tick(j, KnLeft + 22);
    // Longer marks go over the short ones, and the orange middle mark comes last so that it covers
    // the grey one.
    for (int j : { 0, 4, 12, 15 })
        tick(j, KnLeft + 25);
    g.setPen(QColor(0xFFA74F));
    tick(8, KnLeft + 25);
}

void ParameterKIT::PaintLed(QPainter &g)
{
    // Any value but 0 lights the LED.
    g.drawImage(int(KnLeft), int(KnTop), KitPictures::Led(mValue != 0 ? 1 : 0));
}

// A size out of bounds leaves LabP null. Its width is then 0, so a panel with its box at the side
// has no area left that opens the menu.
void ParameterKIT::DrawBevel(qint64 w, qint64 h)
{
    // The shared sunken value bar: grey bands, dark edge top and left, light edge bottom and right.
    LabP = w > 0 && h > 0 && w <= 32000 && h <= 32000 ? Visual_Par_Module::DrawBevelGlobal(int(w), int(h))
                                                      : QImage();
}

void ParameterKIT::FocusSet(QPainter &g)
{
    // Keeps the frame on: PaintLook calls this at each paint until FocusOut clears the flag.
    InFocus = true;
    g.setPen(QColor(0x8000FF));
    g.drawLine(0, 0, width(), 0);
    g.drawLine(0, 0, 0, height());
    g.drawLine(0, height() - 1, width(), height() - 1);
    g.drawLine(width() - 1, 0, width() - 1, height());
}
