#pragma once
#include <QtGlobal>

// Colour arithmetic of the drawn controls, kept free of the GUI so it can be checked on its own.
// Face colours are derived from a base tint by adding signed offsets; a component that leaves
// 0..255 on the way is held at the nearest end, here and nowhere else.
namespace ColourMath {

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// A component brought into 0..255.
int Clamp255(qint64 component);
// A colour from components that may lie outside 0..255.
Rgb Make(qint64 r, qint64 g, qint64 b);
// The colour whose components are the tint's plus n (n signed): T+n of the drawn buttons.
Rgb Tint(qint64 rc, qint64 gc, qint64 bc, qint64 n);
// A grey of level g.
inline Rgb Grey(qint64 g) { return Make(g, g, g); }
// From and to six-digit hex RGB (0xRRGGBB).
Rgb FromHex(quint32 rgb);
quint32 ToHex(const Rgb &c);

}  // namespace ColourMath
