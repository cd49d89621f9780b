#pragma once
#include <QImage>
#include <QString>

// The mixer's own skin pictures, drawn by the editor at the sizes the mixer's layout relies on:
// the strip background, LEDs and output buttons, the knob film strips (65 frames of 50 x 50, 51
// pixels apart), the gain slider, the FX name and program button backgrounds and the logo.
namespace MixerPictures {

// A null image for a name that is not one of the mixer's.
QImage Draw(const QString &name);

constexpr int kKnobFrames = 65;
// One frame of a knob film, as its cell in the whole film shows it; a null image for a name that
// is not one of the mixer's knob films or a frame outside 0-64.
QImage DrawKnobFrame(const QString &film, int frame);

}  // namespace MixerPictures
