// The panel's fields: each writes its value into the control shown at every keystroke, and the
// control chooser loads a control into them.
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

#include "ParameterKIT.h"
#include "TKitCon.h"
#include "TKitProp.h"
#include "TKitWindow.h"
#include "params/GEN_StrLayer_Module.h"
#include "templatekit/KitTemplate.h"
#include "templatekit/KitValue.h"

namespace {

qint64 number(const QLineEdit *field)
{
    return KitValue::ToInt(field->text());
}

// A position or size as typed. Only a number so large that the rectangle's far edge would leave a
// 32-bit integer (and wrap) is held at the bound, which a saved template also reads back.
int pixels(const QLineEdit *field)
{
    return int(std::clamp(number(field), -KitTemplate::kMaxPixels, KitTemplate::kMaxPixels));
}

}  // namespace

void TKitProp::CaptionT_TextChange()
{
    if (gon)
        return;
    if (ParameterKIT *c = control(PIndex)) {
        c->Caption = caption_->text();
        c->reDraw(false);
    }
}

void TKitProp::rangeEditBegins()
{
    ParameterKIT *c = control(PIndex);
    rangeValue_ = c ? std::optional<qint64>(c->Value()) : std::nullopt;
    rangeControl_ = PIndex;
}

void TKitProp::rangeEditEnds()
{
    rangeValue_.reset();
    rangeControl_ = -1;
}

void TKitProp::rangeEdit(qint64 min, qint64 max)
{
    ParameterKIT *c = control(PIndex);
    if (!c)
        return;
    // Each keystroke passes through an unfinished range ("1" on the way to "100"); clamping the
    // value to that would lose it for good, so every step starts again from the value the
    // control had when the edit began.
    if (rangeValue_ && rangeControl_ == PIndex)
        c->mValue = *rangeValue_;
    c->SetMinMax(min, max);
    c->reDraw(false);
}

void TKitProp::MinT_TextChange()
{
    if (gon)
        return;
    if (ParameterKIT *c = control(PIndex))
        rangeEdit(number(min_), KitValue::ToInt(c->Max));
}

void TKitProp::MaxT_TextChange()
{
    if (gon)
        return;
    if (ParameterKIT *c = control(PIndex))
        rangeEdit(KitValue::ToInt(c->Min), number(max_));
}

void TKitProp::TypeT_Open()
{
    type_->addItems({ QStringLiteral("0 Panel Cnt"), QStringLiteral("1 LED"), QStringLiteral("2 Slider H"),
        QStringLiteral("3 Knob"), QStringLiteral("4 Slider V"), QStringLiteral("5 Box Cnt") });
}

void TKitProp::TypeT_Change()
{
    if (gon || !control(PIndex))
        return;
    control(PIndex)->CntType = qint64(type_->currentIndex());
    TKit().KitC()->SetControl(PIndex);
    if (ParameterKIT *c = control(PIndex)) {
        c->Init();
        c->reDraw(false);
    }
}

void TKitProp::geometryEdit(Side side, const QLineEdit *field)
{
    if (gon)
        return;
    ParameterKIT *c = control(PIndex);
    if (!c)
        return;
    const int v = pixels(field);
    QRect g = c->Bounds();
    switch (side) {
    case Side::Left:
        g.moveLeft(v);
        break;
    case Side::Top:
        g.moveTop(v);
        break;
    case Side::Width:
        g.setWidth(v);
        break;
    case Side::Height:
        g.setHeight(v);
        break;
    }
    c->SetBounds(g);
    c->reDraw(false);
}

void TKitProp::LeftT_TextChange()
{
    geometryEdit(Side::Left, left_);
}

void TKitProp::TopT_TextChange()
{
    geometryEdit(Side::Top, top_);
}

void TKitProp::WidthT_TextChange()
{
    geometryEdit(Side::Width, width_);
}

void TKitProp::HeightT_TextChange()
{
    geometryEdit(Side::Height, height_);
}

void TKitProp::SetParControl(qint64 i)
{
    ParameterKIT *c = control(i);
    if (!c)
        return;
    c->Caption = caption_->text();
    c->Min = min_->text();
    c->Max = max_->text();
    c->SetBounds(QRect(pixels(left_), pixels(top_), pixels(width_), pixels(height_)));
    c->CntType = qint64(type_->currentIndex());
    for (qint64 r = 0; r <= list_->rowCount() - 1; ++r)
        SetParArray(i, r);
    c->Init();
    c->reDraw(false);
}

void TKitProp::TypePar_Change()
{
    const int index = chooser_->currentIndex();
    if (index == -1)
        return;
    PIndex = index;
    ParameterKIT *c = control(PIndex);
    if (!c)
        return;
    gon = true;
    caption_->setText(c->Caption);
    min_->setText(KitTargets::MinText(*c));
    max_->setText(KitTargets::MaxText(*c));
    const QRect bounds = c->Bounds();
    left_->setText(QString::number(bounds.x()));
    top_->setText(QString::number(bounds.y()));
    width_->setText(QString::number(bounds.width()));
    height_->setText(QString::number(bounds.height()));
    list_->setRowCount(0);
    type_->setCurrentIndex(int(KitValue::ToInt(c->CntType)));
    const auto name = [](qint64 n) { return GEN_StrLayer_Module::LayerParamName(n); };
    for (qint64 r = 0; r < c->Targets(); ++r)
        appendRow(r + 1, KitTargets::LoadRow(*c, r, name));
    SetParControl(PIndex);
    gon = false;
}
