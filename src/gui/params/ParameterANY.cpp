/*
 * Lays out and draws a plain-value control whose shape is picked by CntType, and announces its
 * changes through ValueChanged. Init turns the current size, caption and label width into CapLeft,
 * KnTop and LabP, which SetCaption and ValueLab read, so it has to run before painting and again
 * when one of those inputs changes. Wheel turns go through Increment, which emits mValue after a
 * successful step, while PutValue announces a value handed in. Text lengths are counted in UTF-8
 * bytes, so a two-byte character takes two character widths in the centring.
 */
#include "ParameterANY.h"

#include <QPainter>

#include "controls/Visual_Par_Module.h"
#include "controls/WholePixel.h"

ParameterANY::ParameterANY(QWidget *parent) : CanvasParameter(parent) {}

QImage ParameterANY::plainLabel() const
{
    // The width is kept at 1 or more because a zero width would give a null image, which QPainter
    // cannot paint on.
    QImage label(int(qMax<qint64>(ValueLabWidth, 1)), 14, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so black is laid first wherever no background
    // picture covers it.
    label.fill(Qt::black);
    // BackValue also holds a drag's starting value; only a number of a background picks one.
    if (BackValue >= 0 && BackValue < qint64(Visual_Par_Module::ContrLabSurf.size())) {
        QPainter p(&label);
        p.drawImage(0, 0, Visual_Par_Module::ContrLabSurf[size_t(BackValue)]);
    }
    return label;
}

void ParameterANY::Init()
{
    initCommon();
    const qint64 w = width();
    const qint64 len = Caption.toUtf8().size();
    switch (CntType) {
    case kText: {
        makeTextLabel();
        // The cast comes before the halving: a width of 60 and a 5-byte caption give 32.5, cut to
        // 32, then 16.
        CapLeft = qint64(double(w) - 5.5 * double(len)) / 2;
        break;
    }
    case kLed: {
        SetMinMax(Min, Max, false);
        placeLed();
        if (Align == 0) {
            // Centres the caption in the space right of the LED: width 60, LED 10 and 5 bytes give
            // 35 - 13 = 22.
            const qint64 ledWidth = ledSize().width();
            CapLeft = qint64(double(w + ledWidth) / 2.0 - double(qint64(5.5 * double(len)) / 2));
        }
        break;
    }
    case kSliderH:
        SetMinMax(Min, Max, false);
        LabP = HasBevel ? DrawBevel(ValueLabWidth, 14) : plainLabel();
        PlaceSliderRight(w);
        break;
    case kKnob:
        placeKnob();
        CapLeft = (w - 5 * len) / 2;
        break;
    case kSliderV:
        KnTop = 14;
        KnLeft = (w - 19) / 2;
        SetMinMax(Min, Max, false);   // after KnTop: the track length depends on it
        CapLeft = (w - 5 * len) / 2;
        if (HasBevel)
            LabP = DrawBevel(ValueLabWidth, 14);
        break;
    case kValueBox:
        placeValueBox();
        CapLeft = qint64(double(w) - 5.5 * double(len)) / 2;
        break;
    default:
        break;
    }
}

void ParameterANY::PutValue(qint64 v)
{
    // A value out of range is dropped without a signal. mValue is not assigned here, and the
    // redraw follows the signal, so it shows what directly connected slots have set.
    if (v < Min || v > Max)
        return;
    emit ValueChanged(v);
    reDraw(false);
}

void ParameterANY::Increment(qint64 step)
{
    if (stepValue(step))
        emit ValueChanged(mValue);
}

QString ParameterANY::valueLabelText()
{
    const QString text = GetCaption ? GetCaption() : QString();
    return text.isEmpty() ? QString::number(mValue) : text;
}

void ParameterANY::wheel(qint64 step)
{
    // An Index of -1 makes the control deaf to the wheel only; Increment called directly still
    // steps it.
    if (Index != -1)
        Increment(step);
}

void ParameterANY::SetCaption(QPainter &g, const QString &text)
{
    Caption = text;
    const QColor colour = LayParCaptionColor;
    switch (CntType) {
    case kText:
    case kLed:
    case kValueBox:
        if (Align == 0)
            drawValueText(g, CapLeft, 8, text, colour, 11);
        else if (Align == 1)
            drawValueText(g, 0, 13, text, colour, 11);
        break;
    case kSliderH:
        if (Align == 0)
            drawValueText(g, CapLeft + 5, 8, text, colour, 11);
        else if (Align == 1)
            drawValueText(g, 0, 13, text, colour, 11);
        break;
    case kKnob:
    case kSliderV:
        drawValueText(g, CapLeft, 8, text, colour, 11);
        break;
    default:
        break;
    }
}

void ParameterANY::ValueLab(QPainter &g, const QString &text)
{
    ValueLabel = text;
    const qint64 w = width();
    const qint64 h = height();
    const qint64 len = text.toUtf8().size();
    switch (CntType) {
    case kText:
        if (Align == 0) {
            g.drawImage(0, 14, LabP);
            drawValueText(g, 5, 27, text, LayParLabColor, 11);
        } else if (Align == 1) {
            rightTextLabel(g, text, Index >= 0 && Index < 2);
        }
        break;
    case kKnob:
        knobLabel(g, text);
        break;
    case kValueBox:
        boxLabel(g, text);
        break;
    case kSliderH:
        g.drawImage(int(CapLeft), int(KnTop + 2), LabP);
        // Centres the text on the label at 6 pixels a byte: CapLeft 10, label width 40 and 3 bytes
        // give 10 + 11 = 21.
        drawValueText(g, qint64(double(CapLeft) + (double(ValueLabWidth) - 6.0 * double(len)) / 2.0), KnTop + 13, text,
                      LayParCntColor, LayParCntFontSize);
        break;
    case kSliderV:
        if (HasBevel)
            g.drawImage(WholePixel::At(double(w - LabP.width()) / 2.0, double(h - 14)), LabP);
        else
            g.drawImage(0, int(h - 14), plainLabel());
        drawValueText(g, centredText(text) + Offset, h - 3, text, LayParCntColor, LayParCntFontSize);
        break;
    default:
        break;
    }
}
