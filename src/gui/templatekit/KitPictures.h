#pragma once
#include <QImage>

// The pictures the macro controls draw: three knob films of 65 frames of 50 x 50 (frame n at
// x = 51 n) and the slider tracks and thumbs. Each is read by its name from the skins folder on
// first use and kept; the editor draws its own in place of a file the folder does not hold. The
// small arrow of a panel's value box is the shared skin picture "SmallArr". A film read from a file
// is see-through where the folder's mask picture of it is light.
namespace KitPictures {

const QImage &KnobFilm(qint64 type);  // null for a type without a film
const QImage &SlidHP_L();
const QImage &SlidHP_C();
const QImage &SlidHP_R();
const QImage &SlidHPX();
const QImage &SlidVP_T();
const QImage &SlidVP_C();
const QImage &SlidVP_B();
const QImage &SlidVPX();
// An LED picture of the red set (0 off, 1 on), made on first need.
const QImage &Led(int state);

// Forgets the pictures read or drawn so far (tests).
void Reset();

}  // namespace KitPictures
