#pragma once
#include <QImage>
#include <QString>

// The performance windows' own skin pictures, drawn by the editor at the sizes their geometry
// relies on: the piano keys "key_Cu" ... "key_Bd" (white keys 18 x 96 leaving out the parts under
// their black neighbours, the shared black key "key_Su"/"key_Sd" 11 x 63) and the wheel strips'
// track "SliderVBlue" (18 x 90) and thumb "ThumbBlue" (10 x 14).
namespace SkinPicturesPiano {

// A null image for a name that is not one of these.
QImage Draw(const QString &name);

}  // namespace SkinPicturesPiano
