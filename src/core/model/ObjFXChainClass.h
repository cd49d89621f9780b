#pragma once
#include "ObjImage.h"

// The image of one stored FX chain.
class ObjFXChainClass : public ObjImage
{
};
