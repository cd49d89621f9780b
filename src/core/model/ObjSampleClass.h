#pragma once
#include "ObjImage.h"

// The image of one stored sample.
class ObjSampleClass : public ObjImage
{
};
