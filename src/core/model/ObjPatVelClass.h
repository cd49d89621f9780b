#pragma once
#include "ObjImage.h"

// The image of one stored velocity pattern.
class ObjPatVelClass : public ObjImage
{
};
