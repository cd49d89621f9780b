#pragma once
#include "ObjImage.h"

// The image of one stored FX preset.
class ObjFXPresetClass : public ObjImage
{
};
