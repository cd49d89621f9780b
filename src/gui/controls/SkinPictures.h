#pragma once
#include <QImage>
#include <QString>

// The skin pictures of the drawn controls (panel pieces, LEDs, button pieces, keyboards, the
// LCD and glass pictures), loaded by name on first use and kept for the rest of the run.
// A picture is read from the skins folder of the resources when a file of that name is there;
// otherwise the editor draws its own with the geometry the controls expect; a name it does not
// know gives a plain grey picture, so drawing never fails on a missing one.
namespace SkinPictures {

const QImage &Get(const QString &name);

// The picture with every colour channel raised (or, for a negative amount, lowered) by the same
// amount, clipped to 0-255; the alpha stays.
QImage ChangeBrightnessAbsolute(const QImage &picture, int amount);

// Frame `frame` of a film-strip picture, which stands at `cell` in the whole film. A drawn knob
// film makes only the frames asked for, each kept once made (a window's first paint shows a few of
// them); a film read from a file, or any other picture, gives the cell copied out of the whole.
const QImage &Frame(const QString &name, int frame, const QRect &cell);

// The picture the skins folder holds under the name, ready to draw; a null picture when the folder
// has no such file or it does not read. Pictures drawn in place of a missing file start here. A
// knob film is see-through where the folder's mask picture of it is light (the pan film takes the
// plain film's mask).
QImage FromFile(const QString &name);

// The file a picture is read from: its name plus ".bmp", "LCD_pic.jpg" for the LCD and
// "Knob_Halvorne_Filmstrip.png" for that film.
QString FileName(const QString &name);

// Forgets every loaded picture (tests).
void Reset();

}  // namespace SkinPictures
