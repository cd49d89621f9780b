/*
 * Turns gestures, wheel turns and outside calls into one integer value and passes it on to layer
 * parameters. Event_MouseDown notes where a gesture began and decides whether it is taken, the
 * drag derives a clamped value, and commit hands that to ValueChanged, which shows it, emits
 * ValueChange and sends each active target its share. mValue is the current value and nValue the
 * last one shown; drags compare with nValue so as not to send repeats. Init lays out the places
 * that hit tests and drawing read, so it has to run again after a change of type, caption or size.
 */
#include "ParameterKIT.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "KitPictures.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/ControlInput.h"
#include "controls/FocusRing.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "params/ProgramControlTables.h"
#include "shell/Win_Manage_Module.h"
#include "templatekit/KitMath.h"
#include "templatekit/KitValue.h"

namespace {

// The knob follows the pointer round its centre (1) or up and down (0).
qint64 knobAdjustment()
{
    // Read anew at each press and drag, so a changed preference counts at once. With a number
    // other than 0 or 1 a knob takes no press.
    return Win_Manage_Module::Pref_Control[2];
}

}  // namespace

ParameterKIT::ParameterKIT(QWidget *parent)
    : LookPage(parent)
{
    // A press the control does not take, and every wheel turn, go on to the kit's canvas.
    PassUntakenPresses();
    SliderSize = 100;
    HasBevel = true;
    ValueLabWidth = 100;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    resize(size_);
}

void ParameterKIT::SetBounds(const QRect &bounds)
{
    size_ = bounds.size();
    setGeometry(bounds.x(), bounds.y(), std::max(bounds.width(), 0), std::max(bounds.height(), 0));
}

// After SetBounds with a width of -5 and a height of 40 the widget measures 0 x 40. That matches
// the cut-down size_, so -5 x 40 is given back.
QRect ParameterKIT::Bounds() const
{
    // A size set another way than through SetBounds is the widget's own.
    if (size() != QSize(std::max(size_.width(), 0), std::max(size_.height(), 0)))
        return geometry();
    return QRect(pos(), size_);
}

qint64 ParameterKIT::Type() const
{
    return KitValue::ToInt(CntType);
}
qint64 ParameterKIT::min() const
{
    return KitValue::ToInt(Min);
}
qint64 ParameterKIT::max() const
{
    return KitValue::ToInt(Max);
}

// The upper limit is applied first, so the minimum wins when the range is reversed: with min 10
// and max 5, a 7 becomes 5 and then 10.
qint64 ParameterKIT::clamp(qint64 v) const
{
    if (v > max())
        v = max();
    if (v < min())
        v = min();
    return v;
}

// Counts UTF-8 bytes, not characters, so an accented letter weighs two or more in the centring of
// a caption.
qint64 ParameterKIT::captionBytes() const
{
    return Caption.toUtf8().size();
}

void ParameterKIT::Init()
{
    LayParCntColor = QColor(0xE8E8E8);
    LayParLabColor = QColor(0xBBF3FD);
    LayParCaptionColor = QColor(0xCBCBCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // A mark for "nothing shown yet": the next SetValue differs from it and so writes the label,
    // even if the value itself has not changed.
    nValue = -999;
    const qint64 w = width();
    const qint64 L = captionBytes();
    // Centres the caption at 5.5 pixels a byte: a width of 100 and 8 bytes give (100 - 44) / 2 =
    // 28.
    const auto halfCaption = [&] { return qint64(qint32(std::trunc(double(w) - 5.5 * double(L)))) / 2; };
    switch (Type()) {
    case Panel: {
        // DrawBevel replaces LabP, so the arrow can only be painted into it afterwards.
        DrawBevel(ValueLabWidth, 18);
        QPainter p(&LabP);
        p.drawImage(LabP.width() - 14, 5, SkinPictures::Get(QStringLiteral("SmallArr")));
        CapLeft = halfCaption();
        break;
    }
    case LED: {
        SetMinMax(min(), max());
        const qint64 wl = KitPictures::Led(0).width();
        if (Align == 0) {
            KnTop = 15;
            // Picture and caption share the centre (w + wl) / 2. With w = 100, a picture 20 wide
            // and a caption of 8 bytes the centre is 60, the picture starts at 50 and the caption
            // at 60 - 22 = 38.
            KnLeft = qint64(std::trunc(double(w + wl) / 2 - double(wl) / 2));
            CapLeft
                = qint64(std::trunc(double(w + wl) / 2 - double(qint32(std::trunc(5.5 * double(L))) / 2)));
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = w - wl;
        }
        break;
    }
    case SliderH:
        SetMinMax(min(), max());
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = QImage(int(std::max<qint64>(ValueLabWidth, 0)), 14, QImage::Format_ARGB32_Premultiplied);
            LabP.fill(Qt::transparent);
            // BackValue is the number of a label background here; for a knob or box the same field
            // holds the value at the press.
            const auto &surfaces = Visual_Par_Module::ContrLabSurf;
            if (BackValue >= 0 && BackValue < qint64(surfaces.size()) && !LabP.isNull())
                QPainter(&LabP).drawImage(0, 0, surfaces[size_t(BackValue)]);
        }
        PlaceSliderRight(w);
        break;
    case Knob:
        SetMinMax(min(), max());
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        KnLeft = (w - 50) / 2;
        CapLeft = (w - 5 * L) / 2;
        break;
    case SliderV:
        SetMinMax(min(), max());
        KnTop = 14;
        KnLeft = (w - 19) / 2;
        SetMinMax(min(), max());  // again: the zone follows the new top
        CapLeft = (w - 5 * L) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        break;
    case Box:
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = QImage(int(std::max<qint64>(ValueLabWidth, 0)), 14, QImage::Format_ARGB32_Premultiplied);
            LabP.fill(Qt::black);
        }
        KnLeft = 0;
        CapLeft = halfCaption();
        if (Align == 0) {
            KnLeft = 0;
            KnTop = 13;
        } else if (Align == 1) {
            KnLeft = w - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

// For a knob Range is the whole span, for a slider the value per pixel of travel, by which the
// drawing divides to place the thumb. An LED is forced to 0..1 whatever is passed. nValue and
// ValueLabel keep the last shown value even if mValue is moved.
void ParameterKIT::SetMinMax(qint64 minimum, qint64 maximum)
{
    Min = minimum;
    Max = maximum;
    Offset = (width() / 2) - (ValueLabWidth / 2);
    switch (Type()) {
    case LED:
        Min = qint64(0);
        Max = qint64(1);
        break;
    case Knob:
        Range = float(maximum - minimum);
        break;
    case SliderV:
        // With a height of 100 and KnTop 14 the zone is 100 - 14 - 16 = 70 pixels.
        SliderZone = height() - KnTop - 16;
        Range = KitMath::SliderRange(minimum, maximum, SliderZone);
        break;
    case SliderH:
        SliderZone = SliderSize;
        Range = KitMath::SliderRange(minimum, maximum, SliderZone);
        break;
    default:
        break;
    }
    if (mValue < min())
        mValue = min();
    if (mValue > max())
        mValue = max();
}

// mValue takes v whatever it is, but label and redraw follow only if v is not below the minimum
// and differs from nValue. A value above the maximum is shown as given.
void ParameterKIT::SetValue(qint64 v)
{
    mValue = v;
    if (v >= min() && v != nValue) {
        nValue = v;
        // The value label shows the value: nothing else ever gives it a text.
        ValueLabel = QString::number(v);
        reDraw(false);
    }
}

void ParameterKIT::setValue(qint64 v)
{
    mValue = v;
    SetValue(v);
}

void ParameterKIT::setValueQ(qint64 v)
{
    mValue = v;
    SetValue(v);
    ValueChanged(v);
}

// A value outside the range is dropped, not brought to the nearest end.
void ParameterKIT::PutValue(qint64 v)
{
    if (v >= min() && v <= max())
        ValueChanged(v);
}

void ParameterKIT::ValueChanged(qint64 v)
{
    SetValue(v);
    emit ValueChange(v);
    // Read after the signal, so a directly connected slot that changes the range is already taken
    // into account.
    const qint64 lo = min(), hi = max();
    for (qint64 i = 0; i < Targets(); ++i) {
        const auto s = size_t(i);
        const qint64 t = KitMath::TargetValue(v, lo, hi, KitValue::ToInt(PMin[s]), KitValue::ToInt(PMax[s]));
        const qint64 parameter = KitValue::ToInt(PInx[s]);
        if (KitValue::ToInt(PAct[s]) <= 0 || parameter < 0)
            continue;
        // A target naming no control of the layer page has nothing to reach.
        const auto &controls = New_ProgramModule::QMSLAY;
        if (parameter >= qint64(controls.size()) || !controls[size_t(parameter)])
            continue;
        controls[size_t(parameter)]->PutValue(Declaration_Module::CUR_CHANNEL, KitValue::ToInt(PLayer[s]), t);
    }
}

// A step that would pass an end is refused whole: at 98 of 100 a step of 5 changes nothing, while
// a step of 2 reaches 100.
void ParameterKIT::Increment(qint64 step)
{
    const qint64 v = mValue + step;
    if (v < min() || v > max() || v == mValue)
        return;
    mValue = v;
    ValueChanged(v);
    // SetValue skips the redraw when v equals nValue, which can happen after SetMinMax has moved
    // mValue alone.
    reDraw(false);
}

// The result counts from the minimum, which the caller has to add, as the drag does; 0 also stands
// for a point that gives no angle value.
qint64 ParameterKIT::GetValueK(qint64 x, qint64 y) const
{
    return KitMath::KnobAngleValue(width(), x, y, Range).value_or(0);
}

qint64 ParameterKIT::GetValueH(qint64 p) const
{
    return KitMath::HSliderValue(min(), Range, p);
}
qint64 ParameterKIT::GetValueV(qint64 p) const
{
    return KitMath::VSliderValue(max(), Range, p);
}

void ParameterKIT::reDraw(bool)
{
    update();
}

void ParameterKIT::FocusOut()
{
    InFocus = false;
    reDraw(false);
}

void ParameterKIT::repaintNow()
{
    repaint();
}

// Sends v unchecked, so the drag clamps before it calls this.
void ParameterKIT::commit(qint64 v)
{
    mValue = v;
    ValueChanged(v);
}

bool ParameterKIT::onLed(qint64 x, qint64 y) const
{
    const QImage &led = KitPictures::Led(0);
    return x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height();
}

// Returning true takes the press; false lets it go on to the canvas, even when a signal has been
// sent. MouseIn goes out first, so the canvas also hears of presses that are then refused.
bool ParameterKIT::Event_MouseDown(
    qint64 x, qint64 y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    emit MouseIn(this);
    // Shift and Alt belong to the canvas, which moves controls with them.
    if (modifiers & (Qt::ShiftModifier | Qt::AltModifier))
        return false;
    if (ControlInput::IsContextualPress(button, modifiers)) {
        emit Right_Click(this);
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    switch (Type()) {
    case Panel:
        // Only the value box opens the menu: the rows from 14 down, or the rightmost LabP.width()
        // pixels when the box stands beside the caption.
        if ((Align == 0 && y < 14) || (Align == 1 && x < width() - LabP.width()))
            return false;
        emit ShowMenu(this);
        return false;
    case LED:
        return onLed(x, y);
    case Box:
        if ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)) {
            BackValue = mValue;
            // The column of the press is kept apart from Cur_X, which the first movement of the
            // drag overwrites.
            KnobIndex = x;
            return true;
        }
        return false;
    case Knob:
        if (knobAdjustment() == 1)
            return true;
        if (knobAdjustment() == 0) {
            BackValue = mValue;
            sValue = y;
            return true;
        }
        return false;
    case SliderH:
        if (x < KnLeft || y < KnTop)
            return false;
        repaintNow();
        DownB = 1;
        return true;
    case SliderV:
        if (y < KnTop)
            return false;
        if (y > KnTop + SliderZone)
            return true;  // the value strip below the slider
        repaintNow();
        DownB = 1;
        return true;
    default:
        return false;
    }
}

void ParameterKIT::Event_MouseDrag(qint64 x, qint64 y)
{
    switch (Type()) {
    case Knob: {
        if (Cur_Y > 63)
            return;  // the press was on the value label
        if (knobAdjustment() == 1) {
            const auto k = KitMath::KnobAngleValue(width(), x, y, Range);
            if (!k)
                return;
            const qint64 v = clamp(*k + min());
            if (v == nValue)
                return;
            // A knob at one end does not jump across the dead zone at the bottom to the other.
            const double half = (double(max()) + double(min())) / 2;
            // With a range of 0..100 and 100 shown, a jump to 30 is ignored, but 80 is accepted
            // and 30 can then be reached from there.
            if ((nValue == max() && double(v) < half) || (nValue == min() && double(v) > half))
                return;
            commit(v);
        } else if (knobAdjustment() == 0) {
            // The value is worked out from the press, so rounding does not build up over the drag.
            // With a step of 2, going 10 pixels up from a start value of 50 gives 55; moving right
            // raises it too. Each axis is truncated by itself.
            const double d = double(KitMath::KnobDragStep(max()));
            const qint64 v = clamp(BackValue - qint64(std::trunc(double(y - Cur_Y) / d))
                + qint64(std::trunc(double(x - Cur_X) / d)));
            if (v == nValue || v == mValue)
                return;
            commit(v);
        }
        break;
    }
    case SliderH: {
        const qint64 v = clamp(GetValueH(x - KnLeft));
        if (v != nValue)
            commit(v);
        break;
    }
    case SliderV: {
        if (Cur_Y > height() - 14)
            return;
        const qint64 v = clamp(GetValueV(y - KnTop));
        if (v != nValue)
            commit(v);
        break;
    }
    case Box: {
        if (x == Cur_X && y == Cur_Y)
            return;
        // Marks the gesture as a drag: the release no longer matches the press point and sends
        // Mouse_UP instead of Pop_Cnt. One pixel sideways is one unit, so a press at x = 10 with
        // value 40 gives 55 at x = 25.
        Cur_X = Cur_Y = 10000;
        const qint64 v = clamp(BackValue + (x - KnobIndex));
        if (v != nValue)
            commit(v);
        break;
    }
    default:
        break;
    }
}

void ParameterKIT::Event_MouseUp(qint64 x, qint64 y)
{
    // Cleared before the sliders repaint below, so that the thumb is drawn back in its resting
    // place.
    DownB = 0;
    Moving = false;
    switch (Type()) {
    case Knob:
        // Pop_Cnt needs both press and release on the value label, so a turn of the knob that ends
        // there does not send it.
        if (Cur_Y > 63 && y > 63 && y < 76 && x > 0 && x < width())
            emit Pop_Cnt();
        break;
    case Box:
        if (x == Cur_X && y == Cur_Y)
            emit Pop_Cnt();
        else
            emit Mouse_UP(mValue);
        break;
    case LED:
        // An LED switches on release, and only if the pointer is still on the picture; 0 goes to 1
        // and 1 to 0, each sent to the targets.
        if (onLed(x, y))
            Increment(mValue > 0 ? -1 : 1);
        else
            repaintNow();
        break;
    case SliderH:
        repaintNow();
        break;
    case SliderV:
        if (Cur_Y > height() - 14 && y < height() && x > 0 && x < width())
            emit Pop_Cnt();
        repaintNow();
        break;
    default:
        break;
    }
}

// The page's button and modifiers decide, as the control tells a right-click and a press with
// Meta apart itself.
bool ParameterKIT::PressLook(int, const QPoint &at, bool)
{
    return Event_MouseDown(at.x(), at.y(), PressButton(), PressModifiers());
}

void ParameterKIT::DragLook(int, const QPoint &at)
{
    Event_MouseDrag(at.x(), at.y());
}

void ParameterKIT::ReleaseLook(int, const QPoint &at)
{
    Event_MouseUp(at.x(), at.y());
}

// The turn steps a control of the canvas (not the held copy) and goes on to the canvas as well.
bool ParameterKIT::WheelLook(int, const QPoint &, qint64 step)
{
    if (Index >= 0 && step)
        Increment(step);
    return false;
}

void ParameterKIT::PaintLook(QPainter &g, int)
{
    // The saved state keeps the font and pens set in here from reaching the focus ring or the
    // caller's painter.
    g.save();
    Repaint(g);
    if (InFocus)
        FocusSet(g);
    g.restore();
    // A member of the design takes the keyboard focus and shows it with the platform's ring.
    if (hasFocus()) {
        g.save();
        DrawFocusRing(g, *this);
        g.restore();
    }
}
