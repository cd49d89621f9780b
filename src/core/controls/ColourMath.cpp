/*
 * Components are clamped in 64 bits before narrowing to int, so 250 + 20 ends at 255. ToHex masks
 * nothing and relies on components already within 0..255.
 */
#include "ColourMath.h"

namespace ColourMath {

int Clamp255(qint64 component) { return int(component < 0 ? 0 : component > 255 ? 255 : component); }

Rgb Make(qint64 r, qint64 g, qint64 b) { return Rgb{Clamp255(r), Clamp255(g), Clamp255(b)}; }

Rgb Tint(qint64 rc, qint64 gc, qint64 bc, qint64 n) { return Make(rc + n, gc + n, bc + n); }

Rgb FromHex(quint32 rgb) { return Rgb{int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)}; }

quint32 ToHex(const Rgb &c) { return (quint32(c.r) << 16) | (quint32(c.g) << 8) | quint32(c.b); }

}  // namespace ColourMath
