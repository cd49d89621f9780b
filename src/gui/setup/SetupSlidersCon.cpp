/*
 * Builds the sliders page by giving SetupPageCon its control list and skin.
 */
#include "SetupSlidersCon.h"

SetupSlidersCon::SetupSlidersCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page, parent)
{
    SetList(New_SetupModule::kSlidersList);
    SetSkin(New_SetupModule::kSlidersFrames, New_SetupModule::kSlidersTexts);
}
