#pragma once
#include "ObjImage.h"

// The image of one stored song.
class ObjSongClass : public ObjImage
{
};
