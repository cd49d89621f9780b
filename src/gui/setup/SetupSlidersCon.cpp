#include "SetupSlidersCon.h"

#include <QPainter>
#include <algorithm>

#include "SetupPageSkin.h"

SetupSlidersCon::SetupSlidersCon(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page, parent)
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
}

void SetupSlidersCon::Par_SetValueS(int parameter)
{
    using namespace New_SetupModule;
    if (std::find(std::begin(kSlidersList), std::end(kSlidersList), parameter) != std::end(kSlidersList))
        RefreshParameter(713, parameter);
}

void SetupSlidersCon::paintEvent(QPaintEvent *event)
{
    ParamPageCanvas::paintEvent(event);
    QPainter g(this);
    SetupPageSkin::Paint(g, New_SetupModule::kSlidersFrames, New_SetupModule::kSlidersTexts);
}
