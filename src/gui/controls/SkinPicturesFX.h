#pragma once
#include <QImage>

// The pictures of the FX chain views that the editor draws itself.
namespace SkinPicturesFX {

// One box slot of the chain map: 60 x 18 pixels, a light face with a dark frame, so that a black
// caption reads on it and the white routing line shows on both sides.
const QImage &FXBoxSlot();

}  // namespace SkinPicturesFX
