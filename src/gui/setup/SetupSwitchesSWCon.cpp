/*
 * Builds the switches page by giving SetupPageCon its control list and skin.
 */
#include "SetupSwitchesSWCon.h"

SetupSwitchesSWCon::SetupSwitchesSWCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page, parent)
{
    SetList(New_SetupModule::kSwitchesList);
    SetSkin(New_SetupModule::kSwitchesFrames, New_SetupModule::kSwitchesTexts);
}
