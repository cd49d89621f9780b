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

// The file a picture is read from: its name plus ".bmp", "LCD_pic.jpg" for the LCD.
QString FileName(const QString &name);

// Forgets every loaded picture (tests).
void Reset();

}  // namespace SkinPictures
