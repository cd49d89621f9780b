/*
 * Drives and draws a control for a layer parameter, with Domain deciding how a turn finds the next
 * value. Domain 99 walks to the next parameter number that has a name, domain 0 searches on the
 * wheel for the next value that has a text, and the others step by Increment. The searches end in
 * PutValue, which checks the range, stores and announces; Increment announces its own result. Init
 * prepares the geometry and the label picture that SetCaption and ValueLab paint with, so it comes
 * before painting.
 */
#include "ParameterLAY.h"

#include <QPainter>
#include <algorithm>
#include <QPointer>

#include "controls/ControlInput.h"
#include "controls/ValuePopup.h"
#include "controls/WindowMenuBar.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/ValueListBuilders.h"
#include "program/LayerOverviewRules.h"
#include "program/Layer_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

// The layer parameters whose values skip the gaps of their scale.
constexpr qint64 kGappedParameters[] = {9, 14, 17, 83, 86, 91, 98, 104};

// Moves a value that fell into a gap to the next valid one, whichever way the step went: 132
// stepped to 133 becomes 252, and 255 stepped to 256 wraps to 0. No result lies in another gap, so
// one pass is enough.
qint64 closeGap(qint64 v)
{
    if (v >= 38 && v <= 42)
        return 43;
    if (v == 128)
        return 129;
    if (v >= 133 && v <= 251)
        return 252;
    if (v >= 256 && v <= 1000)
        return 0;
    return v;
}

}  // namespace

ParameterLAY::ParameterLAY(QWidget *parent)
    : CanvasParameter(parent)
    , layerLabelX(&Layer_Module::Let_Layer_LabelX)
{
}

void ParameterLAY::Init()
{
    initCommon();
    const qint64 w = width();
    switch (CntType) {
    case kText: {
        makeTextLabel();
        break;
    }
    case kLed: {
        SetMinMax(Min, Max);
        placeLed();
        break;
    }
    case kKnob:
        placeKnob();
        break;
    case kValueBox:
        // Runs before KnLeft is set for Align 0, so the centred place is the one that stands:
        // width 60 and label 40 give 10.
        placeValueBox();
        if (Align == 0)
            KnLeft = (w - ValueLabWidth) / 2;
        break;
    default:
        break;
    }
}

void ParameterLAY::PutValue(qint64 v)
{
    if (v < Min || v > Max)
        return;
    // Stored before the signal, so a slot that reads the control back already finds the new value.
    mValue = v;
    emit ValueChanged(v);
}

void ParameterLAY::Increment(qint64 step)
{
    if (!stepValue(step))
        return;
    if (Domain == 0) {
        // Leaves before the signal, so listeners hear nothing of a step on this parameter.
        if (ParamType == 300)
            return;
        if (std::find(std::begin(kGappedParameters), std::end(kGappedParameters), ParamType)
            != std::end(kGappedParameters))
            mValue = closeGap(mValue);
    }
    emit ValueChanged(mValue);
}

void ParameterLAY::Increase(qint64 direction)
{
    if (direction == 0)
        return;
    // The catalogue walk takes the plain sign of the direction; other domains get their step from
    // WheelStepDown. Unlike wheel, domain 0 goes through Increment here and does not search by
    // text.
    if (Domain == 99) {
        searchParameter(direction > 0 ? 1 : -1);
        return;
    }
    if (ParamType == -1)
        return;
    Increment(ControlInput::WheelStepDown(direction));
}

void ParameterLAY::setValueQ(qint64 v)
{
    // Neither the range nor a repeated value is checked here, and the signal carries mValue as it
    // stands after SetValue.
    mValue = v;
    SetValue(v);
    emit ValueChanged(mValue);
}

void ParameterLAY::wheel(qint64 step)
{
    if (Domain == 99)
        searchParameter(step);
    else if (Domain == 0)
        searchValue(step);
    else if (ParamType != -1)
        Increment(step);
}

void ParameterLAY::searchParameter(qint64 step)
{
    const auto named = [](qint64 n) { return !GEN_StrLayer_Module::LR_Label[size_t(n)].isEmpty(); };
    // The walk starts at mValue + step, so the current number is not its starting point: from 10,
    // a step of -3 starts at 7 with direction -1.
    if (const auto n
        = LayerOverviewRules::CatalogueWalk(mValue + step, step > 0 ? 1 : (step < 0 ? -1 : 0), named))
        PutValue(*n);
}

void ParameterLAY::searchValue(qint64 step)
{
    // An empty label marks a value the wheel passes over. Without a label function the decimal
    // text is used, which is never empty, so no value is skipped.
    const auto hasText = [this](qint64 n) {
        return !(layerLabelX ? layerLabelX(Index, ParamType, n) : QString::number(n)).isEmpty();
    };
    // Only the sign of the step counts, so a turn of 3 searches like a turn of 1.
    if (const auto n
        = LayerOverviewRules::WheelSearch(mValue, step > 0 ? 1 : (step < 0 ? -1 : 0), Min, Max, hasText))
        PutValue(*n);
}

void ParameterLAY::PopCnt(qint64 left, qint64 top, QWidget *window)
{
    ValueListBuilders::Owner owner = listOwner();
    owner.DB_ON = DB_ON;
    // The control's place in the window, also where it stands on a page inside it.
    QWidget *contents = window ? &WindowMenuBar::Contents(*window) : nullptr;
    // mapTo needs an ancestor of this widget, hence the test; otherwise pos() gives the place in
    // the direct parent.
    const QPoint at = contents && contents->isAncestorOf(this) ? mapTo(contents, QPoint(0, 0)) : pos();
    popValueList(&ValueListBuilders::MakeLMX, owner, ParamType,
        ValuePopup::canvasControlPlace(CntType, ValueLabWidth, left, top, at.x(), at.y()), window);
}

void ParameterLAY::PopCnt(QWidget &window)
{
    const QPoint at = WindowMenuBar::ContentsOnScreen(window);
    PopCnt(at.x(), at.y(), &window);
}

void ParameterLAY::SetCaption(QPainter &g, const QString &text)
{
    // The text is kept even when the control type or HasCaption means it is not drawn.
    caption = text;
    if (!HasCaption || (CntType != kText && CntType != kLed))
        return;
    if (Align == 0)
        drawValueText(g, CapLeft, 8, text, LayParCaptionColor, 11);
    else if (Align == 1)
        drawValueText(g, 0, 13, text, LayParCaptionColor, 11);
}

void ParameterLAY::ValueLab(QPainter &g, const QString &text)
{
    ValueLabel = text;
    const qint64 w = width();
    switch (CntType) {
    case kText:
        if (Align == 0) {
            const qint64 x = qint64(double(w - LabP.width()) / 2.0);
            g.drawImage(int(x), 14, LabP);
            drawValueText(g, x + 5, 27, text, LayParLabColor, 11);
        } else if (Align == 1) {
            rightTextLabel(g, text, false);
        } else if (Align == 2) {
            // The label sits at the top here, with no caption row above it, so the text baseline
            // is 13 instead of 27.
            const qint64 x = (w - LabP.width()) / 2;
            g.drawImage(int(x), 0, LabP);
            drawValueText(g, x + 5, 13, text, QColor(0xFF, 0xFF, 0x00), 11, true);
        }
        break;
    case kKnob:
        knobLabel(g, text);
        break;
    case kValueBox:
        boxLabel(g, text);
        break;
    default:
        break;
    }
}
