#pragma once
#include "ObjImage.h"

// The image of one stored setup.
class ObjSetupClass : public ObjImage
{
};
