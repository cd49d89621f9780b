// Pointer, wheel, key and focus handling of the drawn parameter control.
#include "QmSVirPRGCont.h"

#include <QPainter>
#include <cmath>

#include "ParamArtwork.h"
#include "ParamDomainHandler.h"
#include "controls/ControlInput.h"
#include "listmode/Speech_Module.h"
#include "params/ParamControlMaths.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "protocol/ObjectModule.h"
#include "shell/Win_Manage_Module.h"

namespace M = ParamControlMaths;

// A negative KnobDragMode means the control has no mode of its own and takes the preference. Press
// and drag both ask here, and they act on two answers only: 0 drags up and down from the value
// held at the press, 1 follows the pointer's angle around the knob. With anything else the knob
// does not turn.
qint64 QmSVirPRGCont::knobDragMode() const
{
    return KnobDragMode >= 0 ? KnobDragMode : Win_Manage_Module::Pref_Control[2];
}

// X and Y share the coordinate space of Left and Top, so both are made local first. Apart from the
// value field's menu, a press changes no value: it records what EH_MouseDrag and EH_MouseUp need
// to judge the gesture by where it began.
bool QmSVirPRGCont::EH_MouseDown(qint64 c1, qint64 c2, qint64 X, qint64 Y, bool contextual)
{
    const qint64 x = X - Left, y = Y - Top;
    // Handled before Cur_X and Cur_Y are stored, so a context click leaves the last press position
    // alone.
    if (contextual) {
        CEXE_RightClick(c1, c2, xIndex);
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    const qint64 w = LabP.width(), h = LabP.height();
    switch (CntType) {
    case M::kValueField:
        // The offsets lead from the pointer to the label's lower left corner, the label being
        // drawn 14 pixels down. Pressed at x 30, y 20 with a label 18 high, they are -30 and 12,
        // which lands on 0, 32.
        if (Align == 0 && y >= 14)
            CEXE_Show_Menu(c1, c2, xIndex, mValue, -x, h + 14 - y);
        else if (Align == 1 && x >= width - w)
            CEXE_Show_Menu(c1, c2, xIndex, mValue, width - w - x, h - y);
        return false;
    case M::kLed:
        if (x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12) {
            // Only the pressed picture is drawn here; the value flips in EH_MouseUp, so sliding
            // off the LED before releasing cancels the press.
            if (!ImageQ.isNull()) {
                QPainter p(&ImageQ);
                p.drawImage(int(KnLeft), int(KnTop), ParamArtwork::Picture(QStringLiteral("iLedR_2")));
            }
            return true;
        }
        return false;
    case M::kSliderH:
        // A press on the value label turns dragging off, which makes EH_MouseDrag ignore the
        // movement and lets the release open the value pop-up.
        if (x > CapLeft && x < CapLeft + w) {
            DragON = false;
            return true;
        }
        DragON = true;
        if (x >= KnLeft && y >= KnTop) {
            PaintSlidH();
            DownB = 1;   // the next paint shows the cap pressed
            return true;
        }
        return false;
    case M::kKnob: {
        const qint64 mode = knobDragMode();
        if (x < KnLeft || x > KnLeft + 50 || (mode != 0 && mode != 1))
            return false;
        // Vertical dragging counts from the value at the press. The angle mode works its value out
        // from the pointer alone and needs no start value.
        if (mode == 0)
            BackValue = mValue;
        return true;
    }
    case M::kSliderV:
    case M::kDrawbar:
        if (y < KnTop)
            return false;
        // Below the track the press is accepted without pressing the cap, so that a release over
        // the caption foot can open the pop-up.
        if (y > KnTop + SliderZone)
            return true;
        if (CntType == M::kDrawbar)
            PaintDrawBar();
        else
            PaintSlidV();
        DownB = 1;
        return true;
    case M::kDragLabel:
        if (x >= KnLeft && x <= KnLeft + w && ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft))) {
            BackValue = mValue;
            // For this type KnobIndex holds the pointer's x at the press, not a film frame; the
            // drag adds the distance from it to BackValue.
            KnobIndex = x;
            return true;
        }
        return false;
    case M::kRouting:
        PicDn();
        return true;
    default:
        return false;
    }
}

// Each type turns the pointer into a candidate value, which is then clamped and compared with
// nValue, the value last shown. nValue is not written here: it follows when SetValue shows the new
// value.
void QmSVirPRGCont::EH_MouseDrag(qint64 c1, qint64 c2, qint64 X, qint64 Y)
{
    const qint64 x = X - Left, y = Y - Top;
    const qint64 mode = knobDragMode();
    qint64 v = 0;
    switch (CntType) {
    case M::kKnob:
        // A press below 63 began on the value text under the knob, which opens the pop-up on
        // release and must not turn the knob.
        if (Cur_Y > 63 || (mode != 0 && mode != 1))
            return;
        if (mode == 1)
            v = Min + M::KnobAngleValue(x, y, width, Range);
        else
            v = M::KnobVerticalValue(BackValue, Cur_X, Cur_Y, x, y, Max);
        break;
    case M::kSliderH:
        if (!DragON)
            return;
        v = M::TrackValueH(x - KnLeft, Min, Range);
        break;
    case M::kSliderV:
    case M::kDrawbar:
        // A press in the caption foot does not move the cap: with Height 150 and CaptionFoot 20,
        // one that began below 130 is ignored.
        if (CaptionFoot > 0 && Cur_Y > Height - CaptionFoot)
            return;
        v = M::TrackValueV(y - KnTop, Max, Range);
        break;
    case M::kDragLabel:
        if (x == Cur_X && y == Cur_Y)
            return;
        // The first real movement puts the press position out of reach, so EH_MouseUp treats the
        // gesture as a drag even if the pointer returns to where it started.
        Cur_X = Cur_Y = 10000;
        // One pixel is one step: pressed at x 25 with value 40, the pointer at 32 gives 47.
        v = BackValue + (x - KnobIndex);
        break;
    default:
        return;
    }
    v = M::Clamp(v, Min, Max);
    if (v == nValue)
        return;
    if (CntType == M::kKnob && mode == 1) {
        // The dead zone at the foot of the knob never throws the value from one end to the other.
        const double middle = (double(Max) + double(Min)) / 2;
        // With a range of 0 to 127 the middle is 63.5: while 127 is shown, a jump to 60 is dropped
        // and 70 is accepted.
        if ((nValue == Max && double(v) < middle) || (nValue == Min && double(v) > middle))
            return;
    }
    // mValue may already hold v while nValue still trails behind, so the same value is not
    // reported again.
    if (CntType == M::kKnob && mode == 0 && v == mValue)
        return;
    mValue = v;
    CEXE_ValueChanged(c1, c2, xIndex, mValue);
}

void QmSVirPRGCont::EH_MouseUp(qint64 c1, qint64 c2, qint64 X, qint64 Y)
{
    const qint64 x = X - Left, y = Y - Top;
    const qint64 w = LabP.width();
    // Cleared before the switch, because the slider and drawbar paints below read it to draw the
    // cap released.
    DownB = 0;
    switch (CntType) {
    case M::kKnob:
        // Both the press and the release must lie in the value strip, so a turn of the knob that
        // ends there opens nothing.
        if (Cur_Y > 63 && y > 63 && y < 76 && x > 0 && x < width)
            CEXE_PopCnt(c1, c2);
        break;
    case M::kDragLabel:
        // The position still matches only if no drag step replaced it, which makes this a plain
        // click; otherwise the drag's end is reported.
        if (x == Cur_X && y == Cur_Y)
            CEXE_PopCnt(c1, c2);
        else
            CEXE_MouseUp(c1, c2, xIndex, mValue);
        break;
    case M::kLed:
        if (x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12) {
            // Any value other than Min goes back to Min, so the LED only ever steps to one of the
            // two ends.
            mValue = mValue == Min ? Max : Min;
            CEXE_ValueChanged(c1, c2, xIndex, mValue);
        } else {
            // Released outside the LED, the pressed picture is replaced by the one for the
            // unchanged value.
            PaintLed();
        }
        break;
    case M::kSliderH:
        if (CapLeft < Cur_X && x < CapLeft + w && y > 0 && y < Height && !DragON)
            CEXE_PopCnt(c1, c2);
        PaintSlidH();
        break;
    case M::kSliderV:
    case M::kDrawbar:
        if (CaptionFoot > 0 && Cur_Y > Height - CaptionFoot && y < Height && x > 0 && x < width)
            CEXE_PopCnt(c1, c2);
        if (CntType == M::kDrawbar)
            PaintDrawBar();
        else
            PaintSlidV();
        break;
    case M::kRouting:
        // Leaving the button before the release cancels it: the raised face returns and the value
        // stays.
        if (x < 0 || x > width || y < 0 || y > Height) {
            PicUp();
        } else {
            mValue = M::RoutingNext(mValue, Max);
            CEXE_ValueChanged(c1, c2, xIndex, mValue);
        }
        break;
    default:
        break;
    }
}

bool QmSVirPRGCont::EH_MouseWheel(qint64 c1, qint64 c2, qint64, qint64, qint64 delta)
{
    // delta counts scrolling down as positive, as the wheel preference does.
    if (const qint64 step = ControlInput::WheelStepDown(delta))
        Increment(c1, c2, step);
    return false;
}

bool QmSVirPRGCont::EH_KeyDown(qint64 c1, qint64 c2, const QByteArray &key)
{
    // ACT_READY is set by EH_MouseMove on a visible control; until it is set, keys are swallowed
    // without effect. Only the first byte of the key is looked at.
    if (key.isEmpty() || !New_ProgramModule::ACT_READY)
        return true;
    switch (uchar(key.at(0))) {
    case 3:
    case 13:
        CEXE_PopCnt(c1, c2);
        break;
    case 28:
    case 31:
        Increment(c1, c2, -1);
        break;
    case 29:
    case 30:
        Increment(c1, c2, 1);
        break;
    default:
        break;
    }
    return true;
}

void QmSVirPRGCont::EH_MouseMove(qint64, qint64, qint64, qint64)
{
    if (!Visible)
        return;
    // Names this control as the active one and opens the gate EH_KeyDown checks. A hidden control
    // leaves both as they were.
    New_ProgramModule::QMSACT = this;
    New_ProgramModule::ACT_READY = true;
}

void QmSVirPRGCont::EH_GotFocus(qint64, qint64) { InFocus(); }

void QmSVirPRGCont::EH_LostFocus(qint64, qint64) { Outfocus(); }

void QmSVirPRGCont::InFocus()
{
    if (Speech_Module::SpeachON) {
        QByteArray text;
        // The LED's state is spoken from mValue with its help tag; a value other than 0 or 1 gives
        // an empty text.
        if (CntType == M::kLed)
            text = mValue == 0 ? HelpTag + " OFF" : mValue == 1 ? HelpTag + " ON" : QByteArray();
        else
            text = caption + " " + ValueLabel;
        Speech_Module::Talk(text);
    }
    // The clean picture is saved only once per focus. Copying again on a second InFocus would
    // store the frame itself, and Outfocus could no longer remove it.
    if (!ImageQ.isNull()) {
        // The frame covers the control's border, which its value painting never redraws.
        if (unfocused_.isNull())
            unfocused_ = ImageQ.copy();
        QPainter p(&ImageQ);
        p.setPen(QColor(0x00, 0xFF, 0xFF));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the size given to drawRect, so the last
        // column and row are drawn only with the size reduced by one.
        p.drawRect(0, 0, int(width - 1), int(Height - 1));
    }
}

void QmSVirPRGCont::Outfocus()
{
    // A saved picture of another size no longer fits the control and is dropped instead of put
    // back.
    if (!unfocused_.isNull() && unfocused_.size() == ImageQ.size())
        ImageQ = unfocused_;
    unfocused_ = QImage();
    // The saved picture dates from when focus arrived; repainting brings in a value changed since
    // then.
    Repaint();
}

void QmSVirPRGCont::Increment(qint64 c1, qint64 c2, qint64 step)
{
    const qint64 n = mValue + step;
    // A step past the end is dropped, not clamped: at 126 with Max 127, a step of 3 leaves 126.
    if (n < Min || n > Max || n == mValue)
        return;
    // Stored before the rules below, since FindNext searches on from mValue.
    mValue = n;
    // The stepped value itself is tried first. With names at 4 and 7 only, a step of 1 from 4
    // reaches the unnamed 5, and FindNext goes on to 7.
    const auto skipRule = [&] {
        if (FindLabel(mValue).isEmpty())
            FindNext(c1, c2, step);
        else
            CEXE_ValueChanged(c1, c2, xIndex, mValue);
    };
    // A code the core keeps no domain for (the virtual parameters) only holds the value.
    const ParamDomain *domain = ParamDomain::Find(int(DomainType));
    if (!domain)
        return;
    switch (domain->Stepping(int(Domain), int(xIndex), int(MixP), int(CntType))) {
    // The stepped value stays in mValue, but nothing is reported.
    case ParamStep::Hold:
        return;
    case ParamStep::SkipUnnamed:
        skipRule();
        return;
    case ParamStep::OrganRemap:
        mValue = M::Clamp(M::OrganSourceRemap(mValue), Min, Max);
        break;
    case ParamStep::OverOwnLayer:
        // c2 is the layer the control belongs to, which it may not select. With c2 at 2, a step up
        // from 1 lands on 3; if Max is 2, it returns to 1 unreported.
        if (mValue == c2) {
            // Without a value past the own layer the control keeps the one it had.
            if (n + step < Min || n + step > Max) {
                mValue = n - step;
                return;
            }
            mValue = n + step;
        }
        break;
    case ParamStep::Report:
        break;
    }
    CEXE_ValueChanged(c1, c2, xIndex, mValue);
}

// A new value goes straight to the core domain of the control's code, the one road that stores,
// sends and announces it; the page's handler takes only what the core keeps no domain for (the
// virtual parameters' table) and the algorithm blocks' controls, which the algorithm area owns.
void QmSVirPRGCont::CEXE_ValueChanged(qint64 c1, qint64 c2, qint64 parameter, qint64 value)
{
    ParamDomain *domain = ParamDomain::Find(int(DomainType));
    if (!domain) {
        if (ParamDomainHandler *handler = ParamDomains::Find(DomainType))
            handler->ValueChanged(*this, c1, 0, parameter, value);
        return;
    }
    if (domain->Showing(int(Domain), int(Group), int(Param)).blockControl) {
        // The block handler counts parameters from the start of its block: with MixP 2, parameter
        // 603 becomes 603 - 600 = 3.
        if (ParamDomainHandler *handler = ParamDomains::Find(DomainType))
            handler->ValueChangedBlock(c1, c2, MixP, parameter - (100 * MixP + 400), value);
        return;
    }
    // Stays empty when the page has no context for this domain, and then nothing is changed.
    std::optional<ParamAt> at;
    if (domain->context() == ParamDomain::Context::ChainBox)
        at = domain->At(ObjectModule::Cur_Chain, BoxNo);  // the chain being edited, in the control's box
    else if (const auto ctx = domain->PageContexts(c1, c2))
        at = domain->At(ctx->first, ctx->second);
    // Callers have already put the new value into mValue, so an accepted change needs nothing
    // more; only a refusal goes on to the lines below.
    if (!at || domain->Change(*at, int(parameter), value))
        return;
    // A refused change is not the control's value: its next step starts from the value held, as
    // on a page, which takes that value back after every input; a control the keys reach with no
    // page in between gets it here.
    if (const std::optional<qint64> held = domain->Value(*at, int(parameter)))
        mValue = *held;
}
