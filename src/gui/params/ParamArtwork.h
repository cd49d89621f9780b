#pragma once
#include <QImage>
#include <QString>

// The pictures of the drawn parameter control: panel tiles, knob film strips, LEDs, slider pieces,
// drawbars, routing-button faces, the value-box arrow, the modulation badge and the value
// background. Each is the skins folder's picture of its name, read once on first use; for a file
// the folder does not hold the editor draws its own, with the sizes and layout the control's
// painters expect (a knob film holds 65 frames of 50 x 50 at a pitch of 51; slider strips are 19
// pixels across with the track 5 wide at 7; routing faces are 34 x 11). The panel tiles, the arrow
// and the value background come from the shared skin pictures.
namespace ParamArtwork {

// A picture by its bundle name ("Knob_H_film", "iLedR_1", "ComSubup", ...); a name it does not
// know gives a small grey picture, so drawing never fails on a missing one.
const QImage &Picture(const QString &name);

// Makes the pictures every page of knobs, LEDs, sliders and drawbars draws, so the first window
// that shows them does not wait for them (the knob films take the longest).
void MakeCommon();

// Forgets the pictures read or drawn so far (tests).
void Reset();

// The value-label background strip number index of the shared control artwork (60 x 14, built at
// start-up); an empty picture for any other index.
const QImage &ValueBackground(qint64 index);

}  // namespace ParamArtwork
