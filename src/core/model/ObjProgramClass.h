#pragma once
#include "ObjImage.h"

// The image of one stored program.
class ObjProgramClass : public ObjImage
{
};
