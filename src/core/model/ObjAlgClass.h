#pragma once
#include "ObjImage.h"

// The image of one stored algorithm (no name part).
class ObjAlgClass : public ObjImage
{
};
