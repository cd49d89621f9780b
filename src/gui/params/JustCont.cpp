/*
 * Runs a selector whose host owns the final say on the value. A press on the field goes from
 * PressLook through SetMenus to PutValue, which only reports the pick; the wheel goes through
 * Increment, which stores the new value and then reports it. In both cases the host is expected to
 * answer with setValue, which refreshes the label. Init must have run, on the first show, before
 * painting or hit-testing, since both use the LabP picture and the positions it works out for the
 * CntType.
 */
#include "JustCont.h"

#include <QCursor>
#include <QPainter>
#include <cmath>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "controls/ControlTexts.h"
#include "controls/FocusRing.h"
#include "controls/EnvelopeMath.h"
#include "controls/Program_Banks_Menus.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "model/Program_Banks_Module.h"

// Falls back to the label last set when the CommandType has no text for the value.
QString JustCont::valueText(qint64 value) const
{
    return ControlTexts::SelectorValueText(CommandType, value).value_or(ValueLabel);
}

void JustCont::setValue(qint64 v)
{
    mValue = v;
    SetValue(v);
}

// Unlike setValue this reports the value, and does so even when SetValue returns early because the
// number is unchanged or below Min.
void JustCont::setValueQ(qint64 v)
{
    mValue = v;
    SetValue(v);
    emit ValueChanged(mValue);
}

// Derives Range from the limits: values per pixel of travel for the two sliders, the plain span
// for kind 3. Kind 1 ignores the arguments and is fixed to 0 and 1. The stored value is not
// clamped to the new limits.
void JustCont::SetMinMax(qint64 min, qint64 max)
{
    Min = min;
    Max = max;
    Offset = width() / 2 - ValueLabWidth / 2;
    switch (CntType) {
    case 1:
        Min = 0;
        Max = 1;
        break;
    case 2:
        SliderZone = SliderSize;
        Range = EnvelopeMath::Scale(double(Max - Min), double(SliderSize - 43));
        break;
    case 3: Range = float(Max - Min); break;
    case 4:
        // Depends on KnTop being set already. With height 173 and KnTop 14 the zone is 143 and the
        // travel 100 pixels, so limits 0 to 100 give a Range of 1.
        SliderZone = height() - KnTop - 16;
        Range = EnvelopeMath::Scale(double(Max - Min), double(SliderZone - 43));
        break;
    default: break;
    }
}

void JustCont::SetValue(qint64 value)
{
    mValue = value;
    // mValue is taken in any case; only the label and the repaint are skipped. nValue remembers
    // the number the label was last made for.
    if (value < Min || value == nValue)
        return;
    nValue = value;
    if (const auto text = ControlTexts::SelectorValueText(CommandType, value))
        ValueLabel = *text;
    reDraw(false);
}

void JustCont::Increment(qint64 step)
{
    const qint64 n = mValue + step;
    if (n < Min || n > Max || n == mValue)
        return;
    // Stored before the signal, so a slot sees the new value. nValue is left alone here, which
    // lets the host's answering setValue get past the check in SetValue and renew the label.
    mValue = n;
    emit ValueChanged(n);
    reDraw(false);
}

// Leaves mValue as it was: the field keeps showing the old choice until the host sets the new one.
void JustCont::PutValue(qint64 value)
{
    if (value >= Min && value <= Max)
        emit ValueChanged(value);
}

void JustCont::DrawBevel(qint64 width, qint64 height)
{
    LabP = Visual_Par_Module::DrawBevelGlobal(int(width), int(height));
}

// Row to value for a vertical slider, with Max at the top. With Max 100 and Range 1, row 30 gives
// 9.5, cut to 9, so 91. Nothing is clamped: row 19 gives 101.
qint64 JustCont::GetValueV(qint64 y) const
{
    const qint64 t = qint64(double(y) - 20.5);
    return Max - qint64(std::floor(double(t) * double(Range)));
}

// Lays out the control for its CntType from the width it has now, so it waits for the first show.
// Caption, Align and the sizes need to be set by then; later changes to them do not move anything.
void JustCont::Init()
{
    LayParCntColor = HexColour(0xE8E8E8);
    LayParLabColor = HexColour(0xBBF3FD);
    LayParCaptionColor = HexColour(0xCBCBCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // Makes the next SetValue renew the label even if the number is the one already shown.
    nValue = -999;
    // L counts UTF-8 bytes, not characters, so an accented letter weighs double in the estimate.
    // At 5.5 pixels a byte, width 100 and 10 bytes leave 45, and half of that, cut to 22, is the
    // caption's left edge.
    const qint64 W = width(), L = Caption.toUtf8().size();
    const qint64 estimate = qint64(double(W) - 5.5 * double(L)) / 2;
    switch (CntType) {
    case 0: {
        DrawBevel(ValueLabWidth, 18);
        QPainter g(&LabP);
        g.drawImage(LabP.width() - 14, 5, SkinPictures::Get(QStringLiteral("SmallArr")));
        CapLeft = estimate;
        break;
    }
    case 1: {
        SetMinMax(Min, Max);
        const qint64 w = Visual_Par_Module::LedRd[0].width();
        if (Align == 0) {
            KnTop = 15;
            KnLeft = (W + w) / 2 - w / 2;
            CapLeft = (W + w) / 2 - qint64(5.5 * double(L)) / 2;
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = W - w;
        }
        break;
    }
    case 2:
        SetMinMax(Min, Max);
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = ShadedFace::NewPicture(int(ValueLabWidth), 14);
            QPainter g(&LabP);
            // BackValue chooses the backing picture here and is held to 0 to 10 to keep the index
            // in range. For kind 5 PressLook uses the same field for the value at the press.
            g.drawImage(0, 0, Visual_Par_Module::ContrLabSurf[std::size_t(BackValue < 0 ? 0 : BackValue > 10 ? 10 : BackValue)]);
        }
        KnLeft = W - SliderSize;
        CapLeft = KnLeft - ValueLabWidth - 4;
        KnTop = Align == 0 ? 13 : 0;
        break;
    case 3:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        KnLeft = (W - 50) / 2;
        CapLeft = (W - 5 * L) / 2;
        break;
    case 4:
        // Set ahead of SetMinMax, which subtracts KnTop from the height to size the slider zone.
        KnTop = 14;
        SetMinMax(Min, Max);
        KnLeft = (W - 19) / 2;
        CapLeft = (W - 5 * L) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        break;
    case 5:
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = ShadedFace::NewPicture(int(ValueLabWidth), 14);
            LabP.fill(Qt::black);
        }
        CapLeft = estimate;
        KnLeft = Align == 0 ? 0 : W - ValueLabWidth;
        KnTop = Align == 0 ? 13 : 0;
        break;
    default: break;
    }
}

void JustCont::SetCaption(QPainter &g, const QString &text)
{
    Caption = text;
    // Takes the text from mValue, so a wheel step shows at the next paint even before the host has
    // answered.
    if (ControlTexts::SelectorValueText(CommandType, mValue))
        ValueLab(g, valueText(mValue));
    if (Align == 0)
        ShadedFace::Caption(g, int(CapLeft), 8, Caption, LayParCaptionColor, 11, false);
    else
        ShadedFace::Caption(g, 0, 13, Caption, LayParCaptionColor, 11, false);
}

// Keeps the text for every kind but draws it for kind 0 only.
void JustCont::ValueLab(QPainter &g, const QString &text)
{
    ValueLabel = text;
    if (CntType != 0)
        return;
    if (Align == 0) {
        g.drawImage(0, 14, LabP);
        ShadedFace::Caption(g, 5, 27, text, LayParLabColor, 11, false);
    } else {
        const int x0 = width() - LabP.width();
        g.drawImage(x0, 0, LabP);
        ShadedFace::Caption(g, x0 + 5, 13, text, LayParLabColor, 11, ControlIndex < 2);
    }
}

void JustCont::reDraw(bool) { update(); }

void JustCont::showEvent(QShowEvent *event)
{
    LookPage::showEvent(event);
    // Later shows skip Init, which would otherwise reset the colours and nValue each time the page
    // reappears.
    if (opened_)
        return;
    opened_ = true;
    Init();
}

void JustCont::Repaint(QPainter &g)
{
    if (CntType != 0)
        return;
    // This call may renew ValueLabel from mValue, and the next one then draws the renewed text.
    SetCaption(g, Caption);
    ValueLab(g, ValueLabel);
}

void JustCont::PaintLook(QPainter &g, int)
{
    g.save();
    Repaint(g);
    g.restore();
    if (FocusRing && hasFocus()) {
        g.save();
        DrawFocusRing(g, *this);
        g.restore();
    }
}

void JustCont::focusInEvent(QFocusEvent *event)
{
    LookPage::focusInEvent(event);
    if (FocusRing)
        update();
}

void JustCont::focusOutEvent(QFocusEvent *event)
{
    LookPage::focusOutEvent(event);
    if (FocusRing)
        update();
}

// Opens the list at the last press point shifted by (dx, dy), in screen coordinates, so PressLook
// has to record pressGlobal_ first. Other CommandTypes have no list and return without a report.
void JustCont::SetMenus(qint64 dx, qint64 dy)
{
    const qint64 mx = pressGlobal_.x(), my = pressGlobal_.y();
    qint64 r = -1;
    if (CommandType == 1) {
        const int channel = Declaration_Module::CUR_CHANNEL;
        if (channel < 0 || channel >= Program_Banks_Module::kChannels || !Program_Banks_Module::VyxEDIT[std::size_t(channel)]) {
            Diagnostics::log(QStringLiteral("layer selector: no program edit buffer on channel %1").arg(channel));
            return;
        }
        const qint64 n = Program_Banks_Module::VyxEDIT[std::size_t(channel)]->ProgramLayerNo;
        r = Program_Banks_Module::PopProgramLayers(n, mx + dx, my + dy);
    } else if (CommandType == 2) {
        if (!Program_Banks_Module::VyxSET) {
            Diagnostics::log(QStringLiteral("zone selector: no setup edit buffer"));
            return;
        }
        r = Program_Banks_Module::PopSetupZones(Program_Banks_Module::VyxSET->NoOfZones, mx + dx, my + dy);
    } else {
        return;
    }
    if (r >= 0)
        PutValue(r);
}

// A right-click is the host's; a press on the value field pops the list, one on a value label is
// held for its drag.
bool JustCont::PressLook(int, const QPoint &at, bool contextual)
{
    if (contextual) {
        emit Right_Click();
        return false;
    }
    const qint64 x = at.x(), y = at.y();
    Cur_X = x;
    Cur_Y = y;
    pressGlobal_ = mapToGlobal(at);
    if (CntType == 0) {
        // Presses on the caption are ignored: it lies in the top 14 rows when Align is 0, and left
        // of the field when Align is 1.
        if ((Align == 0 && y < 14) || (Align == 1 && x < width() - LabP.width()))
            return false;
        if (ShowMenu && ShowMenu())
            return false;
        // The shift cancels the press position, so the list always opens at the field's lower left
        // corner. With a field 18 high, a press at (30, 20) gives (-30, 12), which is page point
        // (0, 32).
        if (Align == 0)
            SetMenus(-x, LabP.height() + 14 - y);
        else
            SetMenus(width() - LabP.width() - x, LabP.height() - y);
    } else if (CntType == 5) {
        if ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)) {
            // Notes the value and column at which the drag starts; returning true is what brings
            // the release to ReleaseLook.
            BackValue = mValue;
            KnobIndex = x;
            return true;
        }
    }
    return false;
}

void JustCont::ReleaseLook(int, const QPoint &at)
{
    DownB = 0;
    if (CntType != 5)
        return;
    // A release on the exact point of the press counts as a click, even if the pointer wandered in
    // between; one pixel off reports mValue as the end of a drag.
    if (qint64(at.x()) == Cur_X && qint64(at.y()) == Cur_Y)
        emit Pop_Cnt();
    else
        emit Mouse_UP(mValue);
}

// The selector answers the wheel whether or not it belongs to a control array; the turn goes on
// to the host.
bool JustCont::WheelLook(int, const QPoint &, qint64 step)
{
    if (step)
        Increment(step);
    return false;
}
