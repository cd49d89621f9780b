/*
 * Turns pointer gestures into integer values for six kinds of control and paints the result. The
 * set-up helpers fix the label picture, place and value range; pressing, dragging and painting all
 * read that geometry, so it has to be in place first. A press records where it began and the
 * starting value, a drag works out a clamped value and emits it, and the release decides between a
 * click on the label and the end of a drag. A drag changes only the held value; the shown value
 * follows when SetValue is called, and that call schedules the repaint.
 */
#include "CanvasParameter.h"
#include "SliderScale.h"

#include <QPointer>
#include <QPainter>
#include <cmath>

#include "app/MacModule.h"
#include "controls/SkinPictures.h"
#include "controls/ValuePopup.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WholePixel.h"
#include "shell/Win_Manage_Module.h"

CanvasParameter::CanvasParameter(QWidget *parent)
    : LookPage(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // A plain widget to its owners: a press that starts no drag goes on to the widget under it.
    PassUntakenPresses();
}

void CanvasParameter::setValue(qint64 v)
{
    mValue = v;
    SetValue(v);
}

// The value is held before any check, so one below Min is kept in mValue but neither shown nor
// recorded in nValue. There is no upper check here; drag and stepValue keep to Max themselves.
void CanvasParameter::SetValue(qint64 v)
{
    mValue = v;
    if (v < Min)
        return;
    // Runs before the equality test, so the hook is called even when the number is the one already
    // shown.
    valueShown();
    if (v == nValue)
        return;
    nValue = v;
    reDraw(false);
}

// The flag is ignored. update() only queues a paint, so several changes in one event pass are
// painted together.
void CanvasParameter::reDraw(bool)
{
    update();
}

void CanvasParameter::initCommon()
{
    LayParCntColor = QColor(0xE8, 0xE8, 0xE8);
    LayParLabColor = QColor(0xBB, 0xF3, 0xFD);
    LayParCaptionColor = QColor(0xCB, 0xCB, 0xCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // Starts outside the usual ranges so that the first value handed to SetValue counts as a
    // change and is painted.
    nValue = -999;
    // The LED pictures are shared by all controls; the first control to find them empty loads
    // them.
    if (Visual_Par_Module::LedRd[0].isNull())
        Visual_Par_Module::LoadLEDs();
}

void CanvasParameter::makeTextLabel()
{
    LabP = bevel(ValueLabWidth, 18);
    QPainter p(&LabP);
    p.drawImage(LabP.width() - 14, 5, SkinPictures::Get(QStringLiteral("SmallArr")));
}

// Any Align other than 0 and 1 leaves KnTop and KnLeft as they were. The press and release tests
// use the same two fields, so the picture and its hit area move together.
void CanvasParameter::placeLed()
{
    const qint64 w = width();
    const qint64 ledWidth = ledSize().width();
    if (Align == 0) {
        KnTop = 15;
        KnLeft = qint64((double(w + ledWidth) / 2.0) - double(ledWidth) / 2.0);
    } else if (Align == 1) {
        KnTop = 4;
        KnLeft = w - ledWidth;
    }
}

// CntType and ValueLabWidth must be set before this call, because SetMinMaxBase chooses the Range
// formula by the one and derives Offset from the other.
void CanvasParameter::placeKnob()
{
    SetMinMaxBase(Min, Max);
    if (HasBevel)
        LabP = bevel(ValueLabWidth, 14);
    KnLeft = (width() - kKnobSize) / 2;
}

void CanvasParameter::placeValueBox()
{
    if (HasBevel) {
        LabP = bevel(ValueLabWidth, 14);
    } else {
        // The width is kept at 1 or more because a QImage of zero width is null and could not be
        // filled or painted.
        LabP = QImage(int(qMax<qint64>(ValueLabWidth, 1)), 14, QImage::Format_ARGB32_Premultiplied);
        LabP.fill(Qt::black);
    }
    KnLeft = 0;
    if (Align == 0) {
        KnTop = 13;
    } else if (Align == 1) {
        KnLeft = width() - ValueLabWidth;
        KnTop = 0;
    }
}

// Estimates the text at 6 pixels per UTF-8 byte instead of measuring it: a label 40 wide with
// "100" gives (40 - 18) / 2 = 11. A character of two bytes counts as 12 pixels, and a text wider
// than the label gives a negative start.
qint64 CanvasParameter::centredText(const QString &text) const
{
    return qint64((double(ValueLabWidth) - 6.0 * double(text.toUtf8().size())) / 2.0);
}

void CanvasParameter::rightTextLabel(QPainter &g, const QString &text, bool bold)
{
    const qint64 x = width() - LabP.width();
    g.drawImage(int(x), 0, LabP);
    drawValueText(g, x + 5, 13, text, LayParLabColor, 11, bold);
}

void CanvasParameter::knobLabel(QPainter &g, const QString &text)
{
    if (HasBevel)
        g.drawImage(WholePixel::At(double(width() - LabP.width()) / 2.0, 63), LabP);
    drawValueText(g, centredText(text) + Offset, 74, text, LayParCntColor, LayParCntFontSize);
}

void CanvasParameter::boxLabel(QPainter &g, const QString &text)
{
    g.drawImage(int(KnLeft), int(KnTop + 2), LabP);
    drawValueText(g, centredText(text) + KnLeft, KnTop + 13, text, LayParCntColor, LayParCntFontSize);
}

// Range means different things by kind: the whole span for a knob, but value units per pixel for a
// slider. Call this again after a change of size, since Offset and the vertical slider's zone come
// from the widget's width and height.
void CanvasParameter::SetMinMaxBase(qint64 min, qint64 max)
{
    Min = min;
    Max = max;
    Offset = width() / 2 - ValueLabWidth / 2;
    // 43 pixels of the zone are not travel. A zone of 170 with values 0 to 127 leaves 127 pixels,
    // so Range is 1.0 and one pixel is one step. A zone of 43 or less gives 0, which the slider
    // painters test before dividing. SliderZone must be set before the call.
    const auto perPixel = [this] {
        const qint64 travel = SliderZone - 43;
        return travel > 0 ? float(double(Max - Min) / double(travel)) : 0.0f;
    };
    switch (CntType) {
    case kLed:
        Min = 0;
        Max = 1;
        break;
    case kKnob:
        Range = float(Max - Min);
        break;
    case kSliderV:
        // Depends on KnTop, so the slider's top has to be placed before its range is set.
        SliderZone = height() - KnTop - 16;
        Range = perPixel();
        break;
    case kSliderH:
        SliderZone = SliderSize;
        Range = perPixel();
        break;
    default:
        break;
    }
}

ValueListBuilders::Owner CanvasParameter::listOwner() const
{
    ValueListBuilders::Owner owner;
    owner.Min = Min;
    owner.Max = Max;
    owner.mValue = mValue;
    owner.ValueLabel = ValueLabel;
    owner.Domain = Domain;
    owner.MixP = MixP;
    owner.Param = Param;
    return owner;
}

void CanvasParameter::openValueList(bool built, const ValueList &list, const QRect &place, QWidget *window)
{
    // The picker keeps the callback, not the control. The QPointer becomes null when the control
    // is destroyed, so a value confirmed after that is dropped.
    QPointer<CanvasParameter> self(this);
    ValuePopup::CntCnt().open(
        built, list, [self](qint64 v) {
            if (self)
                self->PutValue(v);
        },
        place, window);
}

// A step past an end is refused, not shortened: at 126 of 127 a step of 5 leaves 126. nValue stays
// untouched, so a later SetValue with the new value still repaints.
bool CanvasParameter::stepValue(qint64 step)
{
    const qint64 v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return false;
    mValue = v;
    return true;
}

void CanvasParameter::popValueList(
    ListMaker make, const ValueListBuilders::Owner &owner, qint64 param, const QRect &place, QWidget *window)
{
    if (CntType == kLed)
        return;
    ValueList list;
    const bool built = make(list, owner, param, ValueListBuilders::Context::editor());
    openValueList(built, list, place, window);
}

QSize CanvasParameter::ledSize() const
{
    return Visual_Par_Module::LedRd[0].size();
}

// Counts from zero; drag adds Min to it. The two slider helpers below already include Min or Max.
qint64 CanvasParameter::GetValueK(qint64 x, qint64 y) const
{
    return knobAngleValue(x, y, width() / 2, Range);
}

qint64 CanvasParameter::GetValueH(qint64 p) const
{
    return Min + sliderSteps(p, Range);
}

// Pixels grow downwards while values grow upwards, so the distance from the top is taken off Max.
qint64 CanvasParameter::GetValueV(qint64 p) const
{
    return Max - sliderSteps(p, Range);
}

// --- input

bool CanvasParameter::PressLook(int, const QPoint &at, bool contextual)
{
    if (contextual) {
        emit Right_Click();
        return false;
    }
    return press(at.x(), at.y());
}

void CanvasParameter::DragLook(int, const QPoint &at)
{
    drag(at.x(), at.y());
}

void CanvasParameter::ReleaseLook(int, const QPoint &at)
{
    release(at.x(), at.y());
}

// The step is the wheel preference's; the turn goes on to the widget under the control as well.
bool CanvasParameter::WheelLook(int, const QPoint &, qint64 step)
{
    if (step)
        wheel(step);
    return false;
}

bool CanvasParameter::press(qint64 x, qint64 y)
{
    // Kept for drag and release, which judge by the place of the press whether the gesture began
    // on the value label.
    Cur_X = x;
    Cur_Y = y;
    const qint64 w = width();
    switch (CntType) {
    case kText:
        if (!((Align == 0 && y < 14) || (Align == 1 && x < w - LabP.width())))
            textValueClicked();
        return false;
    case kLed: {
        // The press only claims the gesture. The LED switches in release, and only if the pointer
        // is still on it.
        const QSize led = isLayerControl() ? QSize(19, 12) : ledSize();
        if (x < KnLeft || x > KnLeft + led.width() || y < KnTop || y > KnTop + led.height())
            return false;
        if (!isLayerControl())
            repaint();
        return true;
    }
    case kSliderH:
        if (x < KnLeft || y < KnTop)
            return false;
        repaint();
        DownB = 1;
        return true;
    case kKnob: {
        // Preference 0 turns the knob by distance from the press, 1 by the pointer's angle. Any
        // other value leaves the knob without a drag.
        const qint64 mode = Win_Manage_Module::Pref_Control[2];
        if (mode != 0 && mode != 1)
            return false;
        if (isLayerControl() && (x < KnLeft || x > KnLeft + kKnobSize))
            return false;
        if (mode == 0)
            BackValue = mValue;
        return true;
    }
    case kSliderV:
        if (y < KnTop)
            return false;
        // A press below the track is taken too, without shifting the thumb, so that release can
        // open the value list from the label there.
        if (y <= KnTop + SliderZone) {
            repaint();
            DownB = 1;
        }
        return true;
    case kValueBox:
        if (!((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)))
            return false;
        if (isLayerControl() && (x < KnLeft || x > KnLeft + LabP.width()))
            return false;
        BackValue = mValue;
        // For a value box KnobIndex holds the x of the press, from which drag measures; for a knob
        // it holds the picture frame.
        KnobIndex = x;
        return true;
    default:
        return false;
    }
}

void CanvasParameter::drag(qint64 x, qint64 y)
{
    qint64 v = 0;
    const qint64 mode = Win_Manage_Module::Pref_Control[2];
    switch (CntType) {
    case kKnob:
        // A press at 64 or lower began on the value label, so it never turns the knob.
        if (Cur_Y >= 64)
            return;
        if (mode == 1) {
            v = Min + GetValueK(x, y);
        } else if (mode == 0) {
            // Pixels per step: 15 when Max is below 15, 2 below 60, otherwise 1. With Max 127, 10
            // pixels up and 5 to the right add 15. Each axis is truncated by itself, so with Max
            // 10 a move of 14 up and 14 right still adds nothing.
            const double d = Max < 15 ? 15.0 : (Max < 60 ? 2.0 : 1.0);
            v = BackValue - qint64(std::trunc(double(y - Cur_Y) / d)) + qint64(std::trunc(double(x - Cur_X) / d));
        } else {
            return;
        }
        break;
    case kSliderH:
        v = GetValueH(x - KnLeft);
        break;
    case kSliderV:
        if (Cur_Y > height() - 14)
            return;
        v = GetValueV(y - KnTop);
        break;
    case kValueBox:
        if (x == Cur_X && y == Cur_Y)
            return;
        // Marks the gesture as a drag: release no longer finds the press position and so emits
        // Mouse_UP, not Pop_Cnt. It also lets a return to the starting point restore the starting
        // value. Pressed at x 30 with value 64, a move to 42 gives 76.
        Cur_X = 10000;
        Cur_Y = 10000;
        v = BackValue + (x - KnobIndex);
        break;
    default:
        return;
    }
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    // Compares with the value last shown, so movement within one step emits nothing once SetValue
    // has taken that step.
    if (v == nValue)
        return;
    if (CntType == kKnob && mode == 0 && v == mValue)
        return;
    if (CntType == kKnob && mode == 1) {
        // Stops the angle from jumping across the gap between the two ends. With 0 to 127 the
        // middle is 63.5: from a shown 127 an angle worth 20 is ignored, while 100 is accepted.
        const double middle = double(Max + Min) / 2.0;
        if ((nValue == Max && double(v) < middle) || (nValue == Min && double(v) > middle))
            return;
    }
    // nValue is left alone on purpose of the round trip: SetValue repaints only when the value
    // handed back differs from it.
    mValue = v;
    emit ValueChanged(v);
}

void CanvasParameter::release(qint64 x, qint64 y)
{
    // Cleared before the repaints below, so the thumb is painted back in its resting place.
    DownB = 0;
    const qint64 w = width();
    const qint64 h = height();
    switch (CntType) {
    case kKnob:
        // Both the press and the release must lie on the label, so a turn that ends there does not
        // open the list.
        if (Cur_Y >= 64 && y >= 64 && y <= 75 && x >= 1 && x <= w - 1)
            emit Pop_Cnt();
        break;
    case kValueBox:
        if (x == Cur_X && y == Cur_Y)
            emit Pop_Cnt();
        else
            emit Mouse_UP(mValue);
        break;
    case kLed: {
        const QSize led = ledSize();
        // Asks for a step rather than a state: 0 goes up by one, and 1 or more goes down by one.
        if (x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height())
            Increment(mValue < 1 ? 1 : -1);
        else
            repaint();
        break;
    }
    case kSliderH:
        repaint();
        break;
    case kSliderV:
        if (Cur_Y > h - 14 && y < h && x >= 1 && x <= w - 1)
            emit Pop_Cnt();
        repaint();
        break;
    default:
        break;
    }
}

// --- painting

void CanvasParameter::Repaint(QPainter &g)
{
    g.setFont(QFont(QStringLiteral("Arial")));
    switch (CntType) {
    case kText:
    case kValueBox:
        SetCaption(g, captionText());
        ValueLab(g, valueLabelText());
        break;
    case kLed:
        SetCaption(g, captionText());
        PaintLed(g);
        if (!isLayerControl())
            ValueLab(g, valueLabelText());
        break;
    case kSliderH:
        SetCaption(g, captionText());
        PaintSlidH(g);
        ValueLab(g, valueLabelText());
        break;
    case kKnob:
        SetCaption(g, captionText());
        PaintKnob(g);
        ValueLab(g, valueLabelText());
        break;
    case kSliderV:
        SetCaption(g, captionText());
        PaintSlidV(g);
        ValueLab(g, valueLabelText());
        break;
    default:
        if (!isLayerControl())
            ValueLab(g, valueLabelText());
        break;
    }
}

void CanvasParameter::PaintLed(QPainter &g)
{
    // The LED set has three pictures; a value outside them shows the nearest one.
    const qint64 state = qBound<qint64>(0, mValue, qint64(Visual_Par_Module::LedRd.size()) - 1);
    g.drawImage(int(KnLeft), int(KnTop), Visual_Par_Module::LedRd[size_t(state)]);
}

void CanvasParameter::PaintKnob(QPainter &g)
{
    // Uses the span SetMinMaxBase stored in Range. The strip's frames lie side by side, kKnobPitch
    // apart, and the frame number picks the one to copy.
    KnobIndex = knobFrame(mValue, Min, Range);
    static const char *const kStrips[] = {"Knob_Halvorne_Filmstrip", "Knob_H_film", "Knob_H_Pan_film"};
    if (KnobType < 0 || KnobType > 2)
        return;
    g.drawImage(QRect(int(KnLeft), 14, kKnobSize, kKnobSize), Picture(QLatin1String(kStrips[KnobType])),
                QRect(int(kKnobPitch * KnobIndex), 0, kKnobSize, kKnobSize));
}

void CanvasParameter::PaintSlidV(QPainter &g)
{
    if (SliderZone <= 0)
        return;
    QImage track(19, int(SliderZone), QImage::Format_ARGB32_Premultiplied);
    track.fill(SliderColor);
    {
        QPainter p(&track);
        // The middle piece is repeated pixel by pixel, then the end pieces are painted over its
        // ends and the thumb last. The block closes the painter before the track is used as a
        // picture.
        for (qint64 y = 20; y <= SliderZone - 20; ++y)
            p.drawImage(7, int(y), Picture(QStringLiteral("slidVP_C")));
        p.drawImage(7, 15, Picture(QStringLiteral("slidVP_T")));
        p.drawImage(7, int(SliderZone - 20), Picture(QStringLiteral("slidVP_B")));
        // The reverse of GetValueV: with Max 127 and Range 1.0, value 100 puts the thumb at 27 + 1
        // = 28. DownB moves it one pixel while held. A Range of 0 leaves it at the top.
        const double thumbY = Range != 0.0f ? double(Max - mValue) / double(Range) + 1 + DownB : 1.0 + DownB;
        p.drawImage(WholePixel::At(1 + DownB, thumbY), Picture(QStringLiteral("slidVPX")));
    }
    g.drawImage(int(KnLeft), int(KnTop), track);
    const qint64 top = KnTop + 23;
    // Sixteen equal gaps over the zone less 40 pixels: a zone of 170 gives 8.125, so mark 4 lies
    // 32.5 below the first. The fraction is kept so that rounding does not add up.
    const float step = float(double(SliderZone - 40) / 16.0);
    const auto mark = [&](int n, qint64 length) {
        const double y = double(top) + n * double(step);
        g.drawLine(QPointF(double(KnLeft + 19), y), QPointF(double(KnLeft + 19 + length), y));
    };
    DrawSliderScale(g, 14, {0, 4, 12, 15}, mark);
}

void CanvasParameter::PaintSlidH(QPainter &g)
{
    if (SliderZone <= 0)
        return;
    QImage track(int(SliderZone), 19, QImage::Format_ARGB32_Premultiplied);
    track.fill(SliderColor);
    {
        QPainter p(&track);
        for (qint64 x = 20; x <= SliderZone - 20; ++x)
            p.drawImage(int(x), 7, Picture(QStringLiteral("slidHP_C")));
        p.drawImage(15, 7, Picture(QStringLiteral("slidHP_L")));
        p.drawImage(int(SliderZone - 20), 7, Picture(QStringLiteral("slidHP_R")));
        // Measured from Min, so the left end is the lowest value: with Min -64 and Range 1.0,
        // value 0 lies at 64 + 1 = 65.
        const double thumbX = Range != 0.0f ? double(mValue - Min) / double(Range) + 1 + DownB : 1.0 + DownB;
        p.drawImage(WholePixel::At(thumbX, 1 + DownB), Picture(QStringLiteral("slidHPX")));
    }
    g.drawImage(int(KnLeft), int(KnTop), track);
}

void CanvasParameter::drawValueText(QPainter &g, qint64 x, qint64 y, const QString &text, const QColor &colour,
                                    qint64 size, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Qt accepts only pixel sizes above zero, hence the floor of 1.
    font.setPixelSize(int(qMax<qint64>(size, 1)));
    font.setBold(bold);
    g.setFont(font);
    g.setPen(colour);
    g.drawText(QPoint(int(x), int(y)), text);
}
