#pragma once
#include "ObjImage.h"

// The image of one stored shift pattern.
class ObjPatShiftClass : public ObjImage
{
};
