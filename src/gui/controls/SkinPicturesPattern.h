#pragma once
#include <QImage>
#include <QString>

// The pictures of the pattern step editor: the orange arrows of the step buttons ("ArrOrangUp",
// "ArrOrangUpB", "ArrOrangDn", "ArrOrangDnB") and the step lights ("patLedNil", "patLedGn",
// "patLedOg", "patLedYe"). Drawn by the editor on first use and kept; a name it does not know gives
// a transparent picture, so drawing never fails.
namespace SkinPicturesPattern {

const QImage &Get(const QString &name);

}  // namespace SkinPicturesPattern
