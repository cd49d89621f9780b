#pragma once
#include <QImage>
#include <QString>

// The pictures of the FX chain views that the editor draws where the skins folder holds no file of
// their name: "FXBoxSlot", one box slot of the chain map, 60 x 18 pixels, a light face with a dark
// frame, so that a black caption reads on it and the white routing line shows on both sides.
namespace SkinPicturesFX {

// A null image for a name that is not one of these.
QImage Draw(const QString &name);

}  // namespace SkinPicturesFX
