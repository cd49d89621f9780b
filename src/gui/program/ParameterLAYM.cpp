#include "ParameterLAYM.h"
#include "controls/FocusRing.h"
#include "controls/KeyText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LayerMatrixRules.h"
#include "program/LayerMixerRules.h"

ParameterLAYM::ParameterLAYM(QWidget *parent)
    : ParameterLAY(parent)
{
}

void ParameterLAYM::Open()
{
    nValue = -999;
    SetParLayControl();
    Init();
}

void ParameterLAYM::Increment(qint64 step)
{
    const auto n = LayerOverviewRules::Increment(mValue, step, Min, Max, Domain, ParamType);
    if (!n)
        return;
    mValue = *n;
    if (LayerOverviewRules::IncrementReports(Domain, ParamType))
        emit ValueChanged(mValue);
}

void ParameterLAYM::SetParLayControl()
{
    const LayerMixerRules::ColumnLook look
        = LayerMixerRules::SetParLayControl({ CntType, HasBevel, ValueLabWidth }, ParamType);
    CntType = look.CTM;
    HasBevel = look.HB;
    ValueLabWidth = look.LW;
}

void ParameterLAYM::PrepareMix(qint64 channel, qint64 last)
{
    if (ParamType < 0 || ParamType >= GEN_StrLayer_Module::kLayerParams)
        return;
    SetParLayControl();
    SetMinMax(GEN_StrLayer_Module::LR_Min[size_t(ParamType)], GEN_StrLayer_Module::LR_Max[size_t(ParamType)]);
    Init();
    if (channel < 0 || channel >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return;
    const qint64 top = std::min<qint64>(last, qint64(lmValue.size()) - 1);
    for (qint64 i = 0; i <= top; ++i) {
        // Read again at each layer: a layer that arrives between two steps is taken as it is now.
        const VyxProgClass *buffer = Program_Banks_Module::VyxEDIT[size_t(channel)].get();
        if (!buffer)
            return;
        const LayerMatrixRules::RowPlan plan
            = LayerMatrixRules::PrepareRow(buffer->LAY_X[size_t(i)], ParamType);
        // A layer whose FX mode closes the gate is passed over; the layers after it still count.
        if (plan.setsRange)
            SetMinMax(plan.min, plan.max);
        if (plan.load)
            lmValue[size_t(i)] = plan.value;
        QCoreApplication::processEvents();
    }
}

void ParameterLAYM::SetGroups()
{
    std::copy_n(lmValue.begin(), HSMem.size(), HSMem.begin());
    HSMemX = mValue;
}

void ParameterLAYM::GroupChange()
{
    emit GroupChanged(LayerOverviewRules::GroupChange(HSMem, HSMemX, mValue, Min, Max));
}

void ParameterLAYM::PaintOverlay(QPainter &p)
{
    if (!FocusRing || !hasFocus())
        return;
    DrawFocusRing(p, *this);
}

bool ParameterLAYM::WheelLook(int index, const QPoint &at, qint64 step)
{
    // A turn with no vertical movement still looks at the value once: a level or a parameter
    // number that has a text is put again (one report of the unchanged value), so the host's group
    // edit runs for it.
    if (step == 0 && (Domain == 0 || Domain == 99)) {
        wheel(0);
        return false;
    }
    return ParameterLAY::WheelLook(index, at, step);
}

QImage ParameterLAYM::bevel(qint64 w, qint64 h) const
{
    QImage picture = DrawBevel(w, h);
    const QRect r = picture.rect();
    for (const QPoint corner : { r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft() })
        picture.setPixelColor(corner, Qt::white);
    return picture;
}

bool ParameterLAYM::event(QEvent *event)
{
    // Qt moves the focus on a Tab before any key handling sees it. A control that takes tabs keeps
    // the focus and lets the key go on to its window, like every other key it has no use for (the
    // window, which Qt gives the key next, must not spend it on the focus either).
    if (QKeyEvent *tab = AcceptTabs ? FocusTabPress(event) : nullptr) {
        keyPressEvent(tab);
        return true;
    }
    return ParameterLAY::event(event);
}
