/*
 * All it adds to the base page is a list, frames and captions.
 */
#include "SetupControlsCon.h"

SetupControlsCon::SetupControlsCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page, parent)
{
    SetList(New_SetupModule::kControlsList);
    SetSkin(New_SetupModule::kControlsFrames, New_SetupModule::kControlsTexts);
}
