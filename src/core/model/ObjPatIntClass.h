#pragma once
#include "ObjImage.h"

// The image of one stored intonation table.
class ObjPatIntClass : public ObjImage
{
};
