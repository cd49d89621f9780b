#pragma once
#include <QString>

class QPainter;

// The look of an FX name button (185 × 20): the rack picture, its edge lines, the name in white
// and the type text in black at the left.
namespace FXPresetNamesModule {

// Released look.
void FXP_PicUp(QPainter &g, const QString &name, const QString &type);
// Pressed look: other edge lines, both texts one pixel lower and to the right.
void FXP_PicDn(QPainter &g, const QString &name, const QString &type);

}  // namespace FXPresetNamesModule
