#pragma once
#include "ObjImage.h"

// The image of one stored key map.
class ObjKeyMapClass : public ObjImage
{
};
