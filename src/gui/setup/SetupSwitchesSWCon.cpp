#include "SetupSwitchesSWCon.h"

#include <QPainter>
#include <algorithm>

#include "SetupPageSkin.h"

SetupSwitchesSWCon::SetupSwitchesSWCon(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page, parent)
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
}

void SetupSwitchesSWCon::Par_SetValueS(int parameter)
{
    using namespace New_SetupModule;
    if (std::find(std::begin(kSwitchesList), std::end(kSwitchesList), parameter) != std::end(kSwitchesList))
        RefreshParameter(713, parameter);
}

void SetupSwitchesSWCon::paintEvent(QPaintEvent *event)
{
    ParamPageCanvas::paintEvent(event);
    QPainter g(this);
    SetupPageSkin::Paint(g, New_SetupModule::kSwitchesFrames, New_SetupModule::kSwitchesTexts);
}
