#include "SetupControlsCon.h"

#include <QPainter>
#include <algorithm>

#include "SetupPageSkin.h"

SetupControlsCon::SetupControlsCon(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page, parent)
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
}

void SetupControlsCon::Par_SetValueS(int parameter)
{
    using namespace New_SetupModule;
    if (std::find(std::begin(kControlsList), std::end(kControlsList), parameter) != std::end(kControlsList))
        RefreshParameter(713, parameter);
}

void SetupControlsCon::paintEvent(QPaintEvent *event)
{
    ParamPageCanvas::paintEvent(event);
    QPainter g(this);
    SetupPageSkin::Paint(g, New_SetupModule::kControlsFrames, New_SetupModule::kControlsTexts);
}
